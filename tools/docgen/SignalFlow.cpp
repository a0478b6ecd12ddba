/*
 * Turns a parameter model into the rows, labels and notes of the signal-flow chart, in English or
 * Chinese. Every label comes from a table of word pairs. A Words object picks one half of each
 * pair by the language flag and fills its numbered placeholders. Equaliser labels carry a band
 * count read from the model's own sets, so the chart follows whatever the model was built with.
 * The rows are filled in drawing order: microphone, effect with its parallel and tail blocks,
 * music, then the outputs.
 */
#include "SignalFlow.h"

#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutRoute.h"
#include "model/KTVEQ.h"

namespace {

// Each word in English and Chinese, as the program's own pages and panel name the setting.
struct Word {
  // Both halves are read as UTF-8, and %1 and %2 mark where a number or a name goes.
  const char* english;
  const char* chinese;
};

constexpr Word kTitle{"Signal flow of the processor", "处理器信号流程图"};
constexpr Word kNote{"Drawn from the program's parameter model: each block is named after the page frame or button "
                     "that sets it.",
                     "根据本程序的参数模型绘制：每个模块以设定它的页面框或按钮命名。"};
constexpr Word kFirstMic{"MIC 1", "话筒1"};
constexpr Word kMicPair{"MIC 2+3", "话筒2+3"};
constexpr Word kSource{"SOURCE", "信号源"};
constexpr Word kEqualiser{"EQ · %1 bands", "均衡 · %1段"};
constexpr Word kNoiseGate{"NOISE GATE", "噪声门"};
constexpr Word kFeedback{"FEEDBACK", "反馈抑制"};
constexpr Word kDelay{"DELAY", "延时"};
constexpr Word kCut{"HIGH / LOW CUT", "高低通"};
constexpr Word kVolume{"VOLUME", "音量"};
constexpr Word kLimiter{"LIMITER", "限幅"};
constexpr Word kEffect{"EFFECT", "效果"};
constexpr Word kEffectFilter{"EFFECT FILTER", "效果滤波"};
constexpr Word kLeftEcho{"LEFT ECHO", "左回声"};
constexpr Word kRightEcho{"RIGHT ECHO", "右回声"};
constexpr Word kReverb{"REVERB", "混响"};
constexpr Word kEffectLevel{"EFFECT LEVEL", "效果音量"};
constexpr Word kMix{"MIX", "混音"};
constexpr Word kCrossover{"CROSSOVER", "分频"};
constexpr Word kOutputLevel{"OUTPUT LEVEL", "输出音量"};
// Filled by two chained arg calls: %1 takes the output's number counted from 1, and %2 takes its
// translated name.
constexpr Word kOutput{"OUT %1 · %2", "输出%1 · %2"};
// The outputs as the data view heads their columns.
constexpr Word kOutputNames[] = {{"FL", "左前"}, {"FR", "右前"}, {"SL", "左环"}, {"SR", "右环"},
                                 {"BL", "左后"}, {"BR", "右后"}, {"C", "中置"},  {"BASS", "超低"}};
constexpr Word kMaster{"MASTER", "总音量"};
constexpr Word kMicBus{"MIC", "话筒"};
constexpr Word kEffectBus{"EFFECT", "效果"};
constexpr Word kMusicBus{"MUSIC", "音乐"};
constexpr Word kMixNote{"Each output's MIX takes MIC, EFFECT (with the output's own REVERB % : ECHO % ratio) and "
                        "MUSIC, each with its own level, mute and phase. MIC 2+3 is set as the music: the maximum "
                        "music volume caps its level, and with its SOURCE at 7.1CH(IN5) every MIX hides its MUSIC "
                        "column.",
                        "每路输出的“混音”取话筒、效果（按该输出自己的“混响 %”:“回声 %”比例）和音乐，各有自己的音量、"
                        "静音和相位。“话筒2+3”按音乐设定：最大音乐总音量限制它的音量；它的信号源为 7.1CH(IN5) 时，"
                        "每路输出的“混音”隐藏音乐一栏。"};
constexpr Word kHeldNote{"Not drawn: the processor's %1 music inputs, with an equaliser of %2 bands each. No page "
                         "sets them: the program reads them from the processor, keeps them in preset files and sends "
                         "them with a file loaded while the link is open.",
                         "未画出：处理器的%1路音乐输入，各有%2段均衡。没有页面设定它们：程序从处理器读取它们，"
                         "保存在预设文件中，并在联机时随调用的文件发送。"};

class Words {
public:
  explicit Words(bool chinese) : m_chinese(chinese) {}
  QString operator()(const Word& word) const { return QString::fromUtf8(m_chinese ? word.chinese : word.english); }
  // arg fills the lowest-numbered placeholder, so kEqualiser with 10 gives "EQ · 10 bands".
  QString operator()(const Word& word, int number) const { return (*this)(word).arg(number); }

private:
  bool m_chinese;
};

// The parametric and shelving bands of a set, without the pass filters it ends with.
int Bands(const CKTVEQ& set) { return set.GetSize() - (set.GetHPF() != nullptr ? 2 : 0); }

// The input page's blocks of a microphone view, after its equaliser; only MIC 1 has feedback.
QStringList InputPageBlocks(const Words& say, bool feedback) {
  // With feedback the list runs NOISE GATE, FEEDBACK, DELAY, HIGH / LOW CUT, VOLUME, LIMITER,
  // which is six blocks; without feedback it is the same list less FEEDBACK, five blocks.
  QStringList blocks{say(kNoiseGate)};
  if (feedback) blocks << say(kFeedback);
  return blocks << say(kDelay) << say(kCut) << say(kVolume) << say(kLimiter);
}

}  // namespace

// Expects the input route to hold at least two microphone sets and one music set, because
// GetMic(0), GetMic(1) and GetMusic(0) are used directly.
SignalFlow DescribeSignalFlow(const CKTV_Data& model, bool chinese) {
  const Words say(chinese);
  SignalFlow flow;
  flow.chinese = chinese;
  flow.title = say(kTitle);
  flow.note = say(kNote);
  const CKTV_InRoute& inputs = model.GetInRoute();
  // MIC 1 alone; the second and third microphones are one view, set together.
  flow.mics << FlowRow{say(kFirstMic), QStringList{say(kEqualiser, Bands(inputs.GetMic(0)->GetEQ()))} +
                                           InputPageBlocks(say, true)};
  // The effect row stops at its filter; the echoes and the reverb follow as parallel blocks, and
  // the effect level comes after them.
  flow.effect = FlowRow{say(kEffect), {say(kEqualiser, Bands(model.GetEffectEQ())), say(kEffectFilter)}};
  flow.effectParallel << say(kLeftEcho) << say(kRightEcho) << say(kReverb);
  flow.effectTail << say(kEffectLevel);
  // MIC 2+3 joins the music signal rather than the microphone one, takes its band count from the
  // second microphone set and has no feedback block.
  flow.music << FlowRow{say(kMicPair), QStringList{say(kSource), say(kEqualiser, Bands(inputs.GetMic(1)->GetEQ()))} +
                                           InputPageBlocks(say, false)};
  const CKTV_OutRoute& outputs = model.GetOutRoute();
  // A model with 10 outputs gives eight rows, OUT 1 · FL to OUT 8 · BASS, while a model with 6
  // outputs gives six rows.
  for (int k = 0; k < outputs.GetCount() && k < static_cast<int>(std::size(kOutputNames)); ++k) {
    const FlowRow row{say(kOutput).arg(k + 1).arg(say(kOutputNames[k])),
                      {say(kMix), say(kEqualiser, Bands(outputs.GetOutput(k)->GetEQ())), say(kDelay), say(kCrossover),
                       say(kOutputLevel), say(kLimiter)}};
    flow.outputs << row;
  }
  flow.master = say(kMaster);
  flow.micBus = say(kMicBus);
  flow.effectBus = say(kEffectBus);
  flow.musicBus = say(kMusicBus);
  flow.mixNote = say(kMixNote);
  // Only the first music input's equaliser gives the band count in this note.
  flow.heldNote = say(kHeldNote).arg(inputs.GetMusicCount()).arg(Bands(inputs.GetMusic(0)->GetEQ()));
  return flow;
}
