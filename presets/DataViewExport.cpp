/*
 * Produces the export's texts and paths without any window: a file name from the local time, the
 * proposed path, the saved and failure messages, the folders to make before writing, and a sheet
 * copied from a table. The functions are static and keep no state between calls.
 */
#include "presets/DataViewExport.h"

#include <filesystem>
#include <system_error>

#include "platform/core/LocalTime.h"
#include "platform/core/SystemReasonText.h"
#include "platform/ui/PlatformTexts.h"
#include "presets/DataViewTable.h"

namespace {
constexpr char kSeparator = '/';
constexpr int kFirstYear = 1900;
}  // namespace

CString DataViewExport::DialogTitle(BOOL chinese) { return chinese ? "导出" : "Export"; }

CString DataViewExport::DefaultFileName(const std::tm& local) {
  // tm_year counts from 1900 and tm_mon from 0: 1 January 2025 00:00:07 has tm_year 125 and tm_mon
  // 0 and gives 20250101000007.xlsx.
  return CString::Formatted("%04d%02d%02d%02d%02d%02d", local.tm_year + kFirstYear, local.tm_mon + 1,
                            local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
         FILE_EXTENSION;
}

CString DataViewExport::DefaultFileNameNow() { return DefaultFileName(LocalTimeNow()); }

CString DataViewExport::ProposedPath(const CString& folder, const CString& fileName) {
  // Without a folder the bare file name is proposed, with no separator in front of it.
  return folder.IsEmpty() ? fileName : folder + CString(kSeparator) + fileName;
}

CString DataViewExport::SavedMessage(const CString& path, BOOL chinese) {
  return CString::Formatted(chinese ? "导出文件保存于%s!" : "The export is saved in %s!", path.GetString());
}

CString DataViewExport::FailureText(SpreadsheetFailure failure, const CString& path, const CString& libraryText,
                                    int systemError, BOOL chinese) {
  CString text;
  switch (failure) {
    case SpreadsheetFailure::FileNotReplaced:
      text = CString::Formatted(chinese ? "无法替换文件 %s。" : "The file %s cannot be replaced.", path.GetString());
      break;
    case SpreadsheetFailure::CellNotWritten:
      text = chinese ? "表格中有无法写入的单元格。" : "A cell cannot be written to the sheet.";
      break;
    default:
      text = FileNotWrittenText(path, chinese);
      break;
  }
  // At most one reason line is added: a non-zero system error wins over the library's text, and
  // with neither the message stays as it is.
  if (systemError != 0) text += "\n" + SystemReasonText(systemError, chinese);
  else if (!libraryText.IsEmpty()) text += "\n" + libraryText;
  return text;
}

std::vector<CString> DataViewExport::FoldersToCreate(const CString& path, bool endsWithFile) {
  std::vector<CString> folders;
  // The search starts at index 1, so the leading '/' of an absolute path yields no empty folder:
  // "/a/b/f.xlsx" gives "/a" then "/a/b".
  for (int i = path.Find(kSeparator, 1); i >= 0; i = path.Find(kSeparator, i + 1)) folders.push_back(path.Left(i));
  // A path that ends with a folder is itself the innermost folder to make; an empty path adds
  // nothing.
  if (!endsWithFile && !path.IsEmpty()) folders.push_back(path);
  return folders;
}

BOOL DataViewExport::MakeSurePathExists(const CString& path, bool endsWithFile) {
  // Creation errors are collected here and never read: a folder that exists or cannot be made is
  // passed over, and only the exists check at the end decides the result.
  std::error_code ignored;
  for (const CString& folder : FoldersToCreate(path, endsWithFile))
    std::filesystem::create_directory(folder.str(), ignored);
  std::filesystem::path target(path.str());
  // A file that is about to be written need not exist yet; its folder must.
  if (endsWithFile) target = target.parent_path();
  // A bare file name has an empty parent, so the current folder is the one checked.
  if (target.empty()) target = ".";
  return std::filesystem::exists(target, ignored) ? TRUE : FALSE;
}

DataViewSheet DataViewExport::BuildSheet(const DataViewTable& table) {
  DataViewSheet sheet;
  sheet.name = SHEET_NAME;
  // The label column is copied too, and the rows keep the table's order.
  for (int c = 0; c < table.GetColumnCount(); ++c) sheet.columns.push_back(table.GetColumnTitle(c));
  for (int r = 0; r < table.GetRowCount(); ++r) {
    std::vector<CString> row;
    for (int c = 0; c < table.GetColumnCount(); ++c) row.push_back(table.GetCell(r, c));
    sheet.rows.push_back(std::move(row));
  }
  return sheet;
}
