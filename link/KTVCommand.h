#pragma once
// The link-independent half of the device protocol: the send queue, the assembly of received bytes
// into frames, the frame check and the dispatch of replies into the engine's own device program
// image and system block, announced to the owner window by posted messages. It also drives a
// second serial port at 9600 baud that only the device-ID search uses.
//
// No I/O happens here apart from that search port: the transports hand their bytes in and take the
// head frame out. Every operation takes g_csLink (the transports already hold it for their pass).
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "link/KTV_SystemBlock.h"
#include "link/LinkFrameBuffer.h"
#include "link/LinkTiming.h"
#include "link/SendDataQueue.h"
#include "model/AddedBlocksRead.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "platform/core/CString.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

class CKTVSerialWnd;

class CKTVCommand {
public:
  static constexpr int kImageSize = DeviceImage::SIZE;
  static constexpr int kMeterCount = 12;
  static constexpr int kEffectGroupNames = 11;  // 0 the live effect, 1..10 the stored groups
  static constexpr int kSerialReadSize = 150;
  static constexpr int kIdPortBaud = 9600;
  static constexpr int kMusicInputs = ::AddedBlocksRead::kMusicInputs;

  // How a checked frame ended.
  enum class ReplyResult {
    Rejected,  // bad end or check byte: dropped, the head stays
    Ignored,   // well formed but answers nothing we sent: the head and the retry count stay
    Accepted,  // handled; an answer to the head removed it
  };

  CKTVCommand();
  virtual ~CKTVCommand();
  CKTVCommand(const CKTVCommand&) = delete;
  CKTVCommand& operator=(const CKTVCommand&) = delete;

  void SetOwnerWnd(CMessageTarget* owner);
  void SetNotifyWnd(CMessageTarget* notify);
  // The port of the device-ID search; not owned.
  void SetSerialPort(CKTVSerialWnd* port);
  void SetTiming(const LinkTiming& timing) { m_timing = timing; }

  // Send queue. The queue owns a unit from the moment it is queued; an empty frame is refused.
  void QueueFrame(std::unique_ptr<CSendData> unit);
  // Several units in one hold of g_csLink: the worker never takes the head of half of them.
  void QueueFrames(std::vector<std::unique_ptr<CSendData>> units);
  // Called whenever frames join the queue, and when announced edits find the worker waiting: the
  // open link's worker wakes for them. A single frame calls it under g_csLink (its caller usually
  // holds the lock anyway); several queued together, and announced edits, once the lock is free.
  void SetQueueListener(std::function<void()> listener);
  // The window's edits. BeginEdit: a handler of the window has begun to edit the model; until it
  // is announced complete, the open link's worker neither scans for changes nor polls the meters,
  // so that it never sends half of an edit that sets several values (a mute sets the volume, then
  // the mute flag); queued frames still go out. AnnounceEdits: the edits are complete, and the
  // worker looks for them at once. The edit listener is called under g_csLink and answers whether
  // the worker waits for work; the queue listener then wakes it, once the lock is free.
  void BeginEdit();
  void AnnounceEdits();
  // The window can no longer announce its edit (it is closing): the worker goes on, and finds the
  // edit at its next poll.
  void AbandonEdit();
  bool EditBegun() const { return m_editBegun.load(); }
  void SetEditListener(std::function<bool()> listener);
  void QueueFrame(CSendData* unit) { QueueFrame(std::unique_ptr<CSendData>(unit)); }
  CSendData* QueueFrame(DeviceFrame frame);
  int GetQueueCount();
  // The head stays valid while the caller holds g_csLink; nullptr when the queue is empty.
  CSendData* GetQueueHead();
  void RemoveQueueHead();
  void ClearQueue();
  // Whether a queued unit matches; the caller holds g_csLink or the link is closed.
  template <typename Predicate>
  bool AnyQueued(Predicate matches) const {
    return m_queue.FindFirst(matches) != nullptr;
  }
  // Drops the heads that must not go out; the worker calls it before it takes the head:
  // - lock writes whose slot's password never arrived (the read before them was answered without
  //   a whole record): sent as they are, they would overwrite the processor's password with the
  //   window's;
  // - added frames of a kind the processor has left unanswered since the connection opened.
  // Neither kind carries the end mark of a transfer.
  void DropHeadsNotToSend();
  // The head went out and got no reply in the link's time-out. An added frame (SendData.h) is
  // then dropped at once, without a resend or a link error, and the rest of its kind are not sent
  // until the next connection: true. The processor may simply not know it.
  bool DropUnansweredHead();
  // A new connection, perhaps to another processor: every added kind is tried again, and added
  // blocks of the last connection's replies are forgotten.
  void BeginConnection();
  // Which added blocks of a program read have arrived in the image since the window last asked:
  // those it unpacks; the others it keeps as it has them.
  using AddedBlocksRead = ::AddedBlocksRead;
  AddedBlocksRead TakeAddedBlocksRead();
  // Copies the head into a link's send buffer with its marks; returns the write-end mark.
  BOOL GetQueueHeadFrame(LinkFrameBuffer& sendBuffer);

  // A link's worker calls HoldPostsOfThisThread on its own thread as it starts: what the engine
  // announces while that thread hands it a reply then waits until the worker releases it, after
  // it has written a frame (once the oldest has waited the link's batch time), when the queue has
  // run empty (the end of a transfer), or before it waits or gives up. The window wakes, and takes
  // g_csLink, while that frame is on its way rather than before it goes out. Posts made on any
  // other thread go at once. StopHoldingPosts releases what is held, in order.
  void HoldPostsOfThisThread();
  void StopHoldingPosts();
  void ReleaseHeldPosts();
  // Releases what is held once the oldest of it has waited `ms` or longer.
  void ReleaseHeldPostsOlderThan(int ms);
  void ReleaseHeldPostsIfQueueEmpty();

  // Assembles bytes received on `link` in that link's receive buffer; TRUE when a frame completed
  // and was accepted.
  BOOL FeedReceivedBytes(int link, const BYTE* bytes, int count);
  // Zeroes the link's receive buffer and, with `sendToo`, its send buffer after the four lead bytes.
  void ResetReceiveBuffer(int link, BOOL sendToo);

  // What replies filled. Callers hold g_csLink while they copy out.
  BYTE* GetDeviceImage() { return m_image.data(); }
  KTV_SystemBlock* GetSystemBlock() { return &m_systemBlock; }
  int GetLevelMeter(int index) const;
  // The effect-group names of item-1 replies (kept here so the worker never writes a window's data).
  CString GetEffectGroupName(int group) const;
  // The image as it stood when stored program `slot` (1..24) was announced; nullptr otherwise.
  // Callers hold g_csLink while they copy it.
  const BYTE* GetReceivedProgramImage(int slot) const;
  // The last frame handed to the check (its error flag tells a rejected one).
  const LinkFrameBuffer& GetReceivedFrame() const { return m_rcvFrame; }

  // The device-ID search's 9600-baud port.
  BOOL OpenSerialPort(const CString& portName, CMessageTarget* owner);
  BOOL CloseSerialPort();
  BOOL WriteQueueHead();
  BOOL PollSerialReceive();



private:
  // Calls the queue listener with g_csLink released (unless the caller holds it).
  void WakeWorkerOutsideLock();
  ReplyResult CheckReceivedFrame();
  // Stores one byte; true when it completed a frame.
  static bool AssembleByte(LinkFrameBuffer& buffer, BYTE byte);
  // Copies the payload bytes at the start of bytes that the frame being assembled still lacks;
  // how many it took (0 outside a payload).
  static int TakePayloadRun(LinkFrameBuffer& buffer, const BYTE* bytes, int count);
  static bool IsFrameComplete(const LinkFrameBuffer& buffer);
  static void ClearFrameAssembly(LinkFrameBuffer& buffer);
  ReplyResult DispatchDataReply();
  BOOL HandleSystemReply();
  void CollectSerialByte(BYTE byte);
  bool AnswersHead() const;
  bool IsIdQueryAnswer() const;
  static bool IsIdQuery(const BYTE* request);
  bool IsLateIdQueryAnswer() const;
  void AnswerHead();
  void CopyPayload(BYTE* target, int size) const;
  void Post(CMessageTarget* target, UINT message, WPARAM wParam);
  void PostBlockReceived(int slot);
  void PostStoredProgram(int slot);
  void StoreEffectReply();
  void StoreOutputReply();
  void StoreInputReply();
  void StoreRouteReply();
  void StoreLockReply();
  void PutPasswordIntoAwaitingWrites(const KTV_LockRecord& record);
  void StoreEffectGroupName();
  void StoreFilteredText(BYTE* target, int size, BYTE highest) const;

  struct HeldPost {
    CMessageTarget* target;
    UINT message;
    WPARAM wParam;
  };

  CMessageTarget* m_pOwnerWnd = nullptr;
  CMessageTarget* m_pNotifyWnd = nullptr;
  std::vector<HeldPost> m_heldPosts;  // under g_csLink
  std::atomic<bool> m_anyHeld{false};
  std::chrono::steady_clock::time_point m_firstHeldAt;  // under g_csLink
  std::atomic<std::thread::id> m_postHolder{};
  std::mutex m_releaseLock;  // one release posts its batch whole before the next begins
  CKTVSerialWnd* m_pSerial = nullptr;
  LinkTiming m_timing;
  CSendDataQueue m_queue;
  std::function<void()> m_queueListener;
  std::function<bool()> m_editListener;
  std::atomic<bool> m_editBegun{false};
  const CSendData* m_pLastWritten = nullptr;
  // Under g_csLink: the added kinds the processor of this connection left unanswered, by
  // AddedFrameKind, and the added blocks its replies brought.
  std::array<bool, kAddedFrameKinds> m_addedKindUnanswered{};
  AddedBlocksRead m_addedBlocksRead;
  KTV_SystemBlock m_systemBlock{};
  std::array<BYTE, kImageSize> m_image{};
  std::array<std::array<BYTE, kImageSize>, PROGRAM_SLOTS> m_receivedPrograms{};
  std::array<CString, kEffectGroupNames> m_strEffectNames;
  LinkFrameBuffer m_rcvFrame;
  std::array<int, kMeterCount> m_nLevelMeters{};

  // Decoded header of the frame being dispatched.
  int m_nLength = 0;
  int m_nCommand = 0;
  int m_nBlockType = 0;
  int m_nSlot = 0;
  int m_nChannel = 0;
  int m_nItem = 0;

  // The 9600-baud collection.
  int m_nSyncCount = 0;
  int m_nRecvCount = 0;
  BOOL m_bInFrame = FALSE;

};
