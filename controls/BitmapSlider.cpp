/*
 * Draws a skinned slider from a channel bitmap and a thumb bitmap, each with an optional active
 * variant and an optional transparency mask. The channel bitmap fixes the control's size, and
 * Pos2Pixel and Pixel2Pos convert between the range and the pixel of the thumb's centre. A drag
 * captures the mouse and posts WM_SLIDER_MOVING to the parent at most once per timer tick, then
 * WM_SLIDER_MOVED when it ends. Keys and the wheel post WM_SLIDER_MOVED at once.
 */
#include "controls/BitmapSlider.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/LevelGrid.h"
#include "controls/memdc.h"
#include "model/UserMessages.h"

namespace {

// Passed as the transparent colour, this asks PrepareMask to use the colour of the pixel at
// (pixelX, pixelY). RGB() never sets the top byte, so no real colour equals it.
constexpr COLORREF kColourOfPixel = 0xFF000000;
constexpr int kLevelStepMode = 27;  // the master level, its maximum at the top

}  // namespace

// Builds a 1-bit mask that is white where the bitmap has the transparent colour and black
// elsewhere. It then blacks out those transparent pixels in the bitmap itself, which DrawBitmap's
// AND-then-OR depends on.
void PrepareMask(CBitmap* bitmap, CBitmap* mask, COLORREF transparentColour, int pixelX, int pixelY) {
  BITMAP info;
  if (!bitmap->GetBitmap(&info)) return;
  mask->DeleteObject();
  mask->CreateBitmap(info.bmWidth, info.bmHeight, 1, 1, nullptr);
  CDC source, masking;
  source.CreateCompatibleDC(nullptr);
  masking.CreateCompatibleDC(nullptr);
  source.SelectObject(bitmap);
  masking.SelectObject(mask);
  if (transparentColour == kColourOfPixel) transparentColour = source.GetPixel(pixelX, pixelY);
  source.SetBkColor(transparentColour);
  masking.BitBlt(0, 0, info.bmWidth, info.bmHeight, &source, 0, 0, SRCCOPY);
  source.SetBkColor(RGB(0, 0, 0));
  source.SetTextColor(RGB(255, 255, 255));
  source.BitBlt(0, 0, info.bmWidth, info.bmHeight, &masking, 0, 0, SRCAND);
}

namespace {

// Empties all four bitmaps first, so no earlier skin survives, and a FALSE return leaves all four
// empty. activePresent is written only after the main bitmap has loaded.
BOOL LoadPair(UINT id, UINT activeId, BOOL transparent, COLORREF colour, int x, int y, CBitmap& main, CBitmap& mask,
              CBitmap& active, CBitmap& activeMask, BOOL& activePresent) {
  main.DeleteObject();
  mask.DeleteObject();
  active.DeleteObject();
  activeMask.DeleteObject();
  if (!main.LoadBitmap(id)) return FALSE;
  if (transparent) PrepareMask(&main, &mask, colour, x, y);
  activePresent = FALSE;
  if (activeId) {
    if (!active.LoadBitmap(activeId)) {
      main.DeleteObject();
      mask.DeleteObject();
      return FALSE;
    }
    if (transparent) PrepareMask(&active, &activeMask, colour, x, y);
    activePresent = TRUE;
  }
  return TRUE;
}

}  // namespace

BOOL CBitmapSlider::SetChannelBitmap(UINT channelId, UINT activeId, BOOL transparent, COLORREF transparentColour,
                                     int pixelX, int pixelY) {
  // Channel id 0 removes the channel and returns TRUE. A failed load leaves no channel and returns
  // FALSE.
  if (!channelId) {
    m_bChannel = FALSE;
    m_bmChannel.DeleteObject();
    m_bmChannelMask.DeleteObject();
    m_bmChannelActive.DeleteObject();
    m_bmChannelActiveMask.DeleteObject();
    return TRUE;
  }
  if (!LoadPair(channelId, activeId, transparent, transparentColour, pixelX, pixelY, m_bmChannel, m_bmChannelMask,
                m_bmChannelActive, m_bmChannelActiveMask, m_bChannelActive)) {
    m_bChannel = FALSE;
    return FALSE;
  }
  // The channel bitmap's size becomes the control's size, which the pixel geometry measures
  // against.
  BITMAP info;
  m_bmChannel.GetBitmap(&info);
  m_nWidth = info.bmWidth;
  m_nHeight = info.bmHeight;
  SetWindowPos(nullptr, 0, 0, m_nWidth, m_nHeight, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(&m_rect);
  m_bTransparentChannel = transparent;
  m_bChannel = TRUE;
  return TRUE;
}

BOOL CBitmapSlider::SetThumbBitmap(UINT thumbId, UINT activeId, BOOL transparent, COLORREF transparentColour,
                                   int pixelX, int pixelY) {
  if (!thumbId) {
    m_bThumb = FALSE;
    m_bmThumb.DeleteObject();
    m_bmThumbMask.DeleteObject();
    m_bmThumbActive.DeleteObject();
    m_bmThumbActiveMask.DeleteObject();
    m_bmThumbBg.DeleteObject();
    return TRUE;
  }
  if (!LoadPair(thumbId, activeId, transparent, transparentColour, pixelX, pixelY, m_bmThumb, m_bmThumbMask,
                m_bmThumbActive, m_bmThumbActiveMask, m_bThumbActive)) {
    m_bThumb = FALSE;
    return FALSE;
  }
  BITMAP info;
  m_bmThumb.GetBitmap(&info);
  m_nThumbWidth = info.bmWidth;
  m_nThumbHeight = info.bmHeight;
  // With no channel, the control keeps its current client size as the length the thumb travels
  // along.
  if (!m_bChannel) {
    GetClientRect(&m_rect);
    m_nWidth = m_rect.Width();
    m_nHeight = m_rect.Height();
  }
  m_bTransparentThumb = transparent;
  m_bThumb = TRUE;
  return TRUE;
}

// The minimum is set without a redraw, so a single invalidate covers both ends. With min greater
// than max, SetPos always lands on min.
void CBitmapSlider::SetRange(int minimum, int maximum, BOOL redraw) {
  SetRangeMin(minimum, FALSE);
  SetRangeMax(maximum, redraw);
}

void CBitmapSlider::SetRangeMin(int minimum, BOOL redraw) {
  m_nMin = minimum;
  if (redraw) Invalidate();
}

void CBitmapSlider::SetRangeMax(int maximum, BOOL redraw) {
  m_nMax = maximum;
  if (redraw) Invalidate();
}

void CBitmapSlider::SetMargin(int left, int top, int right, int bottom) {
  SetMarginLeft(left);
  SetMarginTop(top);
  SetMarginRight(right);
  SetMarginBottom(bottom);
}

int CBitmapSlider::SetPageSize(int size) { return std::exchange(m_nPage, size); }

void CBitmapSlider::Enable(BOOL enable) {
  m_bEnable = enable;
  // The drag flag clears before the capture goes, so a capture-change notice finds no drag and no
  // WM_SLIDER_MOVED is posted.
  if (!enable && m_bLButtonDown) {
    m_bLButtonDown = FALSE;
    KillTimer(kMovingTimer);
    if (GetCapture() == this) ReleaseCapture();
  }
  Invalidate();
}

void CBitmapSlider::SetPos(int pos) {
  m_nPos = std::max(std::min(pos, m_nMax), m_nMin);
  Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Geometry. An empty range or a thumb as long as the channel has no travel: the thumb stays at
// the near end and every pixel means the minimum.

int CBitmapSlider::Pos2Pixel(int pos) const {
  // Returns the pixel of the thumb's centre. With width 100, margins 5 and 5, a 10-pixel thumb and
  // range 0 to 40, travel is 80 and start is 10, so position 20 lands on 10 + 80 * 20 / 40 = 50.
  int length = m_bVertical ? m_nHeight : m_nWidth;
  int thumb = m_bVertical ? m_nThumbHeight : m_nThumbWidth;
  int nearMargin = m_bVertical ? m_nMarginTop : m_nMarginLeft;
  int farMargin = m_bVertical ? m_nMarginBottom : m_nMarginRight;
  int travel = length - nearMargin - farMargin - thumb;
  int start = nearMargin + thumb / 2;
  if (m_nMax <= m_nMin || travel <= 0) return start;
  return start + static_cast<int>(static_cast<double>(travel) * (pos - m_nMin) / (m_nMax - m_nMin));
}

int CBitmapSlider::Pixel2Pos(int pixel) const {
  int length = m_bVertical ? m_nHeight : m_nWidth;
  int thumb = m_bVertical ? m_nThumbHeight : m_nThumbWidth;
  int nearMargin = m_bVertical ? m_nMarginTop : m_nMarginLeft;
  int farMargin = m_bVertical ? m_nMarginBottom : m_nMarginRight;
  int travel = length - nearMargin - farMargin - thumb;
  if (m_nMax <= m_nMin || travel <= 0) return m_nMin;
  // Inverse of Pos2Pixel, truncated toward zero: pixel 50 in the same example gives (50 - 5 - 5) /
  // 80 * 40 = 20.
  return m_nMin + static_cast<int>(static_cast<double>(pixel - nearMargin - thumb / 2) / travel * (m_nMax - m_nMin));
}

// ---------------------------------------------------------------------------------------------
// Painting

BOOL CBitmapSlider::OnEraseBkgnd(CDC*) { return TRUE; }

// With a mask, the destination is ANDed with the mask, which keeps what lies under transparent
// pixels. It is then ORed with the bitmap, whose transparent pixels are black.
void CBitmapSlider::DrawBitmap(CDC* dc, int x, int y, int width, int height, CBitmap* bitmap, int xSrc, int ySrc,
                               CBitmap* mask, BOOL transparent) {
  CDC memory;
  memory.CreateCompatibleDC(dc);
  if (transparent && mask->GetSafeHandle()) {
    dc->SetBkColor(RGB(255, 255, 255));
    dc->SetTextColor(RGB(0, 0, 0));
    memory.SelectObject(mask);
    dc->BitBlt(x, y, width, height, &memory, xSrc, ySrc, SRCAND);
    memory.SelectObject(bitmap);
    dc->BitBlt(x, y, width, height, &memory, xSrc, ySrc, SRCPAINT);
  } else {
    memory.SelectObject(bitmap);
    dc->BitBlt(x, y, width, height, &memory, xSrc, ySrc, SRCCOPY);
  }
}

void CBitmapSlider::OnPaint() {
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  CMemDC dc(&paint, &client, m_bTransparentChannel || !m_bChannel);
  int p = Pos2Pixel(m_nPos);
  // The active bitmap covers from the near end up to the thumb pixel p, and the plain bitmap
  // covers the rest.
  if (m_bChannel) {
    if (m_bChannelActive && m_bEnable) {
      if (m_bVertical) {
        DrawBitmap(&dc, 0, p, m_nWidth, m_nHeight - p, &m_bmChannel, 0, p, &m_bmChannelMask, m_bTransparentChannel);
        DrawBitmap(&dc, 0, 0, m_nWidth, p, &m_bmChannelActive, 0, 0, &m_bmChannelActiveMask, m_bTransparentChannel);
      } else {
        DrawBitmap(&dc, p, 0, m_nWidth - p, m_nHeight, &m_bmChannel, p, 0, &m_bmChannelMask, m_bTransparentChannel);
        DrawBitmap(&dc, 0, 0, p, m_nHeight, &m_bmChannelActive, 0, 0, &m_bmChannelActiveMask, m_bTransparentChannel);
      }
    } else {
      DrawBitmap(&dc, 0, 0, m_nWidth, m_nHeight, &m_bmChannel, 0, 0, &m_bmChannelMask, m_bTransparentChannel);
    }
  }
  // The previous thumb goes: its saved background comes back first.
  if (m_nThumbBgX != -1) {
    DrawBitmap(&dc, m_nThumbBgX, m_nThumbBgY, m_nThumbWidth, m_nThumbHeight, &m_bmThumbBg, 0, 0, nullptr, FALSE);
    m_nThumbBgX = -1;
  }
  if (m_bThumb && m_bEnable) {
    bool active = m_bThumbActive && (m_bLButtonDown || m_bFocus);
    int x = m_bVertical ? m_nMarginLeft : p - m_nThumbWidth / 2;
    int y = m_bVertical ? p - m_nThumbHeight / 2 : m_nMarginTop;
    // Over a transparent or missing channel, the area under the thumb is saved first so the next
    // paint can restore it.
    if (m_bTransparentChannel || !m_bChannel) {
      m_bmThumbBg.DeleteObject();
      m_bmThumbBg.CreateCompatibleBitmap(&dc, m_nThumbWidth, m_nThumbHeight);
      CDC save;
      save.CreateCompatibleDC(&dc);
      save.SelectObject(&m_bmThumbBg);
      save.BitBlt(0, 0, m_nThumbWidth, m_nThumbHeight, &dc, x, y, SRCCOPY);
      m_nThumbBgX = x;
      m_nThumbBgY = y;
    }
    DrawBitmap(&dc, x, y, m_nThumbWidth, m_nThumbHeight, active ? &m_bmThumbActive : &m_bmThumb, 0, 0,
               active ? &m_bmThumbActiveMask : &m_bmThumbMask, m_bTransparentThumb);
  }
}

// ---------------------------------------------------------------------------------------------
// Mouse

void CBitmapSlider::OnLButtonDown(UINT flags, CPoint point) {
  if (!m_bEnable) return;
  SetCapture();
  SetFocus();
  // Taking the focus may have opened a box (the field left behind commits its value), which took
  // the mouse: this press ended before it began.
  if (GetCapture() != this) return;
  m_bLButtonDown = TRUE;
  int along = m_bVertical ? point.y : point.x;
  int thumb = m_bVertical ? m_nThumbHeight : m_nThumbWidth;
  int p = Pos2Pixel(m_nPos);
  // A press on the thumb keeps the grab offset, so the thumb does not jump under the pointer.
  m_nClickOffset = std::abs(along - p) <= thumb / 2 ? along - p : 0;
  // Runs the move handler at once, so a press off the thumb moves the thumb there before any drag
  // starts.
  OnMouseMove(flags | MK_LBUTTON, point);
  SetTimer(kMovingTimer, kMovingIntervalMs);
  Invalidate();
  CStatic::OnLButtonDown(flags, point);
}

void CBitmapSlider::OnMouseMove(UINT flags, CPoint point) {
  if (!m_bLButtonDown || !m_bEnable) return;
  // A press whose release went elsewhere ends at the first move without the button.
  if (!(flags & MK_LBUTTON)) {
    if (GetCapture() == this) ReleaseCapture();
    else EndDrag();
    return;
  }
  // std::max keeps the upper bound at least the lower, as std::clamp requires, when the thumb and
  // margins outgrow the control.
  int pixel = 0;
  if (m_bVertical) {
    pixel = std::clamp(point.y - m_nClickOffset, m_nMarginTop + m_nThumbHeight / 2,
                       std::max(m_nMarginTop + m_nThumbHeight / 2, m_nHeight - m_nMarginBottom - m_nThumbHeight / 2));
  } else {
    pixel = std::clamp(point.x - m_nClickOffset, m_nMarginLeft + m_nThumbWidth / 2,
                       std::max(m_nMarginLeft + m_nThumbWidth / 2, m_nWidth - m_nMarginRight - m_nThumbWidth / 2));
  }
  // Only a change of pixel moves the position and marks the drag as moved for the next timer tick.
  if (pixel != Pos2Pixel(m_nPos)) {
    SetPos(Pixel2Pos(pixel));
    m_bMoved = TRUE;
  }
  CStatic::OnMouseMove(flags, point);
}

void CBitmapSlider::OnLButtonUp(UINT flags, CPoint point) {
  if (!m_bEnable) return;
  // The drag ends before the capture goes, so losing the capture here is no interruption.
  m_bLButtonDown = FALSE;
  ReleaseCapture();
  Invalidate();
  // WM_SLIDER_MOVED is posted even for a click that moved nothing.
  Post(WM_SLIDER_MOVED);
  m_bMoved = FALSE;
  KillTimer(kMovingTimer);
  CStatic::OnLButtonUp(flags, point);
}

// A modal box or another window taking the mouse mid-drag ends the drag as a release would.
void CBitmapSlider::OnCaptureChanged(CWnd* wnd) {
  if (m_bLButtonDown && wnd != this) EndDrag();
  CStatic::OnCaptureChanged(wnd);
}

// Ends a drag the way a release does, but does not release a capture that is already gone.
void CBitmapSlider::EndDrag() {
  m_bLButtonDown = FALSE;
  KillTimer(kMovingTimer);
  Post(WM_SLIDER_MOVED);
  m_bMoved = FALSE;
  Invalidate();
}

void CBitmapSlider::OnTimer(UINT_PTR id) {
  if (id != kMovingTimer) {
    CStatic::OnTimer(id);
    return;
  }
  // Posts at most once per tick, and only if the thumb moved since the last tick.
  if (m_bMoved) {
    Post(WM_SLIDER_MOVING);
    m_bMoved = FALSE;
  }
}

void CBitmapSlider::Post(UINT message) {
  // Posted, not sent: the parent sees it after the current message.
  if (CWnd* parent = GetParent())
    parent->PostMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), static_cast<LPARAM>(m_nPos));
}

// ---------------------------------------------------------------------------------------------
// Keys and wheel

int CBitmapSlider::StepUp() const {
  // Up lowers the position. In the level mode, the step size comes from LevelGrid for the level
  // under the thumb.
  if (m_nStepMode == kLevelStepMode) return m_nPos - LevelGrid::StepFrom(LevelAtThumb(), true);
  return m_nPos - 1;
}

int CBitmapSlider::StepDown() const {
  if (m_nStepMode == kLevelStepMode) return m_nPos + LevelGrid::StepFrom(LevelAtThumb(), false);
  return m_nPos + 1;
}

UINT CBitmapSlider::OnGetDlgCode() {
  // While Tab is held, the base handler answers so that Tab still moves the focus. Otherwise the
  // slider claims the arrow keys.
  if (GetKeyState(VK_TAB) < 0) return CStatic::OnGetDlgCode();
  return DLGC_WANTARROWS;
}

void CBitmapSlider::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (!m_bEnable) return;
  int next = 0;
  // SetPos clamps every result, and WM_SLIDER_MOVED is posted even when the position did not
  // change.
  switch (key) {
    case VK_PRIOR: next = m_nPos - m_nPage; break;
    case VK_NEXT: next = m_nPos + m_nPage; break;
    case VK_HOME: next = m_nMin; break;
    case VK_END: next = m_nMax; break;
    case VK_LEFT:
    case VK_UP: next = StepUp(); break;
    case VK_RIGHT:
    case VK_DOWN: next = StepDown(); break;
    default:
      CStatic::OnKeyDown(key, repeat, flags);
      return;
  }
  SetPos(next);
  Post(WM_SLIDER_MOVED);
  CStatic::OnKeyDown(key, repeat, flags);
}

// A disabled slider ignores the wheel: a locked or disabled level must not move.
BOOL CBitmapSlider::OnMouseWheel(UINT flags, short delta, CPoint point) {
  if (!m_bEnable || !IsWindowEnabled()) return CStatic::OnMouseWheel(flags, delta, point);
  // Only a delta of exactly one notch steps. A delta of 240 moves nothing, yet WM_SLIDER_MOVED is
  // still posted.
  if (delta == -WHEEL_DELTA) SetPos(StepDown());
  else if (delta == WHEEL_DELTA) SetPos(StepUp());
  Post(WM_SLIDER_MOVED);
  return CStatic::OnMouseWheel(flags, delta, point);
}

void CBitmapSlider::OnSetFocus(CWnd* oldWnd) {
  CStatic::OnSetFocus(oldWnd);
  m_bFocus = TRUE;
  Invalidate();
}

void CBitmapSlider::OnKillFocus(CWnd* newWnd) {
  CStatic::OnKillFocus(newWnd);
  m_bFocus = FALSE;
  Invalidate();
}

void CBitmapSlider::OnDestroy() {
  CStatic::OnDestroy();
  for (CBitmap* b : {&m_bmChannel, &m_bmChannelMask, &m_bmChannelActive, &m_bmChannelActiveMask, &m_bmThumb,
                     &m_bmThumbMask, &m_bmThumbActive, &m_bmThumbActiveMask, &m_bmThumbBg})
    b->DeleteObject();
}
