#pragma once
// The signal-source dialog: which of ten sources feeds the displayed music input. Ten auto check
// boxes the dialog keeps exclusive itself; OK stores a changed source in the model (the change
// scanner sends it), Cancel and Escape store nothing. Enter does what OK does.
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"

class CMIC_InData;

class CTarn_Signal_Dlg : public CDialog {
public:
  static constexpr UINT IDD = 717;
  static constexpr int kFirstSourceId = 2500;   // box 2500 + s is source s
  static constexpr int kSourceBoxes = 10;
  static constexpr int kLastBoxId = 2512;       // 2510..2512 stay hidden and stand for no source
  static constexpr int kOkId = 1138;
  static constexpr int kCancelId = 1690;

  explicit CTarn_Signal_Dlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  // Enter: the same as the OK button, so that a choice confirmed from the keyboard is kept.
  void OnOK() override;

  void OnSourceClicked(UINT id);
  void OnOkButton();
  void ApplySelection(int id);
  void OnCancelButton();
  void ApplyLanguageTexts();

  CMIC_InData* m_pInput = nullptr;
  int m_nSource = 0;
  int m_nChosenId = 0;   // 0 while no source box is checked
  // Whether the user clicked a source box: until then the choice is what the input holds, even a
  // source past the ten that the last box only stands for.
  bool m_bBoxClicked = false;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

private:
  CButton& Box(int index) { return m_Source[index]; }
  void CheckOnly(int index);

  CButton m_Source[kSourceBoxes];
  CButton m_Hidden[kLastBoxId - kFirstSourceId - kSourceBoxes + 1];
  CButton m_OkButton;
  CButton m_CancelButton;
};
