/*
 * Runs the output page of one output: a reverb/echo share pair that always adds up to 100, a delay
 * and a polarity button. Each edit is written to the output that the view selection names and
 * passed on to linked outputs through PropagateOutputEdit. RefreshFromData fetches m_pOutput, and
 * every handler returns early until that pointer is set.
 */
#include "pages/OutPut1Dlg.h"
#include "controls/SpinDisplay.h"
#include "controls/LevelControls.h"

#include <algorithm>
#include <utility>

#include "mainwnd/PageSelection.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "model/UserMessages.h"
#include "pages/OutputLinkPropagation.h"
#include "pages/PageControls.h"

namespace {

constexpr int kReverbEditId = 1144, kReverbSpinId = 1181, kEchoEditId = 1501, kEchoSpinId = 1180;
constexpr int kDelayEditId = 1502, kDelaySpinId = 1161, kSliderId = 1500, kPolarityId = 1503;

constexpr int kShareKind = 13, kDelayKind = 19;
constexpr int kShareTextLimit = 8;
// The echo share is kFullShare minus the reverb share. For example, reverb 30 gives echo 70, and
// the slider sits at 70.
constexpr int kFullShare = 100;

// Output lock flags of the page.
constexpr int kLockDelay = 11, kLockPolarity = 10, kLockRatio = 6;

constexpr UINT kBackCn = 260, kBackEn = 623;
constexpr UINT kSliderChannel = 263, kSliderThumb = 264, kSliderThumbActive = 280;
constexpr UINT kPolarityFaces = 3440, kPolarityDisabled = 3446;
// Colour key handed to SetThumbBitmap with the thumb faces.
constexpr COLORREF kThumbKey = 0xFF000000;

}  // namespace

BEGIN_MESSAGE_MAP(COutPut1Dlg, CChannelPage)
  ON_COMMAND(kEchoSpinId, &COutPut1Dlg::OnEchoShare)
  ON_COMMAND(kEchoEditId, &COutPut1Dlg::OnEchoShare)
  ON_COMMAND(kReverbSpinId, &COutPut1Dlg::OnReverbShare)
  ON_COMMAND(kReverbEditId, &COutPut1Dlg::OnReverbShare)
  ON_COMMAND(kDelaySpinId, &COutPut1Dlg::OnDelay)
  ON_COMMAND(kDelayEditId, &COutPut1Dlg::OnDelay)
  ON_BN_CLICKED(kPolarityId, &COutPut1Dlg::OnPolarity)
END_MESSAGE_MAP()

void COutPut1Dlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kReverbEditId, m_ReverbEdit);
  DDX_Control(dx, kReverbSpinId, m_ReverbSpin);
  DDX_Control(dx, kEchoEditId, m_EchoEdit);
  DDX_Control(dx, kEchoSpinId, m_EchoSpin);
  DDX_Control(dx, kDelayEditId, m_DelayEdit);
  DDX_Control(dx, kDelaySpinId, m_DelaySpin);
  DDX_Control(dx, kSliderId, m_RatioSlider);
  DDX_Control(dx, kPolarityId, m_PolarityButton);
}

BOOL COutPut1Dlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadBackground(kBackCn, kBackEn);
  SetUpControls();
  SetButtonBitmaps();
  return TRUE;
}

void COutPut1Dlg::SetUpControls() {
  m_RatioSlider.SetChannelBitmap(kSliderChannel);
  m_RatioSlider.SetThumbBitmap(kSliderThumb, kSliderThumbActive, TRUE, kThumbKey);
  m_RatioSlider.SetMargin(0, 2, 0, 0);
  m_RatioSlider.SetVertical(FALSE);
  // The horizontal slider shows the echo share directly, from 0 to 100, and is not inverted.
  m_RatioSlider.SetRange(0, kFullShare, FALSE);
  m_RatioSlider.SetPos(0);
  // The reverb and echo pairs share one kind, one range of 0 to 100 and one text limit.
  for (auto [spin, edit] : {std::pair{&m_ReverbSpin, &m_ReverbEdit}, std::pair{&m_EchoSpin, &m_EchoEdit}})
    SetupLevelPair(*spin, *edit, kShareKind, kFullShare, kShareTextLimit);
  m_DelaySpin.SetBuddy(&m_DelayEdit);
  m_DelayEdit.SetValueKind(kDelayKind);
  m_DelaySpin.SetRange32(0, CKTV_OutData::MAX_DELAY_CODE);
  m_DelaySpin.SetPos(0);
}

void COutPut1Dlg::SetButtonBitmaps() {
  SetSixBitmaps(m_PolarityButton, kPolarityFaces);
  m_PolarityButton.SetDisabledBitmaps(kPolarityDisabled, kPolarityDisabled);
}

void COutPut1Dlg::RefreshFromData() {
  if (!GetSafeHwnd() || !m_pOutRoute || !m_pViewSelection) return;
  // The output is fetched again on each refresh, so a channel change in the selection takes
  // effect.
  m_pOutput = m_pOutRoute->GetOutput(m_pViewSelection->channel);
  if (!m_pOutput) return;
  m_nReverbShare = m_pOutput->GetShownEffectRatio();
  m_nEchoShare = kFullShare - m_nReverbShare;
  m_nDelay = m_pOutput->GetShownDelay();
  m_nPolarity = m_pOutput->GetPolarity();
  ShowOnSpin(m_EchoSpin, m_nEchoShare);
  // The clamp keeps the slider within 0 to 100 even when the shown ratio would put the echo share
  // outside it.
  m_RatioSlider.SetPos(std::clamp(m_nEchoShare, 0, kFullShare));
  ShowOnSpin(m_ReverbSpin, m_nReverbShare);
  // Through the spin, so that its arrows step from the delay shown.
  ShowOnSpin(m_DelaySpin, m_nDelay);
  m_PolarityButton.SetCheck(m_nPolarity != 0);
  ApplyLocks();
}

void COutPut1Dlg::ApplyLocks() {
  // A delay lock locks the edit and disables the spin. A ratio lock does the same for both share
  // pairs and hides the slider.
  const bool delay = g_bLockOutput[kLockDelay] != 0;
  m_DelayEdit.SetLock(delay);
  m_DelaySpin.EnableWindow(!delay);
  m_PolarityButton.EnableWindow(g_bLockOutput[kLockPolarity] == 0);
  const bool ratio = g_bLockOutput[kLockRatio] != 0;
  m_ReverbEdit.SetLock(ratio);
  m_EchoEdit.SetLock(ratio);
  m_ReverbSpin.EnableWindow(!ratio);
  m_EchoSpin.EnableWindow(!ratio);
  m_RatioSlider.ShowWindow(ratio ? SW_HIDE : SW_SHOW);
}

// The edit is passed on to the outputs linked in the current link groups.
void COutPut1Dlg::Propagate(OutputLinkEdit edit) { PropagateOutputEdit(edit, OutputLinkGroups::Current()); }

// Takes the reverb share, derives the echo share for the slider, and stores the reverb share as
// the output's effect ratio before propagating it.
void COutPut1Dlg::StoreRatio(int reverbShare) {
  m_nReverbShare = reverbShare;
  m_nEchoShare = kFullShare - reverbShare;
  m_RatioSlider.SetPos(m_nEchoShare);
  m_pOutput->SetEffectRatio(static_cast<BYTE>(m_nReverbShare));
  Propagate(OutputLinkEdit::EffectRatio);
}

void COutPut1Dlg::OnEchoShare() {
  if (!m_pOutput) return;
  const int echo = m_EchoSpin.GetPos();
  // For example, echo 40 sets the reverb spin to 60 and stores 60.
  m_ReverbSpin.SetPos(kFullShare - echo);
  StoreRatio(kFullShare - echo);
}

void COutPut1Dlg::OnReverbShare() {
  if (!m_pOutput) return;
  const int reverb = m_ReverbSpin.GetPos();
  m_EchoSpin.SetPos(kFullShare - reverb);
  StoreRatio(reverb);
}

void COutPut1Dlg::OnDelay() {
  if (!m_pOutput) return;
  m_nDelay = m_DelaySpin.GetPos();
  m_pOutput->SetDelay(static_cast<WORD>(m_nDelay));
  Propagate(OutputLinkEdit::Delay);
}

void COutPut1Dlg::OnPolarity() {
  if (!m_pOutput) return;
  // The new polarity is the opposite of the stored one.
  m_nPolarity = m_pOutput->GetPolarity() ? 0 : 1;
  m_pOutput->SetPolarity(static_cast<BYTE>(m_nPolarity));
  Propagate(OutputLinkEdit::Polarity);
  m_PolarityButton.SetCheck(m_nPolarity == 1);
}

void COutPut1Dlg::OnSliderPosition(WPARAM id) {
  // Only this page's slider is handled, and only once an output is set. The slider position is the
  // echo share, and the two spins are set to match before storing.
  if (id != static_cast<WPARAM>(kSliderId) || !m_pOutput) return;
  const int echo = m_RatioSlider.GetPos();
  m_EchoSpin.SetPos(echo);
  m_ReverbSpin.SetPos(kFullShare - echo);
  StoreRatio(kFullShare - echo);
}
