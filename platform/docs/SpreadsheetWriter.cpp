/*
 * Builds the workbook with libxlsxwriter in a temporary file beside the target, and renames it
 * over the target only when no call failed. Every method reports through Fail, which keeps the
 * first error's text, kind, library reason and errno. Later failures cannot replace that report.
 * Open resets this state and must come first, then AddSheet, then the writes. Close, or Abandon
 * (which the destructor also runs), ends the workbook and removes any temporary file still left.
 */
#include "platform/docs/SpreadsheetWriter.h"

#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include "platform/core/FileBeside.h"

namespace {

// Text as well-formed UTF-8: a workbook with a broken byte sequence in it is unreadable.
std::string ValidUtf8(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()).toUtf8().toStdString(); }

// The temporary file is made by us (unique, beside the target); the library then rewrites it.
// 0, or the errno of the failure.
int MakeTemporaryFile(const std::string& target, std::string& name) {
  // The file is created and closed only to reserve a unique name; the library then writes to that
  // path itself.
  const int fd = CreateFileBeside(target, name);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// Makes the finished file durable before it replaces the old one. 0, or the errno of the failure.
int SyncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  // A failing fsync is reported ahead of a failing close; close's errno is kept only when fsync
  // succeeded.
  int failure = ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  return failure;
}

// The library's errors that come of a call to the system failing: errno then holds its reason (the
// library itself reads it there for its own report).
bool CarriesSystemError(int error) {
  // For the library's other errors, errno may hold something unrelated, so Close reports 0 for
  // them.
  return error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE ||
         error == LXW_ERROR_ZIP_FILE_OPERATION;
}

}  // namespace

SpreadsheetWriter::~SpreadsheetWriter() { Abandon(); }

BOOL SpreadsheetWriter::Fail(const CString& why, SpreadsheetFailure failure, const CString& libraryText,
                             int systemError) {
  // Only the first failure fills the report, but m_failed is set on every call, so IsOpen and
  // Close see the workbook as failed.
  if (!m_failed) {
    m_error = why;
    m_failure = failure;
    m_libraryText = libraryText;
    m_systemError = systemError;
  }
  m_failed = true;
  return FALSE;
}

BOOL SpreadsheetWriter::Check(int error, const char* what, SpreadsheetFailure failure, int systemError) {
  if (error == LXW_NO_ERROR) return TRUE;
  // The library's text serves both as the end of the message, as in "Header: " followed by the
  // reason, and as the library text on its own.
  const CString reason = lxw_strerror(static_cast<lxw_error>(error));
  return Fail(CString(what) + ": " + reason, failure, reason, systemError);
}

void SpreadsheetWriter::DropTemporaryFile() {
  if (!m_temporaryPath.IsEmpty()) ::unlink(m_temporaryPath.GetString());
  m_temporaryPath = CString();
}

BOOL SpreadsheetWriter::Open(const CString& path) {
  // Abandon runs first, so reopening drops any workbook and temporary file a previous Open left.
  Abandon();
  m_error = CString();
  m_libraryText = CString();
  m_failure = SpreadsheetFailure::None;
  m_systemError = 0;
  m_failed = false;
  m_path = path;
  std::string temporary;
  if (const int failure = MakeTemporaryFile(path.str(), temporary); failure != 0)
    return Fail("The file " + path + " cannot be written.", SpreadsheetFailure::FileNotWritten, CString(), failure);
  m_temporaryPath = CString(temporary);
  m_workbook = workbook_new(temporary.c_str());
  if (!m_workbook) {
    // The reserved file is removed at once, since no workbook will ever write into it.
    DropTemporaryFile();
    return Fail("The workbook " + path + " cannot be started.", SpreadsheetFailure::FileNotWritten);
  }
  m_bold = workbook_add_format(m_workbook);
  format_set_bold(m_bold);
  return TRUE;
}

BOOL SpreadsheetWriter::AddSheet(const CString& name) {
  if (!m_workbook) return Fail("No workbook is open.", SpreadsheetFailure::NotReady);
  const std::string valid = ValidUtf8(name);
  // The name is checked in its repaired UTF-8 form, the same string that is then added, so a name
  // the library would refuse fails here with the library's own reason.
  if (!Check(workbook_validate_sheet_name(m_workbook, valid.c_str()), "Sheet name", SpreadsheetFailure::CellNotWritten)) return FALSE;
  m_sheet = workbook_add_worksheet(m_workbook, valid.c_str());
  return m_sheet ? TRUE : Fail("The sheet " + name + " cannot be added.", SpreadsheetFailure::CellNotWritten);
}

BOOL SpreadsheetWriter::CanWrite(int row, int column) {
  if (!m_sheet) return Fail("No sheet to write to.", SpreadsheetFailure::NotReady);
  // Negative indexes are caught here, before the casts to the library's unsigned row and column
  // types; the upper limits are the library's own.
  if (row < 0 || column < 0 || row >= LXW_ROW_MAX || column >= LXW_COL_MAX)
    return Fail(CString::Formatted("Cell %d, %d is outside a sheet.", row, column), SpreadsheetFailure::CellNotWritten);
  return TRUE;
}

BOOL SpreadsheetWriter::WriteHeaderRow(const std::vector<CString>& titles) {
  for (size_t c = 0; c < titles.size(); ++c) {
    if (!CanWrite(0, static_cast<int>(c))) return FALSE;
    const std::string text = ValidUtf8(titles[c]);
    if (!Check(worksheet_write_string(m_sheet, 0, static_cast<lxw_col_t>(c), text.c_str(), m_bold), "Header", SpreadsheetFailure::CellNotWritten))
      return FALSE;
  }
  return TRUE;
}

BOOL SpreadsheetWriter::WriteString(int row, int column, const CString& text) {
  if (!CanWrite(row, column)) return FALSE;
  // The position is checked before the empty case, so an empty text aimed at a bad cell still
  // fails.
  if (text.IsEmpty()) return TRUE;
  const std::string valid = ValidUtf8(text);
  return Check(worksheet_write_string(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                      valid.c_str(), nullptr),
               "Text cell", SpreadsheetFailure::CellNotWritten);
}

BOOL SpreadsheetWriter::WriteNumber(int row, int column, double value) {
  if (!CanWrite(row, column)) return FALSE;
  // NaN and infinities are refused here instead of being passed to the library.
  if (!std::isfinite(value))
    return Fail(CString::Formatted("Cell %d, %d: a number must be finite.", row, column), SpreadsheetFailure::CellNotWritten);
  return Check(worksheet_write_number(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value,
                                      nullptr),
               "Number cell", SpreadsheetFailure::CellNotWritten);
}

BOOL SpreadsheetWriter::WriteRow(int row, const std::vector<CString>& cells) {
  // Stops at the first cell that fails; the cells before it stay written.
  for (size_t c = 0; c < cells.size(); ++c)
    if (!WriteString(row, static_cast<int>(c), cells[c])) return FALSE;
  return TRUE;
}

BOOL SpreadsheetWriter::Close() {
  if (!m_workbook) return Fail("No workbook is open.", SpreadsheetFailure::NotReady);
  // The library writes the file as it closes the workbook, and frees the workbook either way.
  errno = 0;
  const lxw_error closed = workbook_close(m_workbook);
  // errno is read only for the errors CarriesSystemError lists, and it was zeroed just before the
  // close, so a stale value cannot pass as the reason.
  const int closeFailure = CarriesSystemError(closed) ? errno : 0;
  // The library has freed the workbook whatever it returned, so the pointers are dropped before
  // any failure is reported.
  m_workbook = nullptr;
  m_sheet = nullptr;
  m_bold = nullptr;
  if (!m_failed) Check(closed, "Workbook", SpreadsheetFailure::FileNotWritten, closeFailure);
  // Each step runs only while nothing has failed: close, then sync, then rename. The target is
  // therefore replaced only by a complete, synced file.
  if (const int failure = m_failed ? 0 : SyncFile(m_temporaryPath.str()); failure != 0)
    Fail("The file " + m_path + " cannot be written.", SpreadsheetFailure::FileNotWritten, CString(), failure);
  if (!m_failed && std::rename(m_temporaryPath.GetString(), m_path.GetString()) != 0)
    Fail("The file " + m_path + " cannot be replaced.", SpreadsheetFailure::FileNotReplaced, CString(), errno);
  // After any failure the temporary file is removed, and the target keeps its old content.
  if (m_failed) {
    DropTemporaryFile();
    return FALSE;
  }
  // After a successful rename the temporary name now names the target, so it is forgotten here and
  // not unlinked.
  m_temporaryPath = CString();
  return TRUE;
}

void SpreadsheetWriter::Abandon() {
  if (m_workbook) {
    // Closing is the library's only way to free a workbook; it writes the temporary file, which
    // goes right after.
    workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_bold = nullptr;
  }
  // This also clears a reserved file when no workbook is open.
  DropTemporaryFile();
}
