/*
 * Gives the shared equaliser page the effect channel. Bands, the all-flat test and the all-bypass
 * switch go to m_pData's effect equaliser, the lock comes from the effect lock flag, and
 * pass-filter changes go to the main window's effect page. OnInitDialog publishes the page in
 * g_p3EQDlg after the shared setup.
 */
#include "eq/3EQDlg.h"

#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"

namespace {
constexpr EqPageIds kIds{4200, 4210, 3500, 3540, 3520, 3560, 3530, 3570, 3510, 3550, 3590, 3580, 1138, 251, 616};
}  // namespace

C3EQDlg::C3EQDlg(CWnd* parent) : CEqPage(IDD, kIds, BANDS, parent) {}

BOOL C3EQDlg::OnInitDialog() {
  CEqPage::OnInitDialog();
  g_p3EQDlg = this;
  return TRUE;
}

CFilter* C3EQDlg::Band(int i) const {
  // A null data pointer or an index outside the data's own band count gives no band, and callers
  // skip that slot.
  if (!m_pData || i < 0 || i >= m_pData->GetEffectBandCount()) return nullptr;
  return m_pData->GetEffectBand(i);
}

BOOL C3EQDlg::IsAllFlat() { return m_pData && m_pData->IsEffectEQFlat(); }

void C3EQDlg::SetAllBypass(BOOL bypass) {
  if (m_pData) m_pData->SetEffectEQBypass(bypass);
}

bool C3EQDlg::IsLocked() const { return g_bLockEffect[LOCK_EFFECT_EQ] != 0; }

void C3EQDlg::UpdatePassFilter(int band) {
  if (m_pMainDlg) m_pMainDlg->m_EffectPage.UpdatePassFilter(band);
}
