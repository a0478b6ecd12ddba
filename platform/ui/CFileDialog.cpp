/*
 * Runs the open and save dialogs through the message sink and hands documents to the desktop.
 * DoModal loops: it asks the sink for a name and passes it through the name rule. For a save with
 * OFN_OVERWRITEPROMPT it then asks about an existing file, and a "No" repeats the dialog from the
 * rewritten name.
 */
#include "platform/ui/CFileDialog.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/AppName.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageSink.h"
#include "platform/ui/DocumentOpening.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/CWnd.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_filter(filter), m_path(fileName), m_parent(parent) {
  m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal() {
  // Each round rebuilds the request from m_path, so after a declined overwrite the dialog opens on
  // the name the rule produced.
  for (;;) {
    FileDialogRequest request;
    request.owner = m_parent;
    request.open = m_open;
    request.title = m_ofn.lpstrTitle;
    request.filter = m_filter;
    request.filterIndex = static_cast<int>(m_ofn.nFilterIndex);
    request.defaultExt = m_defaultExt;
    request.flags = m_ofn.Flags;
    request.path = m_path;
    // A cancel returns before m_path changes, so GetPathName keeps the path from construction or
    // from the previous round.
    if (!GetMessageSink()->ChooseFileName(request)) return IDCANCEL;
    m_path = m_nameRule ? m_nameRule(request.path) : request.path;
    if (MayWrite()) return IDOK;
  }
}

BOOL CFileDialog::MayWrite() const {
  if (m_open || !(m_ofn.Flags & OFN_OVERWRITEPROMPT) || !CFile::Exists(m_path)) return TRUE;
  MessageBoxRequest question{m_parent, ReplaceFileQuestion(GetFileName()), AfxGetAppName(), MB_YESNO | MB_ICONWARNING};
  return GetMessageSink()->ShowMessageBox(question) == IDYES;
}

CString CFileDialog::GetFileName() const {
  // Only '/' separates: "/data/a.diazq" gives "a.diazq", and a path without a slash is returned
  // whole.
  int slash = m_path.ReverseFind('/');
  return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  // The dot is looked for in the file name only, so "dir.v2/readme" gives an empty extension, and
  // "a.tar.gz" gives "gz".
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

BOOL OpenDocument(const CString& path, std::function<void()> notOpened) {
  // A missing document fails here, whatever handler the desktop would have chosen for its name.
  std::error_code error;
  // With an error_code, is_regular_file does not throw; a path that cannot be checked counts as
  // missing.
  if (!std::filesystem::is_regular_file(std::filesystem::path(path.GetString()), error)) return FALSE;
  const std::shared_ptr<DocumentOpening> opening = DocumentOpening::Begin(path);
  // The opener already at work on it gives the one answer there is to give; another would only
  // stack a second box on the first.
  if (!opening) return TRUE;
  GetMessageSink()->OpenDocument(path, [opening, notOpened = std::move(notOpened)](BOOL opened) {
    opening->End();
    if (!opened) notOpened();
  });
  return TRUE;
}
