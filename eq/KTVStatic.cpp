/*
 * Set-up, view choice, painting and change notification for the response graph. SetData wires the
 * model's routes and current channels, and the Init calls lay out the plot and grid, give the
 * model the plot rectangle and, once the window exists, start the notification timer. Each paint
 * has DescribeView gather a GraphScene (shown channel, clamped band, fill polygon, curves bottom
 * to top) for GraphPainter, over a frame bitmap that is rebuilt only when the geometry changes.
 * Repaint requests are merged through one posted message, and bands changed by drags collect in a
 * bitset until the timer or a view change hands them to the owner page.
 */
#include "eq/KTVStatic.h"

#include <algorithm>

#include "eq/DcGraphCanvas.h"
#include "eq/GraphPainter.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "platform/ui/CDC.h"

namespace {

// The plot inside the control: room for the gain labels on the left and the frequency labels below.
constexpr int kControlWidth = 718, kControlHeight = 324;
// With the control at 0,0 and 718 by 324, the plot runs from x 35 to 708 and y 10 to 304, so it is
// 673 by 294 pixels.
constexpr int kInsetLeft = 35, kInsetTop = 10, kInsetRight = 10, kInsetBottom = 20;
// Eight tens from 20, nine hundreds and ten thousands make the 27 vertical grid lines.
constexpr int kGridFreq[GraphScene::GRID_POSITIONS] = {
    20,   30,   40,   50,   60,   70,   80,   90,   100,  200,  300,  400,  500,  600,
    700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
constexpr int kShownInputs = 2;             // the third microphone input and the music inputs have no view
constexpr WORD kOpticalSource = 4;          // the 7.1 optical source of the second input
constexpr int kSecondInput = 1;

int IsSet(const int* flags, int i) { return flags[i] != 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CKTVStatic, CStatic)
  ON_MESSAGE(CKTVStatic::WM_GRAPH_FLUSH_REDRAW, &CKTVStatic::OnFlushRedraw)
END_MESSAGE_MAP()

CKTVStatic::CKTVStatic() { LoadCursors(); }

CKTVStatic::~CKTVStatic() { m_pOwnerPage = nullptr; }

void CKTVStatic::LoadCursors() {
  m_hMoveCursor = LoadStandardCursor(IDC_SIZEALL);
  m_hSizeCursor = LoadStandardCursor(IDC_SIZEWE);
  // If the move cursor fails to load, both cursors become the hand, even when the size cursor did
  // load.
  if (!m_hMoveCursor) m_hMoveCursor = m_hSizeCursor = LoadStandardCursor(IDC_HAND);
}

// ---------------------------------------------------------------------------------------------
// Set-up and selection

void CKTVStatic::SetData(CKTV_Data* data) {
  m_pData = data;
  // A null model leaves the route and channel pointers as an earlier call set them.
  if (!data) return;
  m_pInRoute = &data->GetInRoute();
  m_pOutRoute = &data->GetOutRoute();
  // The indices kept from earlier selections are used, so a selection made before SetData survives
  // it.
  m_pCurMic = m_pInRoute->GetMic(m_nCurInput);
  m_pCurMusic = m_pInRoute->GetMusic(m_nCurInput);
  m_pCurOutput = m_pOutRoute->GetOutput(m_nCurOutput);
  m_pMicEQ = m_pCurMic ? &m_pCurMic->GetEQ() : nullptr;
  m_pOutEQ = m_pCurOutput ? &m_pCurOutput->GetEQ() : nullptr;
}

void CKTVStatic::LayOutDrawingRect() {
  m_rcGraph = CRect(m_rcClient.left + kInsetLeft, m_rcClient.top + kInsetTop, m_rcClient.right - kInsetRight,
                    m_rcClient.bottom - kInsetBottom);
  for (int i = 0; i < GraphScene::GRID_POSITIONS; ++i)
    m_nGridX[i] = FreqToAxisPos(kGridFreq[i], m_rcGraph.Width()) + GRAPH_PLOT_LEFT;
}

void CKTVStatic::InitGraph() {
  // Before the window exists, the default client rectangle of 0,0,718,324 is used.
  if (GetSafeHwnd()) {
    // The plot's geometry (grid, zero row, label places) is laid out for the control's own size,
    // which the dialog-unit rounding of the template may miss by a pixel.
    SetWindowPos(nullptr, 0, 0, kControlWidth, kControlHeight, SWP_NOMOVE | SWP_NOZORDER);
    GetClientRect(&m_rcClient);
  }
  LayOutDrawingRect();
  // The model's curves are computed for this plot rectangle, so this has to follow
  // LayOutDrawingRect.
  if (m_pData) m_pData->SetGraphRect(m_rcGraph);
  if (GetSafeHwnd()) SetTimer(GRAPH_TIMER, GRAPH_TIMER_MS);
}

void CKTVStatic::InitMicGraph() {
  LayOutDrawingRect();
  // Every microphone gets the rectangle, including the ones that have no view.
  if (m_pInRoute)
    for (int i = 0; i < m_pInRoute->GetMicCount(); ++i) m_pInRoute->GetMic(i)->SetGraphRect(m_rcGraph);
  if (GetSafeHwnd()) SetTimer(GRAPH_TIMER, GRAPH_TIMER_MS);
}

void CKTVStatic::InitOutputGraph() {
  LayOutDrawingRect();
  if (m_pOutRoute)
    for (int i = 0; i < m_pOutRoute->GetCount(); ++i) m_pOutRoute->GetOutput(i)->SetGraphRect(m_rcGraph);
  if (GetSafeHwnd()) SetTimer(GRAPH_TIMER, GRAPH_TIMER_MS);
}

// The index is not checked here; CurrentMic returns null for an input beyond the shown ones.
void CKTVStatic::SelectMic(int index) {
  m_nCurInput = index;
  if (m_pInRoute) {
    m_pCurMic = m_pInRoute->GetMic(index);
    m_pCurMusic = m_pInRoute->GetMusic(index);
    m_pMicEQ = m_pCurMic ? &m_pCurMic->GetEQ() : nullptr;
  }
  // The old selection points into the previous channel's EQ, so it goes before the repaint.
  DropSelection();
  Redraw();
}

void CKTVStatic::SelectOutput(int index) {
  m_nCurOutput = index;
  if (m_pOutRoute) {
    m_pCurOutput = m_pOutRoute->GetOutput(index);
    m_pOutEQ = m_pCurOutput ? &m_pCurOutput->GetEQ() : nullptr;
  }
  DropSelection();
  Redraw();
}

void CKTVStatic::SelectEffectEQ(int) {
  m_pEffectEQ = m_pData ? &m_pData->GetEffectEQ() : nullptr;
  DropSelection();
  // Only the effect view resets the band to 0; the other selections keep the index and rely on the
  // clamp in DescribeView.
  m_nSelBand = 0;
  Redraw();
}

// ---------------------------------------------------------------------------------------------
// The shown channel

CMIC_InData* CKTVStatic::CurrentMic() const {
  return m_nCurInput >= 0 && m_nCurInput < kShownInputs ? m_pCurMic : nullptr;
}

CKTV_OutData* CKTVStatic::CurrentOutput() const { return m_pCurOutput; }

CKTVEQ* CKTVStatic::EffectEQ() const { return m_pEffectEQ; }

GraphChannel CKTVStatic::ShownChannel() const {
  GraphChannel c;
  switch (m_nViewMode) {
    case GRAPH_VIEW_INPUT:
    case GRAPH_VIEW_PLAIN: {
      CMIC_InData* mic = CurrentMic();
      if (!mic) break;
      // The second input reads the music locks, the first the microphone locks.
      const int* locks = m_nCurInput == kSecondInput ? g_bLockMusic : g_bLockMic;
      c.eq = &mic->GetEQ();
      c.hpfIndex = mic->GetHPFIndex();
      c.lpfIndex = mic->GetLPFIndex();
      c.eqLocked = IsSet(locks, LOCK_MIC_EQ);
      c.cutLocked = IsSet(locks, LOCK_MIC_CUT);
      // A silent channel is drawn as the grid only and ignores the pointer.
      c.silent = m_nCurInput == kSecondInput && mic->GetSignalSource() == kOpticalSource;
      break;
    }
    case GRAPH_VIEW_OUTPUT: {
      CKTV_OutData* out = CurrentOutput();
      if (!out) break;
      c.eq = &out->GetEQ();
      c.hpfIndex = out->GetHPFIndex();
      c.lpfIndex = out->GetLPFIndex();
      c.eqLocked = IsSet(g_bLockOutput, LOCK_OUTPUT_EQ);
      c.cutLocked = IsSet(g_bLockOutput, LOCK_OUTPUT_CROSSOVER);
      break;
    }
    case GRAPH_VIEW_EFFECT:
      if (!m_pData || !m_pEffectEQ) break;
      c.eq = m_pEffectEQ;
      c.hpfIndex = m_pData->GetEffectHPFIndex();
      c.lpfIndex = m_pData->GetEffectLPFIndex();
      c.eqLocked = IsSet(g_bLockEffect, LOCK_EFFECT_EQ);
      c.cutLocked = IsSet(g_bLockEffect, LOCK_EFFECT_CUT);
      break;
    default:
      break;
  }
  // The high-pass index doubles as the band count: with the high-pass filter at index 7, seven
  // bands; with no EQ, none.
  c.bandCount = c.eq ? c.hpfIndex : 0;
  return c;
}

bool CKTVStatic::HasView() const { return ShownChannel().eq != nullptr; }

int CKTVStatic::ClampedSelBand(const GraphChannel& channel) const {
  // With ten filters, a band of 12 becomes 9; with no filters, the upper bound max(-1, 0) gives 0.
  return std::clamp(m_nSelBand, 0, std::max(channel.eq ? channel.eq->GetSize() - 1 : 0, 0));
}

COLORREF CKTVStatic::ShownChannelColour() const {
  if (m_nViewMode == GRAPH_VIEW_OUTPUT) return m_pCurOutput ? m_pCurOutput->GetColor() : 0;
  if (m_nViewMode == GRAPH_VIEW_EFFECT) return m_pData ? m_pData->GetColor() : 0;
  return m_pCurMic ? m_pCurMic->GetColor() : 0;
}

// ---------------------------------------------------------------------------------------------
// Painting

GraphScene CKTVStatic::DescribeView() {
  GraphScene scene;
  scene.graph = m_rcGraph;
  scene.gridX = m_nGridX;
  scene.channel = ShownChannel();
  // Without a channel the scene keeps the Input kind and has no fill and no curves.
  if (!scene.channel.eq) return scene;
  scene.kind = m_nViewMode == GRAPH_VIEW_OUTPUT   ? GraphViewKind::Output
               : m_nViewMode == GRAPH_VIEW_EFFECT ? GraphViewKind::Effect
                                                  : GraphViewKind::Input;
  // An index left over from another view never reaches past this view's filters.
  m_nSelBand = ClampedSelBand(scene.channel);
  scene.selBand = m_nSelBand;
  scene.selFilter = m_pSelFilter;
  scene.handleColour = ShownChannelColour();
  scene.gridOnly = scene.channel.silent;
  if (!scene.gridOnly) SetSceneFill(scene, scene.channel);
  if (!scene.gridOnly) AddSceneCurves(scene);
  return scene;
}

void CKTVStatic::SetSceneFill(GraphScene& scene, const GraphChannel& channel) {
  const CPoint* points = nullptr;
  int zeroRow = 0;
  switch (scene.kind) {
    case GraphViewKind::Input:
      // Each kind has its own object compute the selected band's curve before it is read, and each
      // names its 0 dB row differently.
      m_pCurMic->UpdateBandCurve(m_nSelBand);
      points = m_pCurMic->GetCurve();
      zeroRow = m_pCurMic->GetZeroRow();
      break;
    case GraphViewKind::Output:
      m_pCurOutput->CalcBandCurve(m_nSelBand);
      points = m_pCurOutput->GetCurve();
      zeroRow = m_pCurOutput->GetCurveOffset();
      break;
    case GraphViewKind::Effect:
      m_pData->UpdateBandCurve(m_nSelBand);
      points = m_pData->GetCurve();
      // The effect has no row of its own, so 0 dB is mapped to the plot's height.
      zeroRow = DbToAxisPos(0, m_rcGraph.Height()) + GRAPH_PLOT_TOP;
      break;
  }
  scene.fill = true;
  // The polygon has FREQ_POINTS + 2 corners: it drops from the first curve x to the zero row, runs
  // along the curve, then drops again at the last x.
  scene.fillPolygon[0] = CPoint(points[0].x, zeroRow);
  std::copy(points, points + FREQ_POINTS, scene.fillPolygon + 1);
  scene.fillPolygon[GraphScene::FILL_POINTS - 1] = CPoint(points[FREQ_POINTS - 1].x, zeroRow);
}

void CKTVStatic::AddSceneCurves(GraphScene& scene) {
  const bool outputView = scene.kind == GraphViewKind::Output;
  const bool effectView = scene.kind == GraphViewKind::Effect;
  // The other shown outputs come first, then the shown first two inputs, then the effect, and the
  // shown channel last so it lies on top.
  for (int k = 0; m_pOutRoute && k < m_pOutRoute->GetCount(); ++k) {
    CKTV_OutData* out = m_pOutRoute->GetOutput(k);
    // The current output is skipped here because the switch below adds it last.
    if (!out->IsShown() || (outputView && out == m_pCurOutput)) continue;
    out->CalcCurve();
    scene.curves.push_back({out->GetCurveF(), out->GetCurveColor()});
  }
  for (int i = 0; m_pInRoute && i < kShownInputs; ++i) {
    CMIC_InData* mic = m_pInRoute->GetMic(i);
    if (!mic->IsCurveShown() || (scene.kind == GraphViewKind::Input && mic == m_pCurMic)) continue;
    mic->UpdateCurve();
    scene.curves.push_back({mic->GetCurveF(), mic->GetGdiColor()});
  }
  // The effect curve is recomputed wherever it is drawn: a load or a lock change may have moved
  // it since the effect view last painted.
  if (m_pData && (effectView || m_pData->IsCurveShown())) {
    m_pData->UpdateCurve();
    // In the effect view the curve is updated here but pushed only by the switch, so it is not
    // drawn twice.
    if (!effectView) scene.curves.push_back({m_pData->GetCurveF(), m_pData->GetGdiColor()});
  }
  switch (scene.kind) {
    case GraphViewKind::Input:
      m_pCurMic->UpdateCurve();
      scene.curves.push_back({m_pCurMic->GetCurveF(), m_pCurMic->GetGdiColor()});
      break;
    case GraphViewKind::Output:
      m_pCurOutput->CalcCurve();
      scene.curves.push_back({m_pCurOutput->GetCurveF(), m_pCurOutput->GetCurveColor()});
      break;
    case GraphViewKind::Effect:
      scene.curves.push_back({m_pData->GetCurveF(), m_pData->GetGdiColor()});
      break;
  }
}

void CKTVStatic::PaintView(GraphCanvas& canvas) {
  // HasView builds the channel once for the check, and DescribeView builds it again.
  if (!HasView()) return;
  GraphPainter::PaintView(canvas, DescribeView());
}

void CKTVStatic::PaintFrame(GraphCanvas& canvas) const { GraphPainter::PaintFrame(canvas, m_rcClient, m_rcGraph); }

void CKTVStatic::PaintViewOn(CDC& dc) {
  // Before InitGraph the plot rectangle is empty and nothing is drawn.
  if (!HasView() || m_rcGraph.IsRectEmpty()) return;
  // Only the plot is drawn on, so markers overhanging it never paint over the axis labels.
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(m_rcGraph);
  // The labels keep the device context's own font, whatever font the dialog gave the control.
  dc.SelectObject(static_cast<CFont*>(nullptr));
  DcGraphCanvas canvas(dc, m_rcGraph);
  PaintView(canvas);
  // Restoring the saved state also undoes the clip and the font change.
  dc.RestoreDC(saved);
}

void CKTVStatic::OpenFrameLayer(CDC& layer) {
  layer.CreateCompatibleDC(nullptr);
  layer.SelectObject(&m_frameLayer);
  // The origin shift lets the frame be drawn in client coordinates while landing at the bitmap's
  // 0,0.
  layer.SetWindowOrg(m_rcClient.left, m_rcClient.top);
}

// The frame and labels are drawn again only when the geometry they were drawn for changed.
void CKTVStatic::UpdateFrameLayer() {
  // The cache is valid only while both the client and the plot rectangles match those it was drawn
  // for.
  if (m_rcFrameLayer == m_rcClient && m_rcFrameLayerGraph == m_rcGraph) return;
  m_frameLayer.DeleteObject();
  m_frameLayer.CreateCompatibleBitmap(nullptr, m_rcClient.Width(), m_rcClient.Height());
  CDC layer;
  OpenFrameLayer(layer);
  DcGraphCanvas canvas(layer, m_rcClient);
  PaintFrame(canvas);
  m_rcFrameLayer = m_rcClient;
  m_rcFrameLayerGraph = m_rcGraph;
}

void CKTVStatic::DrawGrid(CDC& dc) {
  if (m_rcClient.IsRectEmpty()) return;
  UpdateFrameLayer();
  CDC layer;
  OpenFrameLayer(layer);
  // The whole client area is copied from the layer, read at client coordinates because of the
  // origin shift.
  dc.BitBlt(m_rcClient.left, m_rcClient.top, m_rcClient.Width(), m_rcClient.Height(), &layer, m_rcClient.left,
            m_rcClient.top, SRCCOPY);
}

void CKTVStatic::PaintControl(CDC& dc) {
  // The frame goes first; the plot is drawn over it, clipped to the plot.
  DrawGrid(dc);
  PaintViewOn(dc);
}

void CKTVStatic::Redraw() {
  // Clearing the flag first makes a flush message that is already queued do nothing.
  m_bRedrawPending = FALSE;
  if (!GetSafeHwnd()) return;
  // Only the plot is painted over the screen here; the frame and labels are left as they are.
  CClientDC dc(this);
  PaintViewOn(dc);
}

void CKTVStatic::RequestRedraw() {
  if (m_bRedrawPending || !GetSafeHwnd()) return;
  // The flag takes PostMessage's result, so a failed post leaves it clear and a later request
  // tries again.
  m_bRedrawPending = PostMessage(WM_GRAPH_FLUSH_REDRAW);
}

LRESULT CKTVStatic::OnFlushRedraw(WPARAM, LPARAM) {
  // A direct repaint since the request has already shown everything it asked for.
  if (m_bRedrawPending) Redraw();
  return 0;
}

void CKTVStatic::OnPaint() {
  // A paint draws everything, so any queued flush becomes unnecessary.
  m_bRedrawPending = FALSE;
  CPaintDC dc(this);
  PaintControl(dc);
}

// ---------------------------------------------------------------------------------------------
// Notification and cursor

void CKTVStatic::OnTimer(UINT_PTR id) {
  if (id == GRAPH_TIMER) {
    // With no owner page, pending changes wait for a later tick.
    if (!m_pOwnerPage) return;
    DeliverPendingChanges();
  }
  CStatic::OnTimer(id);
}

void CKTVStatic::ForgetPendingChanges() {
  m_bChangePending = FALSE;
  m_changedBands.reset();
}

void CKTVStatic::DeliverPendingChanges() {
  if (!m_pOwnerPage || !m_bChangePending) return;
  m_bChangePending = FALSE;
  // The set is copied and cleared before any message goes, so a change made while the page handles
  // them waits for the next delivery.
  std::bitset<16> changed = m_changedBands;
  m_changedBands.reset();
  // The selected band goes last, so the page leaves the graph showing it.
  const int selected = m_nSelBand;
  for (int band = 0; band < static_cast<int>(changed.size()); ++band)
    if (changed[band] && band != selected) m_pOwnerPage->SendMessage(WM_GRAPH_BAND_CHANGED, band, 0);
  // Changed {2, 5} with band 5 selected sends 2 and then 5; with band 3 selected, only 2 and 5 go
  // and band 3 is selected again below. A pending change with no recorded band still sends the
  // selected one.
  if (changed.none() || changed[selected]) {
    m_pOwnerPage->SendMessage(WM_GRAPH_BAND_CHANGED, selected, 0);
    return;
  }
  // The page selects each band it is told of; the band under the pointer stays the selected one.
  if (m_nSelBand != selected) {
    m_nSelBand = selected;
    Redraw();
  }
}

BOOL CKTVStatic::OnSetCursor(CWnd*, UINT, UINT) {
  // The sizing cursor shows over a bandwidth handle, or anywhere over a selected filter that is
  // not a PEQ.
  if (m_pSelFilter && m_bHot &&
      (m_pSelFilter->m_bLowHandleHot || m_pSelFilter->m_bHighHandleHot ||
       m_pSelFilter->GetType() != CFilter::TYPE_PEQ)) {
    SetCursor(m_hSizeCursor);
    return TRUE;
  }
  // If no move cursor loaded, the arrow stands in for it.
  if (m_bHot && m_hMoveCursor)
    SetCursor(m_hMoveCursor);
  else
    SetCursor(LoadStandardCursor(IDC_ARROW));
  return TRUE;
}
