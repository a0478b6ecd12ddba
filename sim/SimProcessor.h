#pragma once
// A simulated processor: the state of the real one (live program, 24 stored programs, ten effect
// groups, names, lock records, system items, current program, level meters) and its answers to
// every request the program sends. It does no I/O: bytes go in, timed replies come out, and the
// adapters (TCP, pseudo-terminal, fake HID) carry them. Faults can be injected into the replies.
// It starts as a factory-fresh processor: every program and effect group holds a new model's own
// values; a test that needs other data seeds it.
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "sim/SimFrame.h"

namespace sim {

constexpr int kImageSize = 4840;
constexpr int kPrograms = 24;
constexpr int kGroups = 10;
constexpr int kFirstGroupSlot = 25;
constexpr int kLockRecords = 28;
constexpr int kLockBytes = 18;
constexpr int kLockBitBytes = 12;  // the lock bits before the password
constexpr int kMeters = 12;

// Block places in a program image.
constexpr int kMusicBlock = 0, kMusicBlockSize = 80;
constexpr int kMicBlock = 160, kMicBlockSize = 112;
constexpr int kOutputBlock = 496, kOutputBlockSize = 120;
constexpr int kRouteBlock = 1456, kRouteBlockSize = 16;
constexpr int kEffectRecord = 1480, kEffectRecordSize = 96;

enum class Fault {
  Silence,     // the reply is never sent
  Late,        // the reply comes param ms late
  BadCheck,    // the reply's check byte is wrong
  Split,       // the reply comes in param pieces (default 3), a few ms apart
  Garbage,     // bytes that are no frame come before the reply
  Disconnect,  // half the reply, then the connection drops (a link without connections: silence)
  WrongId,     // the reply carries another device ID
  Stream,      // no reply, but bytes that never make a frame, a piece every param ms (default 50),
               // until the link sends again: a device of another kind that keeps talking
};

// The replies a fault counts and hits. An idle link asks for the meters on its own clock, so a
// fault meant for the Nth reply of a transfer or for an edit's acknowledgement passes over the
// meters replies to hit the same reply however the polls and the user's actions interleave.
// AddedRequests hits only the replies to the requests a processor may not know (UnknownRequests),
// whatever else the link sends between them.
enum class FaultTarget { AnyReply, AllButMeters, AddedRequests };

// The requests a processor may not know: the reads of the music inputs (input blocks of channels
// 1 and 2) and of the input route, and writes of whole music blocks.
bool IsAddedRequest(const Frame& request);

// A reply that never answers its request: the link waits out its time-out and sends the frame
// again (a late reply within that time-out, a split one or one behind garbage still answers).
bool SpoilsReply(Fault fault);

// Faults drawn at random, reply by reply, for the replies no injected fault takes: every kind,
// but never more than maxSpoiledInARow spoiled replies in a row (injected ones included), so a
// link that sends each frame a few times never has cause to give up. Meters replies draw from a
// stream of their own, so the other replies' faults fall where they fell however often an idle
// link polled.
struct RandomFaults {
  unsigned seed = 0;
  int perMille = 0;        // the chance of a fault on a reply other than the meters'
  int metersPerMille = 0;  // and on a meters reply
  int maxSpoiledInARow = 2;
  int lateMs = 250;        // a late reply comes at most this late
  // The replies that draw (AddedRequests: those alone, at perMille) and the kinds drawn (none
  // named: every kind).
  FaultTarget target = FaultTarget::AnyReply;
  std::vector<Fault> kinds;
};

// Added requests (IsAddedRequest) a processor may not know, which it then leaves unanswered (and
// ignores). Their records are answered still.
struct UnknownRequests {
  bool musicAndRouteReads = false;
  bool musicBlockWrites = false;
};

// One piece of output: the bytes to send once delayMs have passed since the previous piece.
struct Output {
  std::vector<BYTE> bytes;
  int delayMs = 0;
  bool disconnect = false;
  // > 0: the bytes go out again every repeatMs until the link sends again or goes away.
  int repeatMs = 0;
};

struct ReceivedFrame {
  Frame frame;
  std::chrono::steady_clock::time_point at;
  std::optional<Fault> replyFault;  // what befell the reply, when one was sent and hit
  int replyDelayMs = 0;             // how late a late reply was sent
};

class Processor {
public:
  explicit Processor(BYTE deviceId = 1);

  // Takes bytes from the link and returns what the processor sends back, in order.
  std::vector<Output> Receive(const BYTE* data, size_t length);
  // One whole frame handed over outside the link's byte stream, as a test seeds the processor
  // while a link is open: decoded apart, so that a frame the link is half-way through stays
  // whole, then handled and logged as a received frame is. True when it was a well-formed frame
  // that the processor answered; no fault is applied to the answer, which goes nowhere.
  bool Seed(const BYTE* frame, size_t length);
  // Forgets a half-received frame (a new connection starts clean).
  void ResetReader();

  // Faults for the replies to come: the next `count` replies after `skip` good ones.
  void InjectFault(Fault fault, int count = 1, int param = 0, int skip = 0,
                   FaultTarget target = FaultTarget::AnyReply);
  void ClearFaults();
  // From now on, faults at random as `faults` says (a chance of 0 stops them).
  void SetRandomFaults(const RandomFaults& faults);
  // From now on the processor leaves these requests unanswered, as one that does not know them.
  void SetUnknownRequests(UnknownRequests unknown);
  // Faults injected that have not yet hit a reply (a test that plans its faults sees them all used).
  int PendingFaults() const;

  // State, for tests and for seeding.
  void SetDeviceId(BYTE id);
  void SetMeters(const std::array<BYTE, kMeters>& meters);
  void SetProgramName(int slot, const char* name);
  void SetGroupName(int group, const char* name);
  void SetLockRecord(int slot, const std::array<BYTE, kLockBytes>& bytes);
  void SetSystemItem(int item, const std::vector<BYTE>& bytes);
  // A recognisable byte pattern, out-of-range values included: slot 0 live, 1..24 stored.
  void FillProgram(int slot, BYTE seed);
  void FillGroup(int group, BYTE seed);    // group 1..10
  void SetImage(int slot, const std::vector<BYTE>& image);  // slot 0 live, 1..24 stored
  std::vector<BYTE> Image(int slot) const;
  std::vector<BYTE> GroupRecord(int group) const;
  std::vector<BYTE> GroupName(int group) const;  // group 1..10, 15 bytes
  std::vector<BYTE> ProgramName(int slot) const;
  std::array<BYTE, kLockBytes> LockRecord(int slot) const;
  std::vector<BYTE> SystemItem(int item) const;
  int CurrentProgram() const;
  bool BulkMode() const;

  // What arrived: every accepted frame with its time, and the frames rejected for their check.
  std::vector<ReceivedFrame> Received() const;
  int RejectedFrames() const;
  int RepliesSent() const;
  void ClearLog();

private:
  struct PendingFault {
    Fault fault;
    int count;
    int param;
    int skip;
    FaultTarget target;
  };

  // Under m_mutex: keeps the frame in the log of what arrived.
  void Log(const Frame& frame);
  std::vector<BYTE> Handle(const Frame& request);
  bool IsUnknown(const Frame& request) const;
  std::vector<BYTE> HandleWrite(const Frame& request);
  std::vector<BYTE> HandleRead(const Frame& request);
  std::vector<BYTE> HandleSystemWrite(const Frame& request);
  // A recall: the stored program and its locks become the live ones, as the window takes them.
  void RecallIntoLive(int program);
  std::vector<BYTE> SystemPayload(const Frame& request) const;
  std::vector<BYTE> Ack(const Frame& request) const;
  std::vector<BYTE> Data(const Frame& request, BYTE cmd, std::vector<BYTE> payload) const;
  // The image a slot byte addresses (0 live, 1..24 stored), or nullptr.
  std::vector<BYTE>* ImageOf(int slot);
  // The 8-byte record place of a record frame in an image, or -1.
  static int RecordPlace(const Frame& request);
  // What a reply answers, as the faults tell replies apart.
  enum class ReplyTo { Meters, Added, Other };
  // Whether a fault aimed at target may hit a reply of this kind.
  static bool TargetTakes(FaultTarget target, ReplyTo answered);
  // The reply, or what a fault makes of it; the fault, if one hit it.
  std::optional<PendingFault> AppendWithFaults(std::vector<BYTE> reply, ReplyTo answered, std::vector<Output>& out);
  // The injected fault for this reply, if the queue has one for it (a skipped reply takes none).
  std::optional<PendingFault> TakeInjectedFault(ReplyTo answered, bool& skipped);
  std::optional<PendingFault> DrawRandomFault(ReplyTo answered);

  mutable std::mutex m_mutex;
  FrameReader m_reader;
  BYTE m_id;
  std::vector<std::vector<BYTE>> m_images;                   // 0 live, 1..24 stored
  std::vector<std::vector<BYTE>> m_groups;                   // 1..10 (0 unused)
  std::vector<std::vector<BYTE>> m_programNames;             // 0..24, 16 bytes
  std::vector<std::vector<BYTE>> m_groupNames;               // 1..10, 15 bytes
  std::vector<std::array<BYTE, kLockBytes>> m_locks;         // 0..27
  std::map<int, std::vector<BYTE>> m_system;
  std::array<BYTE, kMeters> m_meters{};
  int m_currentProgram = 0;
  bool m_bulkMode = false;
  std::deque<PendingFault> m_faults;
  RandomFaults m_random;
  std::mt19937 m_replyRandom;
  std::mt19937 m_metersRandom;
  int m_spoiledInARow = 0;
  UnknownRequests m_unknown;
  std::vector<ReceivedFrame> m_log;
  int m_replies = 0;
};

}  // namespace sim
