/*
 * Draws a skinned push button whose face bitmap, caption colour and caption font are picked from
 * the checked, hover and pressed flags. PreSubclassWindow sorts the control by its style: only
 * push buttons are made owner-drawn and painted by DrawPushButton. The mouse handlers keep
 * m_bHover and m_bPressed current and invalidate, so every state change repaints through DrawItem.
 * Each button holds its own copy of the hand cursor, freed in the destructor.
 */
#include "controls/BitButton.h"

namespace {

constexpr UINT kHandCursorId = 626;

}  // namespace

// CopyIcon gives this button a cursor handle of its own, so the destructor's DestroyCursor frees
// only that copy.
CBitButton::CBitButton() {
  if (!m_hHandCursor) m_hHandCursor = CopyIcon(LoadAppCursor(kHandCursorId));
}

CBitButton::~CBitButton() { DestroyCursor(m_hHandCursor); }

void CBitButton::SetBitmaps(UINT normal, UINT hover, UINT pressed, UINT checkedNormal, UINT checkedHover,
                            UINT checkedPressed) {
  m_nNormal = normal;
  m_nHover = hover;
  m_nPressed = pressed;
  // A zero checked id falls back to the matching unchecked face, so SetBitmaps(a, b, c) draws a, b
  // and c whether the button is checked or not.
  m_nCheckedNormal = checkedNormal ? checkedNormal : normal;
  m_nCheckedHover = checkedHover ? checkedHover : hover;
  m_nCheckedPressed = checkedPressed ? checkedPressed : pressed;
  // A new skin (a language change) shows at once, not at the next hover.
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CBitButton::SetDisabledBitmaps(UINT disabled, UINT disabledChecked) {
  m_nDisabled = disabled;
  m_nDisabledChecked = disabledChecked;
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CBitButton::SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF checkedNormal,
                               COLORREF checkedHover, COLORREF checkedPressed) {
  // Unlike bitmaps and fonts, colours have no fallback: a checked colour passed as 0 draws black
  // text. Nothing is invalidated here.
  m_clrNormal = normal;
  m_clrHover = hover;
  m_clrPressed = pressed;
  m_clrCheckedNormal = checkedNormal;
  m_clrCheckedHover = checkedHover;
  m_clrCheckedPressed = checkedPressed;
}

void CBitButton::SetTextFonts(CFont* normal, CFont* hover, CFont* pressed, CFont* checkedNormal,
                              CFont* checkedHover, CFont* checkedPressed) {
  m_pFontNormal = normal;
  m_pFontHover = hover;
  m_pFontPressed = pressed;
  // A null checked font falls back to its unchecked one. A null font at draw time keeps whatever
  // font the device context already holds.
  m_pFontCheckedNormal = checkedNormal ? checkedNormal : normal;
  m_pFontCheckedHover = checkedHover ? checkedHover : hover;
  m_pFontCheckedPressed = checkedPressed ? checkedPressed : pressed;
}

// With the offset on, DrawPushButton lowers the caption's top by offset pixels and draws it
// without DT_SINGLELINE. DT_VCENTER then has no effect, so the caption starts just below that
// offset.
void CBitButton::SetTextOffset(BOOL on, int offset) {
  m_bTextOffset = on;
  m_nTextOffset = offset;
}

void CBitButton::SetCheck(BOOL checked) {
  m_bChecked = checked;
  Invalidate(FALSE);
}

void CBitButton::PreSubclassWindow() {
  DWORD style = GetStyle();
  // Bits 0x0F00 hold the horizontal alignment. The values 0, 1 and 2 match DT_LEFT, DT_CENTER and
  // DT_RIGHT, so m_nAlign is passed straight to DrawText.
  switch (style & 0x0F00) {
    case BS_LEFT: m_nAlign = 0; break;
    case BS_RIGHT: m_nAlign = 2; break;
    default: m_nAlign = 1; break;
  }
  // From the low byte, BS_AUTOCHECKBOX (3) has both 0x3 bits set and counts as a check box.
  // BS_AUTORADIOBUTTON (9) matches 0x9 and counts as a radio button, and BS_PUSHBUTTON (0) matches
  // neither. Only push buttons get BS_OWNERDRAW, added before the base PreSubclassWindow runs.
  DWORD type = style & 0xFF;
  if ((type & 0x3) == 0x3) m_nKind = kCheckBox;
  else if ((type & 0x9) == 0x9) m_nKind = kRadioButton;
  else {
    m_nKind = kPushButton;
    ModifyStyle(0, BS_OWNERDRAW);
  }
  CButton::PreSubclassWindow();
}

void CBitButton::DrawItem(LPDRAWITEMSTRUCT record) {
  m_pDrawItem = record;
  if (m_nKind == kPushButton) DrawPushButton(record);
  else if (m_nKind == kCheckBox) Default();
}

void CBitButton::DrawPushButton(LPDRAWITEMSTRUCT record) {
  CDC* dc = record->pDC;
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  CString caption = GetWindowText();
  dc->SetBkMode(TRANSPARENT);

  // Disabled wins over every other state and leaves colour and font unchosen. Otherwise pressed
  // counts only while the pointer hovers, so a press that slides off the button shows the normal
  // face.
  bool disabled = record->itemState & ODS_DISABLED;
  UINT id = 0;
  COLORREF colour = 0;
  CFont* font = nullptr;
  if (disabled) {
    id = m_bChecked ? m_nDisabledChecked : m_nDisabled;
  } else if (!m_bChecked) {
    id = !m_bHover ? m_nNormal : m_bPressed ? m_nPressed : m_nHover;
    colour = !m_bHover ? m_clrNormal : m_bPressed ? m_clrPressed : m_clrHover;
    font = !m_bHover ? m_pFontNormal : m_bPressed ? m_pFontPressed : m_pFontHover;
  } else {
    id = !m_bHover ? m_nCheckedNormal : m_bPressed ? m_nCheckedPressed : m_nCheckedHover;
    colour = !m_bHover ? m_clrCheckedNormal : m_bPressed ? m_clrCheckedPressed : m_clrCheckedHover;
    font = !m_bHover ? m_pFontCheckedNormal : m_bPressed ? m_pFontCheckedPressed : m_pFontCheckedHover;
  }

  CBitmap bitmap;
  // An id with no bitmap behind it is drawn like id 0: a face-coloured rectangle with the caption.
  if (id && bitmap.LoadBitmap(id)) {
    BITMAP info;
    bitmap.GetBitmap(&info);
    // The button takes the bitmap's size, and both rectangles are read again so that the stretch
    // and the copy use the new size.
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(&window);
    GetClientRect(&client);
    std::unique_ptr<CBitmap> scaled = StretchBitmap(&bitmap, window.Width(), window.Height());
    bitmap.DeleteObject();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    memory.SelectObject(scaled.get());
    dc->BitBlt(0, 0, window.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  } else {
    dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  }

  if (disabled) {
    // Embossed: highlight, then shadow one pixel up and left.
    CRect r = client;
    dc->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
    dc->DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    r.OffsetRect(-1, -1);
    dc->DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if (!caption.IsEmpty()) {
    if (font) dc->SelectObject(font);
    dc->SetTextColor(colour);
    CRect r = client;
    if (m_bTextOffset) {
      r.top += m_nTextOffset;
      dc->DrawText(caption, &r, static_cast<UINT>(m_nAlign) | DT_VCENTER | DT_CENTER);
    } else {
      dc->DrawText(caption, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

// The pressed face shows only once m_bHover is set, which happens on the first mouse move over the
// button.
void CBitButton::OnLButtonDown(UINT flags, CPoint point) {
  m_bPressed = TRUE;
  Invalidate(TRUE);
  CButton::OnLButtonDown(flags, point);
}

void CBitButton::OnLButtonUp(UINT flags, CPoint point) {
  m_bPressed = FALSE;
  CButton::OnLButtonUp(flags, point);
}

// Whatever takes the mouse mid-press (a box opening on its own) brings the face up unclicked.
void CBitButton::OnCaptureChanged(CWnd* wnd) {
  if (m_bPressed) {
    m_bPressed = FALSE;
    Invalidate(FALSE);
  }
  CButton::OnCaptureChanged(wnd);
}

void CBitButton::OnMouseMove(UINT flags, CPoint point) {
  if (!m_bHover) {
    m_bHover = TRUE;
    Invalidate(FALSE);
  }
  // Tracking is re-armed on every move, so a leave notice arrives to clear the hover face.
  TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
  CButton::OnMouseMove(flags, point);
}

void CBitButton::OnMouseLeave() {
  m_bHover = FALSE;
  Invalidate(FALSE);
}

// The hand cursor is used unless SetUseHandCursor turned it off or the copy failed. Returning TRUE
// marks the cursor as set.
BOOL CBitButton::OnSetCursor(CWnd*, UINT, UINT) {
  ::SetCursor(m_bUseHandCursor && m_hHandCursor ? m_hHandCursor : LoadStandardCursor(IDC_ARROW));
  return TRUE;
}

// Never returns null: on a null source or a failed creation, the caller gets an empty bitmap.
// COLORONCOLOR drops the rows it removes instead of blending them.
std::unique_ptr<CBitmap> StretchBitmap(CBitmap* source, int width, int height) {
  auto result = std::make_unique<CBitmap>();
  BITMAP info;
  if (!source || !source->GetBitmap(&info) || !result->CreateCompatibleBitmap(nullptr, width, height)) return result;
  CDC from, to;
  from.CreateCompatibleDC(nullptr);
  to.CreateCompatibleDC(nullptr);
  from.SelectObject(source);
  to.SelectObject(result.get());
  to.SetStretchBltMode(COLORONCOLOR);
  to.StretchBlt(0, 0, width, height, &from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  return result;
}
