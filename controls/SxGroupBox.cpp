/*
 * An owner-painted group box: construction takes the system shadow and highlight as frame colours
 * and builds a bold caption font, and PreSubclassWindow reads caption, alignment, box style and
 * frame rectangle from the template's window. OnPaint puts the frame's top line half a text height
 * below the frame top, asks CaptionSpan for the caption's gap and FrameStrokes for the polylines
 * around it, then draws the caption in the gap. The colour and caption setters can repaint at
 * once; the font, alignment, margin and box style setters only store, so the caller invalidates to
 * show them.
 */
#include "controls/SxGroupBox.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"
#include "platform/ui/SystemMetrics.h"

#include "controls/SxLogFont.h"

namespace {

constexpr UINT kAlignmentBits = 0x0300;
constexpr DWORD kCaptionHidingExStyles = 0x40 | 0x80;  // MDI child, tool window

// Any pattern of the two bits that is neither right nor centre, no bits included, falls back to
// left.
UINT AlignmentFromStyle(DWORD style) {
  switch (style & kAlignmentBits) {
    case BS_RIGHT: return BS_RIGHT;
    case BS_CENTER: return BS_CENTER;
    default: return BS_LEFT;
  }
}

}  // namespace

// The system pair is kept beside the working pair so SetFrameColor(0) and disabled painting can go
// back to it; both are read once here and do not follow later system colour changes.
CSxGroupBox::CSxGroupBox()
    : m_crDark(GetSysColor(COLOR_BTNSHADOW)),
      m_crLight(GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_crSystemShadow(GetSysColor(COLOR_BTNSHADOW)),
      m_crSystemHighlight(GetSysColor(COLOR_BTNHIGHLIGHT)),
      m_pCaptionFont(std::make_unique<CFont>()) {
  // 90 tenths of a point gives a 9-point bold Arial caption.
  const CSxLogFont font(90, FW_BOLD, FALSE, "Arial");
  m_pCaptionFont->CreatePointFontIndirect(&font);
}

CSxGroupBox::~CSxGroupBox() = default;

void CSxGroupBox::PreSubclassWindow() {
  GetWindowText(m_strCaption);
  const DWORD style = GetStyle();
  const DWORD exStyle = GetExStyle();
  m_nAlignment = AlignmentFromStyle(style);

  // The frame starts as the whole window in client coordinates and each edge style pulls it in;
  // with SM_CXEDGE of 2 a client edge moves each side in by 3, then the left back out by 1.
  GetWindowRect(&m_rcFrame);
  ScreenToClient(&m_rcFrame);
  if (exStyle & WS_EX_DLGMODALFRAME) {
    m_rcFrame.DeflateRect(2 * GetSystemMetrics(SM_CXEDGE), 2 * GetSystemMetrics(SM_CYEDGE));
    m_rcFrame.left -= 1;
  }
  if (exStyle & WS_EX_CLIENTEDGE) {
    m_rcFrame.DeflateRect(GetSystemMetrics(SM_CXEDGE) + 1, GetSystemMetrics(SM_CYEDGE) + 1);
    m_rcFrame.left -= 1;
    if (exStyle & WS_EX_DLGMODALFRAME) m_rcFrame.right += 1;
  }
  if (exStyle & WS_EX_STATICEDGE) {
    m_rcFrame.DeflateRect(2 * GetSystemMetrics(SM_CXBORDER), 2 * GetSystemMetrics(SM_CYBORDER));
    m_rcFrame.left -= 1;
  }
  // Only BS_FLAT maps here; every other template gives the etched look, and kRaised comes only
  // through SetBoxStyle.
  m_nBoxStyle = (style & BS_FLAT) ? kFlat : kEtched;
  // Either extended bit hides the caption text while the frame is still drawn.
  m_bCaptionHidden = (exStyle & kCaptionHidingExStyles) ? 1 : 0;
  CButton::PreSubclassWindow();
}

void CSxGroupBox::SetCaption(const CString& text, BOOL redraw) {
  m_strCaption = text;
  SetWindowText(text);
  if (redraw) {
    Invalidate(TRUE);
    UpdateWindow();
  }
}

void CSxGroupBox::SetFrameColor(COLORREF colour, BOOL redraw) {
  // Zero, which is black, means back to the system colours, so a pure black frame cannot be set
  // this way.
  if (colour == 0) {
    m_crDark = m_crSystemShadow;
    m_crLight = m_crSystemHighlight;
  } else {
    m_crDark = colour;
    m_crLight = colour;
  }
  if (redraw) Invalidate(FALSE);
}

void CSxGroupBox::GetFrameColors(COLORREF* dark, COLORREF* light) const {
  if (dark) *dark = m_crDark;
  if (light) *light = m_crLight;
}

void CSxGroupBox::SetTextColor(COLORREF colour, BOOL redraw) {
  m_crText = colour;
  if (redraw) Invalidate(TRUE);
}

// A null font takes 8-point MS Sans Serif; the new font is built before the old one is released,
// and nothing repaints here.
void CSxGroupBox::SetCaptionFont(const LOGFONT* font) {
  const CSxLogFont fallback(80, FW_NORMAL, FALSE, "MS Sans Serif");
  auto replacement = std::make_unique<CFont>();
  replacement->CreatePointFontIndirect(font ? font : &fallback);
  m_pCaptionFont = std::move(replacement);
}

void CSxGroupBox::SetAlignment(UINT alignment) {
  m_nAlignment = (alignment == BS_RIGHT || alignment == BS_CENTER) ? alignment : BS_LEFT;
}

void CSxGroupBox::SetCaptionMargins(int margin, int verticalOffset) {
  m_nMargin = margin;
  m_nVerticalOffset = verticalOffset;
}

void CSxGroupBox::SetBoxStyle(UINT style) {
  m_nBoxStyle = (style == kFlat || style == kRaised) ? style : kEtched;
}

// With frame left 0, right 200, margin 8 and a caption 40 wide: left gives 8 to 48, right gives
// 152 to 192, centre gives 80 to 120 from the frame's width alone.
void CSxGroupBox::CaptionSpan(int captionWidth, int& start, int& end) const {
  switch (m_nAlignment) {
    case BS_RIGHT:
      end = m_rcFrame.right - m_nMargin;
      start = end - captionWidth;
      break;
    case BS_CENTER:
      start = (m_rcFrame.Width() - captionWidth) / 2;
      end = start + captionWidth;
      break;
    default:
      start = m_rcFrame.left + m_nMargin;
      end = start + captionWidth;
      break;
  }
}

// Each stroke is a polyline that starts at captionStart and goes around the long way to
// captionEnd, so the top line stays open between them.
std::vector<CSxGroupBox::FrameStroke> CSxGroupBox::FrameStrokes(const CRect& frame, int y, int w, int start,
                                                                int end, UINT boxStyle) {
  const int L = frame.left, R = frame.right, B = frame.bottom;
  const std::vector<CPoint> flat = {{start, y}, {L, y}, {L, B}, {R, B}, {R, y}, {end, y}};
  // Flat is the single dark rectangle; raised adds a light outline width outside it.
  if (boxStyle == kFlat) return {{FALSE, flat}};
  if (boxStyle == kRaised) {
    return {{FALSE, flat},
            {TRUE,
             {{start, y - w}, {L - w, y - w}, {L - w, B + w}, {R + w, B + w}, {R + w, y - w}, {end, y - w}}}};
  }
  // Etched pulls the dark rectangle in by width on the right and bottom, and three light pieces
  // width inside it make the groove; with width 1 the light right side runs at R while the dark
  // one runs at R - 1.
  return {{FALSE, {{start, y}, {L, y}, {L, B - w}, {R - w, B - w}, {R - w, y}, {end, y}}},
          {TRUE, {{start, y + w}, {L + w, y + w}, {L + w, B - 2 * w}}},
          {TRUE, {{L + w, B}, {R, B}, {R, y + w}}},
          {TRUE, {{R - 2 * w, y + w}, {end, y + w}}}};
}

void CSxGroupBox::OnPaint() {
  CPaintDC dc(this);
  const int saved = dc.SaveDC();
  const CString caption = m_strCaption;
  // The frame line sits half a line of the DC's own font below the top, whatever the caption font.
  const int h0 = dc.GetTextExtent(caption.IsEmpty() ? CString(" ") : caption).cy;
  // The caption's width is measured only after its own font is selected, so the gap fits the text
  // as drawn.
  CFont* oldFont = dc.SelectObject(m_pCaptionFont.get());
  const int cw = caption.IsEmpty() ? 0 : dc.GetTextExtent(caption).cx;

  const int y = m_rcFrame.top - 1 + h0 / 2;
  int start = 0;
  int end = 0;
  CaptionSpan(cw, start, end);

  // A disabled box paints in the system colours whatever was set, and shows no caption.
  const BOOL enabled = IsWindowEnabled();
  CPen darkPen(PS_SOLID, m_nLineWidth, enabled ? m_crDark : m_crSystemShadow);
  CPen lightPen(PS_SOLID, m_nLineWidth, enabled ? m_crLight : m_crSystemHighlight);
  // The dark pen goes in first so oldPen is the DC's own pen, whichever pen the last stroke leaves
  // selected.
  CPen* oldPen = dc.SelectObject(&darkPen);
  for (const FrameStroke& stroke : FrameStrokes(m_rcFrame, y, m_nLineWidth, start, end, m_nBoxStyle)) {
    dc.SelectObject(stroke.light ? &lightPen : &darkPen);
    dc.MoveTo(stroke.points.front().x, stroke.points.front().y);
    for (size_t i = 1; i < stroke.points.size(); ++i) dc.LineTo(stroke.points[i].x, stroke.points[i].y);
  }

  const COLORREF oldColour = dc.SetTextColor(m_crText);
  dc.SetBkMode(TRANSPARENT);
  if (!caption.IsEmpty() && !m_bCaptionHidden && enabled) {
    // With the default offset of 0 the rectangle has no height, so DT_VCENTER with DT_NOCLIP
    // centres the text on the frame line.
    CRect textRect(start, y - m_nVerticalOffset, end, y);
    dc.DrawText(caption, &textRect, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  }
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldColour);
  dc.SelectObject(oldPen);
  dc.RestoreDC(saved);
}
