#pragma once
// The response graph of the main window (control 1101): the filter curves of the current view on a
// logarithmic frequency axis from 20 Hz to 20 kHz and +20 dB to -40 dB, the selected band
// highlighted, and the band points, bandwidth handles and pass-filter points dragged with the
// mouse. The main window lays it out and chooses the view and the channel; the pages make
// themselves its owner page and ask it to repaint after their edits.
#include <bitset>

#include "eq/GraphChannel.h"
#include "eq/GraphScene.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/Cursor.h"

class CDC;
class CFilter;
class CKTVEQ;
class CKTV_Data;
class CKTV_InRoute;
class CKTV_OutRoute;
class CMIC_InData;
class CMusic_InData;
class CKTV_OutData;
class GraphCanvas;

class CKTVStatic : public CStatic {
public:
  static constexpr int GRAPH_VIEW_INPUT = 0;
  static constexpr int GRAPH_VIEW_PLAIN = 1;
  static constexpr int GRAPH_VIEW_OUTPUT = 2;
  static constexpr int GRAPH_VIEW_EFFECT = 3;
  static constexpr UINT_PTR GRAPH_TIMER = 3;
  static constexpr UINT GRAPH_TIMER_MS = 300;
  // Posted by the graph to itself: the one repaint the mouse moves since the last paint asked for.
  static constexpr UINT WM_GRAPH_FLUSH_REDRAW = WM_USER + 305;

  CKTVStatic();
  ~CKTVStatic() override;

  // Set-up and selection, in the order the main window calls them.
  void SetData(CKTV_Data* data);
  void SetInRoute(CKTV_InRoute* route) { m_pInRoute = route; }
  void SetOutRoute(CKTV_OutRoute* route) { m_pOutRoute = route; }
  void InitGraph();
  void InitMicGraph();
  void InitOutputGraph();
  void SelectMic(int index);
  void SelectOutput(int index);
  void SelectEffectEQ(int unused);
  void SetViewMode(int mode) { m_nViewMode = mode; }
  int GetViewMode() const { return m_nViewMode; }
  // The page that hears of drags (WM_GRAPH_BAND_CHANGED).
  void SetOwnerPage(CWnd* page) { m_pOwnerPage = page; }
  CWnd* GetOwnerPage() const { return m_pOwnerPage; }
  // Repaints the plot of the current view at once.
  void Redraw();
  // Asks for one repaint of the plot after the messages already queued: mouse moves come faster
  // than frames, and however many of them ask before the repaint, it happens once.
  void RequestRedraw();
  BOOL IsRedrawPending() const { return m_bRedrawPending; }

  // The shown channel and one paint of its view, as the painter receives them; a mode outside
  // 0..3 has no channel. Building the scene brings the drawn curves up to date.
  GraphChannel ShownChannel() const;
  GraphScene DescribeView();
  void PaintView(GraphCanvas& canvas);
  void PaintFrame(GraphCanvas& canvas) const;
  // The whole control as a paint message draws it: the frame and axis labels, then the plot.
  void PaintControl(CDC& dc);

  const CRect& GetGraphRect() const { return m_rcGraph; }
  const CRect& GetClientArea() const { return m_rcClient; }
  const int* GetGridX() const { return m_nGridX; }
  int GetCurInput() const { return m_nCurInput; }
  int GetCurOutput() const { return m_nCurOutput; }
  CFilter* GetSelFilter() const { return m_pSelFilter; }
  BOOL IsHot() const { return m_bHot; }
  BOOL IsChangePending() const { return m_bChangePending; }
  // Tells the owner page now what the timer would tell it at its next tick: the bands a drag
  // changed. A view change calls this first, while the owner page still shows the dragged channel.
  void DeliverPendingChanges();
  // A read of the live program has replaced what the drags changed: the page is told nothing of
  // them, so nothing of them is copied to linked channels or sent after the read.
  void ForgetPendingChanges();

  int m_nSelBand = 0;

protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnCaptureChanged(CWnd* wnd) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnPaint() override;
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
  void OnTimer(UINT_PTR id) override;
  LRESULT OnFlushRedraw(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

private:
  void LoadCursors();
  void LayOutDrawingRect();
  void DrawGrid(CDC& dc);
  void UpdateFrameLayer();
  void OpenFrameLayer(CDC& layer);
  void PaintViewOn(CDC& dc);
  bool HasView() const;
  CMIC_InData* CurrentMic() const;
  CKTV_OutData* CurrentOutput() const;
  CKTVEQ* EffectEQ() const;
  int ClampedSelBand(const GraphChannel& channel) const;
  void AddSceneCurves(GraphScene& scene);
  void SetSceneFill(GraphScene& scene, const GraphChannel& channel);
  COLORREF ShownChannelColour() const;
  CWnd* EqualiserPage() const;

  // Dragging.
  void TrackPoint(CPoint point);
  void TrackPassFilter(const GraphChannel& channel, CPoint point);
  bool TrackSelectedBand(CPoint point);
  bool HoverScan(const GraphChannel& channel, CPoint point);
  void GrabPoint(CPoint point);
  void ReleasePoint();
  void EndPress();
  bool IsGrabbed() const;
  void Select(CFilter* filter, int index);
  void DropSelection();
  int IndexOf(const GraphChannel& channel, const CFilter* filter) const;
  bool PointerLeftPress(CPoint point);
  void DragStep(BOOL changed);

  CWnd* m_pOwnerPage = nullptr;
  CKTV_Data* m_pData = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
  CMIC_InData* m_pCurMic = nullptr;
  CMusic_InData* m_pCurMusic = nullptr;
  CKTV_OutRoute* m_pOutRoute = nullptr;
  CKTV_OutData* m_pCurOutput = nullptr;
  CKTVEQ* m_pMicEQ = nullptr;
  CKTVEQ* m_pMusicEQ = nullptr;
  CKTVEQ* m_pOutEQ = nullptr;
  CKTVEQ* m_pEffectEQ = nullptr;
  CFilter* m_pSelFilter = nullptr;
  HCURSOR m_hMoveCursor = nullptr;
  HCURSOR m_hSizeCursor = nullptr;
  int m_nGridX[GraphScene::GRID_POSITIONS] = {};
  CRect m_rcClient{0, 0, 718, 324};
  CRect m_rcGraph;
  BOOL m_bHot = FALSE;
  BOOL m_bLastChanged = FALSE;
  BOOL m_bChangePending = FALSE;
  int m_nCurInput = 0;
  int m_nCurOutput = 0;
  int m_nViewMode = GRAPH_VIEW_INPUT;
  // Every band a drag changed since the last notification, so none is left out when the
  // selection moves on before the timer ticks.
  std::bitset<16> m_changedBands;
  // A press that has not moved yet changes nothing: the axis conversions round, and a mere click
  // would shift the band.
  CPoint m_ptPress;
  bool m_bMovedSincePress = false;
  BOOL m_bRedrawPending = FALSE;
  // The frame and axis labels drawn once for the geometry they were drawn for; paints copy them.
  CBitmap m_frameLayer;
  CRect m_rcFrameLayer;
  CRect m_rcFrameLayerGraph;
};
