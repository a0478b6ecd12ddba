#include "controls/SLamp.h"

#include "platform/ui/CDC.h"
#include "platform/ui/FontConstants.h"

namespace {

constexpr COLORREF kLampBackground = RGB(76, 85, 118);
constexpr COLORREF kSegmentColours[CSLamp::kSegments] = {RGB(0, 255, 0), RGB(0, 255, 0), RGB(255, 255, 0),
                                                         RGB(255, 0, 0)};
// Rows between two segments' lit areas, and the rows the segments leave over in the client area.
constexpr int kSegmentGap = 2;
constexpr int kSpareRows = 6;

}  // namespace

CSLamp::CSLamp() = default;

int CSLamp::LitSegmentsForLevel(int level) {
  if (level >= 24) return 4;
  if (level >= 20) return 3;
  if (level >= 10) return 2;
  if (level >= 1) return 1;
  return 0;
}

void CSLamp::Layout() {
  m_bDrawn = false;
  GetClientRect(&m_rcClient);
  m_szSegment = CSize(m_rcClient.right, (m_rcClient.Height() - kSpareRows) / kSegments);
  PlaceOnLowestSegment();
}

void CSLamp::PlaceOnLowestSegment() {
  m_rcSegment = CRect(0, m_rcClient.bottom - m_szSegment.cy - kSegmentGap, m_rcClient.right, m_rcClient.bottom);
}

void CSLamp::SetLevel(int level) {
  const int lit = LitSegmentsForLevel(level);
  bool changed = !m_bDrawn;
  for (int i = 0; i < kSegments; ++i) {
    const BYTE on = i < lit ? 1 : 0;
    changed = changed || m_bLit[i] != on;
    m_bLit[i] = on;
  }
  // The meters come twenty times a second on an idle link and mostly light what is lit already.
  if (changed) Draw();
}

void CSLamp::Clear() {
  for (BYTE& lit : m_bLit) lit = 0;
  Draw();
}

void CSLamp::OnPaint() {
  CPaintDC paint(this);
  Draw();
}

// Each segment step is h + 2 rows: a dark row on top of h + 1 lit rows. Four steps may need two
// rows more than the client area has, so the top of the red segment can be clipped.
void CSLamp::Draw() {
  CClientDC dc(this);
  dc.FillSolidRect(m_rcClient, kLampBackground);
  for (int i = 0; i < kSegments; ++i) {
    if (m_bLit[i]) {
      CRect lit(m_rcSegment.left + 1, m_rcSegment.top + 1, m_rcSegment.right - 1, m_rcSegment.bottom);
      dc.FillSolidRect(lit, kSegmentColours[i]);
    }
    m_rcSegment.OffsetRect(0, -(m_szSegment.cy + kSegmentGap));
  }
  PlaceOnLowestSegment();
  m_bDrawn = true;
}
