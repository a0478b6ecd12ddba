#pragma once
// The data view (dialog 156): every value of the main window's program in one coloured list,
// one row per parameter and one column per channel, with the lock word over protected values.
// It is a snapshot taken when the dialog opens; it changes nothing in the model and sends nothing.
// The list can be printed and exported, exactly as shown, to a spreadsheet file.
#include "controls/ColorListCtrl.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "presets/DataViewTexts.h"

class CKTV_Data;

class CDataViewDlg : public CDialog {
public:
  static constexpr UINT IDD = 156;
  static constexpr int IDC_PRINT = 1366;
  static constexpr int IDC_LIST = 1367;
  static constexpr int IDC_CLOSE = 1368;
  static constexpr int IDC_EXPORT = 1369;
  static constexpr int MIC_COUNT = 2;
  static constexpr int OUT_COUNT = 8;

  explicit CDataViewDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // Columns, rows and every cell from the program, then the row colours.
  void FillList();
  void ColorRows();

  void OnCloseButton();
  void OnPrint();
  void OnExportExcel();
  // Writes the list into a new workbook whose one sheet is named `table`.
  void ExportToExcel(CListCtrl* list, const CString& table);
  // Asks for the file; TRUE with the chosen full path in `path` when the export may go on.
  BOOL GetFileName(CString& path);
  BOOL MakeSurePathExists(const CString& path, bool endsWithFile);

  CButton m_ExportButton;   // 1369
  CButton m_CloseButton;    // 1368
  CButton m_PrintButton;    // 1366
  CColorListCtrl m_list;    // 1367: what is shown, printed and exported
  int m_nMicCount = 0;
  int m_nOutCount = 0;
  CString m_strRow[DataViewTexts::ROWS];
  // Set by the opener before the dialog runs; the main window owns it.
  CKTV_Data* m_pData = nullptr;
  // Set by the opener: the preset folder, where the export proposes its file.
  CString m_strFolder;
  CString m_strPrint;
  CString m_strClose;
  CString m_strExport;
  CString m_strRowText[DataViewTexts::ROWS];
  CString m_strColumn[DataViewTexts::COLUMNS + 1];
  // Set by the opener from the program: the five right-echo rows are shown only with stereo echo.
  BOOL m_bStereoEcho = FALSE;

protected:
  void DoDataExchange(CDataExchange* dx) override;

  DECLARE_MESSAGE_MAP()

private:
  void LoadTexts();
  int ShownRowCount() const;
  // FALSE with the reason in `error` when the workbook could not be put in place.
  static BOOL WriteWorkbook(CListCtrl* list, const CString& table, const CString& path, CString& error);
};
