#include "presets/DataViewDlg.h"

#include <vector>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "platform/core/CFile.h"
#include "platform/core/UserDataFolder.h"
#include "platform/docs/CListCtrlPrint.h"
#include "platform/docs/PrintSettings.h"
#include "platform/docs/SpreadsheetWriter.h"
#include "platform/ui/CFileDialog.h"
#include "presets/DataViewExport.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewPrintLayout.h"
#include "presets/DataViewTable.h"
#include "presets/DialogTextEntries.h"

namespace {

constexpr int kHeaderRows = 1;  // the column titles above the first list row

std::vector<CString> ColumnTitles(CListCtrl& list) {
  std::vector<CString> titles;
  for (int c = 0; c < list.GetColumnCount(); ++c) titles.push_back(list.GetColumnHeading(c));
  return titles;
}

std::vector<CString> RowTexts(CListCtrl& list, int row) {
  std::vector<CString> cells;
  for (int c = 0; c < list.GetColumnCount(); ++c) cells.push_back(list.GetItemText(row, c));
  return cells;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDataViewDlg, CDialog)
  ON_BN_CLICKED(CDataViewDlg::IDC_PRINT, &CDataViewDlg::OnPrint)
  ON_BN_CLICKED(CDataViewDlg::IDC_CLOSE, &CDataViewDlg::OnCloseButton)
  ON_BN_CLICKED(CDataViewDlg::IDC_EXPORT, &CDataViewDlg::OnExportExcel)
END_MESSAGE_MAP()

CDataViewDlg::CDataViewDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDataViewDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_EXPORT, m_ExportButton);
  DDX_Control(dx, IDC_CLOSE, m_CloseButton);
  DDX_Control(dx, IDC_PRINT, m_PrintButton);
  DDX_Control(dx, IDC_LIST, m_list);
}

BOOL CDataViewDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Opened without a parent, the view takes no icon from the main window.
  SetApplicationIcon(*this);
  LoadTexts();
  m_PrintButton.SetWindowText(m_strPrint);
  m_CloseButton.SetWindowText(m_strClose);
  m_ExportButton.SetWindowText(m_strExport);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (int row = 0; row < DataViewTexts::ROWS; ++row) m_strRow[row] = m_strRowText[row];
  FillList();
  return TRUE;
}

void CDataViewDlg::LoadTexts() {
  const BOOL chinese = g_bChinese;
  m_strPrint = DataViewTexts::PrintButton(chinese);
  m_strClose = DataViewTexts::CloseButton(chinese);
  m_strExport = DataViewTexts::ExportButton(chinese);
  for (int row = 0; row < DataViewTexts::ROWS; ++row) m_strRowText[row] = DataViewTexts::RowLabel(row, chinese);
  for (int column = 0; column < DataViewTexts::COLUMNS; ++column)
    m_strColumn[column] = DataViewTexts::ColumnTitle(column, chinese);
  SetWindowText(DataViewTexts::Caption(chinese));
}

int CDataViewDlg::ShownRowCount() const {
  return m_bStereoEcho ? DataViewTable::STEREO_ROWS : DataViewTable::MONO_ROWS;
}

void CDataViewDlg::FillList() {
  m_nMicCount = MIC_COUNT;
  m_nOutCount = OUT_COUNT;
  for (int column = 0; column < DataViewTexts::COLUMNS; ++column)
    m_list.InsertColumn(column, m_strColumn[column], LVCFMT_CENTER, DataViewTexts::ColumnWidth(column));
  for (int row = 0; row < ShownRowCount(); ++row) m_list.InsertItem(row, m_strRow[row]);

  if (m_pData) {
    // The values, the lock word and the variant's exceptions are the table's; the list shows it.
    const DataViewTable table =
        DataViewTable::Build(*m_pData, DataViewLocks::FromGlobals(), g_bChinese, g_nDeviceVariant);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
      for (int column = DataViewTable::LABEL_COLUMN + 1; column < DataViewTable::COLUMNS; ++column)
        m_list.SetItemText(row, column, table.GetCell(row, column));
  }
  ColorRows();
}

void CDataViewDlg::ColorRows() {
  for (int row = 0; row < m_list.GetItemCount(); ++row)
    m_list.SetRowColor(row, DataViewTable::TEXT_COLOR, DataViewTable::RowBackground(row));
}

void CDataViewDlg::OnCloseButton() { EndDialog(IDOK); }

void CDataViewDlg::OnPrint() {
  CListCtrlPrint printer;
  printer.SetHeaderText(DataViewPrintLayout::HeaderText(g_bChinese));
  printer.SetFooterText(DataViewPrintLayout::FooterTextNow());
  printer.SetPageNumberText(DataViewPrintLayout::PAGE_NUMBER_FORMAT);
  printer.SetList(&m_list);
  // The print dialog proposes its PDF file in the preset folder; made here when it is missing, the
  // dialog keeps its own proposal when it cannot be.
  MakeFolder(CurrentPrintSettings().pdfFolder);
  // The printer reports its own failures; a cancelled dialog prints nothing.
  printer.Print(this);
}

void CDataViewDlg::OnExportExcel() { ExportToExcel(&m_list, DataViewExport::SHEET_NAME); }

void CDataViewDlg::ExportToExcel(CListCtrl* list, const CString& table) {
  if (!list || list->GetItemCount() == 0) return;
  CString path;
  if (!GetFileName(path)) return;

  const bool replacing = CFile::Exists(path);
  CString error;
  if (!WriteWorkbook(list, table, path, error)) {
    // The workbook is written beside the target and renamed over it, so a failure keeps the old
    // file. The writer's reason follows the overwrite message: it says what to put right.
    CString message = replacing ? CString(DataViewExport::OVERWRITE_ERROR_MESSAGE) : error;
    if (replacing && !error.IsEmpty()) message += "\n" + error;
    MessageBox(message, nullptr, MB_OK);
    return;
  }
  MessageBox(DataViewExport::SavedMessage(path, g_bChinese), nullptr, MB_OK);
}

BOOL CDataViewDlg::WriteWorkbook(CListCtrl* list, const CString& table, const CString& path, CString& error) {
  SpreadsheetWriter writer;
  BOOL written = writer.Open(path) && writer.AddSheet(table) && writer.WriteHeaderRow(ColumnTitles(*list));
  for (int row = 0; written && row < list->GetItemCount(); ++row)
    written = writer.WriteRow(kHeaderRows + row, RowTexts(*list, row));
  written = written && writer.Close();
  if (!written) {
    error = DataViewExport::FailureText(writer.GetFailure(), path, writer.GetLibraryText(), writer.GetSystemError(),
                                        g_bChinese);
    writer.Abandon();
  }
  return written;
}

BOOL CDataViewDlg::GetFileName(CString& path) {
  // The dialog keeps its own start when the folder cannot be made: the user can choose another.
  if (!m_strFolder.IsEmpty()) MakeFolder(m_strFolder);
  path = DataViewExport::ProposedPath(m_strFolder, DataViewExport::DefaultFileNameNow());
  const CString title = DataViewExport::DialogTitle(g_bChinese);
  const CString filter = CString(DataViewExport::FILTER_NAME) + "|" + DataViewExport::FILTER_PATTERN + "||";
  CFileDialog dialog(FALSE, DataViewExport::FILE_EXTENSION, path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     filter, this);
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return FALSE;
  path = dialog.GetPathName();
  // An existing file is not deleted here: the export replaces it only once the new one is complete.
  MakeSurePathExists(path, true);
  return TRUE;
}

BOOL CDataViewDlg::MakeSurePathExists(const CString& path, bool endsWithFile) {
  return DataViewExport::MakeSurePathExists(path, endsWithFile);
}
