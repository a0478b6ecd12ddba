#include "pages/Tarn_Signal_Dlg.h"

#include "model/DataDefine.h"
#include "model/MIC_InData.h"
#include "pages/InputPageRules.h"

namespace {

// Boxes whose template text is replaced at run time, in both languages.
struct RunTimeText {
  int id;
  const char* text;
};
constexpr RunTimeText kRunTimeTexts[] = {
    {2502, "BLUETOOTH"}, {2503, "OPTICAL(IN4)"}, {2504, "7.1CH(IN5)"}, {2509, "ARC(HDMI6)"}};

}  // namespace

BEGIN_MESSAGE_MAP(CTarn_Signal_Dlg, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, CTarn_Signal_Dlg::kFirstSourceId, CTarn_Signal_Dlg::kLastBoxId,
                   &CTarn_Signal_Dlg::OnSourceClicked)
  ON_BN_CLICKED(CTarn_Signal_Dlg::kOkId, &CTarn_Signal_Dlg::OnOkButton)
  ON_BN_CLICKED(CTarn_Signal_Dlg::kCancelId, &CTarn_Signal_Dlg::OnCancelButton)
END_MESSAGE_MAP()

CTarn_Signal_Dlg::CTarn_Signal_Dlg(CWnd* parent) : CDialog(IDD, parent) {}

void CTarn_Signal_Dlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < kSourceBoxes; ++i) DDX_Control(dx, kFirstSourceId + i, m_Source[i]);
  for (int i = 0; i < static_cast<int>(std::size(m_Hidden)); ++i)
    DDX_Control(dx, kFirstSourceId + kSourceBoxes + i, m_Hidden[i]);
  DDX_Control(dx, kOkId, m_OkButton);
  DDX_Control(dx, kCancelId, m_CancelButton);
}

BOOL CTarn_Signal_Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A source past the ten checks the box of the source the input page shows for it.
  m_nSource = m_pInput ? m_pInput->GetShownSignalSource() : 0;
  m_nChosenId = kFirstSourceId + m_nSource;
  m_bBoxClicked = false;
  CheckOnly(m_nSource);
  for (const RunTimeText& t : kRunTimeTexts)
    if (CWnd* box = GetDlgItem(t.id)) box->SetWindowText(t.text);
  ApplyLanguageTexts();
  return TRUE;
}

void CTarn_Signal_Dlg::ApplyLanguageTexts() {
  const bool chinese = g_bChinese;
  m_OkButton.SetWindowText(chinese ? "确定" : "OK");
  m_CancelButton.SetWindowText(chinese ? "取消" : "Cancel");
  SetWindowText(chinese ? "信号选择" : "SIGNAL SELECTION");
}

void CTarn_Signal_Dlg::CheckOnly(int index) {
  for (int i = 0; i < kSourceBoxes; ++i) Box(i).SetCheck(i == index ? BST_CHECKED : BST_UNCHECKED);
}

void CTarn_Signal_Dlg::OnSourceClicked(UINT id) {
  const int index = static_cast<int>(id) - kFirstSourceId;
  // The hidden boxes stand for no source.
  if (index < 0 || index >= kSourceBoxes) return;
  // A click on the checked box would clear it: it stays the choice.
  CheckOnly(index);
  m_nChosenId = static_cast<int>(id);
  m_bBoxClicked = true;
}

void CTarn_Signal_Dlg::OnOkButton() {
  if (m_bBoxClicked && m_nChosenId != 0) ApplySelection(m_nChosenId);
  EndDialog(IDOK);
}

void CTarn_Signal_Dlg::OnOK() { OnOkButton(); }

void CTarn_Signal_Dlg::ApplySelection(int id) {
  const int s = id - kFirstSourceId;
  if (!InputPageRules::IsValidSource(s) || m_pInput == nullptr) return;
  CheckOnly(s);
  // Compared with what the processor holds, not with the box shown for it: a source past the
  // ten shows as the last box, and a click on that box must still reach the processor.
  if (m_pInput->GetSignalSource() == s) return;
  m_nSource = s;
  m_pInput->SetSignalSource(static_cast<WORD>(s));
}

void CTarn_Signal_Dlg::OnCancelButton() { EndDialog(IDCANCEL); }
