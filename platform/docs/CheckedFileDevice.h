#pragma once
// A write-only device over a file it owns, for a writer that goes through a QIODevice and never
// looks at what its writes return (Qt's PDF writer). Every write to the file is checked and the
// first failure is kept, so the file is judged once the writer is done; a short write counts as a
// failure too, which a QFile would let pass without an error.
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
  // Writes out what is still buffered, flushes the file to disk and closes it. False when any
  // write, the flush or the close failed.
  bool Finish();
  // The errno of the first failure; 0 while there is none.
  int FailureCode() const { return m_failure; }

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
