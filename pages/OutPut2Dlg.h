#pragma once
// The second output page: crossover, level, mute, limiter and the mix of the three signals.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData. Every edit is stored in the
// output and copied to the other outputs of its link group. While an output is shown the page
// owns the response graph and takes its band notifications.
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "pages/ChannelPage.h"
#include "pages/LevelControlSet.h"
#include "pages/PassFilterControls.h"
#include "platform/ui/CStatic.h"

class CKTV_InRoute;
class CKTV_OutRoute;
class CKTV_OutData;
class CMIC_InData;
class CFilter;
enum class OutputLinkEdit;

class COutPut2Dlg : public CChannelPage {
public:
  static constexpr UINT IDD = 138;
  // The mix columns, left to right as the background labels them.
  enum Column { kMicColumn, kEffectColumn, kMusicColumn, kColumnCount };
  // The second microphone's signal source that is the 7.1-channel input: no music column then.
  static constexpr int kSevenOneSource = 4;

  explicit COutPut2Dlg(CWnd* parent = nullptr);

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons and its titles in the language of g_bChinese.
  void ApplyLanguageSkin();
  // The mute state and level of the output the page shows, after its mute was toggled.
  void RefreshMute(int output);
  // A pass filter dragged on the graph: band 7 the high-pass, 8 the low-pass.
  void UpdatePassFilter(int band);

  CBitmap m_bmpBackSevenOneCn, m_bmpBackSevenOneEn;
  CBitmap m_bmpTitle, m_bmpLevelTitle;
  CKTV_OutRoute* m_pOutRoute = nullptr;
  CKTV_OutData* m_pOutput = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
  CMIC_InData* m_pSecondMic = nullptr;
  CFilter* m_pHighPass = nullptr;
  CFilter* m_pLowPass = nullptr;
  int m_nOutput = -1;
  int m_nLevel = 0;
  BOOL m_bMuted = FALSE;
  int m_nPolarity[kColumnCount] = {};
  int m_nThreshold = 0;
  int m_nFreq = 0, m_nSlope = 0, m_nKind = 0;
  int m_nMic2Source = 0;

  // Controls.
  CStatic m_Title, m_LevelTitle;
  CBitmapSlider m_MixSlider[kColumnCount];
  CNumEdit m_MixEdit[kColumnCount];
  CNumSpin m_MixSpin[kColumnCount];
  CBitButton m_MixMute[kColumnCount];
  CBitButton m_MixPolarity[kColumnCount];
  CPassFilterControls m_PassFilters;
  CBitmapSlider m_LevelSlider;
  CNumEdit m_LevelEdit;
  CNumSpin m_LevelSpin;
  CBitButton m_MuteButton;
  CNumEdit m_ThresholdEdit;
  CNumSpin m_ThresholdSpin;
  CBitButton m_LimitIndicator;  // checked while the output is limiting; driven by the main window
  CSLamp m_Lamp;                // the output's meter; driven by the main window

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  CBitmap& Background() override;
  void OnSliderPosition(WPARAM id) override;
  void LoadSkin();

  void OnMixLevel(int column);
  void OnMixMute(int column);
  void OnMixLevelCommand(UINT id);
  void OnMixMuteCommand(UINT id);
  void OnMicPolarity() { ToggleMixPolarity(kMicColumn); }
  void OnEffectPolarity() { ToggleMixPolarity(kEffectColumn); }
  void OnMusicPolarity() { ToggleMixPolarity(kMusicColumn); }
  void OnOutputLevel();
  void OnOutputMute();
  void OnThreshold();
  void OnHighPassFreq();
  void OnLowPassFreq();
  void OnHighPassKind();
  void OnHighPassSlope();
  void OnLowPassKind();
  void OnLowPassSlope();
  LRESULT OnGraphBandChanged(WPARAM band, LPARAM);
  DECLARE_MESSAGE_MAP()

private:
  void SetUpControls();
  void RefreshPassFilterValues();
  void RefreshMixColumn(int column);
  void ApplyLocks();
  void ApplyCrossoverLock();
  void ApplyColumnLock(int column);
  void RefreshSecondMicSource();
  void LoadTitles();
  void ToggleMixPolarity(int column);
  void OnMixSlider(int column);
  void OnLevelSlider();
  void EndOutputLevelEdit();
  CLevelControlSet MixControls(int column);
  CLevelControlSet LevelControls();
  void OnPassShape(CPassFilterControls::Side side, bool kind);
  void Propagate(OutputLinkEdit edit);
  bool FilterEditSpreads(const CFilter& filter) const;
  bool HasOutput() const { return m_pOutput != nullptr; }
};
