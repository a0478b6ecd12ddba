#pragma once
// Installs itself as the message sink for its lifetime and records every message box text.
#include <mutex>
#include <vector>

#include "platform/core/MessageSink.h"

class RecordingMessageSink : public MessageSink {
public:
  RecordingMessageSink() : m_previous(SetMessageSink(this)) {}
  ~RecordingMessageSink() override { SetMessageSink(m_previous); }

  int ShowMessage(const CString& text, const CString& caption, UINT type) override {
    std::lock_guard lock(m_mutex);
    m_texts.push_back(text);
    return m_answer;
  }

  std::vector<CString> Texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts;
  }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_texts.clear();
  }
  void SetAnswer(int answer) { m_answer = answer; }

private:
  MessageSink* m_previous;
  mutable std::mutex m_mutex;
  std::vector<CString> m_texts;
  int m_answer = IDOK;
};
