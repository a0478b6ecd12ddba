#pragma once
// A static text painted by itself in a heavy white font on a transparent background.
#include "platform/ui/CStatic.h"
#include "platform/ui/CGdiObjects.h"

class CTransparentStatic : public CStatic {
public:
  CTransparentStatic();

  void SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_crText; }
  void SetFontSize(int height);

  // The text flags the static styles ask for.
  static UINT TextFlagsForStyle(DWORD style);

protected:
  void OnPaint() override;
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);

private:
  COLORREF m_crText = RGB(255, 255, 255);
  CFont m_font;

  DECLARE_MESSAGE_MAP()
};
