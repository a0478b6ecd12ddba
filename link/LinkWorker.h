#pragma once
// What the three transports' workers do alike around the command engine: take the next frame
// into the send buffer, tell the main window about progress and the end of a transfer, and keep
// an idle link's meter polling at a civil pace.
#include <chrono>
#include <functional>
#include <thread>

#include "link/LinkFrameBuffer.h"
#include "link/LinkTiming.h"
#include "platform/core/EventSet.h"
#include "platform/core/MessageTarget.h"

class CKTVCommand;
class NextChangeSource;

class LinkWorker {
public:
  enum class Fetch {
    Fetched,  // the head frame is in the send buffer
    Empty,    // the queue stayed empty: pause and ask again
    Paced,    // an idle link polled the meters a moment ago: WaitToPoll, then ask again
  };

  LinkWorker(int linkType, LinkFrameBuffer& sendBuffer) : m_linkType(linkType), m_send(sendBuffer) {}

  void Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange);
  void SetOwner(CMessageTarget* owner) { m_owner = owner; }
  void SetTiming(const LinkTiming& timing) { m_timing = timing; }
  const LinkTiming& Timing() const { return m_timing; }
  CKTVCommand* Command() const { return m_command; }

  // Under g_csLink: asks for the next change when the queue is empty and copies the head into the
  // send buffer. With Paced, waitMs tells how long to wait first.
  Fetch FetchNextFrame(int& waitMs);
  // Waits up to waitMs, but no longer than until a frame is queued or Wake is called.
  void WaitToPoll(int waitMs) { m_wake.WaitFor(0, waitMs); }
  void Wake() { m_wake.Set(0); }
  // While the worker runs, the engine wakes it for every frame queued.
  void Listen(bool on);
  // Runs body on the link's worker thread: the transport's stop event is cleared first, and its
  // first event set once the thread runs, so the worker starts by fetching a frame.
  void StartThread(EventSet& events, int stopEvent, int firstEvent, std::function<void()> body);
  // Sets the stop event, wakes a worker waiting to poll and waits until the thread has ended.
  void StopThread(EventSet& events, int stopEvent);
  bool ThreadRunning() const { return m_thread.joinable(); }
  // After a frame went out: moves the progress bar and remembers whether the frame ends a
  // transfer.
  void FrameWritten();
  // After the engine accepted a reply: announces the end of a transfer the frame ended. When the
  // frame went out more than once, the answer to its other copy may still be on its way; this
  // waits a moment for it (on `pause`), so that it is discarded instead of answering the next frame.
  template <typename Pause>
  void ReplyAccepted(Pause pause) {
    const bool resent = m_writes > 1;
    AnnounceEnd();
    if (resent) pause(m_timing.resentReplyGraceMs);
  }
  void PostLinkError();
  // Forgets a transfer end that will never be answered (the link closed).
  void Reset() {
    m_endPending = false;
    m_writes = 0;
  }

  static bool IsMetersRequest(const LinkFrameBuffer& frame);
  static bool IsBulkModeFrame(const LinkFrameBuffer& frame);

private:
  void Post(UINT message, WPARAM wParam);
  void AnnounceEnd();

  int m_linkType;
  LinkFrameBuffer& m_send;
  LinkTiming m_timing;
  CKTVCommand* m_command = nullptr;
  CMessageTarget* m_owner = nullptr;
  NextChangeSource* m_nextChange = nullptr;
  bool m_endPending = false;
  int m_writes = 0;  // how often the frame in the send buffer went out
  std::chrono::steady_clock::time_point m_nextPoll{};
  EventSet m_wake{1};
  std::thread m_thread;
};
