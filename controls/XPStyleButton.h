/*
 * Declares the button's colour state: SetColorMode chooses which face brush and text colour
 * DrawItem uses, and the hover and tracking flags follow the mouse messages.
 */
#pragma once
// A flat owner-drawn button painted from one of two face colours with a heavy caption, no bitmaps.
#include "platform/ui/CButton.h"
#include "platform/ui/CGdiObjects.h"

class CXPStyleButton : public CButton {
public:
  CXPStyleButton();

  void SetTextColors(COLORREF firstFace, COLORREF secondFace);
  void SetFaceColors(COLORREF first, COLORREF second);
  void SetColorMode(BOOL firstFace);
  BOOL GetColorMode() const { return m_bFirstFace; }
  BOOL IsHover() const { return m_bHover; }

  void DrawItem(LPDRAWITEMSTRUCT record) override;

protected:
  void PreSubclassWindow() override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnMouseHover(UINT flags, CPoint point) override;
  void OnMouseLeave() override;

private:
  // Captions are cut to this many characters before drawing.
  static constexpr int kMaxCaption = 259;

  COLORREF m_crFirstText = RGB(0, 0, 0);
  COLORREF m_crSecondText = RGB(255, 255, 255);
  COLORREF m_crFirstFace = RGB(0, 0, 255);
  COLORREF m_crSecondFace = RGB(0, 0, 0);
  CBrush m_firstFace;
  CBrush m_secondFace;
  CFont m_font;
  // TRUE selects the first face brush and first text colour, FALSE the second pair.
  BOOL m_bFirstFace = TRUE;
  BOOL m_bHover = FALSE;
  // Set while a TrackMouseEvent request is pending, so a mouse move does not send another.
  BOOL m_bTracking = FALSE;
};
