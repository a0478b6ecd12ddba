#pragma once
// The display settings: the front panel's backlight (sent the moment it is chosen) and the two
// lines of its power-on text, aligned and centred for the panel's 18 columns. "Modify exit" and
// "Reset default" store the text in the main window's block copy and send it.
#include "controls/SxGroupBox.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CSabrelDlg;
struct KTV_SystemBlock;

class CSystemDlg : public CDialog {
public:
  static constexpr UINT IDD = 153;
  static constexpr int kBacklightLabelId = 1560, kBacklightId = 1334, kInfoFrameId = 1442,
                       kInterfaceFrameId = 1443;
  static constexpr int kLine1Id = 1335, kLine2Id = 1330, kInterface1Id = 1331, kInterface2Id = 1332;
  static constexpr int kModifyExitId = 1336, kRestoreId = 1337, kVersionHintId = 1592, kMixedHintId = 1561;
  static constexpr int kLanguageId = 1138, kOkButtonId = 1169;
  static constexpr int kLineChars = 18, kInterfaceChars = 24;

  explicit CSystemDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // Enter: the dialog stays open; only "modify exit" and "Reset default" store and send.
  void OnOK() override;

  void OnModifyExit();
  void OnRestoreDefaults();
  void OnBacklightChanged();
  // The handlers of the hidden language switch (1138) and OK (1169), for an owner that shows them.
  void OnLanguage();
  void OnOkButton();

  CSabrelDlg* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  CString m_strInterface1;
  CString m_strLine1;
  CString m_strLine2;
  CString m_strInterface2;
  int m_nBacklight = 0;

  CComboBox m_Backlight;
  CSxGroupBox m_InfoFrame;
  CSxGroupBox m_InterfaceFrame;  // keeps its template caption in both languages

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

private:
  void SetTexts();
  void FillBacklight(bool locked, int selection);
  void LoadFromDevice();
  bool Connected() const;
  void StoreAndSend(const std::string& line1, const std::string& line2, bool withTrailingGap);
};
