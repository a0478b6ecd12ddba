#include "link/LinkWorker.h"

#include <algorithm>

#include "link/KTVCommand.h"
#include "link/NextChangeSource.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/UserMessages.h"

void LinkWorker::Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange) {
  m_command = command;
  m_owner = owner;
  m_nextChange = nextChange;
}

void LinkWorker::StartThread(EventSet& events, int stopEvent, int fetchEvent, std::function<void()> body) {
  events.Reset(stopEvent);
  m_inFlight = false;  // a new worker starts from the queue head
  m_replyHeard = false;
  m_idleWake = false;
  m_replyDue.reset();
  ++m_connection;
  m_events = &events;
  m_stopEvent = stopEvent;
  m_fetchEvent = fetchEvent;
  m_editsAnnounced = true;  // edits made while no worker listened
  Listen(true);
  m_thread = std::thread([this, body = std::move(body)] {
    if (m_command) m_command->HoldPostsOfThisThread();
    body();
    if (m_command) m_command->StopHoldingPosts();
  });
  events.Set(fetchEvent);
}

void LinkWorker::StopThread(EventSet& events, int stopEvent) {
  if (!m_thread.joinable()) return;
  events.Set(stopEvent);
  m_thread.join();
  Listen(false);
  m_events = nullptr;
}

bool LinkWorker::FetchOrWait() {
  if (m_inFlight) {
    // Fetching now would write the unanswered frame again, and its second acknowledgement (acks
    // carry no address) would be taken for the answer to the next frame.
    m_idleWake = true;
    m_events->Reset(m_fetchEvent);
    ReleaseHeldPosts();
    return false;
  }
  // What the last reply announced (a transfer's end) reaches the window before the scan and the
  // poll that an emptied queue leads to.
  m_command->ReleaseHeldPostsIfQueueEmpty();
  int waitMs = m_timing.emptyQueuePauseMs;
  if (FetchNextFrame(waitMs) == Fetch::Fetched) {
    m_events->Reset(m_fetchEvent);
    return true;
  }
  // No frame follows for now: what the last reply announced goes out before the wait.
  ReleaseHeldPosts();
  // FetchNextFrame cleared the fetch event under g_csLink, where the engine queues and sets it, so
  // a frame queued from then on ends this wait; so does the stop event.
  m_events->WaitForEither(m_stopEvent, m_fetchEvent, waitMs);
  m_events->Set(m_fetchEvent);
  return false;
}

int LinkWorker::NextWaitMs(int fullMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (!m_idleWake) m_waitEnds = now + std::chrono::milliseconds(fullMs);
  m_idleWake = false;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_waitEnds - now).count();
  return std::min(static_cast<int>(std::clamp<long long>(left, 0, fullMs)), ReplyWaitLeftMs(fullMs));
}

int LinkWorker::ReplyWaitLeftMs(int fullMs) const {
  if (!m_replyDue) return fullMs;
  using namespace std::chrono;
  // Rounded up, so that a wait of the time left does not end just short of the deadline.
  const auto left = ceil<milliseconds>(*m_replyDue - steady_clock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, fullMs));
}

LinkWorker::Fetch LinkWorker::FetchNextFrame(int& waitMs) {
  using Clock = std::chrono::steady_clock;
  CSingleLock lock(&g_csLink);
  m_command->DropHeadsNotToSend();
  const Fetch found = m_command->GetQueueCount() > 0 ? Fetch::Fetched : QueueWork(waitMs);
  m_waitingForWork = found != Fetch::Fetched;
  if (m_waitingForWork) return found;
  m_command->GetQueueHeadFrame(m_send);
  m_inFlight = true;
  m_replyHeard = false;
  m_writes = 0;
  m_replyDue.reset();
  // A new frame starts from its first piece, whatever an abandoned one left.
  m_send[LinkFrameBuffer::kChunkOffset] = 0;
  m_send[LinkFrameBuffer::kLastChunk] = 0;
  if (IsMetersRequest(m_send)) m_nextPoll = Clock::now() + std::chrono::milliseconds(m_timing.idlePollIntervalMs);
  return Fetch::Fetched;
}

LinkWorker::Fetch LinkWorker::QueueWork(int& waitMs) {
  using Clock = std::chrono::steady_clock;
  m_events->Reset(m_fetchEvent);
  if (m_command->EditBegun()) {
    // Neither the scan nor the meters (which say that nothing is pending) until the window's
    // handler has finished its edit and announced it; the announcement ends this wait.
    waitMs = m_timing.emptyQueuePauseMs;
    return Fetch::Paced;
  }
  const Clock::time_point now = Clock::now();
  if (now < m_nextPoll) {
    if (QueueAnnouncedEdit()) return Fetch::Fetched;
    waitMs = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(m_nextPoll - now).count()) + 1;
    return Fetch::Paced;
  }
  m_editsAnnounced = false;  // this scan sees every edit announced before it
  if (m_nextChange) m_nextChange->QueueNextChange();
  return m_command->GetQueueCount() > 0 ? Fetch::Fetched : Fetch::Empty;
}

bool LinkWorker::QueueAnnouncedEdit() {
  // Scanned again after each change found, until a scan finds none: an idle link does not scan
  // between its polls unless the window announced edits.
  if (m_editsAnnounced && m_nextChange) {
    m_nextChange->QueuePendingChange();
    m_editsAnnounced = m_command->GetQueueCount() > 0;
  }
  return m_command->GetQueueCount() > 0;
}

bool LinkWorker::EditsAnnounced() {
  m_editsAnnounced = true;
  return m_waitingForWork;
}

void LinkWorker::Listen(bool on) {
  if (!m_command) return;
  if (on) {
    m_command->SetQueueListener([this] { m_events->Set(m_fetchEvent); });
    m_command->SetEditListener([this] { return EditsAnnounced(); });
  } else {
    m_command->SetQueueListener(nullptr);
    m_command->SetEditListener(nullptr);
  }
}

void LinkWorker::FrameWritten(int replyTimeoutMs) {
  m_replyDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(replyTimeoutMs);
  // Only the bar's newest position matters: a fast link does not wake the window for every frame.
  if (m_send[LinkFrameBuffer::kShowProgress] && m_owner)
    m_owner->PostLatestMessage(WM_TRANSFER_PROGRESS, m_send.GetWord(LinkFrameBuffer::kProgressPos), 0);
  m_endPending = m_send[LinkFrameBuffer::kReadEnd] || m_send[LinkFrameBuffer::kWriteEnd];
  m_endNotice = m_send[LinkFrameBuffer::kEndNotice];
  ++m_writes;
  if (m_command) m_command->ReleaseHeldPostsOlderThan(m_timing.announcementBatchMs);
}

BOOL LinkWorker::FeedReply(const BYTE* bytes, int count) {
  if (count > 0 && m_inFlight) m_replyHeard = true;
  return m_command->FeedReceivedBytes(m_linkType, bytes, count);
}

bool LinkWorker::DropOverdueHead() {
  // A frame that never went out whole is the link's own trouble, which resends it; so is a reply
  // cut short before the deadline (a closed connection, a broken reply). A reply that came
  // spoiled, at any of the frame's writes, shows that the processor knows the frame: dropping it
  // would leave its whole kind unsent for the rest of the connection.
  if (!m_inFlight || m_writes == 0 || m_replyHeard || !ReplyOverdue() || !m_command ||
      !m_command->DropUnansweredHead())
    return false;
  m_command->ResetReceiveBuffer(m_linkType, TRUE);
  m_inFlight = false;
  m_replyDue.reset();
  AnnounceEnd();
  return true;
}

void LinkWorker::ReleaseHeldPosts() {
  if (m_command) m_command->ReleaseHeldPosts();
}

void LinkWorker::AnnounceEnd() {
  if (m_endPending) {
    ReleaseHeldPosts();  // the end follows what the transfer's last reply announced
    Post(WM_TRANSFER_END, static_cast<WPARAM>(m_endNotice));
  }
  m_endPending = false;
  m_writes = 0;
}

void LinkWorker::PostLinkError() {
  ReleaseHeldPosts();
  Post(WM_LINK_ERROR, static_cast<WPARAM>(m_linkType), static_cast<LPARAM>(m_connection.load()));
}

void LinkWorker::Post(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_owner) m_owner->PostMessage(message, wParam, lParam);
}

bool LinkWorker::IsMetersRequest(const LinkFrameBuffer& frame) {
  return frame[FRAME_POS_COMMAND] == CMD_READ && frame[FRAME_POS_TYPE] == BLOCK_SYSTEM &&
         frame[FRAME_POS_CHANNEL] == SYS_ITEM_METERS;
}

bool LinkWorker::IsBulkModeFrame(const LinkFrameBuffer& frame) { return frame[FRAME_POS_CHANNEL] == SYS_ITEM_BULK; }
