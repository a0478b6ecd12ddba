/*
 * Paints a static control itself: each paint builds a font from the stored height, face and style
 * flags, fills the client area when the fill is on, and draws the window text with the stored
 * alignment. The setters store state; most repaint at once, but SetFontStyle and SetBackground
 * wait for the next paint.
 */
#include "controls/FontStatic.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"

#include "platform/core/MessageSink.h"

CFontStatic::CFontStatic() : m_crBackground(GetSysColor(COLOR_BTNFACE)) {}

void CFontStatic::PreSubclassWindow() {
  // SS_NOTIFY makes the static send click notifications to its parent; it is added before the base
  // subclassing runs.
  ModifyStyle(0, SS_NOTIFY);
  CStatic::PreSubclassWindow();
}

void CFontStatic::SetStyledText(const CString& text, int height, COLORREF colour, DWORD styleBits) {
  SetWindowText(text);
  m_nHeight = height;
  m_crText = colour;
  SetFontStyle(styleBits);
  RedrawWindow();
}

void CFontStatic::SetText(const CString& text) {
  SetWindowText(text);
  RedrawWindow();
}

void CFontStatic::SetFontStyle(DWORD styleBits) {
  // The style bits 160 (kCentre | kRight) give centre on and right and left off; 128 alone gives
  // right; 0 gives left and also drops a centre set earlier.
  if (styleBits & kBold) m_bBold = 1;
  if (styleBits & kItalic) m_bItalic = 1;
  if (styleBits & kUnderline) m_bUnderline = 1;
  if (styleBits & kStrikeOut) m_bStrikeOut = 1;
  if (styleBits & kSmooth) m_bSmooth = 1;
  m_bCentre = (styleBits & kCentre) ? 1 : 0;
  m_bRight = (!m_bCentre && (styleBits & kRight)) ? 1 : 0;
  m_bLeft = (!m_bCentre && !m_bRight) ? 1 : 0;
}

void CFontStatic::SetBackground(COLORREF colour) {
  m_crBackground = colour;
  m_bFillBackground = 1;
}

void CFontStatic::SetTextColor(COLORREF colour) {
  m_crText = colour;
  RedrawWindow();
}

UINT CFontStatic::TextFlags() const {
  const UINT alignment = m_bCentre ? DT_CENTER : (m_bRight ? DT_RIGHT : DT_LEFT);
  // DT_NOPREFIX shows an ampersand as itself; DT_WORDBREAK wraps long text at word breaks inside
  // the client rectangle.
  return alignment | DT_NOPREFIX | DT_WORDBREAK;
}

void CFontStatic::OnPaint() {
  CPaintDC dc(this);
  Paint(dc);
}

void CFontStatic::Paint(CDC& dc) {
  const CString text = GetWindowText();
  CRect client;
  GetClientRect(&client);
  if (m_bFillBackground) dc.FillSolidRect(client, m_crBackground);
  dc.SetTextColor(m_crText);
  dc.SetBkMode(TRANSPARENT);

  CFont font;
  // A new font is built on every paint from the current fields, so a style change shows on the
  // next paint; bold uses the heaviest weight, and the font lives only for this paint.
  const BOOL created = font.CreateFont(m_nHeight, 0, 0, 0, m_bBold ? FW_HEAVY : FW_NORMAL, m_bItalic, m_bUnderline,
                                       m_bStrikeOut, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                                       m_bSmooth ? ANTIALIASED_QUALITY : DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                       m_strFaceName);
  if (!created) {
    // Said once: a box on every paint would bring the next paint, and the next box.
    if (!m_bFontErrorShown) {
      m_bFontErrorShown = TRUE;
      AfxMessageBox("Font could not be created!", MB_OK);
    }
    return;
  }
  CFont* old = dc.SelectObject(&font);
  dc.DrawText(text, &client, TextFlags());
  // The earlier font goes back into the DC before the local font goes out of scope.
  dc.SelectObject(old);
}
