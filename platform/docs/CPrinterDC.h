#pragma once
// A printer's device context: the pages of one print job, drawn through the CDC interface. Device
// units are 1/96 inch, the origin is the top left of the printable area. Printing into a file
// writes a temporary file beside it and renames it when the job ends well, so a failed job never
// damages a file that was there before.
#include <memory>

#include "platform/docs/PrintDefs.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/CDC.h"

class QPrinter;

class CPrinterDC : public CDC {
public:
  explicit CPrinterDC(const PrintSettings& settings);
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
  void DropTemporaryFile();

  PrintSettings m_settings;
  std::unique_ptr<QPrinter> m_printer;
  CString m_targetFile;
  CString m_temporaryFile;
  CString m_error;
  int m_pagesStarted = 0;
  bool m_inDoc = false;
  bool m_inPage = false;
};

enum : int { SP_ERROR = -1 };
