#pragma once
// The input page of a microphone or music input: level, mute, delay, polarity, gate, limiter,
// feedback, pass filters and, in the music view, the signal source.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData. The microphone view edits
// input 0 alone; the music view shows input 1 and writes every edit but the source to inputs 1
// and 2 together. Every edit goes into the model, which the link's change scanner sends.
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CGdiObjects.h"

class CSabrelDlg;
class CKTV_InRoute;
class CMIC_InData;
class CTarn_Signal_Dlg;
struct KTV_SystemBlock;
struct PageSelection;

class CMicMusicDlg : public CDialog {
public:
  static constexpr UINT IDD = 135;

  // Control ids of template 135.
  static constexpr int kNoiseGateEditId = 1512, kNoiseGateSpinId = 1513;
  static constexpr int kFeedbackButtonId = 1141, kFeedbackComboId = 1521, kSourceButtonId = 1536;
  static constexpr int kDelayTimeEditId = 1145, kDelayTimeSpinId = 1146;
  static constexpr int kDelayDistanceEditId = 2500, kDelayDistanceSpinId = 1144;
  static constexpr int kPolarityId = 1138;
  static constexpr int kHighPassEditId = 1379, kHighPassSpinId = 1381;
  static constexpr int kLowPassEditId = 1378, kLowPassSpinId = 1380;
  static constexpr int kHighPassSlopeId = 1002, kLowPassSlopeId = 1163;
  static constexpr int kSliderId = 1526, kMuteId = 1140;
  static constexpr int kVolumeEditId = 1151, kVolumeSpinId = 1152;
  static constexpr int kLimiterIndicatorId = 1139, kLampId = 1523;
  static constexpr int kLimiterEditId = 1153, kLimiterSpinId = 1154;
  // Bands of the response graph that are this input's pass filters.
  static constexpr int kHighPassBand = 9, kLowPassBand = 10;

  explicit CMicMusicDlg(CWnd* parent = nullptr);
  ~CMicMusicDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons in the language of g_bChinese.
  void ApplyLanguageSkin();
  // The input equaliser page's way in for a pass filter dragged on the graph (band 9 or 10).
  void UpdatePassFilter(int band);
  void RefreshPassFilter(int band);
  // Shows or hides the parameter controls for the displayed source; returns SW_SHOW or SW_HIDE.
  int UpdateSourceVisibility();

  // Handlers.
  void OnNoiseGate();
  void OnDelayTime();
  void OnDelayDistance();
  void OnLimiter();
  void OnPolarity();
  void OnVolume();
  void OnMute();
  void OnFeedback();
  void OnFeedbackLevel();
  void OnHighPassFreq();
  void OnLowPassFreq();
  void OnHighPassSlope();
  void OnLowPassSlope();
  void OnSignalSource();
  LRESULT OnSliderMoved(WPARAM wParam, LPARAM lParam);
  LRESULT OnSliderMoving(WPARAM wParam, LPARAM lParam);
  LRESULT OnGraphBandChanged(WPARAM wParam, LPARAM lParam);

  // The bitmap the background shows now.
  UINT CurrentBackground() const;

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  CMIC_InData* m_pCurInput = nullptr;
  int m_nMicMaxVolume = 100;
  int m_nMusicMaxVolume = 100;

  // Controls, bound to template 135.
  CNumEdit m_NoiseGateEdit, m_DelayTimeEdit, m_DelayDistanceEdit, m_HighPassEdit, m_LowPassEdit;
  CNumEdit m_LimiterEdit, m_VolumeEdit;
  CNumSpin m_NoiseGateSpin, m_DelayTimeSpin, m_DelayDistanceSpin, m_HighPassSpin, m_LowPassSpin;
  CNumSpin m_LimiterSpin, m_VolumeSpin;
  CBitButton m_FeedbackButton, m_SourceButton, m_PolarityButton, m_MuteButton, m_LimiterIndicator;
  CComboBox m_FeedbackCombo, m_HighPassSlopeCombo, m_LowPassSlopeCombo;
  CBitmapSlider m_VolumeSlider;
  CSLamp m_LevelLamp;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  DECLARE_MESSAGE_MAP()

private:
  void SetupPairs();
  void SetupSlider();
  void SetupSkins();
  void DrawBackground(CDC* dc);

  bool Linked() const;
  int Channel() const;
  int MaxVolume() const;
  CMIC_InData* Displayed();
  CMIC_InData* Partner();
  template <class Write>
  void WriteInputs(Write write);

  void RefreshValues(CMIC_InData& input);
  void RefreshFeedback(const CMIC_InData& input);
  void RefreshVolume(const CMIC_InData& input);
  void ApplyLocks();
  void FillSlopeCombos(bool locked);
  void FillFeedbackCombo(bool locked);
  void ShowViewButtons();

  void ApplyVolume(int volume);
  void ShowVolume(int volume, bool muted);
  void ShowOnMainPanel(int volume);
  void CheckFeedbackButtons(bool checked);
  void SetDelayFrom(CNumSpin& source, CNumSpin& follower);
  void RedrawGraph();
  void SelectGraphBand(int band);

  CBitmap m_bmMicChinese, m_bmMicEnglish, m_bmMusicChinese, m_bmMusicEnglish;
  CBitmap m_bmSource71Chinese, m_bmSource71English;
  int m_nVolume = 0;
};
