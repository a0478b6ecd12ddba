#pragma once
// Writes an .xlsx workbook: named sheets of text and number cells, the first row of a sheet
// optionally a header row. Every cell is written as a value, never as a formula, so a text that
// starts with "=" stays that text.
//
// Writing is all or nothing: the workbook goes to a temporary file beside the target and Close()
// renames it over the target only when every call succeeded. A failed or abandoned workbook leaves
// the file that was there before untouched. Errors come back as FALSE with GetErrorText().
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// What went wrong, for a caller that words the failure itself.
enum class SpreadsheetFailure {
  None,
  FileNotWritten,   // the target's folder took no file, or the workbook could not be written out
  FileNotReplaced,  // the finished workbook could not take the target's place
  CellNotWritten,   // a sheet, header or cell the workbook refused
  NotReady,         // a call out of order (no workbook or no sheet)
};

class SpreadsheetWriter {
public:
  SpreadsheetWriter() = default;
  ~SpreadsheetWriter();
  SpreadsheetWriter(const SpreadsheetWriter&) = delete;
  SpreadsheetWriter& operator=(const SpreadsheetWriter&) = delete;

  // Starts a workbook for path; FALSE when its folder cannot take a file.
  BOOL Open(const CString& path);
  // Adds a sheet and makes it the one the writes below go to. Names are at most 31 characters,
  // unique, without [ ] : * ? / \ and not starting or ending with an apostrophe.
  BOOL AddSheet(const CString& name);
  // Row 0 of the current sheet, in bold.
  BOOL WriteHeaderRow(const std::vector<CString>& titles);
  // Rows and columns count from 0 (row 0 is the header row when there is one). Text is UTF-8;
  // bytes that are not UTF-8 are written as U+FFFD. An empty text leaves the cell empty.
  BOOL WriteString(int row, int column, const CString& text);
  BOOL WriteNumber(int row, int column, double value);
  BOOL WriteRow(int row, const std::vector<CString>& cells);
  // Finishes the workbook and puts it in place of the target. FALSE (target unchanged) when the
  // workbook could not be written or any call before failed.
  BOOL Close();
  // Drops the workbook; the target is unchanged. The destructor does this for an open workbook.
  void Abandon();

  BOOL IsOpen() const { return m_workbook != nullptr; }
  const CString& GetErrorText() const { return m_error; }
  SpreadsheetFailure GetFailure() const { return m_failure; }
  // The spreadsheet library's own reason, when it gave one; empty otherwise.
  const CString& GetLibraryText() const { return m_libraryText; }
  // The system's reason (an errno) behind the failure, when the file system refused the file;
  // 0 otherwise. It says more than the library's text, which then only names the step.
  int GetSystemError() const { return m_systemError; }

private:
  BOOL Fail(const CString& why, SpreadsheetFailure failure, const CString& libraryText = CString(),
            int systemError = 0);
  BOOL Check(int error, const char* what, SpreadsheetFailure failure, int systemError = 0);
  BOOL CanWrite(int row, int column);
  void DropTemporaryFile();

  lxw_workbook* m_workbook = nullptr;
  lxw_worksheet* m_sheet = nullptr;
  lxw_format* m_bold = nullptr;
  CString m_path;
  CString m_temporaryPath;
  CString m_error;
  CString m_libraryText;
  SpreadsheetFailure m_failure = SpreadsheetFailure::None;
  int m_systemError = 0;
  bool m_failed = false;
};
