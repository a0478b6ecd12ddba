/*
 * Simulates one processor behind the wire format. Receive feeds bytes to a FrameReader, logs each
 * whole frame and lets Handle build the reply frame (empty when the processor stays silent).
 * AppendWithFaults may then spoil, delay, split or replace that reply, by the front injected fault
 * or a random one, before it becomes Output. The state is program images by slot with slot 0 live,
 * effect groups and names numbered from 1, lock records, a map of system items and the meters.
 * Every public call holds m_mutex.
 */
#include "sim/SimProcessor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "sim/FreshProgram.h"

namespace sim {

namespace {

constexpr BYTE kTypeSystem = 5;
constexpr BYTE kSubItemBulk = 0x77;  // 'w': a read the program files by slot; carried back as is

// System item numbers, carried in a request's b8.
constexpr int kItemName = 0, kItemGroupName = 1, kItemSource = 2, kItemMeters = 3, kItemModel = 4;
constexpr int kItemSecondText = 8, kItemText = 16, kItemPassword = 18, kItemIdQuery = 21;
constexpr int kItemLimit = 50, kItemBulk = 54, kItemProgram = 128;
// Program names are 15 text bytes and a zero, group names 15 bytes padded with spaces, texts 80
// bytes.
constexpr int kNameSize = 16, kGroupNameSize = 15, kTextSize = 80;

// Sent ahead of the real reply by the Garbage fault.
constexpr BYTE kGarbage[] = {0x00, 0xFF, 0x13, 0xEE, 0xAA, 0x37, 0x00};
constexpr int kSplitGapMs = 5;
// What a streaming device of another kind keeps sending: text with no "Z" in it, so that no frame
// ever starts, one report's worth at a time.
constexpr char kStreamPiece[] = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,,*6A\r\n";
static_assert(sizeof kStreamPiece - 1 == 64);
constexpr int kStreamPeriodMs = 50;
// A random Split cuts a reply into 2 to this many pieces.
constexpr int kMostRandomSplitPieces = 4;
constexpr unsigned kMetersStreamSalt = 0x9E3779B9u;  // the meters' random stream is another seed's
constexpr Fault kAllFaults[] = {Fault::Silence, Fault::Late,       Fault::BadCheck, Fault::Split,
                                Fault::Garbage, Fault::Disconnect, Fault::WrongId,  Fault::Stream};
constexpr size_t kLogLimit = 100000;  // a long-running simulator keeps the recent frames only

// The reply length of each system item the processor knows.
int SystemItemSize(int item) {
  // A size of 0 means the item is not kept: a write to it is acknowledged but stored nowhere,
  // unless it is one of the name, bulk or program items.
  switch (item) {
    case kItemSource: return 3;
    case kItemModel: return 13;
    case kItemSecondText:
    case kItemText: return kTextSize;
    case kItemPassword: return 8;
    case kItemLimit: return 2;
    case 20: case 24: case 32: case 33: case 34: case 35: case 36: case 37: case 38: case 39:
    case 40: case 41: case 48: case 49: case 51: return 1;
    default: return 0;
  }
}

// Copies at most size bytes and adds no terminator; Text("Effect 1", 15, ' ') gives those 8
// characters and 7 spaces.
std::vector<BYTE> Text(const char* text, size_t size, BYTE pad) {
  std::vector<BYTE> bytes(size, pad);
  std::memcpy(bytes.data(), text, std::min(size, std::strlen(text)));
  return bytes;
}

// Clamps the count to the source's length and to the room left after at, so a write starting past
// the end copies nothing. An 8-byte payload written with count 15 copies 8.
void CopyInto(std::vector<BYTE>& to, size_t at, const std::vector<BYTE>& from, size_t count) {
  count = std::min({count, from.size(), to.size() - std::min(at, to.size())});
  std::copy_n(from.begin(), count, to.begin() + static_cast<std::ptrdiff_t>(at));
}

// Unlike CopyInto this does not clamp: at + count must lie within from.
std::vector<BYTE> Slice(const std::vector<BYTE>& from, size_t at, size_t count) {
  return std::vector<BYTE>(from.begin() + static_cast<std::ptrdiff_t>(at),
                           from.begin() + static_cast<std::ptrdiff_t>(at + count));
}

// Music blocks do not place a record at 8 x item: the level record (item 1) sits at 8, the extra
// record (item 11) at 24 and bands 0..5 (items 0..5, their slots) from 32. Band 1 shares item 1
// with the level record; the level record takes it.
int MusicRecordPlace(int block, int item) {
  // For a block B: item 1 goes to B + 8, item 11 to B + 24, and item 3 to B + 32 + 24 = B + 56.
  // Items 6 to 10 and above 11 have no place (-1).
  constexpr int kLevelItem = 1, kExtraItem = 11, kBands = 6;
  if (item == kLevelItem) return block + 8;
  if (item == kExtraItem) return block + 24;
  return item < kBands ? block + 32 + 8 * item : -1;
}

}  // namespace

// Every program slot starts as the fresh image and every group as the fresh effect record. Index 0
// of the group and group-name vectors is never served, since groups count from 1.
Processor::Processor(BYTE deviceId)
    : m_id(deviceId),
      m_images(kPrograms + 1, FreshProgramImage()),
      m_groups(kGroups + 1, FreshEffectRecord()),
      m_programNames(kPrograms + 1),
      m_groupNames(kGroups + 1),
      m_locks(kLockRecords) {
  for (int s = 0; s <= kPrograms; ++s) {
    char name[kNameSize];
    // Slot 0 is named "Live" and the others "Program N"; each is padded to 15 bytes and then
    // zero-terminated, 16 bytes in all.
    std::snprintf(name, sizeof name, s == 0 ? "Live" : "Program %d", s);
    m_programNames[static_cast<size_t>(s)] = Text(name, kNameSize - 1, ' ');
    m_programNames[static_cast<size_t>(s)].push_back(0);
  }
  for (int g = 1; g <= kGroups; ++g) {
    char name[kGroupNameSize + 1];
    std::snprintf(name, sizeof name, "Effect %d", g);
    m_groupNames[static_cast<size_t>(g)] = Text(name, kGroupNameSize, ' ');
  }
  m_system[kItemSource] = {0, 0, 0};
  m_system[kItemModel] = Text("SIM-DSP 8800", 13, ' ');
  m_system[kItemSecondText] = Text("", kTextSize, ' ');
  m_system[kItemText] = Text("SABREL SIMULATED PROCESSOR", kTextSize, ' ');
  m_system[kItemPassword] = {'0', '0', '0', '0', '0', '0', 0, 0};
  m_system[kItemLimit] = {0xF4, 0x01};
  // Items 32 to 39 take these one-byte values in turn.
  const BYTE limits[] = {200, 20, 100, 20, 100, 20, 100, 20};
  for (int i = 0; i < 8; ++i) m_system[32 + i] = {limits[i]};
  for (int item : {20, 24, 40, 41, 48, 49}) m_system[item] = {0};
  m_system[51] = {1};
  // Meter i starts at 10 × i: 0, 10, 20 and so on.
  for (int i = 0; i < kMeters; ++i) m_meters[static_cast<size_t>(i)] = static_cast<BYTE>(10 * i);
}

// Bytes of an unfinished frame stay in the reader and complete on a later call. One call can
// therefore answer zero, one or several frames, in order.
std::vector<Output> Processor::Receive(const BYTE* data, size_t length) {
  std::lock_guard lock(m_mutex);
  std::vector<Frame> frames;
  m_reader.Feed(data, length, frames);
  std::vector<Output> out;
  for (const Frame& f : frames) {
    // Every frame is logged before it is handled, so a request that gets no answer is still
    // recorded.
    Log(f);
    std::vector<BYTE> reply = Handle(f);
    if (reply.empty()) continue;
    const bool meters = f.cmd == kCmdRead && f.type == kTypeSystem && f.b8 == kItemMeters;
    const ReplyTo answered = meters ? ReplyTo::Meters : IsAddedRequest(f) ? ReplyTo::Added : ReplyTo::Other;
    // The fault that hit this reply is written onto its frame's log entry, together with the delay
    // when the fault is Late.
    if (const std::optional<PendingFault> hit = AppendWithFaults(std::move(reply), answered, out)) {
      m_log.back().replyFault = hit->fault;
      m_log.back().replyDelayMs = hit->fault == Fault::Late ? hit->param : 0;
    }
  }
  return out;
}

// Applies exactly one whole frame as if it had been received. It uses a reader of its own, so the
// live reader's partial frame is untouched; no reply is sent and no fault is drawn. Returns
// whether the processor would have answered, and false when the bytes do not hold exactly one
// valid frame.
bool Processor::Seed(const BYTE* frame, size_t length) {
  FrameReader reader;
  std::vector<Frame> frames;
  reader.Feed(frame, length, frames);
  if (frames.size() != 1) return false;
  std::lock_guard lock(m_mutex);
  Log(frames.front());
  return !Handle(frames.front()).empty();
}

void Processor::Log(const Frame& frame) {
  // At the limit the oldest half is dropped in one erase, so trimming happens once every 50000
  // frames rather than on each one.
  if (m_log.size() >= kLogLimit) m_log.erase(m_log.begin(), m_log.begin() + kLogLimit / 2);
  m_log.push_back({frame, std::chrono::steady_clock::now(), std::nullopt});
}

void Processor::ResetReader() {
  std::lock_guard lock(m_mutex);
  m_reader.Reset();
}

// Late, Split and Garbage still deliver the whole, correct reply; every other kind loses, cuts,
// corrupts or replaces it.
bool SpoilsReply(Fault fault) {
  switch (fault) {
    case Fault::Late:
    case Fault::Split:
    case Fault::Garbage: return false;
    default: return true;
  }
}

// Picks reads of a music block (type 1, b8 1 or 2) or of the route block (type 6), and writes of a
// whole music block. An 8-byte music record write does not count.
bool IsAddedRequest(const Frame& r) {
  const bool music = r.type == 1 && r.b8 >= 1 && r.b8 <= 2;
  if (r.cmd == kCmdRead) return music || r.type == 6;
  return r.cmd == kCmdWrite && music && r.payload.size() == kMusicBlockSize;
}

bool Processor::TargetTakes(FaultTarget target, ReplyTo answered) {
  switch (target) {
    case FaultTarget::AllButMeters: return answered != ReplyTo::Meters;
    case FaultTarget::AddedRequests: return answered == ReplyTo::Added;
    default: return true;
  }
}

// Only the front of the queue is looked at. When its target does not take this reply it waits, and
// so does every fault behind it. Skips are counted down first, and a skipped reply also gets no
// random fault. Example: InjectFault(Late, 2, 300, 1) leaves one reply alone, delays the next two
// by 300 ms, then leaves the queue.
std::optional<Processor::PendingFault> Processor::TakeInjectedFault(ReplyTo answered, bool& skipped) {
  skipped = false;
  if (m_faults.empty() || !TargetTakes(m_faults.front().target, answered)) return std::nullopt;
  PendingFault& f = m_faults.front();
  if (f.skip > 0) {
    --f.skip;
    skipped = true;
    return std::nullopt;
  }
  const PendingFault taken = f;
  if (--f.count <= 0) m_faults.pop_front();
  return taken;
}

std::optional<Processor::PendingFault> Processor::DrawRandomFault(ReplyTo answered) {
  if (!TargetTakes(m_random.target, answered)) return std::nullopt;
  const bool metersReply = answered == ReplyTo::Meters;
  // Meter replies draw from their own generator, so how often meters are polled does not change
  // which other replies get faults.
  std::mt19937& random = metersReply ? m_metersRandom : m_replyRandom;
  const int chance = metersReply ? m_random.metersPerMille : m_random.perMille;
  // The chance is per thousand: perMille 50 hits a reply when the draw from 0 to 999 is below 50,
  // one time in twenty.
  if (chance <= 0 || std::uniform_int_distribution<int>(0, 999)(random) >= chance) return std::nullopt;
  std::vector<Fault> kinds;
  const std::vector<Fault> named = m_random.kinds.empty() ? std::vector<Fault>(std::begin(kAllFaults), std::end(kAllFaults))
                                                          : m_random.kinds;
  // Once m_spoiledInARow reaches maxSpoiledInARow, only kinds that still deliver the reply can be
  // drawn. When none of those is listed, no fault is drawn.
  for (Fault kind : named)
    if (!SpoilsReply(kind) || m_spoiledInARow < m_random.maxSpoiledInARow) kinds.push_back(kind);
  if (kinds.empty()) return std::nullopt;
  const Fault fault = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(random)];
  int param = 0;
  // Late waits 1 to lateMs ms (at least 1), Split cuts the reply into 2 to 4 pieces, and Stream
  // repeats every 5 to 50 ms.
  if (fault == Fault::Late) param = std::uniform_int_distribution<int>(1, std::max(1, m_random.lateMs))(random);
  if (fault == Fault::Split) param = std::uniform_int_distribution<int>(2, kMostRandomSplitPieces)(random);
  if (fault == Fault::Stream) param = std::uniform_int_distribution<int>(kSplitGapMs, kStreamPeriodMs)(random);
  return PendingFault{fault, 1, param, 0, FaultTarget::AnyReply};
}

std::optional<Processor::PendingFault> Processor::AppendWithFaults(std::vector<BYTE> reply, ReplyTo answered,
                                                                   std::vector<Output>& out) {
  // Counts replies sent; Silence and Stream take the count back, because their reply never leaves.
  ++m_replies;
  bool skipped = false;
  std::optional<PendingFault> f = TakeInjectedFault(answered, skipped);
  if (!f && !skipped) f = DrawRandomFault(answered);
  // A reply that arrives whole, faulted or not, ends a run of spoiled replies.
  m_spoiledInARow = f && SpoilsReply(f->fault) ? m_spoiledInARow + 1 : 0;
  if (!f) {
    out.push_back({std::move(reply)});
    return std::nullopt;
  }
  const Fault fault = f->fault;
  const int param = f->param;
  switch (fault) {
    case Fault::Silence:
      --m_replies;
      break;
    case Fault::Late:
      out.push_back({std::move(reply), param});
      break;
    case Fault::BadCheck:
      // The second-to-last byte is the check, so the frame fails its check at the reader.
      reply[reply.size() - 2] ^= 0x5A;
      out.push_back({std::move(reply)});
      break;
    case Fault::Split: {
      const size_t pieces = static_cast<size_t>(std::max(param, 2));
      // Pieces round up: a 20-byte reply in 3 pieces is cut into 7, 7 and 6 bytes. The first piece
      // goes at once and each later one 5 ms after the one before.
      const size_t step = (reply.size() + pieces - 1) / pieces;
      for (size_t at = 0; at < reply.size(); at += step)
        out.push_back({Slice(reply, at, std::min(step, reply.size() - at)), at == 0 ? 0 : kSplitGapMs});
      break;
    }
    case Fault::Garbage:
      out.push_back({std::vector<BYTE>(std::begin(kGarbage), std::end(kGarbage))});
      out.push_back({std::move(reply), kSplitGapMs});
      break;
    case Fault::Disconnect:
      // Only the first half of the frame goes out, so the reply never completes.
      out.push_back({Slice(reply, 0, reply.size() / 2), 0, true});
      break;
    case Fault::Stream:
      --m_replies;
      // In place of the reply, a 64-byte text with no sync byte is sent again every param ms (50
      // when param is 0) until the program writes again.
      out.push_back({std::vector<BYTE>(kStreamPiece, kStreamPiece + sizeof kStreamPiece - 1), 0, false,
                     param > 0 ? param : kStreamPeriodMs});
      break;
    case Fault::WrongId: {
      // Byte 5 is the id. The check is recomputed from the command byte, so the frame is well
      // formed but comes from another processor's id.
      reply[5] = static_cast<BYTE>(m_id + 1);
      BYTE check = 0;
      for (size_t i = 4; i + 2 < reply.size(); ++i) check ^= reply[i];
      reply[reply.size() - 2] = check;
      out.push_back({std::move(reply)});
      break;
    }
  }
  return f;
}

std::vector<BYTE> Processor::Handle(const Frame& request) {
  // The id query is addressed by slot, not by id: the processor whose id equals the slot answers
  // with its id, whatever the header's id byte holds.
  const bool idQuery = request.cmd == kCmdRead && request.type == 5 && request.b8 == kItemIdQuery;
  if (idQuery) {
    if (request.slot != m_id) return {};
    return Data(request, kReplyData, {m_id});
  }
  if (request.id != m_id) return {};  // addressed to another processor
  if (IsUnknown(request)) return {};
  switch (request.cmd) {
    case kCmdWrite: return HandleWrite(request);
    case kCmdRead: return HandleRead(request);
    case kCmdLockRead:
      // A lock record past the last one is read as zeros. A lock write shorter than a record is
      // ignored but still acknowledged.
      if (request.slot >= kLockRecords) return Data(request, kCmdLockRead, std::vector<BYTE>(kLockBytes, 0));
      return Data(request, kCmdLockRead, {m_locks[request.slot].begin(), m_locks[request.slot].end()});
    case kCmdLockWrite:
      if (request.slot < kLockRecords && request.payload.size() >= kLockBytes)
        std::copy_n(request.payload.begin(), kLockBytes, m_locks[request.slot].begin());
      return Ack(request);
    default: return {};  // unknown commands go unanswered
  }
}

// Only the requests IsAddedRequest picks can be made unknown, with reads and writes switched
// separately.
bool Processor::IsUnknown(const Frame& r) const {
  if (!IsAddedRequest(r)) return false;
  return r.cmd == kCmdRead ? m_unknown.musicAndRouteReads : m_unknown.musicBlockWrites;
}

std::vector<BYTE>* Processor::ImageOf(int slot) {
  if (slot < 0 || slot > kPrograms) return nullptr;
  return &m_images[static_cast<size_t>(slot)];
}

// Finds where an 8-byte record goes in an image: type and b8 choose the block, b9 the record
// within it, and -1 means there is none. Example: type 4, b8 2, b9 3 gives kOutputBlock + 2 ×
// kOutputBlockSize + 24.
int Processor::RecordPlace(const Frame& r) {
  const int item = r.b9;
  switch (r.type) {
    case 1:
      if (r.b8 == 0) return item < kMicBlockSize / 8 ? kMicBlock + 8 * item : -1;
      if (r.b8 > 2) return -1;
      return MusicRecordPlace(kMusicBlock + kMusicBlockSize * (r.b8 - 1), item);
    case 3:
      if (r.b8 < 1 || r.b8 > 2) return -1;
      return item < kMicBlockSize / 8 ? kMicBlock + kMicBlockSize * r.b8 + 8 * item : -1;
    case 4:
      if (r.b8 > 7) return -1;
      return item < kOutputBlockSize / 8 ? kOutputBlock + kOutputBlockSize * r.b8 + 8 * item : -1;
    case 6: return item < 2 ? kRouteBlock + 8 * item : -1;
    default: return -1;
  }
}

std::vector<BYTE> Processor::HandleWrite(const Frame& r) {
  if (r.type == 5) return HandleSystemWrite(r);
  const size_t length = r.payload.size();
  if (r.type == 2) {  // effect: records name a group by slot 0..10, whole blocks by slot 0..34
    std::vector<BYTE>* record = nullptr;
    size_t at = 0;
    const bool whole = length == kEffectRecordSize;
    // A whole record names a program by slot up to kPrograms, or a group from kFirstGroupSlot on.
    // An 8-byte record names the group by slot directly, with 0 for the live record, and b9 picks
    // the 8-byte record within it.
    const int group = whole ? (r.slot >= kFirstGroupSlot ? r.slot - kFirstGroupSlot + 1 : 0) : r.slot;
    if (whole && r.slot <= kPrograms) {
      record = ImageOf(r.slot);
      at = kEffectRecord;
    } else if (group >= 1 && group <= kGroups) {
      record = &m_groups[static_cast<size_t>(group)];
    } else if (group == 0) {
      record = &m_images[0];
      at = kEffectRecord;
    }
    if (record && whole) CopyInto(*record, at, r.payload, kEffectRecordSize);
    if (record && !whole && length == 8 && r.b9 < kEffectRecordSize / 8) CopyInto(*record, at + 8 * r.b9, r.payload, 8);
    return Ack(r);
  }
  std::vector<BYTE>* image = ImageOf(r.slot);
  // Every write is acknowledged, even one to a slot with no image or one that matches no block;
  // such writes change nothing.
  if (!image) return Ack(r);
  // The payload length picks a whole block; only an 8-byte payload falls through to RecordPlace.
  if (length == kMicBlockSize && ((r.type == 1 && r.b8 == 0) || (r.type == 3 && r.b8 >= 1 && r.b8 <= 2)))
    CopyInto(*image, kMicBlock + kMicBlockSize * r.b8, r.payload, kMicBlockSize);
  else if (length == kMusicBlockSize && r.type == 1 && r.b8 >= 1 && r.b8 <= 2)
    CopyInto(*image, kMusicBlock + kMusicBlockSize * (r.b8 - 1), r.payload, kMusicBlockSize);
  else if (length == kOutputBlockSize && r.type == 4 && r.b8 <= 7)
    CopyInto(*image, kOutputBlock + kOutputBlockSize * r.b8, r.payload, kOutputBlockSize);
  else if (length == kRouteBlockSize && r.type == 6)
    CopyInto(*image, kRouteBlock, r.payload, kRouteBlockSize);
  else if (length == 8 && RecordPlace(r) >= 0)
    CopyInto(*image, static_cast<size_t>(RecordPlace(r)), r.payload, 8);
  return Ack(r);
}

std::vector<BYTE> Processor::HandleSystemWrite(const Frame& r) {
  const int item = r.b8;
  if (item == kItemName && r.slot <= kPrograms) {
    std::vector<BYTE>& name = m_programNames[r.slot];
    // Keeps 15 bytes of the new name and forces the zero after them.
    CopyInto(name, 0, r.payload, kNameSize - 1);
    name[kNameSize - 1] = 0;
  } else if (item == kItemGroupName && r.slot >= kFirstGroupSlot && r.slot < kFirstGroupSlot + kGroups) {
    CopyInto(m_groupNames[static_cast<size_t>(r.slot - kFirstGroupSlot + 1)], 0, r.payload, kGroupNameSize);
  } else if (item == kItemBulk && !r.payload.empty()) {
    m_bulkMode = r.payload[0] != 0;
  } else if (item == kItemProgram && !r.payload.empty()) {
    m_currentProgram = r.payload[0];
    // Every program number is stored, but only 1 to kPrograms is copied into the live slot.
    if (m_currentProgram >= 1 && m_currentProgram <= kPrograms) RecallIntoLive(m_currentProgram);
  } else if (SystemItemSize(item) > 0) {
    // The password takes 7 of its 8 bytes from the write; the eighth keeps its value.
    CopyInto(m_system[item], 0, r.payload, static_cast<size_t>(item == kItemPassword ? 7 : SystemItemSize(item)));
  }
  return Ack(r);
}

void Processor::RecallIntoLive(int program) {
  const auto slot = static_cast<size_t>(program);
  // The whole program image, its effect record included, replaces the live image.
  m_images[0] = m_images[slot];
  // The recalled program's locks become the live ones; the live password stays.
  std::copy_n(m_locks[slot].begin(), kLockBitBytes, m_locks[0].begin());
}

std::vector<BYTE> Processor::HandleRead(const Frame& r) {
  if (r.type == 5) return Data(r, kReplyData, SystemPayload(r));
  if (r.type == 2) {
    // Group slots come first; any other slot up to kPrograms reads that program's effect record.
    if (r.slot >= kFirstGroupSlot && r.slot < kFirstGroupSlot + kGroups)
      return Data(r, kReplyData, m_groups[static_cast<size_t>(r.slot - kFirstGroupSlot + 1)]);
    if (std::vector<BYTE>* image = ImageOf(r.slot)) return Data(r, kReplyData, Slice(*image, kEffectRecord, kEffectRecordSize));
    return {};
  }
  std::vector<BYTE>* image = ImageOf(r.slot);
  if (!image) return {};
  // Reads always answer with a whole block; a request that matches no block gets no answer.
  if ((r.type == 1 && r.b8 == 0) || (r.type == 3 && r.b8 >= 1 && r.b8 <= 2))
    return Data(r, kReplyData, Slice(*image, kMicBlock + kMicBlockSize * r.b8, kMicBlockSize));
  if (r.type == 1 && r.b8 >= 1 && r.b8 <= 2)
    return Data(r, kReplyData, Slice(*image, kMusicBlock + kMusicBlockSize * (r.b8 - 1), kMusicBlockSize));
  if (r.type == 4 && r.b8 <= 7) return Data(r, kReplyData, Slice(*image, kOutputBlock + kOutputBlockSize * r.b8, kOutputBlockSize));
  if (r.type == 6) return Data(r, kReplyData, Slice(*image, kRouteBlock, kRouteBlockSize));
  return {};
}

std::vector<BYTE> Processor::SystemPayload(const Frame& r) const {
  const int item = r.b8;
  switch (item) {
    case kItemName:
      // An out-of-range slot reads as 16 zeros for a name and 15 spaces for a group name; an item
      // never set reads as one zero byte.
      return r.slot <= kPrograms ? m_programNames[r.slot] : std::vector<BYTE>(kNameSize, 0);
    case kItemGroupName:
      if (r.slot >= kFirstGroupSlot && r.slot < kFirstGroupSlot + kGroups)
        return m_groupNames[static_cast<size_t>(r.slot - kFirstGroupSlot + 1)];
      return std::vector<BYTE>(kGroupNameSize, ' ');
    case kItemMeters: return {m_meters.begin(), m_meters.end()};
    case kItemProgram: return {static_cast<BYTE>(m_currentProgram)};
    default: {
      auto found = m_system.find(item);
      return found != m_system.end() ? found->second : std::vector<BYTE>{0};
    }
  }
}

// Echoes the request's header with the ack command, this processor's id, b10 cleared and eight
// zero bytes as payload. Data does the same with the command and payload it is given.
std::vector<BYTE> Processor::Ack(const Frame& r) const {
  Frame a = r;
  a.cmd = kReplyAck;
  a.id = m_id;
  a.b10 = 0;
  a.payload.assign(8, 0);
  return EncodeFrame(a);
}

std::vector<BYTE> Processor::Data(const Frame& r, BYTE cmd, std::vector<BYTE> payload) const {
  Frame d = r;
  d.cmd = cmd;
  d.id = m_id;
  d.b10 = 0;
  d.payload = std::move(payload);
  return EncodeFrame(d);
}

// Queued behind earlier faults; it acts only once those before it are used up.
void Processor::InjectFault(Fault fault, int count, int param, int skip, FaultTarget target) {
  std::lock_guard lock(m_mutex);
  m_faults.push_back({fault, count, param, skip, target});
}

void Processor::ClearFaults() {
  std::lock_guard lock(m_mutex);
  m_faults.clear();
}

// Reseeding both generators makes a given seed repeat the same fault draws for the same replies.
void Processor::SetRandomFaults(const RandomFaults& faults) {
  std::lock_guard lock(m_mutex);
  m_random = faults;
  m_replyRandom.seed(faults.seed);
  m_metersRandom.seed(faults.seed ^ kMetersStreamSalt);
}

void Processor::SetUnknownRequests(UnknownRequests unknown) {
  std::lock_guard lock(m_mutex);
  m_unknown = unknown;
}

int Processor::PendingFaults() const {
  std::lock_guard lock(m_mutex);
  return static_cast<int>(m_faults.size());
}

void Processor::SetDeviceId(BYTE id) {
  std::lock_guard lock(m_mutex);
  m_id = id;
}

void Processor::SetMeters(const std::array<BYTE, kMeters>& meters) {
  std::lock_guard lock(m_mutex);
  m_meters = meters;
}

void Processor::SetProgramName(int slot, const char* name) {
  std::lock_guard lock(m_mutex);
  if (slot < 0 || slot > kPrograms) return;
  m_programNames[static_cast<size_t>(slot)] = Text(name, kNameSize - 1, ' ');
  m_programNames[static_cast<size_t>(slot)].push_back(0);
}

void Processor::SetGroupName(int group, const char* name) {
  std::lock_guard lock(m_mutex);
  if (group >= 1 && group <= kGroups) m_groupNames[static_cast<size_t>(group)] = Text(name, kGroupNameSize, ' ');
}

void Processor::SetLockRecord(int slot, const std::array<BYTE, kLockBytes>& bytes) {
  std::lock_guard lock(m_mutex);
  if (slot >= 0 && slot < kLockRecords) m_locks[static_cast<size_t>(slot)] = bytes;
}

void Processor::SetSystemItem(int item, const std::vector<BYTE>& bytes) {
  std::lock_guard lock(m_mutex);
  m_system[item] = bytes;
}

// Fills the image with seed + 7 × i, wrapping at 256: seed 1 gives 1, 8, 15, 22 and so on.
void Processor::FillProgram(int slot, BYTE seed) {
  std::lock_guard lock(m_mutex);
  if (slot < 0 || slot > kPrograms) return;
  std::vector<BYTE>& image = m_images[static_cast<size_t>(slot)];
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<BYTE>(seed + i * 7);
}

// Group records use the pattern seed + 3 × i.
void Processor::FillGroup(int group, BYTE seed) {
  std::lock_guard lock(m_mutex);
  if (group < 1 || group > kGroups) return;
  std::vector<BYTE>& record = m_groups[static_cast<size_t>(group)];
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<BYTE>(seed + i * 3);
}

void Processor::SetImage(int slot, const std::vector<BYTE>& image) {
  std::lock_guard lock(m_mutex);
  if (slot < 0 || slot > kPrograms) return;
  // Copies at most kImageSize bytes; a shorter image leaves the rest of the slot as it was.
  CopyInto(m_images[static_cast<size_t>(slot)], 0, image, kImageSize);
}

std::vector<BYTE> Processor::Image(int slot) const {
  std::lock_guard lock(m_mutex);
  return slot >= 0 && slot <= kPrograms ? m_images[static_cast<size_t>(slot)] : std::vector<BYTE>{};
}

std::vector<BYTE> Processor::GroupRecord(int group) const {
  std::lock_guard lock(m_mutex);
  return group >= 1 && group <= kGroups ? m_groups[static_cast<size_t>(group)] : std::vector<BYTE>{};
}

std::vector<BYTE> Processor::GroupName(int group) const {
  std::lock_guard lock(m_mutex);
  return group >= 1 && group <= kGroups ? m_groupNames[static_cast<size_t>(group)] : std::vector<BYTE>{};
}

std::vector<BYTE> Processor::ProgramName(int slot) const {
  std::lock_guard lock(m_mutex);
  return slot >= 0 && slot <= kPrograms ? m_programNames[static_cast<size_t>(slot)] : std::vector<BYTE>{};
}

std::array<BYTE, kLockBytes> Processor::LockRecord(int slot) const {
  std::lock_guard lock(m_mutex);
  return slot >= 0 && slot < kLockRecords ? m_locks[static_cast<size_t>(slot)] : std::array<BYTE, kLockBytes>{};
}

std::vector<BYTE> Processor::SystemItem(int item) const {
  std::lock_guard lock(m_mutex);
  auto found = m_system.find(item);
  return found != m_system.end() ? found->second : std::vector<BYTE>{};
}

int Processor::CurrentProgram() const {
  std::lock_guard lock(m_mutex);
  return m_currentProgram;
}

bool Processor::BulkMode() const {
  std::lock_guard lock(m_mutex);
  return m_bulkMode;
}

std::vector<ReceivedFrame> Processor::Received() const {
  std::lock_guard lock(m_mutex);
  return m_log;
}

// Counts only what the live reader dropped; frames given to Seed are not counted.
int Processor::RejectedFrames() const {
  std::lock_guard lock(m_mutex);
  return m_reader.RejectedFrames();
}

int Processor::RepliesSent() const {
  std::lock_guard lock(m_mutex);
  return m_replies;
}

void Processor::ClearLog() {
  std::lock_guard lock(m_mutex);
  m_log.clear();
}

}  // namespace sim
