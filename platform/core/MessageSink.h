#pragma once
// Every message box of the program goes through one replaceable sink. The window layer installs a
// sink that shows real boxes; tests install one that records the texts and answers.
#include <functional>

#include "platform/core/CString.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

enum : UINT {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_ICONERROR = 0x0010,
  MB_ICONQUESTION = 0x0020,
  MB_ICONWARNING = 0x0030,
  MB_ICONINFORMATION = 0x0040,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// A message box as the program asked for it.
struct MessageBoxRequest {
  CMessageTarget* owner = nullptr;  // the window it belongs to; null for the application's active window
  CString text;
  CString caption;
  UINT type = MB_OK;
};

// A file dialog as the program asked for it.
struct FileDialogRequest {
  CMessageTarget* owner = nullptr;
  BOOL open = TRUE;     // an open dialog, else a save dialog
  CString title;        // empty: the platform's own title
  CString filter;       // "Presets (*.diazq)|*.diazq||", or a bare mask such as "*.diazq"
  int filterIndex = 1;  // the filter shown first, counted from 1
  CString defaultExt;
  DWORD flags = 0;      // OFN_ options
  CString path;         // the proposed name on entry, the chosen one on return
};

class MessageSink {
public:
  virtual ~MessageSink() = default;
  // May be called from any thread; a sink that shows windows must hand the box to its own thread.
  virtual int ShowMessage(const CString& text, const CString& caption, UINT type) = 0;
  // The same with its owner; the window layer asks this way.
  virtual int ShowMessageBox(const MessageBoxRequest& request) {
    return ShowMessage(request.text, request.caption, request.type);
  }
  // A file dialog: open (TRUE) or save; filter in the classic form "Presets (*.diazq)|*.diazq||";
  // path holds the proposed name on entry. TRUE with the chosen path, FALSE when cancelled.
  virtual BOOL ChooseFile(BOOL open, const CString& filter, const CString& defaultExt, CString& path) {
    return FALSE;
  }
  // The same with owner, title, filter index and options; TRUE with request.path chosen.
  virtual BOOL ChooseFileName(FileDialogRequest& request) {
    return ChooseFile(request.open, request.filter, request.defaultExt, request.path);
  }
  // Hands a document to the desktop's default handler and returns at once. done hears, on the
  // user-interface thread, whether it was opened (FALSE: nothing could open it), during the call or
  // long after it: a desktop may only tell once the viewer it started has closed.
  virtual void OpenDocument(const CString& path, std::function<void(BOOL opened)> done) { done(FALSE); }
};

// Installs a sink (nullptr restores the default, which writes to standard error and answers IDOK).
// Returns the one that was installed before.
MessageSink* SetMessageSink(MessageSink* sink);
MessageSink* GetMessageSink();

// A message box with the application's title as caption.
int AfxMessageBox(const CString& text, UINT type = MB_OK);
