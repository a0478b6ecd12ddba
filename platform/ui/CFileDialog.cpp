#include "platform/ui/CFileDialog.h"

#include "platform/core/MessageSink.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD, const char* filter,
                         CWnd*)
    : m_open(openFileDialog), m_defaultExt(defaultExt), m_filter(filter), m_path(fileName) {}

INT_PTR CFileDialog::DoModal() {
  CString path = m_path;
  if (!GetMessageSink()->ChooseFile(m_open, m_filter, m_defaultExt, path)) return IDCANCEL;
  m_path = path;
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  int slash = m_path.ReverseFind('/');
  return slash < 0 ? m_path : m_path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

BOOL OpenDocument(const CString& path) { return GetMessageSink()->OpenDocument(path); }
