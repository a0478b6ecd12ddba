/*
 * Shows a translucent progress dialog for as long as the flag at m_pRunning holds. On each kStepMs
 * tick, the text colour alternates between dark blue and red and the bar moves one step, stopping
 * at m_nTotal. When the flag is false, or no flag was given, the timer is killed and the dialog
 * closes itself with IDOK.
 */
#include "mainwnd/DisplayDlg.h"
#include "controls/KeyFilter.h"

#include <algorithm>

namespace {

constexpr int kProgressId = 1532;
constexpr int kTextId = 1187;
constexpr int kTextHeight = 20;
constexpr DWORD kTextStyle = CFontStatic::kBold | CFontStatic::kCentre;
constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);

}  // namespace

CDisplayDlg::CDisplayDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDisplayDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kProgressId, m_Progress);
  DDX_Control(dx, kTextId, m_Text);
}

BOOL CDisplayDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nPos = 0;
  m_Progress.SetRange(0, m_nTotal);
  m_bBlink = TRUE;
  CRect client;
  GetClientRect(&client);
  m_Progress.MoveWindow(client);
  m_Text.SetStyledText(m_strText, kTextHeight, kDarkBlue, kTextStyle);
  // The text is hidden, yet it is still recoloured on each tick.
  m_Text.ShowWindow(SW_HIDE);
  SetTimer(kStepTimer, kStepMs);
  ModifyStyleEx(0, WS_EX_LAYERED);
  SetLayeredWindowAttributes(0, kAlpha, LWA_ALPHA);
  return TRUE;
}

void CDisplayDlg::OnTimer(UINT_PTR id) {
  if (id != kStepTimer) {
    CDialog::OnTimer(id);
    return;
  }
  if (m_pRunning == nullptr || !*m_pRunning) {
    KillTimer(kStepTimer);
    EndDialog(IDOK);
    return;
  }
  m_bBlink = !m_bBlink;
  m_Text.SetTextColor(m_bBlink ? kDarkBlue : kRed);
  // The position stops at the total: with a total of 10 the bar stays at 10.
  m_nPos = std::min(m_nPos, m_nTotal);
  m_Progress.SetPos(m_nPos);
  ++m_nPos;
}

BOOL CDisplayDlg::PreTranslateMessage(MSG* msg) {
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

// Closing from the window does nothing, so only the flag ends the dialog.
void CDisplayDlg::OnClose() {}
