#pragma once
// The effect page: echo, reverb, the effect level and the effect pass filters.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData. Every control writes
// straight into the model, whose change flags carry the edit to the processor.
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "pages/ChannelPage.h"
#include "pages/LevelControlSet.h"
#include "pages/PassFilterControls.h"

class CKTV_Data;
class CFilter;
class CDC;

class CEffectDlg : public CChannelPage {
public:
  static constexpr UINT IDD = 136;
  // The echo and reverb values, in the order of their pairs on the page.
  enum Value {
    kReverbTime,
    kReverbPreDelay,
    kReverbLevel,
    kReverbDamp,
    kLeftEchoDelay,
    kLeftEchoPreDelay,
    kLeftEchoRepeat,
    kLeftEchoDamp,
    kRightEchoDelay,
    kRightEchoPreDelay,
    kRightEchoRepeat,
    kRightEchoDamp,
    kValueCount
  };
  enum Polarity { kReverbPolarity, kLeftEchoPolarity, kRightEchoPolarity, kPolarityCount };

  explicit CEffectDlg(CWnd* parent = nullptr);

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons in the language of g_bChinese.
  void ApplyLanguageSkin();
  // A pass filter dragged on the graph: curve 5 the high-pass, any other the low-pass.
  void UpdatePassFilter(int curve);

  CKTV_Data* m_pData = nullptr;
  CFilter* m_pHighPass = nullptr;
  CFilter* m_pLowPass = nullptr;
  int m_nValue[kValueCount] = {};
  int m_nPolarity[kPolarityCount] = {};
  int m_nEffectLevel = 0;
  BOOL m_bEffectMuted = FALSE;
  int m_nMaxEffectLevel = 100;

  // Controls.
  CPassFilterControls m_PassFilters;
  CNumEdit m_ValueEdit[kValueCount];
  CNumSpin m_ValueSpin[kValueCount];
  CNumEdit m_LevelEdit;
  CNumSpin m_LevelSpin;
  CBitmapSlider m_LevelSlider;
  CBitButton m_MuteButton;
  CBitButton m_PolarityButton[kPolarityCount];
  CBitButton m_PolarityIndicator[kPolarityCount];
  CSLamp m_Lamp;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSliderPosition(WPARAM id) override;
  BOOL LoadBitmapToDC(CDC* dc, UINT bitmapId, COLORREF transparent);

  void OnRightEchoDelay() { OnValue(kRightEchoDelay); }
  void OnRightEchoPreDelay() { OnValue(kRightEchoPreDelay); }
  void OnRightEchoRepeat() { OnValue(kRightEchoRepeat); }
  void OnRightEchoDamp() { OnValue(kRightEchoDamp); }
  void OnLeftEchoDelay() { OnValue(kLeftEchoDelay); }
  void OnLeftEchoPreDelay() { OnValue(kLeftEchoPreDelay); }
  void OnLeftEchoRepeat() { OnValue(kLeftEchoRepeat); }
  void OnLeftEchoDamp() { OnValue(kLeftEchoDamp); }
  void OnReverbTime() { OnValue(kReverbTime); }
  void OnReverbPreDelay() { OnValue(kReverbPreDelay); }
  void OnReverbLevel() { OnValue(kReverbLevel); }
  void OnReverbDamp() { OnValue(kReverbDamp); }
  void OnEffectLevel();
  void OnEffectMute();
  void OnLeftEchoPolarity() { TogglePolarity(kLeftEchoPolarity); }
  void OnRightEchoPolarity() { TogglePolarity(kRightEchoPolarity); }
  void OnReverbPolarity() { TogglePolarity(kReverbPolarity); }
  void OnHighPassFreq();
  void OnLowPassFreq();
  void OnHighPassKind();
  void OnHighPassSlope();
  void OnLowPassKind();
  void OnLowPassSlope();
  DECLARE_MESSAGE_MAP()

private:
  void SetUpControls();
  void RefreshPassFilters();
  void RefreshValues(int first, int last);
  void RefreshLevel();
  void RefreshPolarity(Polarity p);
  void ApplyValueLocks(int first, int last);
  void ApplyPolarityLock(Polarity p);
  void ApplyLevelLock();
  void OnValue(Value v);
  void TogglePolarity(Polarity p);
  CLevelControlSet LevelControls();
  void MirrorOnMainPanel(int level);
  void OnPassFreq(CPassFilterControls::Side side);
  void OnPassShape(CPassFilterControls::Side side, bool kind);
};
