/*
 * Holds the installed sink in an atomic pointer that starts at, and falls back to, a sink writing
 * texts to standard error. AfxMessageBox builds an ownerless request with the application name as
 * caption.
 */
#include "platform/core/MessageSink.h"

#include <atomic>
#include <cstdio>

#include "platform/core/AppName.h"

namespace {

class StandardErrorSink : public MessageSink {
public:
  int ShowMessage(const CString& text, const CString& caption, UINT type) override {
    std::fprintf(stderr, "%s\n", text.GetString());
    // The low four bits select the buttons: a yes/no box answers IDYES, any other IDOK.
    return (type & 0x0F) == MB_YESNO || (type & 0x0F) == MB_YESNOCANCEL ? IDYES : IDOK;
  }
};

StandardErrorSink g_standardErrorSink;
std::atomic<MessageSink*> g_sink{&g_standardErrorSink};

}  // namespace

MessageSink* SetMessageSink(MessageSink* sink) {
  return g_sink.exchange(sink ? sink : &g_standardErrorSink);
}

MessageSink* GetMessageSink() { return g_sink.load(); }

int AfxMessageBox(const CString& text, UINT type) {
  MessageBoxRequest request{nullptr, text, AfxGetAppName(), type};
  return GetMessageSink()->ShowMessageBox(request);
}
