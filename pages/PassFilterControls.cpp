/*
 * Drives a pair of high-pass and low-pass control sets. Bind attaches the dialog items by the ids
 * given at construction, and SetUp configures the edits and spins once. ApplyLock and Show then
 * put the filters' values on them. StoreFrequency writes a typed frequency into the model only
 * when the two filters would not cross. Index 0 of every array is the high-pass and index 1 the
 * low-pass, matching Side.
 */
#include "pages/PassFilterControls.h"

#include "controls/SpinDisplay.h"
#include "model/Filter.h"
#include "pages/PageControls.h"
#include "pages/PassFilterRules.h"

namespace {

// The frequency value kind handed to each side's edit, indexed by Side and passed to SetValueKind
// as it stands.
constexpr int kFrequencyKind[CPassFilterControls::kSideCount] = {8, 9};

// Unlike FillCombo, this keeps the listed items and only moves the selection. It checks the index
// against what the combo holds at that moment, not against a fixed count.
void SelectIfListed(CComboBox& combo, int index) { combo.SetCurSel(index >= 0 && index < combo.GetCount() ? index : -1); }

}  // namespace

void CPassFilterControls::Bind(CDataExchange* dx) {
  for (int s = 0; s < kSideCount; ++s) {
    DDX_Control(dx, m_ids[s].kind, m_Kind[s]);
    DDX_Control(dx, m_ids[s].slope, m_Slope[s]);
    DDX_Control(dx, m_ids[s].edit, m_Edit[s]);
    DDX_Control(dx, m_ids[s].spin, m_Spin[s]);
  }
}

void CPassFilterControls::SetUp() {
  for (int s = 0; s < kSideCount; ++s) {
    m_Spin[s].SetBuddy(&m_Edit[s]);
    m_Edit[s].SetValueKind(kFrequencyKind[s]);
    m_Spin[s].SetRange32(CFilter::MIN_FREQ, CFilter::MAX_FREQ);
  }
}

// The edits and spins are locked or unlocked first. Locking replaces both combos' items with the
// lock word. Unlocking refills them from the tables, because a locked combo has lost its items,
// and puts the frequency back on the spin.
void CPassFilterControls::ApplyLock(bool locked, const CFilter& highPass, const CFilter& lowPass) {
  for (int s = 0; s < kSideCount; ++s) {
    m_Edit[s].SetLock(locked);
    m_Spin[s].EnableWindow(!locked);
  }
  using namespace PageControls;
  const CFilter* filters[kSideCount] = {&highPass, &lowPass};
  for (int s = 0; s < kSideCount; ++s) {
    if (locked) {
      LockCombo(m_Kind[s]);
      LockCombo(m_Slope[s]);
      continue;
    }
    FillCombo(m_Slope[s], SlopeNames(), kSlopeCount, filters[s]->GetSlope());
    FillCombo(m_Kind[s], KindNames(), kKindCount, filters[s]->GetKind());
    ShowOnSpin(m_Spin[s], filters[s]->GetShownFreq());
  }
}

// Show only moves the selections, so it relies on ApplyLock having filled the combos. On a locked
// combo, whose single item is the lock word, any index but 0 selects none.
void CPassFilterControls::Show(const CFilter& highPass, const CFilter& lowPass) {
  const CFilter* filters[kSideCount] = {&highPass, &lowPass};
  for (int s = 0; s < kSideCount; ++s) {
    ShowFrequency(static_cast<Side>(s), *filters[s]);
    SelectIfListed(m_Slope[s], filters[s]->GetSlope());
    SelectIfListed(m_Kind[s], filters[s]->GetKind());
  }
}

void CPassFilterControls::ShowFrequency(Side side, const CFilter& filter) {
  ShowOnSpin(m_Spin[side], filter.GetShownFreq());
}

// The check uses the other filter's stored frequency. A high-pass of 500 against a low-pass of 400
// is refused, while 400 against 400 fits.
bool CPassFilterControls::StoreFrequency(Side side, int hz, CFilter& filter, const CFilter& other) {
  const bool fits = side == kHighPass ? PassFilterRules::HighPassFits(hz, other.GetFreq())
                                      : PassFilterRules::LowPassFits(hz, other.GetFreq());
  // A refused value gives way to the kept one, shown as a refresh shows it (a device value out of
  // the spin's range clamped, never a message about it).
  if (fits)
    filter.SetFreq(hz);
  else
    ShowFrequency(side, filter);
  return fits;
}
