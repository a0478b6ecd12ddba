/*
 * Binds the shared equaliser page to the microphone inputs. The view selection's channel picks the
 * displayed input from m_pInRoute, and a pair value of 1 adds the next input as its partner. Band
 * edits reach the partner through ForEachLinkedBand and CopyBandToLinked, and the all-bypass
 * switch sets both inputs. When a paired view's displayed input uses the optical source, every
 * band control is hidden, refresh stops before the shared one and a plain background is painted.
 */
#include "eq/79EQDlg.h"

#include "eq/DraggedBandCopy.h"
#include "mainwnd/PageSelection.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_InRoute.h"
#include "model/MIC_InData.h"

namespace {
constexpr EqPageIds kIds{4100, 4190, 4110, 4180, 4120, 4160, 4130, 4150, 4140, 4170, 1369, 1359, 1368, 165, 614};
constexpr WORD kOpticalSource = 4;
}  // namespace

C79EQDlg::C79EQDlg(CWnd* parent) : CEqPage(IDD, kIds, BANDS, parent) {}

BOOL C79EQDlg::OnInitDialog() {
  CEqPage::OnInitDialog();
  g_p79EQDlg = this;
  return TRUE;
}

CMIC_InData* C79EQDlg::DisplayedInput() const {
  if (!m_pInRoute || !m_pViewSelection) return nullptr;
  return m_pInRoute->GetMic(m_pViewSelection->channel);
}

CMIC_InData* C79EQDlg::PartnerInput() const {
  // Only a view whose pair is 1 has a partner: in such a view, channel 2 pairs with input 3.
  if (!m_pInRoute || !m_pViewSelection || m_pViewSelection->pair != 1) return nullptr;
  return m_pInRoute->GetMic(m_pViewSelection->channel + 1);
}

// The displayed input is looked up here, so the first switch to the paired view already tests
// the right input.
BOOL C79EQDlg::IsSourceHidden() const {
  const CMIC_InData* input = DisplayedInput();
  // Bands are hidden only while a partner exists, so a single-input view shows them whatever its
  // source.
  return PartnerInput() && input && input->GetSignalSource() == kOpticalSource;
}

int C79EQDlg::UpdateBandVisibility() {
  const int show = IsSourceHidden() ? SW_HIDE : SW_SHOW;
  // Before the window exists only the decision is returned, so callers can still test it.
  if (!GetSafeHwnd()) return show;
  for (int i = 0; i < BANDS; ++i) ShowBandControls(i, show);
  // The all-bypass button is hidden as well, since ShowBandControls covers only the per-band
  // controls.
  m_AllBypassButton.ShowWindow(show);
  Invalidate(FALSE);
  return show;
}

void C79EQDlg::RefreshFromData() {
  // A hidden page skips the shared refresh, whose ApplyLock would show the sliders and bypass
  // buttons again.
  if (UpdateBandVisibility() == SW_HIDE) return;
  CEqPage::RefreshFromData();
}

CFilter* C79EQDlg::Band(int i) const {
  CMIC_InData* input = DisplayedInput();
  return input && i >= 0 && i < BANDS ? input->GetFilter(i) : nullptr;
}

BOOL C79EQDlg::IsAllFlat() {
  CMIC_InData* input = DisplayedInput();
  return input && input->IsAllFlat();
}

void C79EQDlg::SetAllBypass(BOOL bypass) {
  // The partner is set before the displayed input, the same order BypassesLinkedFirst gives
  // single-band bypass.
  if (CMIC_InData* partner = PartnerInput()) partner->SetAllBandsBypass(bypass);
  if (CMIC_InData* input = DisplayedInput()) input->SetAllBandsBypass(bypass);
}

// The second input view follows the lock dialog's music group.
bool C79EQDlg::IsLocked() const {
  if (!m_pViewSelection) return false;
  // Channel 0 follows the microphone lock and channel 1 the music lock; any other channel is never
  // locked.
  if (m_pViewSelection->channel == 0) return g_bLockMic[LOCK_MIC_EQ] != 0;
  if (m_pViewSelection->channel == 1) return g_bLockMusic[LOCK_MUSIC_EQ] != 0;
  return false;
}

void C79EQDlg::ForEachLinkedBand(int i, const std::function<void(CFilter&)>& apply) const {
  if (CMIC_InData* partner = PartnerInput())
    if (CFilter* band = partner->GetFilter(i)) apply(*band);
}

void C79EQDlg::CopyBandToLinked(int i) {
  CFilter* band = Band(i);
  CMIC_InData* partner = PartnerInput();
  // Nothing is copied unless both the displayed band and the partner's band at the same index
  // exist.
  if (!band || !partner || !partner->GetFilter(i)) return;
  CopyDraggedBandToPartnerInput(*band, *partner->GetFilter(i));
  // The copied band is selected on the graph, which also redraws it.
  SelectOnGraph(i);
}

void C79EQDlg::UpdatePassFilter(int band) {
  if (m_pMainDlg) m_pMainDlg->m_InputPage.UpdatePassFilter(band);
}

// The language background is used unless the bands are hidden.
UINT C79EQDlg::BackgroundId() const { return IsSourceHidden() ? PLAIN_BACKGROUND : CEqPage::BackgroundId(); }
