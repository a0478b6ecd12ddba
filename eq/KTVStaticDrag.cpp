// The response graph's mouse handling: hover, grab, drag and release of band points, bandwidth
// handles and pass-filter points of the shown channel.
#include <algorithm>

#include "eq/3EQDlg.h"
#include "eq/79EQDlg.h"
#include "eq/7EQDlg.h"
#include "eq/KTVStatic.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/UserMessages.h"

namespace {

void ClearPointerFlags(CFilter* f) {
  f->m_bMarkerHot = f->m_bLowHandleHot = f->m_bHighHandleHot = FALSE;
  f->m_bMarkerGrabbed = f->m_bLowHandleGrabbed = f->m_bHighHandleGrabbed = FALSE;
}

bool HasHandles(const CFilter* f) { return f->GetType() == CFilter::TYPE_PEQ; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Selection

int CKTVStatic::IndexOf(const GraphChannel& channel, const CFilter* filter) const {
  if (!channel.eq || !filter) return -1;
  for (int i = 0; i < channel.eq->GetSize(); ++i)
    if (channel.eq->GetAt(i) == filter) return i;
  return -1;
}

void CKTVStatic::Select(CFilter* filter, int index) {
  // The filter that loses the selection forgets where the pointer was, so a later press never
  // acts on its stale flags.
  if (m_pSelFilter && m_pSelFilter != filter) ClearPointerFlags(m_pSelFilter);
  m_pSelFilter = filter;
  filter->m_bMarkerHot = TRUE;
  m_nSelBand = index;
  RequestRedraw();
}

void CKTVStatic::DropSelection() {
  if (m_pSelFilter) ClearPointerFlags(m_pSelFilter);
  m_pSelFilter = nullptr;
  m_bHot = FALSE;
}

// ---------------------------------------------------------------------------------------------
// Moves

void CKTVStatic::OnMouseMove(UINT flags, CPoint point) {
  // A press whose release went elsewhere ends at the first move without the button, which only
  // hovers.
  if (!(flags & MK_LBUTTON) && IsGrabbed()) EndPress();
  TrackPoint(point);
  CStatic::OnMouseMove(flags, point);
}

bool CKTVStatic::IsGrabbed() const {
  return m_pSelFilter &&
         (m_pSelFilter->m_bMarkerGrabbed || m_pSelFilter->m_bLowHandleGrabbed || m_pSelFilter->m_bHighHandleGrabbed);
}

bool CKTVStatic::PointerLeftPress(CPoint point) {
  if (point != m_ptPress) m_bMovedSincePress = true;
  return m_bMovedSincePress;
}

void CKTVStatic::DragStep(BOOL changed) {
  m_bLastChanged = changed;
  if (!changed) return;
  m_bChangePending = TRUE;
  const int index = IndexOf(ShownChannel(), m_pSelFilter);
  if (index >= 0 && index < static_cast<int>(m_changedBands.size())) m_changedBands.set(index);
  RequestRedraw();
}

void CKTVStatic::TrackPoint(CPoint point) {
  const GraphChannel channel = ShownChannel();
  if (!channel.eq || channel.silent) return;
  // A selection whose part a lock now covers is given up rather than dragged.
  if (m_pSelFilter && !channel.Reaches(IndexOf(channel, m_pSelFilter))) DropSelection();
  if (m_pSelFilter && channel.IsPassIndex(IndexOf(channel, m_pSelFilter))) {
    TrackPassFilter(channel, point);
    return;
  }
  bool inside = m_pSelFilter && TrackSelectedBand(point);
  if (!inside && !IsGrabbed()) inside = HoverScan(channel, point);
  m_bHot = inside;
}

// The cases of a selected band in order; true when the pointer is over its point or a handle.
bool CKTVStatic::TrackSelectedBand(CPoint point) {
  CFilter* f = m_pSelFilter;
  const bool moved = PointerLeftPress(point);
  if (!f->m_rcMarker.PtInRect(point) && f->m_bMarkerGrabbed) {
    if (moved) DragStep(f->DragMarker(point));
    return false;
  }
  if (f->m_rcMarker.PtInRect(point)) {
    f->m_bMarkerHot = TRUE;
    f->m_bLowHandleHot = f->m_bHighHandleHot = FALSE;
    if (f->m_bMarkerGrabbed && moved) DragStep(f->DragMarker(point));
    return true;
  }
  if (!HasHandles(f)) return false;
  if (!f->m_rcLowHandle.PtInRect(point) && f->m_bLowHandleGrabbed) {
    if (moved) DragStep(f->DragBandwidthHandle(point));
    return false;
  }
  if (f->m_rcLowHandle.PtInRect(point)) {
    f->m_bMarkerHot = FALSE;
    f->m_bLowHandleHot = TRUE;
    f->m_bHighHandleHot = f->m_bHighHandleGrabbed = FALSE;
    if (f->m_bLowHandleGrabbed && moved) DragStep(f->DragBandwidthHandle(point));
    return true;
  }
  if (!f->m_rcHighHandle.PtInRect(point) && f->m_bHighHandleGrabbed) {
    if (moved) DragStep(f->DragBandwidthHandle(point));
    return false;
  }
  if (f->m_rcHighHandle.PtInRect(point)) {
    f->m_bMarkerHot = FALSE;
    f->m_bHighHandleHot = TRUE;
    f->m_bLowHandleHot = f->m_bLowHandleGrabbed = FALSE;
    if (f->m_bHighHandleGrabbed && moved) DragStep(f->DragBandwidthHandle(point));
    return true;
  }
  return false;
}

// The first filter the locks leave whose point is under the pointer becomes the selection.
bool CKTVStatic::HoverScan(const GraphChannel& channel, CPoint point) {
  for (int i = 0; i < channel.eq->GetSize(); ++i) {
    if (!channel.Reaches(i)) continue;
    CFilter* f = channel.eq->GetAt(i);
    if (!f->m_rcMarker.PtInRect(point)) continue;
    Select(f, i);
    return true;
  }
  return false;
}

void CKTVStatic::TrackPassFilter(const GraphChannel& channel, CPoint point) {
  CFilter* f = m_pSelFilter;
  const bool highPass = IndexOf(channel, f) == channel.hpfIndex;
  const CFilter* partner = channel.eq->GetAt(highPass ? channel.lpfIndex : channel.hpfIndex);
  const bool moved = PointerLeftPress(point);
  if (!f->m_rcMarker.PtInRect(point) && !f->m_bMarkerGrabbed) {
    DropSelection();
    return;
  }
  // Over the point the marker is hot again, so that a press after a release grabs it anew.
  if (f->m_rcMarker.PtInRect(point)) f->m_bMarkerHot = TRUE;
  if (f->m_bMarkerGrabbed && moved) DragStep(f->DragPassFilter(point, partner->GetFrequency()));
  m_bHot = TRUE;
}

// ---------------------------------------------------------------------------------------------
// Press and release

void CKTVStatic::OnLButtonDown(UINT flags, CPoint point) {
  SetCapture();
  SetFocus();
  // Taking the focus may have opened a box (the field left behind commits its value), which took
  // the mouse: this press ended before it began, and grabs nothing.
  if (GetCapture() == this) GrabPoint(point);
  CStatic::OnLButtonDown(flags, point);
}

void CKTVStatic::GrabPoint(CPoint point) {
  const GraphChannel channel = ShownChannel();
  if (!m_bHot || !m_pSelFilter || !channel.eq || channel.silent) return;
  m_ptPress = point;
  m_bMovedSincePress = false;
  // The pressed filter becomes the graph's band again, also when it is the selected filter: a page
  // edit since the hover may have marked another band, whose fill and focus would follow the drag.
  if (m_pSelFilter->m_bMarkerHot) {
    // With overlapping points the press takes the one drawn on top, the highest index.
    for (int i = 0; i < channel.eq->GetSize(); ++i) {
      CFilter* f = channel.eq->GetAt(i);
      if (channel.Reaches(i) && f->m_rcMarker.PtInRect(point)) Select(f, i);
    }
    m_pSelFilter->m_bMarkerGrabbed = TRUE;
    m_pSelFilter->BeginDrag(point);
    return;
  }
  if (!HasHandles(m_pSelFilter)) return;
  if (m_pSelFilter->m_bLowHandleHot)
    m_pSelFilter->m_bLowHandleGrabbed = TRUE;
  else if (m_pSelFilter->m_bHighHandleHot)
    m_pSelFilter->m_bHighHandleGrabbed = TRUE;
  else
    return;
  m_nSelBand = IndexOf(channel, m_pSelFilter);
  RequestRedraw();
  m_pSelFilter->BeginBandwidthDrag(point);
}

void CKTVStatic::OnLButtonUp(UINT flags, CPoint point) {
  EndPress();
  CStatic::OnLButtonUp(flags, point);
}

// Losing the mouse mid-press (a box opening on its own, the window disabled) is a release: the
// release itself goes elsewhere, and the graph would otherwise drag on under a bare pointer.
void CKTVStatic::OnCaptureChanged(CWnd* wnd) {
  if (IsGrabbed()) EndPress();
  CStatic::OnCaptureChanged(wnd);
}

// The flags go before the mouse does, so that letting go of it here is no interruption. The page
// learns which band was let go of now, and of the last change at the timer's next tick.
void CKTVStatic::EndPress() {
  const bool wasHot = m_pSelFilter && (m_pSelFilter->m_bMarkerHot || m_pSelFilter->m_bLowHandleHot ||
                                       m_pSelFilter->m_bHighHandleHot);
  ReleasePoint();
  if (GetCapture() == this) ReleaseCapture();
  if (wasHot)
    if (CWnd* page = EqualiserPage()) page->SendMessage(WM_GRAPH_BAND_SELECTED, m_nSelBand, 0);
}

// Every grab and hover flag goes, whatever the filter's type, so no drag outlives its button.
void CKTVStatic::ReleasePoint() {
  if (m_pSelFilter) {
    ClearPointerFlags(m_pSelFilter);
    m_bHot = FALSE;
  }
}

// The graph takes the keyboard focus on a press and hands it to the chosen band's slider on the
// release; the wheel belongs with the focus, but arrives at the window under the pointer.
BOOL CKTVStatic::OnMouseWheel(UINT flags, short delta, CPoint point) {
  CWnd* focus = CWnd::GetFocus();
  CWnd* page = EqualiserPage();
  if (focus && focus != this && page && focus->GetParent() == page) {
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(flags), static_cast<WORD>(delta));
    const LPARAM lParam = MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    return static_cast<BOOL>(focus->SendMessage(WM_MOUSEWHEEL, wParam, lParam));
  }
  return CStatic::OnMouseWheel(flags, delta, point);
}

CWnd* CKTVStatic::EqualiserPage() const {
  switch (m_nViewMode) {
    case GRAPH_VIEW_INPUT:
    case GRAPH_VIEW_PLAIN:
      return g_p79EQDlg;
    case GRAPH_VIEW_OUTPUT:
      return g_p7EQDlg;
    case GRAPH_VIEW_EFFECT:
      return g_p3EQDlg;
    default:
      return nullptr;
  }
}
