#pragma once
// The skinned fader: a channel bitmap and a thumb bitmap (each with an optional active twin and
// a transparency mask), painted off screen. Dragging posts WM_SLIDER_MOVING at most every 200 ms
// and WM_SLIDER_MOVED at the end; keys and the wheel post WM_SLIDER_MOVED after each step. A band
// dragged on the response graph moves its gain slider through the GainSlider interface.
#include "model/GainSlider.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CStatic.h"

class CBitmapSlider : public CStatic, public GainSlider {
public:
  CBitmapSlider() = default;
  ~CBitmapSlider() override = default;

  BOOL SetChannelBitmap(UINT channelId, UINT activeId = 0, BOOL transparent = FALSE,
                        COLORREF transparentColour = 0xFF000000, int pixelX = 0, int pixelY = 0);
  BOOL SetThumbBitmap(UINT thumbId, UINT activeId = 0, BOOL transparent = FALSE,
                      COLORREF transparentColour = 0xFF000000, int pixelX = 0, int pixelY = 0);
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetRangeMin(int minimum, BOOL redraw = FALSE);
  void SetRangeMax(int maximum, BOOL redraw = FALSE);
  void SetMargin(int left, int top, int right, int bottom);
  void SetMarginLeft(int margin) { m_nMarginLeft = margin; }
  void SetMarginTop(int margin) { m_nMarginTop = margin; }
  void SetMarginRight(int margin) { m_nMarginRight = margin; }
  void SetMarginBottom(int margin) { m_nMarginBottom = margin; }
  void SetVertical(BOOL vertical) { m_bVertical = vertical; }
  void SetStepMode(int mode) { m_nStepMode = mode; }
  int SetPageSize(int size);
  void Enable(BOOL enable = TRUE);

  void SetPos(int pos) override;
  int GetPos() const { return m_nPos; }
  int GetRangeMin() const { return m_nMin; }
  int GetRangeMax() const { return m_nMax; }

  static constexpr UINT_PTR kMovingTimer = 5;
  static constexpr UINT kMovingIntervalMs = 200;

protected:
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  UINT OnGetDlgCode() override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnCaptureChanged(CWnd* wnd) override;

private:
  int Pos2Pixel(int pos) const;
  int Pixel2Pos(int pixel) const;
  int StepUp() const;
  int StepDown() const;
  // A level slider stands at its maximum level at the top, where its position is 0.
  int LevelAtThumb() const { return m_nMax - m_nPos; }
  void Post(UINT message);
  void EndDrag();
  void DrawBitmap(CDC* dc, int x, int y, int width, int height, CBitmap* bitmap, int xSrc, int ySrc,
                  CBitmap* mask, BOOL transparent);

  int m_nMax = 100;
  int m_nMin = 0;
  int m_nPos = 0;
  int m_nPage = 20;
  CRect m_rect;
  int m_nWidth = 0;
  int m_nHeight = 0;
  int m_nThumbWidth = 0;
  int m_nThumbHeight = 0;
  int m_nMarginLeft = 0;
  int m_nMarginRight = 0;
  int m_nMarginTop = 0;
  int m_nMarginBottom = 0;
  int m_nThumbBgX = -1;
  int m_nThumbBgY = -1;
  int m_nClickOffset = 0;
  BOOL m_bMoved = FALSE;
  BOOL m_bVertical = FALSE;
  BOOL m_bChannelActive = FALSE;
  BOOL m_bThumbActive = FALSE;
  BOOL m_bTransparentChannel = FALSE;
  BOOL m_bTransparentThumb = FALSE;
  BOOL m_bThumb = FALSE;
  BOOL m_bChannel = FALSE;
  BOOL m_bLButtonDown = FALSE;
  BOOL m_bFocus = FALSE;
  BOOL m_bEnable = TRUE;
  CBitmap m_bmChannel, m_bmChannelMask, m_bmChannelActive, m_bmChannelActiveMask;
  CBitmap m_bmThumb, m_bmThumbMask, m_bmThumbActive, m_bmThumbActiveMask, m_bmThumbBg;
  int m_nStepMode = 0;
};

// Builds the monochrome mask of a bitmap (1 where it has the transparent colour, or the colour of
// the given pixel when transparentColour is 0xFF000000) and blacks those pixels in the bitmap.
void PrepareMask(CBitmap* bitmap, CBitmap* mask, COLORREF transparentColour, int pixelX, int pixelY);
