#pragma once
// Tells the open link that the user edited the model, once the handler that made the edit has
// finished: a worker waiting for its next meter poll then sends the edit at once.
//
// The change bell rings at every flag an edit raises, in the middle of handlers that set several
// values of one record (a mute sets the volume, then the mute flag). Waking the worker there would
// send the first half alone and the whole again after it. The notice therefore goes through the
// window's message queue, which delivers it after the handler, and is posted once until delivered.
#include <atomic>

#include "platform/core/MessageTarget.h"

class CKTVCommand;

class EditNotice {
public:
  EditNotice() = default;
  EditNotice(const EditNotice&) = delete;
  EditNotice& operator=(const EditNotice&) = delete;
  ~EditNotice() { Stop(); }

  // From now on a ring posts `message` to `window`.
  void Start(CMessageTarget* window, UINT message);
  // When it returns, nothing is posted any more.
  void Stop();
  // The window's handler of the message: a later ring posts again, and the engine's worker looks
  // for the edits.
  void Delivered(CKTVCommand& command);

private:
  void Rung();

  CMessageTarget* m_window = nullptr;
  UINT m_message = 0;
  int m_bellToken = 0;
  std::atomic<bool> m_posted{false};
};
