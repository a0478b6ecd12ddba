#include "platform/ui/DocumentOpener.h"

#include <QCoreApplication>
#include <QProcess>
#include <memory>

namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

}  // namespace

void DocumentOpener::Open(const CString& path, std::function<void(BOOL opened)> done) const {
  // The application object keeps the opener for the program's whole life and is never destroyed,
  // so an opener still waiting on its viewer when the program ends is left to it, not killed.
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setProgram(Q(m_program));
  opener->setArguments({Q(path)});
  // What the opener says goes where the program's own output goes, and no pipe of ours is left in
  // a viewer that outlives the program.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  auto pending = std::make_shared<std::function<void(BOOL)>>(std::move(done));
  auto finish = [opener, pending](BOOL opened) {
    if (!*pending) return;
    const auto report = std::move(*pending);
    *pending = nullptr;
    // The report may show a box, whose own event loop must not take the opener from under it.
    report(opened);
    opener->deleteLater();
  };
  QObject::connect(opener, &QProcess::errorOccurred, opener, [finish](QProcess::ProcessError error) {
    // A crash is followed by finished; only a start that failed ends here.
    if (error == QProcess::FailedToStart) finish(FALSE);
  });
  QObject::connect(opener, &QProcess::finished, opener, [finish](int code, QProcess::ExitStatus status) {
    finish(status == QProcess::NormalExit && code == 0 ? TRUE : FALSE);
  });
  opener->start();
}
