#pragma once
// Installs itself as the message sink for its lifetime and records every message box and file
// dialog with what the program asked of it.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/MessageSink.h"

class RecordingMessageSink : public MessageSink {
public:
  RecordingMessageSink() : m_previous(SetMessageSink(this)) {}
  ~RecordingMessageSink() override { SetMessageSink(m_previous); }

  int ShowMessage(const CString& text, const CString& caption, UINT type) override {
    return ShowMessageBox(MessageBoxRequest{nullptr, text, caption, type});
  }
  int ShowMessageBox(const MessageBoxRequest& request) override {
    std::lock_guard lock(m_mutex);
    m_texts.push_back(request.text);
    m_boxes.push_back(request);
    return m_answer;
  }

  std::vector<CString> Texts() const {
    std::lock_guard lock(m_mutex);
    return m_texts;
  }
  std::vector<MessageBoxRequest> Boxes() const {
    std::lock_guard lock(m_mutex);
    return m_boxes;
  }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_texts.clear();
    m_boxes.clear();
  }
  void SetAnswer(int answer) { m_answer = answer; }

  // File dialogs take the queued answers in order; an empty answer (or none left) cancels.
  BOOL ChooseFile(BOOL open, const CString& filter, const CString& defaultExt, CString& path) override {
    FileDialogRequest request;
    request.open = open;
    request.filter = filter;
    request.defaultExt = defaultExt;
    request.path = path;
    if (!ChooseFileName(request)) return FALSE;
    path = request.path;
    return TRUE;
  }
  BOOL ChooseFileName(FileDialogRequest& request) override {
    std::lock_guard lock(m_mutex);
    m_fileRequests.push_back(request.filter);
    m_fileDialogs.push_back(request);
    if (m_fileAnswers.empty() || m_fileAnswers.front().IsEmpty()) {
      if (!m_fileAnswers.empty()) m_fileAnswers.erase(m_fileAnswers.begin());
      return FALSE;
    }
    request.path = m_fileAnswers.front();
    m_fileAnswers.erase(m_fileAnswers.begin());
    return TRUE;
  }
  // A document is answered with the set answer at once, or, while answers are held, when the test
  // lets them go, as a desktop that tells after the click does.
  void OpenDocument(const CString& path, std::function<void(BOOL opened)> done) override {
    BOOL answer;
    {
      std::lock_guard lock(m_mutex);
      m_documents.push_back(path);
      if (m_holdDocumentAnswers) {
        m_heldDocumentAnswers.push_back(std::move(done));
        return;
      }
      answer = m_documentAnswer;
    }
    done(answer);
  }
  void HoldDocumentAnswers() {
    std::lock_guard lock(m_mutex);
    m_holdDocumentAnswers = true;
  }
  void AnswerHeldDocuments() {
    std::vector<std::function<void(BOOL)>> held;
    BOOL answer;
    {
      std::lock_guard lock(m_mutex);
      held.swap(m_heldDocumentAnswers);
      answer = m_documentAnswer;
    }
    for (auto& done : held) done(answer);
  }
  void QueueFileAnswer(const CString& path) {
    std::lock_guard lock(m_mutex);
    m_fileAnswers.push_back(path);
  }
  std::vector<CString> FileRequests() const {
    std::lock_guard lock(m_mutex);
    return m_fileRequests;
  }
  // Each file dialog as asked for (its path is the proposed name).
  std::vector<FileDialogRequest> FileDialogs() const {
    std::lock_guard lock(m_mutex);
    return m_fileDialogs;
  }
  std::vector<CString> Documents() const {
    std::lock_guard lock(m_mutex);
    return m_documents;
  }
  void SetDocumentAnswer(BOOL answer) { m_documentAnswer = answer; }

private:
  MessageSink* m_previous;
  mutable std::mutex m_mutex;
  std::vector<CString> m_texts;
  std::vector<MessageBoxRequest> m_boxes;
  int m_answer = IDOK;
  std::vector<CString> m_fileAnswers;
  std::vector<CString> m_fileRequests;
  std::vector<FileDialogRequest> m_fileDialogs;
  std::vector<CString> m_documents;
  BOOL m_documentAnswer = TRUE;
  bool m_holdDocumentAnswers = false;
  std::vector<std::function<void(BOOL)>> m_heldDocumentAnswers;
};
