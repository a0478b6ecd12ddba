#pragma once
// Installs itself as the print sink for its lifetime: records what each print dialog and page
// setup was shown, and answers them with the queued choices (none left: cancel).
#include <deque>
#include <functional>
#include <vector>

#include "platform/docs/PrintSink.h"

class RecordingPrintSink : public PrintSink {
public:
  // Changes the proposal into the user's choice.
  using Answer = std::function<void(PrintSettings&)>;

  RecordingPrintSink() : m_previous(SetPrintSink(this)) {}
  ~RecordingPrintSink() override { SetPrintSink(m_previous); }

  BOOL ChoosePrinter(CWnd* owner, DWORD flags, PrintSettings& settings) override {
    m_printRequests.push_back(settings);
    return Take(m_printAnswers, settings);
  }
  BOOL SetupPage(CWnd* owner, PrintSettings& settings) override {
    m_pageRequests.push_back(settings);
    return Take(m_pageAnswers, settings);
  }

  void QueuePrintAnswer(Answer answer) { m_printAnswers.push_back(std::move(answer)); }
  void QueuePageAnswer(Answer answer) { m_pageAnswers.push_back(std::move(answer)); }
  // The print dialog's answer "print to the PDF file path", optionally pages from..to only.
  void QueuePrintToFile(const CString& path, int fromPage = 0, int toPage = 0) {
    QueuePrintAnswer([=](PrintSettings& s) {
      s.outputFile = path;
      s.allPages = fromPage == 0;
      if (fromPage) {
        s.fromPage = fromPage;
        s.toPage = toPage;
      }
    });
  }
  void QueueCancel() { m_printAnswers.push_back(nullptr); }

  const std::vector<PrintSettings>& PrintRequests() const { return m_printRequests; }
  const std::vector<PrintSettings>& PageRequests() const { return m_pageRequests; }

private:
  static BOOL Take(std::deque<Answer>& answers, PrintSettings& settings) {
    if (answers.empty()) return FALSE;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    if (!answer) return FALSE;
    answer(settings);
    return TRUE;
  }

  PrintSink* m_previous;
  std::deque<Answer> m_printAnswers;
  std::deque<Answer> m_pageAnswers;
  std::vector<PrintSettings> m_printRequests;
  std::vector<PrintSettings> m_pageRequests;
};
