#pragma once
// The framed group box of the settings, lock, signal-source, display and program dialogs: it
// paints its own frame with two pens and its own caption in a bold font and a colour of its own,
// left, right or centred on the frame's top line.
#include <memory>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CGdiObjects.h"

class CSxGroupBox : public CButton {
public:
  static constexpr UINT kFlat = 0x8000;
  static constexpr UINT kEtched = 11;
  static constexpr UINT kRaised = 12;

  // One pen stroke of the frame, as the painting draws it.
  struct FrameStroke {
    BOOL light = FALSE;
    std::vector<CPoint> points;
  };

  CSxGroupBox();
  ~CSxGroupBox() override;

  void SetCaption(const CString& text, BOOL redraw = TRUE);
  CString GetCaption() const { return m_strCaption; }
  void SetFrameColor(COLORREF colour, BOOL redraw = TRUE);
  void GetFrameColors(COLORREF* dark, COLORREF* light) const;
  void SetTextColor(COLORREF colour, BOOL redraw = TRUE);
  void SetCaptionFont(const LOGFONT* font);
  void SetAlignment(UINT alignment);
  UINT GetAlignment() const { return m_nAlignment; }
  void SetCaptionMargins(int margin, int verticalOffset);
  void SetBoxStyle(UINT style);
  UINT GetBoxStyle() const { return m_nBoxStyle; }
  CRect GetFrameRect() const { return m_rcFrame; }

  // The frame's strokes: the top line leaves a gap from captionStart to captionEnd.
  static std::vector<FrameStroke> FrameStrokes(const CRect& frame, int y, int width, int captionStart,
                                               int captionEnd, UINT boxStyle);

protected:
  void PreSubclassWindow() override;
  void OnPaint();

private:
  void CaptionSpan(int captionWidth, int& start, int& end) const;

  COLORREF m_crDark;
  COLORREF m_crLight;
  COLORREF m_crSystemShadow;
  COLORREF m_crSystemHighlight;
  BYTE m_bCaptionHidden = 0;
  int m_nLineWidth = 1;
  COLORREF m_crText = RGB(0, 0, 0);
  std::unique_ptr<CFont> m_pCaptionFont;
  CString m_strCaption;
  UINT m_nAlignment = BS_LEFT;
  int m_nMargin = 8;
  int m_nVerticalOffset = 0;
  UINT m_nBoxStyle = kEtched;
  CRect m_rcFrame;
};
