// The data-view texts of the effect channel, the outputs and the microphone inputs, in both
// languages.
#include <gtest/gtest.h>

#include <functional>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"

namespace {

// One row of the table: what labels a failure, text prepares a fresh model as the row needs and
// returns the shown text, and english and chinese are the texts expected with g_bChinese off and
// on.
struct TextCase {
  const char* what;
  std::function<CString(CKTV_Data&)> text;
  const char* english;
  const char* chinese;
};

CKTV_OutData& Out(CKTV_Data& d) { return *d.GetOutRoute().GetOutput(0); }
// Microphone 0 stands for every input. Its delay follows the output scale but caps at code 120,
// shown as 30.0ms. Its noise gate shows the code less 120 in dB, so the default 40 is -80.0 and
// 110 is -10.0, with 0 as the off word and 120 capped at -10.0. Its feedback runs to 5 levels,
// with 6 shown as 5 and 0 shown as off.
CMIC_InData& Mic(CKTV_Data& d) { return *d.GetInRoute().GetMic(0); }

// Rows that set nothing read the defaults of a fresh CKTV_Data, such as a left echo delay code of
// 84 shown doubled as 168mS, a reverb time of 18 shown as 1.8S and an effect ratio of 32 shown as
// 32%:68%. Damping codes show as hundredths up to a 0.50 cap, and a muted effect, output or input
// shows its level as 0%. Only the polarity, echo-mode, feedback and off texts differ between the
// languages.
const TextCase kCases[] = {
    // Effect channel.
    {"left echo delay 84", [](CKTV_Data& d) { return d.FormatLeftEchoDelay(); }, "168mS", "168mS"},
    {"right echo delay 0", [](CKTV_Data& d) { d.SetRightEchoDelay(0); return d.FormatRightEchoDelay(); }, "0mS", "0mS"},
    {"left pre-delay 5", [](CKTV_Data& d) { return d.FormatLeftEchoPreDelay(); }, "5mS", "5mS"},
    {"right pre-delay 250", [](CKTV_Data& d) { d.SetRightEchoPreDelay(250); return d.FormatRightEchoPreDelay(); }, "250mS", "250mS"},
    {"left repeat 68", [](CKTV_Data& d) { return d.FormatLeftEchoRepeat(); }, "68%", "68%"},
    {"right repeat 68", [](CKTV_Data& d) { return d.FormatRightEchoRepeat(); }, "68%", "68%"},
    {"reverb time 18", [](CKTV_Data& d) { return d.FormatReverbTime(); }, "1.8S", "1.8S"},
    {"reverb damping 0", [](CKTV_Data& d) { return d.FormatReverbDamp(); }, "0.00", "0.00"},
    {"reverb damping 5", [](CKTV_Data& d) { d.SetReverbDamp(5); return d.FormatReverbDamp(); }, "0.05", "0.05"},
    {"left echo damping 37", [](CKTV_Data& d) { d.SetLeftEchoDamp(37); return d.FormatLeftEchoDamp(); }, "0.37", "0.37"},
    {"right echo damping 50", [](CKTV_Data& d) { d.SetRightEchoDamp(50); return d.FormatRightEchoDamp(); }, "0.50", "0.50"},
    {"reverb level 80", [](CKTV_Data& d) { return d.FormatReverbLevel(); }, "80%", "80%"},
    {"reverb pre-delay 0", [](CKTV_Data& d) { return d.FormatReverbPreDelay(); }, "0mS", "0mS"},
    {"left echo polarity 1", [](CKTV_Data& d) { d.SetLeftEchoPolarity(1); return d.FormatLeftEchoPolarity(); }, "Pol-", "反相"},
    {"right echo polarity 0", [](CKTV_Data& d) { return d.FormatRightEchoPolarity(); }, "Pol+", "正相"},
    {"reverb polarity 1", [](CKTV_Data& d) { d.SetReverbPolarity(1); return d.FormatReverbPolarity(); }, "Pol-", "反相"},
    {"effect on", [](CKTV_Data& d) { return d.FormatEffectMute(); }, "On", "On"},
    {"effect muted", [](CKTV_Data& d) { d.SetEffectMute(TRUE); return d.FormatEffectMute(); }, "Mute", "Mute"},
    {"effect level 90", [](CKTV_Data& d) { return d.FormatEffectLevel(); }, "90%", "90%"},
    {"effect level muted", [](CKTV_Data& d) { d.SetEffectMute(TRUE); return d.FormatEffectLevel(); }, "0%", "0%"},
    {"stereo echo", [](CKTV_Data& d) { return d.FormatEchoMode(); }, "Stereo Echo", "立体声回声"},
    {"mono echo", [](CKTV_Data& d) { d.SetStereoEcho(0); return d.FormatEchoMode(); }, "Mono Echo", "单声道回声"},
    {"second echo 0", [](CKTV_Data& d) { return d.FormatSecondEcho0(); }, "5S", "5S"},
    {"second echo 1", [](CKTV_Data& d) { return d.FormatSecondEcho1(); }, "168", "168"},
    {"second echo 3", [](CKTV_Data& d) { return d.FormatSecondEcho3(); }, "68%", "68%"},
    {"second echo 5", [](CKTV_Data& d) { d.SetSecondEcho(5, 7); return d.FormatSecondEcho5(); }, "0.07", "0.07"},
    // Output.
    {"output volume 90", [](CKTV_Data& d) { return Out(d).VolumeText(); }, "90%", "90%"},
    {"muted output volume", [](CKTV_Data& d) { Out(d).SetMute(TRUE); return Out(d).VolumeText(); }, "0%", "0%"},
    {"muted output mute text", [](CKTV_Data& d) { Out(d).SetMute(TRUE); return Out(d).MuteText(); }, "Mute", "Mute"},
    {"output on", [](CKTV_Data& d) { return Out(d).MuteText(); }, "On", "On"},
    {"master 20", [](CKTV_Data& d) { return Out(d).MasterVolumeText(); }, "20%", "20%"},
    {"master off", [](CKTV_Data& d) { Out(d).SetMasterMute(TRUE); return Out(d).MasterVolumeText(); }, "0%", "0%"},
    {"output polarity 1", [](CKTV_Data& d) { Out(d).SetPolarity(1); return Out(d).PolarityText(); }, "Pol-", "反相"},
    {"mic polarity 0", [](CKTV_Data& d) { return Out(d).MicPolarityText(); }, "Pol+", "正相"},
    {"effect polarity 1", [](CKTV_Data& d) { Out(d).SetEffectPolarity(1); return Out(d).EffectPolarityText(); }, "Pol-", "反相"},
    {"music polarity 1", [](CKTV_Data& d) { Out(d).SetMusicPolarity(1); return Out(d).MusicPolarityText(); }, "Pol-", "反相"},
    {"output delay 0", [](CKTV_Data& d) { return Out(d).DelayText(); }, "0.000ms", "0.000ms"},
    {"output delay 5", [](CKTV_Data& d) { Out(d).SetDelay(5); return Out(d).DelayText(); }, "0.500ms", "0.500ms"},
    {"output delay 99", [](CKTV_Data& d) { Out(d).SetDelay(99); return Out(d).DelayText(); }, "9.900ms", "9.900ms"},
    {"output delay 100", [](CKTV_Data& d) { Out(d).SetDelay(100); return Out(d).DelayText(); }, "10.0ms", "10.0ms"},
    {"output delay 101", [](CKTV_Data& d) { Out(d).SetDelay(101); return Out(d).DelayText(); }, "11.0ms", "11.0ms"},
    {"output delay 150", [](CKTV_Data& d) { Out(d).SetDelay(150); return Out(d).DelayText(); }, "60.0ms", "60.0ms"},
    // Codes past the delay control's range show as its limit, as the control does.
    {"output delay 151", [](CKTV_Data& d) { Out(d).SetDelay(151); return Out(d).DelayText(); }, "60.0ms", "60.0ms"},
    {"output delay 32767", [](CKTV_Data& d) { Out(d).SetDelay(32767); return Out(d).DelayText(); }, "60.0ms", "60.0ms"},
    {"output delay 65535", [](CKTV_Data& d) { Out(d).SetDelay(65535); return Out(d).DelayText(); }, "60.0ms", "60.0ms"},
    {"output delay 32768", [](CKTV_Data& d) { Out(d).SetDelay(32768); return Out(d).DelayText(); }, "60.0ms", "60.0ms"},
    {"threshold off", [](CKTV_Data& d) { return Out(d).ThresholdText(); }, "OFF", "关闭"},
    {"threshold 0", [](CKTV_Data& d) { Out(d).SetThreshold(0); return Out(d).ThresholdText(); }, "-30.0", "-30.0"},
    {"threshold 300", [](CKTV_Data& d) { Out(d).SetThreshold(300); return Out(d).ThresholdText(); }, "0.0", "0.0"},
    {"threshold 499", [](CKTV_Data& d) { Out(d).SetThreshold(499); return Out(d).ThresholdText(); }, "19.9", "19.9"},
    {"mic level 100", [](CKTV_Data& d) { return Out(d).MicLevelText(); }, "100%", "100%"},
    {"effect level muted", [](CKTV_Data& d) { Out(d).SetEffectMute(TRUE); return Out(d).EffectLevelText(); }, "0%", "0%"},
    {"music level 45", [](CKTV_Data& d) { Out(d).SetMusicLevel(45); return Out(d).MusicLevelText(); }, "45%", "45%"},
    {"ratio 32", [](CKTV_Data& d) { return Out(d).EffectRatioText(); }, "32%:68%", "32%:68%"},
    {"ratio 0", [](CKTV_Data& d) { Out(d).SetEffectRatio(0); return Out(d).EffectRatioText(); }, "0%:100%", "0%:100%"},
    {"ratio 250 shown as 100", [](CKTV_Data& d) { Out(d).SetEffectRatio(250); return Out(d).EffectRatioText(); }, "100%:0%", "100%:0%"},
    // Microphone input.
    {"feedback level 3", [](CKTV_Data& d) { return Mic(d).FormatFeedback(); }, " 3Level", " 3级"},
    {"feedback off", [](CKTV_Data& d) { Mic(d).SetFeedbackOff(TRUE); return Mic(d).FormatFeedback(); }, " OFF ", " 关 "},
    {"mic volume 90", [](CKTV_Data& d) { return Mic(d).FormatVolume(); }, "90%", "90%"},
    {"mic volume muted", [](CKTV_Data& d) { Mic(d).SetMute(TRUE); return Mic(d).FormatVolume(); }, "0%", "0%"},
    {"mic polarity 1", [](CKTV_Data& d) { Mic(d).SetPolarity(1); return Mic(d).FormatPolarity(); }, "Pol-", "反相"},
    {"mic mute", [](CKTV_Data& d) { Mic(d).SetMute(TRUE); return Mic(d).FormatMute(); }, "Mute", "Mute"},
    {"mic on", [](CKTV_Data& d) { return Mic(d).FormatMute(); }, "On", "On"},
    {"mic delay 99", [](CKTV_Data& d) { Mic(d).SetDelay(99); return Mic(d).FormatDelay(); }, "9.900ms", "9.900ms"},
    {"mic delay 100", [](CKTV_Data& d) { Mic(d).SetDelay(100); return Mic(d).FormatDelay(); }, "10.0ms", "10.0ms"},
    {"mic delay 120", [](CKTV_Data& d) { Mic(d).SetDelay(120); return Mic(d).FormatDelay(); }, "30.0ms", "30.0ms"},
    {"mic delay 65535", [](CKTV_Data& d) { Mic(d).SetDelay(65535); return Mic(d).FormatDelay(); }, "30.0ms", "30.0ms"},
    {"mic limiter off", [](CKTV_Data& d) { return Mic(d).FormatLimiter(); }, "OFF", "关闭"},
    {"mic limiter 0", [](CKTV_Data& d) { Mic(d).SetLimiterThreshold(0); return Mic(d).FormatLimiter(); }, "-30.0", "-30.0"},
    {"mic limiter 499", [](CKTV_Data& d) { Mic(d).SetLimiterThreshold(499); return Mic(d).FormatLimiter(); }, "19.9", "19.9"},
    {"noise gate off", [](CKTV_Data& d) { Mic(d).SetNoiseGate(0); return Mic(d).FormatNoiseGate(); }, "OFF", "关闭"},
    {"noise gate 40", [](CKTV_Data& d) { return Mic(d).FormatNoiseGate(); }, "-80.0", "-80.0"},
    {"noise gate 110", [](CKTV_Data& d) { Mic(d).SetNoiseGate(110); return Mic(d).FormatNoiseGate(); }, "-10.0", "-10.0"},
    // Codes past a control's range show as its limit, as the control does.
    // Effect, level and feedback values past their controls show as the control's limit.
    {"right echo damping 100", [](CKTV_Data& d) { d.SetRightEchoDamp(100); return d.FormatRightEchoDamp(); }, "0.50", "0.50"},
    {"left echo delay 255", [](CKTV_Data& d) { d.SetLeftEchoDelay(255); return d.FormatLeftEchoDelay(); }, "400mS", "400mS"},
    {"right pre-delay 255", [](CKTV_Data& d) { d.SetRightEchoPreDelay(255); return d.FormatRightEchoPreDelay(); }, "250mS", "250mS"},
    {"left repeat 100", [](CKTV_Data& d) { d.SetLeftEchoRepeat(100); return d.FormatLeftEchoRepeat(); }, "99%", "99%"},
    {"reverb time 61", [](CKTV_Data& d) { d.SetReverbTime(61); return d.FormatReverbTime(); }, "6.0S", "6.0S"},
    {"reverb level 200", [](CKTV_Data& d) { d.SetReverbLevel(200); return d.FormatReverbLevel(); }, "100%", "100%"},
    {"reverb damping 51", [](CKTV_Data& d) { d.SetReverbDamp(51); return d.FormatReverbDamp(); }, "0.50", "0.50"},
    {"reverb pre-delay 251", [](CKTV_Data& d) { d.SetReverbPreDelay(251); return d.FormatReverbPreDelay(); }, "250mS", "250mS"},
    {"effect level 101", [](CKTV_Data& d) { d.SetEffectLevel(101); return d.FormatEffectLevel(); }, "100%", "100%"},
    {"output volume 255", [](CKTV_Data& d) { Out(d).SetVolume(255); return Out(d).VolumeText(); }, "100%", "100%"},
    {"master 200", [](CKTV_Data& d) { Out(d).SetMasterVolume(200); return Out(d).MasterVolumeText(); }, "200%", "200%"},
    {"master 201", [](CKTV_Data& d) { Out(d).SetMasterVolume(201); return Out(d).MasterVolumeText(); }, "200%", "200%"},
    {"mix levels 150", [](CKTV_Data& d) {
       // The comma operator runs the three setters left to right in one statement; each level past
       // 100 shows as 100%, so the concatenation is three capped texts.
       Out(d).SetMicLevel(150), Out(d).SetEffectLevel(150), Out(d).SetMusicLevel(150);
       return Out(d).MicLevelText() + Out(d).EffectLevelText() + Out(d).MusicLevelText(); }, "100%100%100%", "100%100%100%"},
    {"mic volume 101", [](CKTV_Data& d) { Mic(d).SetVolume(101); return Mic(d).FormatVolume(); }, "100%", "100%"},
    {"feedback level 6", [](CKTV_Data& d) { Mic(d).SetFeedbackLevel(6); return Mic(d).FormatFeedback(); }, " 5Level", " 5级"},
    {"feedback level 0 is off", [](CKTV_Data& d) { Mic(d).SetFeedbackLevel(0); return Mic(d).FormatFeedback(); }, " OFF ", " 关 "},
    {"noise gate 120", [](CKTV_Data& d) { Mic(d).SetNoiseGate(120); return Mic(d).FormatNoiseGate(); }, "-10.0", "-10.0"},
    {"mic limiter 600", [](CKTV_Data& d) { Mic(d).SetLimiterThreshold(600); return Mic(d).FormatLimiter(); }, "OFF", "关闭"},
    {"threshold 600", [](CKTV_Data& d) { Out(d).SetThreshold(600); return Out(d).ThresholdText(); }, "OFF", "关闭"},
};

// Runs each test once per language; the parameter is the value g_bChinese takes for that run.
class ValueText : public ::testing::TestWithParam<BOOL> {
protected:
  // The flag is saved before it is overridden so that TearDown can put it back; any later test in
  // the same process reads the same global.
  void SetUp() override { m_wasChinese = g_bChinese; g_bChinese = GetParam(); }
  void TearDown() override { g_bChinese = m_wasChinese; }
  BOOL m_wasChinese = FALSE;
};

// Every row of kCases runs inside one test; a failing row is named by its what text through the
// streamed message.
TEST_P(ValueText, EveryCase) {
  for (const TextCase& c : kCases) {
    // A fresh model for each row keeps one row's setters from changing what the next row reads.
    CKTV_Data data;
    // The expected text is picked by the same parameter that set g_bChinese in SetUp, so the
    // formatters and the expectation always agree on the language.
    EXPECT_EQ(c.text(data), GetParam() ? c.chinese : c.english) << c.what;
  }
}

// Checks that producing texts only reads: a muted output must stay muted even though its level
// texts show 0%, and no change flag may be raised.
TEST_P(ValueText, FormattersChangeNothing) {
  CKTV_Data data;
  Out(data).SetMute(TRUE);
  // Every change flag is cleared first, so any flag found set at the end can only have come from
  // one of the formatters below.
  data.SetAllChanged(FALSE);
  // The output's own flags are cleared separately from the model's.
  Out(data).MarkAllChanged(FALSE);
  Out(data).VolumeText();
  Out(data).MasterVolumeText();
  data.FormatEffectLevel();
  Mic(data).FormatFeedback();
  EXPECT_TRUE(Out(data).IsMuted());
  // IsMainDirty and reverb record 0's change flag serve as the probes for a flag that a formatter
  // might have raised.
  EXPECT_FALSE(Out(data).IsMainDirty());
  EXPECT_FALSE(data.IsReverbChanged(0));
}

// FALSE and TRUE give the English and the Chinese run; the generator below turns them into
// readable test names.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ValueText, ::testing::Values(FALSE, TRUE),
                         [](const ::testing::TestParamInfo<BOOL>& info) {
                           return info.param ? std::string("Chinese") : std::string("English");
                         });
}  // namespace
