#pragma once
// What the three transports' workers do alike around the command engine: take the next frame
// into the send buffer, tell the main window about progress and the end of a transfer, and keep
// an idle link's meter polling at a civil pace.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "link/LinkFrameBuffer.h"
#include "link/LinkTiming.h"
#include "platform/core/EventSet.h"
#include "platform/core/MessageTarget.h"

class CKTVCommand;
class NextChangeSource;

class LinkWorker {
public:
  LinkWorker(int linkType, LinkFrameBuffer& sendBuffer) : m_linkType(linkType), m_send(sendBuffer) {}

  void Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange);
  void SetOwner(CMessageTarget* owner) { m_owner = owner; }
  void SetTiming(const LinkTiming& timing) { m_timing = timing; }
  const LinkTiming& Timing() const { return m_timing; }
  CKTVCommand* Command() const { return m_command; }

  // The worker's fetch step, alike on every link. Under g_csLink it asks for the next change when
  // the queue is empty (between two meter polls only after the window announced edits) and copies
  // the head into the send buffer: true, with the fetch event cleared. Otherwise (nothing to send,
  // or an idle link polled the meters a moment ago) it waits on the transport's events until a
  // frame is queued, edits are announced, the link stops or the poll is due, leaves the fetch
  // event set so that the worker asks again, and answers false.
  // While the frame fetched last is in flight (from its fetch until its reply is accepted, through
  // its resends, and after the link gave up on it until the link is closed) the queue head is
  // that frame: it answers false at once with the fetch event cleared, and the reply's handler
  // sets the event again.
  bool FetchOrWait();
  // The time-out of the transport's next wait for an event: fullMs from now, except after a wake
  // that changed nothing (a frame queued behind the one awaiting its reply), which goes back to
  // the wait it ended; and never past the deadline of the reply awaited. A user who keeps queueing
  // transfers cannot put off the time-out of a processor that stopped answering, nor can a peer
  // that keeps sending bytes.
  int NextWaitMs(int fullMs);
  // The time left until the awaited reply's deadline, at most fullMs; fullMs while no reply is
  // awaited.
  int ReplyWaitLeftMs(int fullMs) const;
  bool ReplyOverdue() const { return ReplyWaitLeftMs(1) == 0; }
  // The transport has taken the deadline's time-out (it resends, or gives up): until the next
  // write its waits are their own length again, so that a link that gave up does not time out
  // again at once on every pass.
  void EndReplyWait() { m_replyDue.reset(); }
  // Runs body on the link's worker thread: the transport's stop event is cleared first, and its
  // fetch event set once the thread runs, so the worker starts by fetching a frame. While the
  // thread runs, every frame the engine queues sets the fetch event.
  void StartThread(EventSet& events, int stopEvent, int fetchEvent, std::function<void()> body);
  // Sets the stop event, which ends any wait of the worker, and waits until the thread has ended.
  void StopThread(EventSet& events, int stopEvent);
  bool ThreadRunning() const { return m_thread.joinable(); }
  // After a frame went out: moves the progress bar, remembers whether the frame ends a transfer
  // and releases what replies announced once the oldest of it has waited the batch time. Its
  // reply is awaited for replyTimeoutMs from now: one deadline, which bytes that make no accepted
  // frame do not move (a peer that keeps talking would otherwise hold the link for ever).
  void FrameWritten(int replyTimeoutMs);
  // The pause after a frame with a bulk-mode item, when the frame in the send buffer has one. The
  // processor switches modes meanwhile and answers after it, so the reply's deadline counts from
  // the pause's end.
  template <typename Pause>
  void PauseAfterBulkModeFrame(Pause pause) {
    if (!IsBulkModeFrame(m_send)) return;
    pause(m_timing.bulkModePauseMs);
    if (m_replyDue) m_replyDue = *m_replyDue + std::chrono::milliseconds(m_timing.bulkModePauseMs);
  }
  // After the engine accepted a reply: announces the end of a transfer the frame ended. When the
  // frame went out more than once, the answer to its other copy may still be on its way; this
  // waits a moment for it (on `pause`), so that it is discarded instead of answering the next frame.
  template <typename Pause>
  void ReplyAccepted(Pause pause) {
    m_inFlight = false;
    m_replyDue.reset();
    const bool resent = m_writes > 1;
    AnnounceEnd();
    if (!resent) return;
    ReleaseHeldPosts();
    pause(m_timing.resentReplyGraceMs);
  }
  // Hands bytes the link received to the engine (CKTVCommand::FeedReceivedBytes); TRUE when they
  // completed the awaited reply. Bytes that come while a frame is in flight, whatever they make,
  // tell that something answered it.
  BOOL FeedReply(const BYTE* bytes, int count);
  // The frame in flight, written whole, got nothing of a reply by its deadline. When the engine
  // drops it as an added frame the processor may not know (CKTVCommand::DropUnansweredHead), the
  // link's buffers are reset as after an accepted reply and the link goes on with the next frame,
  // without a resend or a link error: true. Only the deadline drops it: a link that closed or
  // broke before it resends the frame as any other, and so does one that heard a reply to it
  // come spoiled (a bad check, cut short, noise), since the processor knows the frame. Its answer
  // may still come, late: it gets the grace (on `pause`), and then what came is thrown away
  // (`discard`), so that it never answers the next frame.
  template <typename Pause, typename Discard>
  bool DropUnanswered(Pause pause, Discard discard) {
    if (!DropOverdueHead()) return false;
    ReleaseHeldPosts();  // the grace is a wait
    pause(std::max(m_timing.droppedReplyGraceMs, m_timing.resentReplyGraceMs));
    discard();
    return true;
  }
  // What the engine announced on this worker's thread goes out now. The worker holds it from a
  // reply until a frame written after the batch time, and releases it before anything that waits
  // or gives up (FetchOrWait, the end of a transfer, PostLinkError do so themselves).
  void ReleaseHeldPosts();
  // Tells the window that the link failed; the message carries the connection it is about.
  void PostLinkError();
  // Which connection the running (or last) worker serves: each start takes a new number, so that
  // a failure an old connection posted cannot be taken for the new one's.
  unsigned Connection() const { return m_connection.load(); }
  // Forgets a frame and a transfer end that will never be answered (the link closed).
  void Reset() {
    m_inFlight = false;
    m_replyDue.reset();
    m_idleWake = false;
    m_endPending = false;
    m_writes = 0;
    m_replyHeard = false;
  }

  static bool IsMetersRequest(const LinkFrameBuffer& frame);
  static bool IsBulkModeFrame(const LinkFrameBuffer& frame);

private:
  enum class Fetch { Fetched, Empty, Paced };
  Fetch FetchNextFrame(int& waitMs);
  // With the queue empty: queues the next change or the meters request as far as an edit being
  // made and the poll's pace allow; Fetched when a frame was queued.
  Fetch QueueWork(int& waitMs);
  // Between two meter polls: queues the next edit when the window announced edits since the last
  // look; true when it queued one.
  bool QueueAnnouncedEdit();
  // Under g_csLink: notes the window's announced edits; true when the worker waits for work and
  // is to be woken.
  bool EditsAnnounced();
  void Listen(bool on);
  // DropUnanswered's drop: the frame in flight is an added one whose deadline has passed.
  bool DropOverdueHead();
  void Post(UINT message, WPARAM wParam, LPARAM lParam = 0);
  void AnnounceEnd();

  int m_linkType;
  LinkFrameBuffer& m_send;
  LinkTiming m_timing;
  CKTVCommand* m_command = nullptr;
  CMessageTarget* m_owner = nullptr;
  NextChangeSource* m_nextChange = nullptr;
  bool m_endPending = false;
  int m_endNotice = 0;  // what the pending end announces
  int m_writes = 0;  // how often the frame in the send buffer went out
  bool m_inFlight = false;  // the frame in the send buffer awaits its reply
  bool m_replyHeard = false;  // bytes came while that frame was in flight, through all its writes
  bool m_idleWake = false;  // the last wake only found the frame in flight
  std::chrono::steady_clock::time_point m_waitEnds{};
  std::optional<std::chrono::steady_clock::time_point> m_replyDue;  // while a reply is awaited
  std::chrono::steady_clock::time_point m_nextPoll{};
  // Under g_csLink: the window announced edits the worker has not looked for yet, and the worker
  // waits for work, so that an announcement ends the wait.
  bool m_editsAnnounced = false;
  bool m_waitingForWork = false;
  EventSet* m_events = nullptr;  // the transport's, while its thread runs
  int m_stopEvent = 0;
  int m_fetchEvent = 0;
  std::thread m_thread;
  std::atomic<unsigned> m_connection{0};
};
