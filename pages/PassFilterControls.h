#pragma once
// The high-pass and low-pass controls of the effect page and the second output page: for each
// filter a kind combo, a slope combo and a frequency edit with its spin. The page says which
// filters they show and what an edit does beyond the filter itself (copies, the graph); how the
// controls show a filter, refuse a crossing frequency and show the lock is here.
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CFilter;

class CPassFilterControls {
public:
  enum Side { kHighPass, kLowPass, kSideCount };
  struct Ids {
    int kind, slope, edit, spin;
  };

  CPassFilterControls(const Ids& highPass, const Ids& lowPass) : m_ids{highPass, lowPass} {}

  void Bind(CDataExchange* dx);
  // Each edit as its spin's buddy, with its frequency kind and the filters' range.
  void SetUp();
  // Unlocked: the combos list the kinds and slopes with the filters' own selected, and the
  // spins show the frequencies. Locked: the edits and combos show the lock word and nothing
  // can be changed.
  void ApplyLock(bool locked, const CFilter& highPass, const CFilter& lowPass);
  // The filters' frequencies, kinds and slopes (a kind or slope the combo lacks selects none).
  void Show(const CFilter& highPass, const CFilter& lowPass);
  void ShowFrequency(Side side, const CFilter& filter);
  int TypedFrequency(Side side) { return m_Spin[side].GetPos(); }
  // The kind or slope chosen in the side's combo; -1 for none.
  int ChosenShape(Side side, bool kind) const { return (kind ? m_Kind : m_Slope)[side].GetCurSel(); }
  // Stores `hz` in the side's filter unless it would cross the other filter; a refused
  // frequency gives way to the filter's own in the spin. TRUE when stored.
  bool StoreFrequency(Side side, int hz, CFilter& filter, const CFilter& other);

  CComboBox m_Kind[kSideCount];
  CComboBox m_Slope[kSideCount];
  CNumEdit m_Edit[kSideCount];
  CNumSpin m_Spin[kSideCount];

private:
  const Ids m_ids[kSideCount];
};
