#pragma once
#include <array>
// The skin's push button: its whole face is a bitmap chosen by (checked, hover, pressed), or a
// disabled bitmap, with the caption drawn over it and a hand cursor. Only the owner changes the
// checked flag; the look follows the mouse, not the keyboard focus.
#include <memory>

#include "platform/ui/CButton.h"
#include "platform/ui/CDC.h"
#include "platform/ui/Cursor.h"

class CBitButton : public CButton {
public:
  CBitButton();
  ~CBitButton() override;

  void SetBitmaps(UINT normal, UINT hover, UINT pressed, UINT checkedNormal = 0, UINT checkedHover = 0,
                  UINT checkedPressed = 0);
  void SetDisabledBitmaps(UINT disabled, UINT disabledChecked);
  void SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF checkedNormal,
                     COLORREF checkedHover, COLORREF checkedPressed);
  void SetTextFonts(CFont* normal, CFont* hover, CFont* pressed, CFont* checkedNormal = nullptr,
                    CFont* checkedHover = nullptr, CFont* checkedPressed = nullptr);
  void SetTextOffset(BOOL on, int offset);
  void SetCheck(BOOL checked);
  BOOL GetCheck() const { return m_bChecked; }
  // The six faces as SetBitmaps took them (normal, hover, pressed, then the checked three).
  std::array<UINT, 6> GetBitmaps() const {
    return {m_nNormal, m_nHover, m_nPressed, m_nCheckedNormal, m_nCheckedHover, m_nCheckedPressed};
  }
  void SetUseHandCursor(BOOL use) { m_bUseHandCursor = use; }

  void DrawItem(LPDRAWITEMSTRUCT record) override;
  void PreSubclassWindow() override;

  enum Kind { kPushButton = 0, kCheckBox = 2, kRadioButton = 4 };

protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnCaptureChanged(CWnd* wnd) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnMouseHover(UINT flags, CPoint point) override {}
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
  void DrawPushButton(LPDRAWITEMSTRUCT record);

  int m_nKind = kPushButton;
  LPDRAWITEMSTRUCT m_pDrawItem = nullptr;
  UINT m_nNormal = 0, m_nHover = 0, m_nPressed = 0;
  COLORREF m_clrNormal = 0, m_clrHover = 0, m_clrPressed = 0;
  CFont* m_pFontNormal = nullptr;
  CFont* m_pFontHover = nullptr;
  CFont* m_pFontPressed = nullptr;
  BOOL m_bChecked = FALSE;
  UINT m_nCheckedNormal = 0, m_nCheckedHover = 0, m_nCheckedPressed = 0;
  COLORREF m_clrCheckedNormal = 0, m_clrCheckedHover = 0, m_clrCheckedPressed = 0;
  CFont* m_pFontCheckedNormal = nullptr;
  CFont* m_pFontCheckedHover = nullptr;
  CFont* m_pFontCheckedPressed = nullptr;
  UINT m_nDisabledChecked = 0;
  UINT m_nDisabled = 0;
  BOOL m_bHover = FALSE;
  BOOL m_bPressed = FALSE;
  int m_nAlign = 1;
  BOOL m_bTextOffset = FALSE;
  int m_nTextOffset = 4;
  HCURSOR m_hHandCursor = nullptr;
  BOOL m_bUseHandCursor = TRUE;
};

// A copy of a bitmap scaled to width x height (colour on colour); the caller owns it.
std::unique_ptr<CBitmap> StretchBitmap(CBitmap* source, int width, int height);
