#pragma once
// Tells the open link about the user's edits of the model. The change bell rings at every flag an
// edit raises, in the middle of handlers that set several values of one record (a mute sets the
// volume, then the mute flag). The first ring of a handler tells the command engine that an edit
// has begun, which keeps the link's worker from scanning or polling, and posts a notice through
// the window's message queue; the queue delivers it after the handler, and the delivery announces
// the edits complete: the worker sends them at once, each record whole, instead of at its next
// meter poll. Rings on other threads (the scanner stepping a filter) are the link's own doing.
#include <atomic>
#include <thread>

#include "platform/core/MessageTarget.h"

class CKTVCommand;

class EditNotice {
public:
  EditNotice() = default;
  EditNotice(const EditNotice&) = delete;
  EditNotice& operator=(const EditNotice&) = delete;
  ~EditNotice() { Stop(); }

  // From now on a ring on this thread begins an edit for `command` and posts `message` to `window`.
  void Start(CMessageTarget* window, UINT message, CKTVCommand& command);
  // When it returns, nothing is posted any more.
  void Stop();
  // The window's handler of the message: a later ring posts again, and the engine's worker looks
  // for the edits.
  void Delivered();

private:
  void Rung();

  CMessageTarget* m_window = nullptr;
  UINT m_message = 0;
  CKTVCommand* m_command = nullptr;
  std::thread::id m_windowThread;
  int m_bellToken = 0;
  std::atomic<bool> m_posted{false};
};
