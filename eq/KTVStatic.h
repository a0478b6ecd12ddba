#pragma once
// The response graph of the main window (control 1101): the filter curves of the current view on a
// logarithmic frequency axis. The main window lays it out and chooses the view and the channel;
// the pages ask it to repaint after their edits.
#include "platform/core/CRect.h"
#include "platform/ui/CStatic.h"

class CKTV_Data;
class CKTV_InRoute;
class CKTV_OutRoute;

class CKTVStatic : public CStatic {
public:
  static constexpr int GRAPH_VIEW_INPUT = 0;
  static constexpr int GRAPH_VIEW_PLAIN = 1;
  static constexpr int GRAPH_VIEW_OUTPUT = 2;
  static constexpr int GRAPH_VIEW_EFFECT = 3;

  void SetData(CKTV_Data* data);
  void SetInRoute(CKTV_InRoute* route) { m_pInRoute = route; }
  void SetOutRoute(CKTV_OutRoute* route) { m_pOutRoute = route; }
  // The drawing rectangle from the client area, handed to the whole model.
  void InitGraph();
  void InitMicGraph();
  void InitOutputGraph();
  void SelectMic(int index);
  void SelectOutput(int index);
  void SelectEffectEQ(int unused);
  void SetViewMode(int mode) { m_nViewMode = mode; }
  int GetViewMode() const { return m_nViewMode; }
  void Redraw();

  const CRect& GetGraphRect() const { return m_rcGraph; }
  int GetCurInput() const { return m_nCurInput; }
  int GetCurOutput() const { return m_nCurOutput; }

  int m_nSelBand = 0;

  // The page that takes the graph's band notifications: the last page to refresh that owns it.
  void SetOwnerPage(CWnd* page) { m_pOwnerPage = page; }
  CWnd* GetOwnerPage() const { return m_pOwnerPage; }

private:
  void LayOutDrawingRect();

  CKTV_Data* m_pData = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
  CKTV_OutRoute* m_pOutRoute = nullptr;
  CRect m_rcClient{0, 0, 718, 324};
  CRect m_rcGraph;
  int m_nCurInput = 0;
  int m_nCurOutput = 0;
  int m_nViewMode = GRAPH_VIEW_INPUT;
  CWnd* m_pOwnerPage = nullptr;
};
