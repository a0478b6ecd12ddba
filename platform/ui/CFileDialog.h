#pragma once
// The open and save file dialogs and opening documents, through the replaceable message sink.
#include <functional>

#include "platform/core/CString.h"
#include "platform/ui/WinDefs.h"

class CWnd;

// Options of a file dialog.
enum : DWORD {
  OFN_READONLY = 0x0001, OFN_OVERWRITEPROMPT = 0x0002, OFN_HIDEREADONLY = 0x0004, OFN_PATHMUSTEXIST = 0x0800,
  OFN_FILEMUSTEXIST = 0x1000,
};

// The fields of the dialog a caller may set between construction and DoModal.
struct OPENFILENAME {
  DWORD Flags = 0;
  const char* lpstrTitle = nullptr;  // null: the platform's own title
  DWORD nFilterIndex = 1;
};

class CFileDialog {
public:
  // filter in the classic form "Presets (*.diazq)|*.diazq||", or a bare mask such as "*.diazq".
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = 0, const char* filter = nullptr, CWnd* parent = nullptr);
  // A save asks its overwrite question itself, after the chosen name went through this rule (a
  // kind's extension appended, say), so the question names the file that will be written. "No"
  // shows the dialog again with that name.
  void SetNameRule(std::function<CString(const CString&)> rule) { m_nameRule = std::move(rule); }
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;

  OPENFILENAME m_ofn;

private:
  // The overwrite question, when the options ask for it and the file is there.
  BOOL MayWrite() const;

  BOOL m_open;
  CString m_defaultExt;
  CString m_filter;
  CString m_path;
  CWnd* m_parent;
  std::function<CString(const CString&)> m_nameRule;
};

// Hands a document to the desktop's default handler; FALSE at once when there is no such file.
// notOpened is called on the user-interface thread if the desktop then finds nothing that opens
// it, perhaps long after this returns. While the desktop is still at work on the same document,
// nothing new is started and only the first request hears the answer.
BOOL OpenDocument(const CString& path, std::function<void()> notOpened);
