#pragma once
// The input equaliser page: the nine bands of the microphone input of the view, and of the next
// input too while the view pairs them. With the pair fed by the optical source the bands are
// hidden. A child page of the main window; the main window sets the fields below before each
// RefreshFromData.
#include "eq/EqPage.h"

class CKTV_InRoute;
class CMIC_InData;

class C79EQDlg : public CEqPage {
public:
  static constexpr UINT IDD = 134;
  static constexpr int BANDS = 9;
  static constexpr UINT PLAIN_BACKGROUND = 724;

  explicit C79EQDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void RefreshFromData() override;
  // Shows or hides every band control by the signal source; SW_SHOW or SW_HIDE.
  int UpdateBandVisibility();
  BOOL IsSourceHidden() const;

  CKTV_InRoute* m_pInRoute = nullptr;

protected:
  CFilter* Band(int i) const override;
  BOOL IsAllFlat() override;
  void SetAllBypass(BOOL bypass) override;
  bool IsLocked() const override;
  void ForEachLinkedBand(int i, const std::function<void(CFilter&)>& apply) const override;
  void UpdatePassFilter(int band) override;
  void CopyBandToLinked(int i) override;
  bool BypassesLinkedFirst() const override { return true; }
  UINT BackgroundId() const override;

private:
  CMIC_InData* DisplayedInput() const;
  CMIC_InData* PartnerInput() const;
};
