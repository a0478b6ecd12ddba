/*
 * Binds the shared equaliser page to the outputs. The view selection's channel picks the current
 * output from m_pOutRoute, and every other output whose g_nOutLinkGroup entry matches the current
 * one's counts as linked. Page edits reach the same band of the linked outputs, a dragged band is
 * copied to them with CopyDraggedBandToLinkedOutput, and the all-bypass switch sets the current
 * output and then each linked one.
 */
#include "eq/7EQDlg.h"

#include "eq/DraggedBandCopy.h"
#include "mainwnd/PageSelection.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"

namespace {
constexpr EqPageIds kIds{1700, 1710, 1382, 1410, 1396, 1424, 1403, 1431, 1389, 1417, 1446, 1439, 1438, 262, 625};
}  // namespace

C7EQDlg::C7EQDlg(CWnd* parent) : CEqPage(IDD, kIds, BANDS, parent) {}

BOOL C7EQDlg::OnInitDialog() {
  CEqPage::OnInitDialog();
  g_p7EQDlg = this;
  return TRUE;
}

// Without a view selection the index is -1, which ForEachLinkedOutput rejects.
int C7EQDlg::CurrentIndex() const { return m_pViewSelection ? m_pViewSelection->channel : -1; }

CKTV_OutData* C7EQDlg::CurrentOutput() const { return m_pOutRoute ? m_pOutRoute->GetOutput(CurrentIndex()) : nullptr; }

void C7EQDlg::ForEachLinkedOutput(const std::function<void(CKTV_OutData&)>& apply) const {
  const int current = CurrentIndex();
  // The current index is range-checked before it indexes g_nOutLinkGroup.
  if (!m_pOutRoute || current < 0 || current >= OUTPUT_COUNT) return;
  for (int k = 0; k < OUTPUT_COUNT; ++k) {
    // The current output is skipped and so are other groups: if outputs 1 and 3 share a group
    // value and 1 is current, only output 3 is visited.
    if (k == current || g_nOutLinkGroup[k] != g_nOutLinkGroup[current]) continue;
    if (CKTV_OutData* output = m_pOutRoute->GetOutput(k)) apply(*output);
  }
}

CFilter* C7EQDlg::Band(int i) const {
  CKTV_OutData* output = CurrentOutput();
  return output && i >= 0 && i < BANDS ? output->GetBand(i) : nullptr;
}

BOOL C7EQDlg::IsAllFlat() {
  CKTV_OutData* output = CurrentOutput();
  return output && output->IsEQFlat();
}

void C7EQDlg::SetAllBypass(BOOL bypass) {
  if (CKTV_OutData* output = CurrentOutput()) output->SetEQBypass(bypass);
  ForEachLinkedOutput([bypass](CKTV_OutData& o) { o.SetEQBypass(bypass); });
}

bool C7EQDlg::IsLocked() const { return g_bLockOutput[LOCK_OUTPUT_EQ] != 0; }

void C7EQDlg::ForEachLinkedBand(int i, const std::function<void(CFilter&)>& apply) const {
  ForEachLinkedOutput([&](CKTV_OutData& o) {
    if (CFilter* band = o.GetBand(i)) apply(*band);
  });
}

void C7EQDlg::CopyBandToLinked(int i) {
  const CFilter* band = Band(i);
  if (!band) return;
  ForEachLinkedBand(i, [band](CFilter& f) { CopyDraggedBandToLinkedOutput(*band, f); });
  // The graph is redrawn once after all linked copies, not once per output.
  RedrawGraph();
}

void C7EQDlg::UpdatePassFilter(int band) {
  if (m_pMainDlg) m_pMainDlg->m_OutputPage2.UpdatePassFilter(band);
}
