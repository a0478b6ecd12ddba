#pragma once
// A write-only device over a file it owns, for a writer that goes through a QIODevice and never
// looks at what its writes return (Qt's PDF writer). Every write to the file is checked and the
// first failure is kept, so the file is judged once the writer is done. A short write is no
// failure: the rest is written again, until the system takes it all or refuses with a reason (a
// write that takes nothing and gives none counts as EIO).
#include <QIODevice>
#include <string>

class CheckedFileDevice : public QIODevice {
public:
  // Takes the open descriptor over; the device is open for writing.
  explicit CheckedFileDevice(int fd);
  ~CheckedFileDevice() override;
  CheckedFileDevice(const CheckedFileDevice&) = delete;
  CheckedFileDevice& operator=(const CheckedFileDevice&) = delete;

  bool isSequential() const override { return true; }
  // Writes out what is still buffered and puts the file in target's place (ReplaceWithFileBeside:
  // flushed to disk and renamed; after any failure removed, target left as it was). 0, or the
  // errno of the first failure.
  int Commit(const std::string& temporaryName, const std::string& target);

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 length) override;

private:
  bool WriteOut();
  void Close();

  int m_fd;
  std::string m_buffer;
  int m_failure = 0;
};
