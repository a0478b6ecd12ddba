#pragma once
// The first output page: delay, polarity and the reverb/echo share of the selected output.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData. Every edit is stored in the
// output and copied to the other outputs of its link group.
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "pages/ChannelPage.h"

class CKTV_OutRoute;
class CKTV_OutData;
enum class OutputLinkEdit;

class COutPut1Dlg : public CChannelPage {
public:
  static constexpr UINT IDD = 137;

  explicit COutPut1Dlg(CWnd* parent = nullptr) : CChannelPage(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();

  CKTV_OutRoute* m_pOutRoute = nullptr;
  CKTV_OutData* m_pOutput = nullptr;
  int m_nEchoShare = 0;
  int m_nReverbShare = 0;
  int m_nDelay = 0;
  int m_nPolarity = 0;

  // Controls.
  CNumEdit m_ReverbEdit, m_EchoEdit, m_DelayEdit;
  CNumSpin m_ReverbSpin, m_EchoSpin, m_DelaySpin;
  CBitmapSlider m_RatioSlider;
  CBitButton m_PolarityButton;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSliderPosition(WPARAM id) override;
  void SetButtonBitmaps();

  void OnEchoShare();
  void OnReverbShare();
  void OnDelay();
  void OnPolarity();
  DECLARE_MESSAGE_MAP()

private:
  void SetUpControls();
  void ApplyLocks();
  void StoreRatio(int reverbShare);
  void Propagate(OutputLinkEdit edit);
};
