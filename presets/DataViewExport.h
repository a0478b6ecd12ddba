#pragma once
// The rules of the data view's spreadsheet export that need no window: the proposed file name,
// the save dialog's texts, the folders made before the file, the sheet, and the messages.
#include <ctime>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/docs/SpreadsheetWriter.h"
#include "presets/DataViewSheet.h"

class DataViewTable;

class DataViewExport {
public:
  static constexpr const char* SHEET_NAME = "VornData";
  static constexpr const char* FILE_EXTENSION = ".xlsx";
  static constexpr const char* FILTER_NAME = "Excel(*.xlsx)";
  static constexpr const char* FILTER_PATTERN = "*.xlsx";
  // These messages read the same in both languages.
  static constexpr const char* NO_WRITER_MESSAGE = "没有安装Excel!\n请先安装Excel软件才能使用导出功能!";
  static constexpr const char* OVERWRITE_ERROR_MESSAGE = "覆盖文件时出错！";

  // "导出" / "Export": the dialog is for exporting, whatever the interface's language.
  static CString DialogTitle(BOOL chinese);
  // The local date and time to the second, "20240315093005.xlsx"; two exports within one second
  // propose the same name.
  static CString DefaultFileName(const std::tm& local);
  static CString DefaultFileNameNow();
  // The proposed file, in `folder` (the preset folder) when one is given.
  static CString ProposedPath(const CString& folder, const CString& fileName);
  static CString SavedMessage(const CString& path, BOOL chinese);
  // Why a workbook was not written, in the interface's language; the reason follows on a line of
  // its own: the system's (an errno, 0 for none) when the file system refused the file, else the
  // spreadsheet library's own when it gave one.
  static CString FailureText(SpreadsheetFailure failure, const CString& path, const CString& libraryText,
                             int systemError, BOOL chinese);

  // The folders to create, outermost first: the part of `path` before every '/' after its first
  // character, and `path` itself unless it ends with a file name.
  static std::vector<CString> FoldersToCreate(const CString& path, bool endsWithFile);
  // Creates those folders, passing over any that exist or cannot be made; TRUE when `path` (or,
  // ending with a file name, its folder) exists afterwards.
  static BOOL MakeSurePathExists(const CString& path, bool endsWithFile);

  static DataViewSheet BuildSheet(const DataViewTable& table);
};
