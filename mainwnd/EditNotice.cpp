/*
 * Turns bell rings into one posted message per delivery: Rung begins the edit and posts, and
 * Delivered re-arms and announces.
 */
#include "mainwnd/EditNotice.h"

#include "link/KTVCommand.h"
#include "model/ChangeBell.h"

void EditNotice::Start(CMessageTarget* window, UINT message, CKTVCommand& command) {
  Stop();
  m_window = window;
  m_message = message;
  m_command = &command;
  m_windowThread = std::this_thread::get_id();
  m_posted = false;
  m_bellToken = ChangeBell::Listen([this] { Rung(); });
}

void EditNotice::Stop() {
  if (m_bellToken == 0) return;
  ChangeBell::Unlisten(m_bellToken);
  m_bellToken = 0;
}

void EditNotice::Rung() {
  // Only the first ring on the window thread gets through before a delivery, because exchange
  // returns the previous flag.
  if (std::this_thread::get_id() != m_windowThread || m_posted.exchange(true)) return;
  m_command->BeginEdit();
  if (m_window->PostMessage(m_message)) return;
  // A failed post re-arms the flag and abandons the edit just begun.
  m_posted = false;
  m_command->AbandonEdit();
}

void EditNotice::Delivered() {
  // Cleared before the announcement: an edit rung from here on is announced again.
  m_posted = false;
  m_command->AnnounceEdits();
}
