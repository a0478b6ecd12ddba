/*
 * A static that paints its own text: OnPaint reads the window text each time and draws it with the
 * member font and colour on a transparent background, with layout flags from the static styles.
 * Setting new text lets the default handler store it, then has the parent repaint the area so the
 * old glyphs vanish. The colour and size setters repaint at once.
 */
#include "controls/TransparentStatic.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"

namespace {

// The styles that keep a text on one line or cut it; without any of them the text wraps.
constexpr DWORD kNoWrapStyles = 0xC20C;

// The height goes straight to CreateFont in logical units, width 0 lets the face choose.
void CreateArial(CFont& font, int height, int weight) {
  font.CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
}

}  // namespace

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
  ON_MESSAGE(WM_SETTEXT, &CTransparentStatic::OnSetText)
END_MESSAGE_MAP()

CTransparentStatic::CTransparentStatic() { CreateArial(m_font, 16, FW_HEAVY); }

void CTransparentStatic::SetTextColor(COLORREF colour) {
  m_crText = colour;
  Invalidate(TRUE);
}

// A new size is rebuilt at weight 300, so the heavy weight of construction is lost.
void CTransparentStatic::SetFontSize(int height) {
  m_font.DeleteObject();
  CreateArial(m_font, height, 300);
  RedrawWindow();
}

UINT CTransparentStatic::TextFlagsForStyle(DWORD style) {
  UINT flags = 0;
  if (style & SS_RIGHT) flags |= DT_RIGHT;
  if (style & SS_CENTER) flags |= DT_CENTER;
  if (style & SS_CENTERIMAGE) flags |= DT_VCENTER | DT_SINGLELINE;
  if (style & SS_NOPREFIX) flags |= DT_NOPREFIX;
  // An end ellipsis sets both DT_WORD_ELLIPSIS and DT_END_ELLIPSIS; a path ellipsis likewise pairs
  // with DT_PATH_ELLIPSIS.
  if (style & (SS_ENDELLIPSIS | SS_PATHELLIPSIS)) flags |= DT_WORD_ELLIPSIS;
  if (style & SS_ENDELLIPSIS) flags |= DT_END_ELLIPSIS;
  if (style & SS_PATHELLIPSIS) flags |= DT_PATH_ELLIPSIS;
  if (!(style & kNoWrapStyles)) flags |= DT_WORDBREAK;
  return flags;
}

// The parent repaints what lay under the old text, which a transparent static cannot erase itself.
LRESULT CTransparentStatic::OnSetText(WPARAM, LPARAM) {
  // The default handler runs first so the new text is stored before either repaint reads it.
  const LRESULT result = Default();
  if (CWnd* parent = GetParent()) {
    CRect rect;
    GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    parent->InvalidateRect(&rect, TRUE);
  }
  Invalidate(TRUE);
  return result;
}

void CTransparentStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const CString text = GetWindowText();
  CFont* old = dc.SelectObject(&m_font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_crText);
  dc.DrawText(text, &client, TextFlagsForStyle(GetStyle()));
  dc.SelectObject(old);
}
