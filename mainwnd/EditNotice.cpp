#include "mainwnd/EditNotice.h"

#include "link/KTVCommand.h"
#include "model/ChangeBell.h"

void EditNotice::Start(CMessageTarget* window, UINT message) {
  Stop();
  m_window = window;
  m_message = message;
  m_posted = false;
  m_bellToken = ChangeBell::Listen([this] { Rung(); });
}

void EditNotice::Stop() {
  if (m_bellToken == 0) return;
  ChangeBell::Unlisten(m_bellToken);
  m_bellToken = 0;
}

void EditNotice::Rung() {
  if (!m_posted.exchange(true)) m_window->PostMessage(m_message);
}

void EditNotice::Delivered(CKTVCommand& command) {
  // Cleared before the announcement: an edit rung from here on is announced again.
  m_posted = false;
  command.AnnounceEdits();
}
