#pragma once
// The effect equaliser page: the five bands of the effect channel, beside the effect page that
// edits the effect pass filters. A child page of the main window; the main window sets the
// fields below before each RefreshFromData.
#include "eq/EqPage.h"

class CKTV_Data;

class C3EQDlg : public CEqPage {
public:
  static constexpr UINT IDD = 133;
  static constexpr int BANDS = 5;

  explicit C3EQDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  CKTV_Data* m_pData = nullptr;

protected:
  CFilter* Band(int i) const override;
  BOOL IsAllFlat() override;
  void SetAllBypass(BOOL bypass) override;
  bool IsLocked() const override;
  void UpdatePassFilter(int band) override;
  bool RepeatsUnchangedGain() const override { return false; }
};
