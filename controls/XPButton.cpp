/*
 * An owner-drawn button whose face is one of six state bitmaps, chosen from the checked, hover and
 * pressed flags, with the caption centred over it. Mouse handlers flip the flags and invalidate;
 * DrawItem and every setter go through Redraw, which sizes the window to the bitmap, stretches the
 * bitmap onto it and writes the caption. The button owns a copy of the hand cursor and may play a
 * sound when the mouse enters.
 */
#include "controls/XPButton.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"

#include "platform/ui/Sound.h"

namespace {

constexpr int kCaptionInset = 5;
constexpr const char* kHoverWave = "IDR_WAVE1";
constexpr UINT kHandCursorResource = 626;

}  // namespace

CXPButton::CXPButton() {
  m_font.CreateFont(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Microsoft Verdana");
  // CopyIcon gives the button a cursor of its own, which the destructor may destroy without
  // touching the loaded one.
  if (HCURSOR hand = LoadAppCursor(kHandCursorResource)) m_hHandCursor = CopyIcon(hand);
}

CXPButton::~CXPButton() {
  if (m_hHandCursor) DestroyCursor(m_hHandCursor);
}

// The button draws itself whatever button type its template gave it.
void CXPButton::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // Forcing BS_OWNERDRAW routes every paint through DrawItem and so through Redraw.
  ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

void CXPButton::SetStateBitmap(int state, UINT id) {
  // state indexes m_nIds directly and must be one of the six state indices.
  m_nIds[state] = id;
  Redraw();
}

void CXPButton::SetNormalBitmap(UINT id) { SetStateBitmap(kNormal, id); }
void CXPButton::SetCheckedBitmap(UINT id) { SetStateBitmap(kChecked, id); }
void CXPButton::SetPressedBitmap(UINT id) { SetStateBitmap(kPressed, id); }
void CXPButton::SetHoverBitmap(UINT id) { SetStateBitmap(kHover, id); }
void CXPButton::SetCheckedHoverBitmap(UINT id) { SetStateBitmap(kCheckedHover, id); }
void CXPButton::SetCheckedPressedBitmap(UINT id) { SetStateBitmap(kCheckedPressed, id); }

void CXPButton::SetCheck(BOOL checked) {
  // Redraw paints now and Invalidate queues a second paint through DrawItem.
  m_bChecked = checked;
  Redraw();
  Invalidate(FALSE);
}

void CXPButton::SetTextColor(COLORREF colour) {
  m_crText = colour;
  Redraw();
}

void CXPButton::SetCheckedTextColor(COLORREF colour) {
  m_crCheckedText = colour;
  Redraw();
}

// Until all six bitmaps are set this returns 0 and nothing is drawn. Checked, hovered and not
// pressed gives kCheckedHover; pressed without hover falls to the normal or checked face.
UINT CXPButton::CurrentBitmapId() const {
  for (UINT id : m_nIds) {
    if (id == 0) return 0;
  }
  if (!m_bHover) return m_bChecked ? m_nIds[kChecked] : m_nIds[kNormal];
  if (!m_bPressed) return m_bChecked ? m_nIds[kCheckedHover] : m_nIds[kHover];
  return m_bChecked ? m_nIds[kCheckedPressed] : m_nIds[kPressed];
}

void CXPButton::DrawItem(LPDRAWITEMSTRUCT) { Redraw(); }

// Draws at once through the button's own DC. The draw that resizes the button to its bitmap still
// scales the bitmap to the old size; the repaint the resize brings draws it at the new one.
void CXPButton::Redraw() {
  const UINT id = CurrentBitmapId();
  // Setters may run before the window exists, so drawing waits for it.
  if (id == 0 || !IsWindow()) return;
  CClientDC dc(this);
  CRect client;
  GetClientRect(&client);

  CBitmap bitmap;
  // A bitmap that fails to load leaves the face as it was.
  if (!bitmap.LoadBitmap(id)) return;
  BITMAP size;
  bitmap.GetBitmap(&size);
  SetWindowPos(nullptr, 0, 0, size.bmWidth, size.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&bitmap);
  dc.SetStretchBltMode(COLORONCOLOR);
  // client was read before the resize, so this draw still scales to the old size.
  dc.StretchBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
  memory.SelectObject(old);

  const CString caption = GetWindowText();
  if (caption.IsEmpty()) return;
  CFont* oldFont = dc.SelectObject(&m_font);
  const COLORREF oldColour = dc.SetTextColor(m_bChecked ? m_crCheckedText : m_crText);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  CRect textRect = client;
  textRect.left += kCaptionInset;
  textRect.right -= kCaptionInset;
  dc.DrawText(caption, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS);
  dc.SetTextColor(oldColour);
  dc.SelectObject(oldFont);
  dc.SetBkMode(oldMode);
}

// Returning TRUE keeps the parent's default cursor handling from replacing the one set here.
BOOL CXPButton::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_bUseHandCursor && m_hHandCursor) {
    ::SetCursor(m_hHandCursor);
  } else {
    ::SetCursor(LoadStandardCursor(IDC_ARROW));
  }
  return TRUE;
}

void CXPButton::OnMouseMove(UINT flags, CPoint point) {
  // Only the first move after entering counts: it arms the leave notice that OnMouseLeave answers
  // and plays the sound once per entry.
  if (!m_bHover) {
    m_bHover = TRUE;
    Invalidate(FALSE);
    TrackMouseEvent(TME_LEAVE, 0);
    if (m_bHoverSound) PlayHoverSound();
  }
  CButton::OnMouseMove(flags, point);
}

void CXPButton::OnMouseLeave() {
  m_bHover = FALSE;
  Invalidate(FALSE);
}

void CXPButton::OnMouseHover(UINT, CPoint) {}

void CXPButton::OnLButtonDown(UINT flags, CPoint point) {
  m_bPressed = TRUE;
  CButton::OnLButtonDown(flags, point);
}

void CXPButton::OnLButtonUp(UINT flags, CPoint point) {
  m_bPressed = FALSE;
  CButton::OnLButtonUp(flags, point);
}

// Whatever takes the mouse mid-press (a box opening on its own) brings the face up unclicked.
void CXPButton::OnCaptureChanged(CWnd* wnd) {
  if (m_bPressed) {
    m_bPressed = FALSE;
    Invalidate(FALSE);
  }
  CButton::OnCaptureChanged(wnd);
}

void CXPButton::PlayHoverSound() {
  if (!m_bSoundOn) return;
  if (m_strSound.IsEmpty()) {
    // An empty sound name gives the simple beep of MessageBeep(0xFFFFFFFF); any other name plays
    // the one fixed wave resource, not the named one.
    MessageBeep(0xFFFFFFFF);
  } else {
    PlayWaveResource(kHoverWave);
  }
}
