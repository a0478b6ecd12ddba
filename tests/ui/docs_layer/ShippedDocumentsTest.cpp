// The help and flow-chart documents the build writes beside the program, read back with
// pdftotext: each is a PDF in its language, and the chart names every block of the model.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ReadBack.h"
#include "model/KTVEQ.h"
#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutRoute.h"
#include "platform/core/CString.h"

namespace {

std::string Document(const char* name) { return std::string(SABREL_DOCUMENTS_DIR) + "/" + name; }

bool Holds(const std::vector<std::string>& lines, const std::string& words) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(words) != line.npos; });
}

struct Guide {
  const char* file;
  std::vector<std::string> words;  // the title, the links, the pages and the buttons, as the program names them
  std::string otherLanguage;       // a word the other language's guide has and this one must not
};

TEST(ShippedDocuments, EachGuideIsAPdfInItsLanguageNamingTheProgramsControls) {
  const Guide guides[] = {
      {"W-HelpEN.pdf",
       {"Sabrel user guide", "USB CONNECTION", "INTERNET & WIFI CONNECTION", "SERIAL PORT CONNECTION",
        "FREQUENCY RESPONSE", "NOISE GATE", "EFFECT RATIO", "CROSSOVER", "Save all programs to PC", "PASSWORD SETUP",
        "Export Excel", "FLOW CHART"},
       "使用指南"},
      {"W-HelpCHS.pdf",
       {"Sabrel 使用指南", "USB 连接", "网络及Wifi连接", "串口连接", "频率响应", "噪声门", "效果比例", "分频",
        "保存全部程序到电脑", "设定密码", "导出Excel", "流程图"},
       "user guide"},
  };
  for (const Guide& guide : guides) {
    SCOPED_TRACE(guide.file);
    EXPECT_EQ(FileBytes(Document(guide.file)).substr(0, 5), "%PDF-");
    const std::vector<std::string> lines = PdfLines(Document(guide.file));
    for (const std::string& words : guide.words) EXPECT_TRUE(Holds(lines, words)) << words;
    EXPECT_FALSE(Holds(lines, guide.otherLanguage));
    EXPECT_EQ(PdfInfo(Document(guide.file), "Page size").find("595"), 0u);  // A4
  }
}

// How the chart names each kind of block, in one language.
struct ChartWords {
  const char* file;
  const char *firstMic, *micPair, *bands, *source, *noiseGate, *feedback, *delay, *cut, *volume, *limiter;
  const char *effect, *effectFilter, *leftEcho, *rightEcho, *reverb, *effectLevel;
  const char *mix, *crossover, *outputLevel, *output, *master, *micBus, *musicBus;
  const char* outputNames[8];
};

// Every block of the model as the program's views set it, with the number of times the chart
// must draw it: MIC 1 alone has feedback, the second and third microphones are one row, and the
// music inputs, which no page sets, have none.
std::map<std::string, int> BlocksOfTheModel(const ChartWords& w) {
  CKTV_Data model;
  std::map<std::string, int> blocks;
  auto bands = [&](const CKTVEQ& set) {
    const bool passFilters = set.GetHPF() != nullptr && set.GetLPF() != nullptr;
    ++blocks[CString::Formatted(w.bands, set.GetSize() - (passFilters ? 2 : 0)).str()];
  };
  CKTV_InRoute& inputs = model.GetInRoute();
  for (const char* name : {w.firstMic, w.micPair}) ++blocks[name];
  bands(inputs.GetMic(0)->GetEQ());
  bands(inputs.GetMic(1)->GetEQ());
  ++blocks[w.feedback], ++blocks[w.source];
  for (const char* block : {w.noiseGate, w.delay, w.cut, w.volume, w.limiter}) blocks[block] += 2;
  bands(model.GetEffectEQ());
  for (const char* block : {w.effectFilter, w.leftEcho, w.rightEcho, w.reverb, w.effectLevel}) ++blocks[block];
  blocks[w.effect] += 2;  // the channel and its signal
  CKTV_OutRoute& outputs = model.GetOutRoute();
  for (int k = 0; k < outputs.GetCount(); ++k) {
    ++blocks[CString::Formatted(w.output, k + 1, w.outputNames[k]).str()];
    bands(outputs.GetOutput(k)->GetEQ());
    for (const char* block : {w.mix, w.delay, w.crossover, w.outputLevel, w.limiter}) ++blocks[block];
  }
  for (const char* block : {w.master, w.micBus, w.musicBus}) ++blocks[block];
  // Drawn nowhere.
  for (int i = 0; i < inputs.GetMusicCount(); ++i) blocks.try_emplace(CString::Formatted(w.bands, inputs.GetMusic(i)->GetEQ().GetSize()).str(), 0);
  return blocks;
}

TEST(ShippedDocuments, TheFlowChartDrawsEveryBlockTheProgramSetsInItsLanguage) {
  const ChartWords languages[] = {
      {"Flow_chart_EN.pdf", "MIC 1", "MIC 2+3", "EQ · %d bands", "SOURCE", "NOISE GATE", "FEEDBACK", "DELAY",
       "HIGH / LOW CUT", "VOLUME", "LIMITER", "EFFECT", "EFFECT FILTER", "LEFT ECHO", "RIGHT ECHO", "REVERB",
       "EFFECT LEVEL", "MIX", "CROSSOVER", "OUTPUT LEVEL", "OUT %d · %s", "MASTER", "MIC", "MUSIC",
       {"FL", "FR", "SL", "SR", "BL", "BR", "C", "BASS"}},
      {"Flow_chart_CHS.pdf", "话筒1", "话筒2+3", "均衡 · %d段", "信号源", "噪声门", "反馈抑制", "延时", "高低通",
       "音量", "限幅", "效果", "效果滤波", "左回声", "右回声", "混响", "效果音量", "混音", "分频", "输出音量",
       "输出%d · %s", "总音量", "话筒", "音乐", {"左前", "右前", "左环", "右环", "左后", "右后", "中置", "超低"}},
  };
  for (const ChartWords& words : languages) {
    SCOPED_TRACE(words.file);
    EXPECT_EQ(FileBytes(Document(words.file)).substr(0, 5), "%PDF-");
    EXPECT_EQ(PdfInfo(Document(words.file), "Pages"), "1");
    const std::vector<std::string> lines = PdfLines(Document(words.file));
    for (const auto& [block, times] : BlocksOfTheModel(words))
      EXPECT_EQ(std::count(lines.begin(), lines.end(), block), times) << block;
  }
}

}  // namespace
