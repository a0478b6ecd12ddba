#pragma once
// The output equaliser page: the seven bands of the output of the view; every edit also reaches
// the same band of the outputs linked with it. A child page of the main window; the main window
// sets the fields below before each RefreshFromData.
#include "eq/EqPage.h"

class CKTV_OutData;
class CKTV_OutRoute;

class C7EQDlg : public CEqPage {
public:
  static constexpr UINT IDD = 139;
  static constexpr int BANDS = 7;

  explicit C7EQDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;

  CKTV_OutRoute* m_pOutRoute = nullptr;

protected:
  CFilter* Band(int i) const override;
  BOOL IsAllFlat() override;
  void SetAllBypass(BOOL bypass) override;
  bool IsLocked() const override;
  void ForEachLinkedBand(int i, const std::function<void(CFilter&)>& apply) const override;
  void UpdatePassFilter(int band) override;
  void CopyBandToLinked(int i) override;

private:
  int CurrentIndex() const;
  CKTV_OutData* CurrentOutput() const;
  // The other outputs of the current output's link group, read afresh at each copy.
  void ForEachLinkedOutput(const std::function<void(CKTV_OutData&)>& apply) const;
};
