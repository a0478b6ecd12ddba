/*
 * Paints a flat owner-drawn button. The constructor builds the two face brushes from the default
 * face colours, along with the caption font. PreSubclassWindow forces the owner-draw style, so
 * painting comes to DrawItem, which fills the item rectangle with the brush of the current colour
 * mode and centres the caption on it. The mouse handlers keep a hover flag with one
 * TrackMouseEvent request at a time, and the colour setters only change the stored colours and
 * brushes that DrawItem reads.
 */
#include "controls/XPStyleButton.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"

CXPStyleButton::CXPStyleButton() {
  // The brushes are made from the member defaults, so a button whose owner never calls
  // SetFaceColors gets the blue and black faces.
  m_firstFace.CreateSolidBrush(m_crFirstFace);
  m_secondFace.CreateSolidBrush(m_crSecondFace);
  m_font.CreateFont(16, 0, 0, 0, FW_HEAVY, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Arial");
}

void CXPStyleButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // Without this style the system draws the button itself and DrawItem is never called.
  ModifyStyle(0, BS_OWNERDRAW);
}

void CXPStyleButton::SetTextColors(COLORREF firstFace, COLORREF secondFace) {
  m_crFirstText = firstFace;
  m_crSecondText = secondFace;
  Invalidate(FALSE);
}

void CXPStyleButton::SetFaceColors(COLORREF first, COLORREF second) {
  m_crFirstFace = first;
  m_crSecondFace = second;
  // Both brush objects are emptied first so each can take a new handle in the lines below.
  m_firstFace.DeleteObject();
  m_secondFace.DeleteObject();
  m_firstFace.CreateSolidBrush(first);
  m_secondFace.CreateSolidBrush(second);
}

void CXPStyleButton::SetColorMode(BOOL firstFace) {
  m_bFirstFace = firstFace;
  Invalidate(FALSE);
}

void CXPStyleButton::OnMouseMove(UINT flags, CPoint point) {
  // Tracking is requested only while m_bTracking is clear, so the moves made while a request is
  // pending do not ask again.
  if (!m_bTracking) m_bTracking = TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
  CButton::OnMouseMove(flags, point);
}

void CXPStyleButton::OnMouseHover(UINT, CPoint) {
  m_bHover = TRUE;
  Invalidate(TRUE);
}

void CXPStyleButton::OnMouseLeave() {
  m_bHover = FALSE;
  // Clearing the flag lets the next move over the button ask for leave and hover notices again.
  m_bTracking = FALSE;
  Invalidate(FALSE);
}

void CXPStyleButton::DrawItem(LPDRAWITEMSTRUCT record) {
  CDC* dc = record->pDC;
  const int saved = dc->SaveDC();
  // The caption is cut to kMaxCaption characters before it is measured and drawn.
  const CString caption = GetWindowText().Left(kMaxCaption);

  dc->FillRect(&record->rcItem, m_bFirstFace ? &m_firstFace : &m_secondFace);

  CFont* oldFont = dc->SelectObject(&m_font);
  const CSize size = dc->GetTextExtent(caption);
  const CPoint centre = record->rcItem.CenterPoint();
  // Centres the caption by halving its extent: for a 100x30 item at the origin and a 40x16
  // caption, the centre is (50, 15) and the caption starts at (30, 7).
  CPoint topLeft(centre.x - size.cx / 2, centre.y - size.cy / 2);
  // A pressed button shifts its caption one pixel down and right so it looks pushed in.
  if (record->itemState & ODS_SELECTED) topLeft = topLeft + CPoint(1, 1);
  // The text colour follows the colour mode, pairing each face brush with its own text colour.
  dc->SetTextColor(m_bFirstFace ? m_crFirstText : m_crSecondText);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CRect textRect(topLeft, size);
  if (record->itemState & ODS_DISABLED) {
    // Embossed, as a disabled caption is drawn: a light copy one pixel down and right under a
    // shadow-coloured one.
    dc->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect light = textRect;
    light.OffsetRect(1, 1);
    dc->DrawText(caption, &light, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    dc->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
  }
  dc->DrawText(caption, &textRect, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
  dc->SelectObject(oldFont);
  dc->SetBkMode(oldMode);
  // Returns the DC to the state saved at the start, including the text colour, which is not put
  // back by hand.
  dc->RestoreDC(saved);
}
