#pragma once
// The transfer popup (template 161): a borderless, half-transparent window whose progress bar
// advances one step every 200 ms while its creator's running flag is set, and which closes itself
// on the first tick after the flag drops. The user cannot close it.
#include "controls/FontStatic.h"
#include "controls/GradientProgressCtrl.h"
#include "platform/ui/CDialog.h"

class CDisplayDlg : public CDialog {
public:
  static constexpr UINT IDD = 161;
  static constexpr UINT_PTR kStepTimer = 8;
  static constexpr UINT kStepMs = 200;
  static constexpr BYTE kAlpha = 128;

  explicit CDisplayDlg(CWnd* parent = nullptr);

  // Set by the creator: the flag the popup watches (no flag counts as stopped) and the number of
  // steps of a whole transfer.
  const BOOL* m_pRunning = nullptr;
  int m_nTotal = 0;

  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  int GetNextPos() const { return m_nPos; }
  BOOL GetBlinkState() const { return m_bBlink; }

  CGradientProgressCtrl m_Progress;  // 1532
  CFontStatic m_Text;                // 1187

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnClose() override;

private:
  int m_nPos = 0;
  BOOL m_bBlink = TRUE;
  CString m_strText = "transmitting Data";
};
