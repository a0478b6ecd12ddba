#pragma once
// The name edit: takes only ASCII letters and digits (and backspace and Enter) from the keyboard,
// from the clipboard and from drops alike; paints its own text and background colours and has its
// parent repaint the area under it whenever its text changes.
#include "platform/ui/CEdit.h"
#include "platform/ui/ControlColour.h"
#include "platform/ui/EditInsertGuard.h"

class CEnglishEdit : public CEdit {
public:
  static constexpr COLORREF kTransparent = static_cast<COLORREF>(-1);

  CEnglishEdit();

  void SetTextColor(COLORREF colour);
  void SetBkColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_crText; }
  COLORREF GetBkColor() const { return m_crBack; }
  void RedrawParentArea();

protected:
  void PreSubclassWindow() override;
  void OnChar(UINT nChar, UINT repeat, UINT flags) override;
  HBRUSH CtlColor(CDC* dc, UINT ctlColor);
  void OnTextChanged();

private:
  COLORREF m_crText = RGB(0, 0, 0);
  COLORREF m_crBack = RGB(255, 255, 255);
  CBrush m_brush;
  CEditInsertGuard m_insertGuard;

  DECLARE_MESSAGE_MAP()
};
