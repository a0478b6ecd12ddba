/*
 * Gives the shared child pages their background in the current language, sizing each page to it
 * and painting it. It also routes both slider messages to the page's OnSliderPosition and moves
 * the main window's graph selection.
 */
#include "pages/ChannelPage.h"

#include "controls/KeyFilter.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"
#include "platform/ui/CDC.h"

BEGIN_MESSAGE_MAP(CChannelPage, CDialog)
  ON_MESSAGE(WM_SLIDER_MOVING, &CChannelPage::OnSliderMoving)
  ON_MESSAGE(WM_SLIDER_MOVED, &CChannelPage::OnSliderMoved)
END_MESSAGE_MAP()

void CChannelPage::LoadBackground(UINT chinese, UINT english) {
  m_bmpBackCn.LoadBitmap(chinese);
  m_bmpBackEn.LoadBitmap(english);
  BITMAP info{};
  // The Chinese bitmap alone sets the size; if it failed to load, the page keeps its current size.
  if (!m_bmpBackCn.GetBitmap(&info)) return;
  CRect rect;
  GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates, but MoveWindow on a child needs the parent's client
  // coordinates, so this conversion keeps the page where it stands.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
  MoveWindow(rect.left, rect.top, info.bmWidth, info.bmHeight);
}

CBitmap& CChannelPage::Background() { return g_bChinese ? m_bmpBackCn : m_bmpBackEn; }

void CChannelPage::SelectGraphBand(int band) {
  if (!m_pMainDlg) return;
  m_pMainDlg->m_Graph.m_nSelBand = band;
  m_pMainDlg->m_Graph.Redraw();
}

void CChannelPage::SetSixBitmaps(CBitButton& button, UINT first) {
  button.SetBitmaps(first, first + 1, first + 2, first + 3, first + 4, first + 5);
}

void CChannelPage::OnPaint() {
  CPaintDC dc(this);
  DrawBitmap(dc, Background());
}

BOOL CChannelPage::PreTranslateMessage(MSG* msg) {
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CChannelPage::OnSliderMoving(WPARAM id, LPARAM) {
  OnSliderPosition(id);
  return 0;
}

LRESULT CChannelPage::OnSliderMoved(WPARAM id, LPARAM) {
  OnSliderPosition(id);
  return 0;
}
