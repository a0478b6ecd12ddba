#include "SignalFlow.h"

#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutRoute.h"
#include "model/KTVEQ.h"

namespace {

// Each word in English and Chinese, as the program's own controls name the setting.
struct Word {
  const char* english;
  const char* chinese;
};

constexpr Word kTitle{"Signal flow of the processor", "处理器信号流程图"};
constexpr Word kNote{"Drawn from the program's parameter model: every block the program sets, in the order its pages "
                     "show them.",
                     "根据本程序的参数模型绘制：程序可调的每个模块，按页面上的顺序排列。"};
constexpr Word kMic{"MIC %1", "话筒%1"};
constexpr Word kMusic{"MUSIC %1", "音乐%1"};
constexpr Word kOutput{"OUT %1", "输出%1"};
constexpr Word kSubwoofer{"OUT %1 · SUB", "输出%1 · 超低"};
constexpr Word kEqualiser{"EQ · %1 bands", "均衡 · %1段"};
constexpr Word kHighPass{"HIGH PASS", "高通"};
constexpr Word kLowPass{"LOW PASS", "低通"};
constexpr Word kNoiseGate{"NOISE GATE", "噪声门"};
constexpr Word kFeedback{"FEEDBACK", "反馈抑制"};
constexpr Word kDelay{"DELAY", "延时"};
constexpr Word kPhase{"PHASE", "相位"};
constexpr Word kLimiter{"LIMITER", "限幅"};
constexpr Word kVolume{"VOLUME · MUTE", "音量 · 静音"};
constexpr Word kEffect{"EFFECT", "效果"};
constexpr Word kEcho{"ECHO · LEFT / RIGHT", "左 / 右回声"};
constexpr Word kReverb{"REVERB", "混响"};
constexpr Word kEffectLevel{"EFFECT LEVEL", "效果音量"};
constexpr Word kMix{"MIX", "混音"};
constexpr Word kOutputLevel{"OUTPUT LEVEL · MUTE", "输出音量 · 静音"};
constexpr Word kMaster{"MASTER", "总音量"};
constexpr Word kMicBus{"MIC", "话筒"};
constexpr Word kEffectBus{"EFFECT", "效果"};
constexpr Word kMusicBus{"MUSIC", "音乐"};
constexpr Word kMixNote{"Each output mixes MIC, EFFECT (with its own reverb : echo ratio) and MUSIC, each with its own "
                        "level, mute and phase.",
                        "每路输出混合话筒、效果（各自的混响 : 回声比例）和音乐，每路信号都有自己的音量、静音和相位。"};

class Words {
public:
  explicit Words(bool chinese) : m_chinese(chinese) {}
  QString operator()(const Word& word) const { return QString::fromUtf8(m_chinese ? word.chinese : word.english); }
  QString operator()(const Word& word, int number) const { return (*this)(word).arg(number); }

private:
  bool m_chinese;
};

// The parametric and shelving bands, then the pass filters the set ends with.
void AddBands(const CKTVEQ& bands, const Words& say, QStringList& blocks) {
  const bool passFilters = bands.GetHPF() != nullptr;
  blocks << say(kEqualiser, bands.GetSize() - (passFilters ? 2 : 0));
  if (passFilters) blocks << say(kHighPass) << say(kLowPass);
}

}  // namespace

SignalFlow DescribeSignalFlow(const CKTV_Data& model, bool chinese) {
  const Words say(chinese);
  SignalFlow flow;
  flow.chinese = chinese;
  flow.title = say(kTitle);
  flow.note = say(kNote);
  const CKTV_InRoute& inputs = model.GetInRoute();
  for (int i = 0; i < inputs.GetMicCount(); ++i) {
    FlowRow row{say(kMic, i + 1), {}};
    AddBands(inputs.GetMic(i)->GetEQ(), say, row.blocks);
    row.blocks << say(kNoiseGate) << say(kFeedback) << say(kDelay) << say(kPhase) << say(kLimiter) << say(kVolume);
    flow.mics << row;
  }
  flow.effect.name = say(kEffect);
  AddBands(model.GetEffectEQ(), say, flow.effect.blocks);
  flow.echo = say(kEcho);
  flow.reverb = say(kReverb);
  flow.effectTail << say(kEffectLevel);
  for (int i = 0; i < inputs.GetMusicCount(); ++i) {
    FlowRow row{say(kMusic, i + 1), {}};
    AddBands(inputs.GetMusic(i)->GetEQ(), say, row.blocks);
    flow.music << row;
  }
  const CKTV_OutRoute& outputs = model.GetOutRoute();
  for (int k = 0; k < outputs.GetCount(); ++k) {
    FlowRow row{say(k == CKTV_OutRoute::SUBWOOFER ? kSubwoofer : kOutput, k + 1), {say(kMix)}};
    AddBands(outputs.GetOutput(k)->GetEQ(), say, row.blocks);
    row.blocks << say(kDelay) << say(kPhase) << say(kLimiter) << say(kOutputLevel);
    flow.outputs << row;
  }
  flow.master = say(kMaster);
  flow.micBus = say(kMicBus);
  flow.effectBus = say(kEffectBus);
  flow.musicBus = say(kMusicBus);
  flow.mixNote = say(kMixNote);
  return flow;
}
