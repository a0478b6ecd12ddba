#include "eq/KTVStatic.h"

#include "model/KTV_Data.h"

namespace {
// The plot area inside the control: room for the gain labels on the left and the frequency
// labels below.
constexpr int kInsetLeft = 35, kInsetTop = 10, kInsetRight = 10, kInsetBottom = 20;
}  // namespace

void CKTVStatic::SetData(CKTV_Data* data) {
  m_pData = data;
  if (!data) return;
  m_pInRoute = &data->GetInRoute();
  m_pOutRoute = &data->GetOutRoute();
}

void CKTVStatic::LayOutDrawingRect() {
  m_rcGraph = CRect(m_rcClient.left + kInsetLeft, m_rcClient.top + kInsetTop, m_rcClient.right - kInsetRight,
                    m_rcClient.bottom - kInsetBottom);
}

void CKTVStatic::InitGraph() {
  if (GetSafeHwnd()) GetClientRect(&m_rcClient);
  LayOutDrawingRect();
  if (m_pData) m_pData->SetGraphRect(m_rcGraph);
}

void CKTVStatic::InitMicGraph() { InitGraph(); }

void CKTVStatic::InitOutputGraph() { InitGraph(); }

void CKTVStatic::SelectMic(int index) {
  m_nCurInput = index;
  Redraw();
}

void CKTVStatic::SelectOutput(int index) {
  m_nCurOutput = index;
  Redraw();
}

void CKTVStatic::SelectEffectEQ(int) {
  m_nSelBand = 0;
  Redraw();
}

void CKTVStatic::Redraw() {
  if (GetSafeHwnd()) Invalidate(FALSE);
}
