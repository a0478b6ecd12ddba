#pragma once
// The toggle button of the equaliser pages (band bypass): one bitmap per visual state, sized to
// its bitmap, a caption in white (red while checked) and an optional sound when the mouse enters.
// It draws nothing until all six bitmaps are set; the owner alone changes its checked state.
#include "platform/ui/CButton.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/Cursor.h"

class CXPButton : public CButton {
public:
  CXPButton();
  ~CXPButton() override;

  void SetNormalBitmap(UINT id);
  void SetCheckedBitmap(UINT id);
  void SetPressedBitmap(UINT id);
  void SetHoverBitmap(UINT id);
  void SetCheckedHoverBitmap(UINT id);
  void SetCheckedPressedBitmap(UINT id);

  void SetCheck(BOOL checked);
  BOOL GetCheck() const { return m_bChecked; }

  void SetTextColor(COLORREF colour);
  void SetCheckedTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_crText; }
  COLORREF GetThirdColor() const { return m_crThird; }
  COLORREF GetCheckedTextColor() const { return m_crCheckedText; }

  void SetHoverSound(BOOL on) { m_bHoverSound = on; }
  BOOL GetHoverSound() const { return m_bHoverSound; }
  void SetSound(BOOL on, const CString& soundText = CString()) {
    m_bSoundOn = on;
    m_strSound = soundText;
  }
  void SetUseHandCursor(BOOL use) { m_bUseHandCursor = use; }

  BOOL IsHover() const { return m_bHover; }
  BOOL IsPressed() const { return m_bPressed; }
  // The bitmap the current state shows, or 0 while not all six are set.
  UINT CurrentBitmapId() const;

  void DrawItem(LPDRAWITEMSTRUCT record) override;

protected:
  void PreSubclassWindow() override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseLeave() override;
  void OnMouseHover(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnCaptureChanged(CWnd* wnd) override;

private:
  enum { kNormal, kChecked, kPressed, kHover, kCheckedHover, kCheckedPressed, kStates };

  void SetStateBitmap(int state, UINT id);
  void Redraw();
  void PlayHoverSound();

  COLORREF m_crText = RGB(255, 255, 255);
  COLORREF m_crThird = RGB(255, 0, 255);
  COLORREF m_crCheckedText = RGB(255, 0, 0);
  UINT m_nIds[kStates] = {0, 0, 0, 0, 0, 0};
  BOOL m_bHoverSound = FALSE;
  BOOL m_bChecked = FALSE;
  CFont m_font;
  HCURSOR m_hHandCursor = nullptr;
  BOOL m_bUseHandCursor = TRUE;
  BOOL m_bHover = FALSE;
  BOOL m_bPressed = FALSE;
  CString m_strSound;
  BOOL m_bSoundOn = FALSE;
};
