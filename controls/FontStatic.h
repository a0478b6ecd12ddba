#pragma once
// A static text painted by itself with its own font size, style, colour and background fill (the
// transfer popup's blinking message).
#include "platform/ui/CStatic.h"
#include "platform/ui/CGdiObjects.h"

class CFontStatic : public CStatic {
public:
  // Style bits of SetStyledText and SetFontStyle. Bits 1 to 16 only switch a style on; every call
  // sets the alignment anew (centre wins over right, else left).
  enum : DWORD {
    kBold = 1,
    kItalic = 2,
    kUnderline = 4,
    kStrikeOut = 8,
    kSmooth = 16,
    kCentre = 32,
    kRight = 128,
  };

  CFontStatic();

  void SetStyledText(const CString& text, int height, COLORREF colour, DWORD styleBits);
  void SetText(const CString& text);
  void SetFontStyle(DWORD styleBits);
  void SetBackground(COLORREF colour);
  void SetTextColor(COLORREF colour);

  BOOL IsBold() const { return m_bBold; }
  BOOL IsItalic() const { return m_bItalic; }
  BOOL IsUnderline() const { return m_bUnderline; }
  BOOL IsStrikeOut() const { return m_bStrikeOut; }
  BOOL IsSmooth() const { return m_bSmooth; }
  BOOL IsCentred() const { return m_bCentre; }
  BOOL IsRightAligned() const { return m_bRight; }
  int GetFontHeight() const { return m_nHeight; }
  COLORREF GetTextColor() const { return m_crText; }

protected:
  void PreSubclassWindow() override;
  void OnPaint() override;

private:
  void Paint(CDC& dc);
  UINT TextFlags() const;

  BYTE m_bBold = 0;
  BYTE m_bItalic = 0;
  BYTE m_bUnderline = 0;
  BYTE m_bStrikeOut = 0;
  BYTE m_bSmooth = 0;
  BYTE m_bFillBackground = 1;
  BYTE m_bCentre = 0;
  BYTE m_bLeft = 1;
  BYTE m_bRight = 0;
  CString m_strFaceName = "MS Sans Serif";
  COLORREF m_crText = RGB(0, 0, 0);
  // The fill is on from construction; until an owner sets a colour it is the dialog face.
  COLORREF m_crBackground;
  int m_nHeight = 8;
  BOOL m_bFontErrorShown = FALSE;
};
