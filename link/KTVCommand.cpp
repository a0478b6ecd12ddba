#include "link/KTVCommand.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "link/LinkGlobals.h"
#include "model/ChangeBell.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/UserMessages.h"

namespace {

constexpr int kMicChannels = 3;
constexpr int kMusicChannels = CKTVCommand::kMusicInputs;
constexpr int kOutputChannels = 8;
constexpr int kLastOutputChannel = kOutputChannels - 1;

bool IsStoredProgramSlot(int slot) { return slot >= 1 && slot <= PROGRAM_SLOTS; }

}  // namespace

CKTVCommand::CKTVCommand() {
  for (int id = 1; id <= DEVICE_ID_COUNT; ++id) g_nDeviceIDs[id - 1] = static_cast<WORD>(id);
  g_pKTVCommand = this;
}

CKTVCommand::~CKTVCommand() {
  if (g_pKTVCommand == this) g_pKTVCommand = nullptr;
  if (m_editBegun) ChangeBell::HoldEdits(false);  // an edit never announced holds no later scan
}

void CKTVCommand::SetOwnerWnd(CMessageTarget* owner) {
  CSingleLock lock(&g_csLink);
  m_pOwnerWnd = owner;
}

void CKTVCommand::SetNotifyWnd(CMessageTarget* notify) {
  CSingleLock lock(&g_csLink);
  m_pNotifyWnd = notify;
}

void CKTVCommand::SetSerialPort(CKTVSerialWnd* port) { m_pSerial = port; }

// ---------------------------------------------------------------------------------------------
// Send queue

void CKTVCommand::QueueFrame(std::unique_ptr<CSendData> unit) {
  if (!unit || unit->GetLength() < FRAME_OVERHEAD) return;
  CSingleLock lock(&g_csLink);
  m_queue.Add(std::move(unit));
  if (m_queueListener) m_queueListener();
}

void CKTVCommand::QueueFrames(std::vector<std::unique_ptr<CSendData>> units) {
  {
    CSingleLock lock(&g_csLink);
    for (std::unique_ptr<CSendData>& unit : units)
      if (unit && unit->GetLength() >= FRAME_OVERHEAD) m_queue.Add(std::move(unit));
  }
  // The frames are in the queue before the wake, so the worker cannot miss them.
  WakeWorkerOutsideLock();
}

void CKTVCommand::WakeWorkerOutsideLock() {
  // Woken while g_csLink is still held, a sleeping worker wakes only to sleep again on the lock,
  // and that second wake costs as much as the first. A wake that finds the work already taken
  // is harmless: the worker looks and waits again.
  std::function<void()> listener;
  {
    CSingleLock lock(&g_csLink);
    listener = m_queueListener;
  }
  if (listener) listener();
}

void CKTVCommand::SetQueueListener(std::function<void()> listener) {
  CSingleLock lock(&g_csLink);
  m_queueListener = std::move(listener);
}

void CKTVCommand::BeginEdit() {
  // The model's hold makes the scanner leave the edit's changes even when it looked at this flag
  // just before the edit began.
  ChangeBell::HoldEdits(true);
  m_editBegun.store(true);
}

void CKTVCommand::AbandonEdit() {
  m_editBegun.store(false);
  ChangeBell::HoldEdits(false);
}

void CKTVCommand::AnnounceEdits() {
  // Both before the wake, which must find the edit complete.
  m_editBegun.store(false);
  ChangeBell::HoldEdits(false);
  bool workerWaits = false;
  {
    CSingleLock lock(&g_csLink);
    workerWaits = m_editListener && m_editListener();
  }
  if (workerWaits) WakeWorkerOutsideLock();
}

void CKTVCommand::SetEditListener(std::function<bool()> listener) {
  CSingleLock lock(&g_csLink);
  m_editListener = std::move(listener);
}

CSendData* CKTVCommand::QueueFrame(DeviceFrame frame) {
  if (frame.size() < static_cast<size_t>(FRAME_OVERHEAD)) return nullptr;
  auto unit = std::make_unique<CSendData>(std::move(frame));
  CSendData* queued = unit.get();
  QueueFrame(std::move(unit));
  return queued;
}

int CKTVCommand::GetQueueCount() {
  CSingleLock lock(&g_csLink);
  return m_queue.GetCount();
}

CSendData* CKTVCommand::GetQueueHead() {
  CSingleLock lock(&g_csLink);
  return m_queue.GetHead();
}

void CKTVCommand::RemoveQueueHead() {
  CSingleLock lock(&g_csLink);
  if (m_queue.GetHead() == m_pLastWritten) m_pLastWritten = nullptr;
  m_queue.RemoveHead();
  m_nRecvCount = 0;
  m_bInFrame = FALSE;
}

void CKTVCommand::ClearQueue() {
  CSingleLock lock(&g_csLink);
  m_pLastWritten = nullptr;
  m_queue.RemoveAll();
}

void CKTVCommand::DropHeadsNotToSend() {
  CSingleLock lock(&g_csLink);
  // Such frames carry no end mark, so dropping one leaves the transfer's end announcement as it
  // was; the progress bar just skips its place.
  while (const CSendData* head = m_queue.GetHead()) {
    const bool unanswerable = head->IsAdded() && m_addedKindUnanswered[static_cast<size_t>(head->GetAddedKind())];
    if (!head->AwaitsPassword() && !unanswerable) return;
    RemoveQueueHead();
  }
}

bool CKTVCommand::DropUnansweredHead() {
  CSingleLock lock(&g_csLink);
  const CSendData* head = m_queue.GetHead();
  if (head == nullptr || !head->IsAdded()) return false;
  m_addedKindUnanswered[static_cast<size_t>(head->GetAddedKind())] = true;
  RemoveQueueHead();
  return true;
}

void CKTVCommand::BeginConnection() {
  CSingleLock lock(&g_csLink);
  m_addedKindUnanswered = {};
  m_addedBlocksRead = {};
}

CKTVCommand::AddedBlocksRead CKTVCommand::TakeAddedBlocksRead() {
  CSingleLock lock(&g_csLink);
  return std::exchange(m_addedBlocksRead, AddedBlocksRead{});
}

BOOL CKTVCommand::GetQueueHeadFrame(LinkFrameBuffer& sendBuffer) {
  CSingleLock lock(&g_csLink);
  const CSendData* head = m_queue.GetHead();
  if (head == nullptr) return FALSE;
  const int length = std::min(head->GetLength(), LinkFrameBuffer::kFrameCapacity);
  std::copy_n(head->GetBytes(), length, sendBuffer.data());
  sendBuffer[LinkFrameBuffer::kCheckByte] = head->GetBytes()[length - 2];
  sendBuffer[LinkFrameBuffer::kEndByte] = head->GetBytes()[length - 1];
  sendBuffer.SetWord(LinkFrameBuffer::kProgressPos, static_cast<WORD>(head->GetProgressPos()));
  sendBuffer[LinkFrameBuffer::kShowProgress] = head->GetShowProgress() ? 1 : 0;
  sendBuffer[LinkFrameBuffer::kReadEnd] = head->IsReadEnd() ? 1 : 0;
  sendBuffer[LinkFrameBuffer::kWriteEnd] = head->IsWriteEnd() ? 1 : 0;
  sendBuffer[LinkFrameBuffer::kEndNotice] = static_cast<BYTE>(head->GetEndNotice());
  return head->IsWriteEnd();
}

// ---------------------------------------------------------------------------------------------
// Receiving

BOOL CKTVCommand::FeedReceivedBytes(int link, const BYTE* bytes, int count) {
  CSingleLock lock(&g_csLink);
  LinkFrameBuffer* buffer = LinkReceiveBuffer(link);
  if (buffer == nullptr || link != g_nLinkType || bytes == nullptr) return FALSE;
  for (int i = 0; i < count;) {
    // The payload needs no look at each byte: it is taken whole, the framing bytes one by one.
    const int run = TakePayloadRun(*buffer, bytes + i, count - i);
    if (run > 0) {
      i += run;
      continue;
    }
    if (!AssembleByte(*buffer, bytes[i++])) continue;
    // Bytes after the end byte of this call are dropped: a reply comes alone.
    m_rcvFrame = *buffer;
    switch (CheckReceivedFrame()) {
      case ReplyResult::Accepted:
        ResetReceiveBuffer(link, TRUE);
        return TRUE;
      case ReplyResult::Ignored:
        // Not an answer to the head: look on for the real one, keeping the link's retry count.
        ClearFrameAssembly(*buffer);
        break;
      case ReplyResult::Rejected:
        // The buffer stays complete and ignores further bytes until the link's time-out resets it.
        return FALSE;
    }
  }
  return FALSE;
}

bool CKTVCommand::AssembleByte(LinkFrameBuffer& buffer, BYTE byte) {
  const int index = buffer[LinkFrameBuffer::kWriteIndex];
  if (!buffer[LinkFrameBuffer::kSynced]) {
    // Bytes other than "Z" are skipped without losing the "Z" bytes already seen.
    if (byte != FRAME_SYNC) return false;
    buffer[index] = byte;
    buffer[LinkFrameBuffer::kWriteIndex] = static_cast<BYTE>(index + 1);
    if (index + 1 == FRAME_SYNC_COUNT) buffer[LinkFrameBuffer::kSynced] = 1;
    return false;
  }
  if (IsFrameComplete(buffer)) return false;
  buffer[index] = byte;
  buffer[LinkFrameBuffer::kWriteIndex] = static_cast<BYTE>(index + 1);
  if (index < FRAME_HEADER_SIZE) {
    // A length no reply ever has is a false sync or line noise: drop the header and look for the
    // next frame.
    if (index == FRAME_POS_LENGTH && byte > REPLY_MAX_PAYLOAD) ClearFrameAssembly(buffer);
    return false;
  }
  const int length = buffer.PayloadLength();
  if (index == FRAME_HEADER_SIZE + length) buffer[LinkFrameBuffer::kCheckByte] = byte;
  if (index != FRAME_HEADER_SIZE + length + 1) return false;
  buffer[LinkFrameBuffer::kEndByte] = byte;
  return true;
}

int CKTVCommand::TakePayloadRun(LinkFrameBuffer& buffer, const BYTE* bytes, int count) {
  if (!buffer[LinkFrameBuffer::kSynced]) return 0;
  const int index = buffer[LinkFrameBuffer::kWriteIndex];
  const int checkIndex = FRAME_HEADER_SIZE + buffer.PayloadLength();
  if (index < FRAME_HEADER_SIZE || index >= checkIndex) return 0;
  const int run = std::min(count, checkIndex - index);
  std::copy_n(bytes, run, buffer.data() + index);
  buffer[LinkFrameBuffer::kWriteIndex] = static_cast<BYTE>(index + run);
  return run;
}

bool CKTVCommand::IsFrameComplete(const LinkFrameBuffer& buffer) {
  const int index = buffer[LinkFrameBuffer::kWriteIndex];
  return buffer[LinkFrameBuffer::kSynced] && index >= FRAME_HEADER_SIZE &&
         index >= FrameLength(buffer.PayloadLength());
}

void CKTVCommand::ClearFrameAssembly(LinkFrameBuffer& buffer) {
  // The link's own counters after the error flag (reply awaited, retries) stay.
  std::fill_n(buffer.data(), LinkFrameBuffer::kErrorFlag + 1, BYTE{0});
}

void CKTVCommand::ResetReceiveBuffer(int link, BOOL sendToo) {
  CSingleLock lock(&g_csLink);
  if (LinkFrameBuffer* receive = LinkReceiveBuffer(link)) receive->Clear();
  if (!sendToo) return;
  if (LinkFrameBuffer* send = LinkSendBuffer(link)) send->ClearFrom(FRAME_POS_COMMAND);
}

CKTVCommand::ReplyResult CKTVCommand::CheckReceivedFrame() {
  m_nLength = m_rcvFrame.PayloadLength();
  if (m_rcvFrame[LinkFrameBuffer::kEndByte] != FRAME_END ||
      ComputeFrameCheck(m_rcvFrame.data(), m_nLength) != m_rcvFrame[LinkFrameBuffer::kCheckByte]) {
    m_nRecvCount = 0;
    m_bInFrame = FALSE;
    m_rcvFrame[LinkFrameBuffer::kErrorFlag] = 1;
    return ReplyResult::Rejected;
  }
  m_nCommand = m_rcvFrame[FRAME_POS_COMMAND];
  m_nBlockType = m_rcvFrame[FRAME_POS_TYPE];
  m_nSlot = m_rcvFrame[FRAME_POS_SLOT];
  m_nChannel = m_rcvFrame[FRAME_POS_CHANNEL];
  m_nItem = m_rcvFrame[FRAME_POS_ITEM];
  // A reply meant for another frame (the late twin of a resent one) must not pass for the head's.
  if (!AnswersHead()) {
    if (IsLateIdQueryAnswer()) HandleSystemReply();
    return ReplyResult::Ignored;
  }
  switch (m_nCommand) {
    case REPLY_ACK:
    case REPLY_ACK2:
      AnswerHead();
      return ReplyResult::Accepted;
    case REPLY_DATA:
      return DispatchDataReply();
    case CMD_LOCK_READ:
      StoreLockReply();
      AnswerHead();
      return ReplyResult::Accepted;
    default:
      return ReplyResult::Ignored;
  }
}

CKTVCommand::ReplyResult CKTVCommand::DispatchDataReply() {
  switch (m_nBlockType) {
    case BLOCK_INPUT:
      StoreInputReply();
      break;
    case BLOCK_MIC:
      if (m_nChannel < kMicChannels)
        CopyPayload(&m_image[DeviceImage::MicBlock(m_nChannel)], DeviceImage::MIC_BLOCK_SIZE);
      break;
    case BLOCK_EFFECT:
      StoreEffectReply();
      break;
    case BLOCK_OUTPUT:
      StoreOutputReply();
      break;
    case BLOCK_SYSTEM:
      HandleSystemReply();
      break;
    case BLOCK_ROUTE:
      StoreRouteReply();
      break;
    default:
      return ReplyResult::Ignored;
  }
  AnswerHead();
  return ReplyResult::Accepted;
}

void CKTVCommand::StoreEffectReply() {
  // A set read files programs in their own record and the groups (slots 25..34) in records 1..10;
  // any other read lands in record 0, where the main window takes it.
  const int record = DeviceImage::EffectRecordForReply(m_nItem, m_nSlot);
  if (record >= 0) CopyPayload(&m_image[DeviceImage::EffectRecord(record)], DeviceImage::EFFECT_RECORD_SIZE);
  const bool setRead = m_nItem == ITEM_SET_READ;
  const bool groupSlot = m_nSlot >= FIRST_GROUP_SLOT && m_nSlot <= LAST_GROUP_SLOT;
  if (groupSlot && !setRead) Post(m_pOwnerWnd, WM_EFFECT_RECEIVED, static_cast<WPARAM>(m_nSlot));
  if (setRead && m_nSlot == LAST_GROUP_SLOT) Post(m_pOwnerWnd, WM_EFFECTS_RECEIVED, LAST_GROUP_SLOT);
}

void CKTVCommand::StoreOutputReply() {
  if (m_nChannel >= kOutputChannels) return;
  CopyPayload(&m_image[DeviceImage::OutputBlock(m_nChannel)], DeviceImage::OUTPUT_BLOCK_SIZE);
  // The eighth output block is the last of a program read.
  if (m_nChannel != kLastOutputChannel) return;
  if (m_nItem == ITEM_SET_READ && IsStoredProgramSlot(m_nSlot)) {
    PostStoredProgram(m_nSlot);
    return;
  }
  PostBlockReceived(m_nSlot);
}

void CKTVCommand::StoreInputReply() {
  // Input blocks of channel 0 are the first microphone's; channels 1 and 2 are the music inputs
  // (the other microphones travel as microphone blocks), as the frames that write them say.
  if (m_nChannel == 0) {
    CopyPayload(&m_image[DeviceImage::MicBlock(0)], DeviceImage::MIC_BLOCK_SIZE);
  } else if (m_nChannel <= kMusicChannels) {
    CopyPayload(&m_image[DeviceImage::MusicBlock(m_nChannel - 1)], DeviceImage::MUSIC_BLOCK_SIZE);
    m_addedBlocksRead.music[static_cast<size_t>(m_nChannel - 1)] = true;
  }
}

void CKTVCommand::StoreRouteReply() {
  // The route block comes with a program read, whose eighth output block announces the program:
  // announced by the route, the program would be taken half read.
  CopyPayload(&m_image[DeviceImage::ROUTE_BLOCK], DeviceImage::ROUTE_BLOCK_SIZE);
  m_addedBlocksRead.route = true;
}

void CKTVCommand::PostBlockReceived(int slot) {
  if (slot <= PROGRAM_SLOTS) Post(m_pOwnerWnd, WM_BLOCK_RECEIVED, static_cast<WPARAM>(slot));
}

void CKTVCommand::PostStoredProgram(int slot) {
  // The worker goes on with the next program at once; the handler copies this snapshot, never
  // the image the next program's blocks are landing in.
  m_receivedPrograms[static_cast<size_t>(slot - 1)] = m_image;
  Post(m_pOwnerWnd, WM_STORED_PROGRAM_RECEIVED, static_cast<WPARAM>(slot));
}

void CKTVCommand::StoreLockReply() {
  // A short record would leave an earlier frame's bytes (or none) in the password: keep the old one.
  if (m_nSlot >= KTV_SystemBlock::kLockRecords || m_nLength < KTV_LockRecord::kWireBytes) return;
  KTV_LockRecord& record = m_systemBlock.lockRecords[m_nSlot];
  std::copy_n(m_rcvFrame.data() + FRAME_HEADER_SIZE, KTV_LockRecord::kWireBytes, record.WireBytes());
  PutPasswordIntoAwaitingWrites(record);
}

void CKTVCommand::PutPasswordIntoAwaitingWrites(const KTV_LockRecord& record) {
  // Taken from the reply itself, not from the block later: the window may copy its own block over
  // the engine's before the write goes out. Only the first waiting write is this read's own; a
  // later one has its read queued before it, after any write that changes the password between.
  CSendData* awaiting = m_queue.FindFirst([this](const CSendData& unit) { return unit.AwaitsPasswordOf(m_nSlot); });
  if (awaiting) awaiting->PutPassword(record.password);
}

bool CKTVCommand::AnswersHead() const {
  const CSendData* head = m_queue.GetHead();
  if (head == nullptr || head->GetLength() < FRAME_HEADER_SIZE) return false;
  const BYTE* request = head->GetBytes();
  const BYTE requestCommand = request[FRAME_POS_COMMAND];
  switch (m_nCommand) {
    case REPLY_ACK:
    case REPLY_ACK2:
      // Acknowledgements carry no address of their own: only the kind of request tells.
      return requestCommand == CMD_WRITE || requestCommand == CMD_LOCK_WRITE;
    case CMD_LOCK_READ:
      return requestCommand == CMD_LOCK_READ && request[FRAME_POS_SLOT] == m_nSlot;
    case REPLY_DATA:
      if (requestCommand != CMD_READ) return false;
      // An ID answer carries the asked ID back in the slot byte. It answers that ID's query only:
      // taken for the next one, it would drop a query that was never written.
      if (IsIdQueryAnswer()) return IsIdQuery(request) && request[FRAME_POS_SLOT] == m_nSlot;
      // A data reply carries back the address bytes of the request it answers.
      return request[FRAME_POS_SLOT] == m_nSlot &&
             request[FRAME_POS_TYPE] == m_nBlockType && request[FRAME_POS_CHANNEL] == m_nChannel &&
             request[FRAME_POS_ITEM] == m_nItem;
    default:
      return false;
  }
}

bool CKTVCommand::IsIdQueryAnswer() const {
  return m_nBlockType == BLOCK_SYSTEM && m_nChannel == SYS_ITEM_ID_QUERY;
}

bool CKTVCommand::IsIdQuery(const BYTE* request) {
  return request[FRAME_POS_COMMAND] == CMD_READ && request[FRAME_POS_TYPE] == BLOCK_SYSTEM &&
         request[FRAME_POS_CHANNEL] == SYS_ITEM_ID_QUERY;
}

bool CKTVCommand::IsLateIdQueryAnswer() const {
  // The search drops an unanswered query on its own clock, so the answer may come while the next
  // ID's query is at the head: it still names a device that is there.
  if (m_nCommand != REPLY_DATA || !IsIdQueryAnswer()) return false;
  const CSendData* head = m_queue.GetHead();
  return head != nullptr && head->GetLength() >= FRAME_HEADER_SIZE && IsIdQuery(head->GetBytes());
}

void CKTVCommand::AnswerHead() {
  RemoveQueueHead();
}

void CKTVCommand::CopyPayload(BYTE* target, int size) const {
  std::copy_n(m_rcvFrame.data() + FRAME_HEADER_SIZE, std::min(m_nLength, size), target);
}

void CKTVCommand::Post(CMessageTarget* target, UINT message, WPARAM wParam) {
  if (target == nullptr) return;
  if (std::this_thread::get_id() != m_postHolder.load()) {
    target->PostMessage(message, wParam, 0);
    return;
  }
  CSingleLock lock(&g_csLink);
  if (m_heldPosts.empty()) m_firstHeldAt = std::chrono::steady_clock::now();
  m_heldPosts.push_back({target, message, wParam});
  m_anyHeld = true;
}

void CKTVCommand::HoldPostsOfThisThread() { m_postHolder = std::this_thread::get_id(); }

void CKTVCommand::StopHoldingPosts() {
  m_postHolder = std::thread::id();
  ReleaseHeldPosts();
}

void CKTVCommand::ReleaseHeldPostsOlderThan(int ms) {
  if (!m_anyHeld.load()) return;
  {
    CSingleLock lock(&g_csLink);
    if (std::chrono::steady_clock::now() - m_firstHeldAt < std::chrono::milliseconds(ms)) return;
  }
  ReleaseHeldPosts();
}

void CKTVCommand::ReleaseHeldPostsIfQueueEmpty() {
  if (m_anyHeld.load() && GetQueueCount() == 0) ReleaseHeldPosts();
}

void CKTVCommand::ReleaseHeldPosts() {
  if (!m_anyHeld.load()) return;
  std::lock_guard release(m_releaseLock);
  std::vector<HeldPost> posts;
  {
    CSingleLock lock(&g_csLink);
    posts.swap(m_heldPosts);
    m_anyHeld = false;
  }
  // Posted outside g_csLink: the window's thread, woken by the first, takes it at once.
  for (const HeldPost& post : posts) post.target->PostMessage(post.message, post.wParam, 0);
}

// ---------------------------------------------------------------------------------------------
// Reading out

int CKTVCommand::GetLevelMeter(int index) const {
  if (index < 0 || index >= kMeterCount) return 0;
  CSingleLock lock(&g_csLink);
  return m_nLevelMeters[static_cast<size_t>(index)];
}

CString CKTVCommand::GetEffectGroupName(int group) const {
  if (group < 0 || group >= kEffectGroupNames) return CString();
  CSingleLock lock(&g_csLink);
  return m_strEffectNames[static_cast<size_t>(group)];
}

const BYTE* CKTVCommand::GetReceivedProgramImage(int slot) const {
  if (!IsStoredProgramSlot(slot)) return nullptr;
  return m_receivedPrograms[static_cast<size_t>(slot - 1)].data();
}
