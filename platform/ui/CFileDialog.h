#pragma once
// The open and save file dialogs and opening documents, through the replaceable message sink.
#include "platform/core/CString.h"
#include "platform/ui/WinDefs.h"

class CWnd;

class CFileDialog {
public:
  // filter in the classic form "Presets (*.diazq)|*.diazq||".
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              DWORD flags = 0, const char* filter = nullptr, CWnd* parent = nullptr);
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;
  CString GetFileExt() const;

private:
  BOOL m_open;
  CString m_defaultExt;
  CString m_filter;
  CString m_path;
};

// Opens a document with the desktop's default handler; FALSE when that failed.
BOOL OpenDocument(const CString& path);
