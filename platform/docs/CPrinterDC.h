#pragma once
// A printer's device context: the pages of one print job, drawn through the CDC interface. Device
// units are 1/96 inch, the origin is the top left of the printable area. Printing into a file
// writes a PDF into a temporary file beside it, through a device that checks every write, flushes
// it to disk and renames it only when the job ends well, so a failed job (a full disk included) is
// said and never damages a file that was there before.
#include <functional>
#include <memory>

#include "platform/docs/PrintDefs.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/CDC.h"

class CheckedFileDevice;
class QIODevice;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class CPrinterDC : public CDC {
public:
  // Makes what draws the pages of a print into a file, over the file it is given.
  using FilePages = std::function<std::unique_ptr<QPdfWriter>(QIODevice* file)>;

  explicit CPrinterDC(const PrintSettings& settings);
  // Pages printed into a file are drawn by what filePages makes in place of a plain PDF writer:
  // how a job ends, well or not, can then be followed with any writer, one that fails included.
  CPrinterDC(const PrintSettings& settings, FilePages filePages);
  ~CPrinterDC() override;

  // Each returns a positive number (StartDoc: a job id) on success, SP_ERROR (-1) on failure.
  int StartDoc(const DOCINFO* info);
  int StartDoc(const char* docName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  BOOL IsPrinting() const override { return TRUE; }
  int GetDeviceCaps(int index) const;
  // Why the last call failed, for the user.
  const CString& GetErrorText() const { return m_error; }
  const PrintSettings& Settings() const { return m_settings; }

private:
  int Fail(const CString& why);
  // The file cannot be written, and the system's reason (an errno).
  int FailToWrite(int code);
  bool OpenFile();
  int FinishFile();
  void DropTemporaryFile();
  QPagedPaintDevice& Pages() const;

  PrintSettings m_settings;
  std::unique_ptr<QPrinter> m_printer;
  // A print into a file: the file and the PDF writer drawing into it, in place of the printer.
  std::unique_ptr<CheckedFileDevice> m_file;
  std::unique_ptr<QPdfWriter> m_pdf;
  FilePages m_filePages;
  CString m_targetFile;
  CString m_temporaryFile;
  CString m_error;
  int m_pagesStarted = 0;
  bool m_inDoc = false;
  bool m_inPage = false;
};

enum : int { SP_ERROR = -1 };
