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
  const char *mic, *music, *output, *subwoofer, *bands;
  const char *highPass, *lowPass, *noiseGate, *feedback, *delay, *phase, *limiter, *volume;
  const char *echo, *reverb, *effectLevel, *mix, *outputLevel, *master;
};

// Every block of the model, with the number of times the chart must draw it.
std::map<std::string, int> BlocksOfTheModel(const ChartWords& w) {
  CKTV_Data model;
  std::map<std::string, int> blocks;
  auto name = [&](const char* format, int number) { ++blocks[CString::Formatted(format, number).str()]; };
  auto bandSet = [&](const CKTVEQ& set) {
    const bool passFilters = set.GetHPF() != nullptr && set.GetLPF() != nullptr;
    name(w.bands, set.GetSize() - (passFilters ? 2 : 0));
    if (passFilters) ++blocks[w.highPass], ++blocks[w.lowPass];
  };
  CKTV_InRoute& inputs = model.GetInRoute();
  for (int i = 0; i < inputs.GetMicCount(); ++i) {
    name(w.mic, i + 1);
    bandSet(inputs.GetMic(i)->GetEQ());
    for (const char* block : {w.noiseGate, w.feedback, w.delay, w.phase, w.limiter, w.volume}) ++blocks[block];
  }
  bandSet(model.GetEffectEQ());
  for (const char* block : {w.echo, w.reverb, w.effectLevel}) ++blocks[block];
  for (int i = 0; i < inputs.GetMusicCount(); ++i) {
    name(w.music, i + 1);
    bandSet(inputs.GetMusic(i)->GetEQ());
  }
  CKTV_OutRoute& outputs = model.GetOutRoute();
  for (int k = 0; k < outputs.GetCount(); ++k) {
    name(k == CKTV_OutRoute::SUBWOOFER ? w.subwoofer : w.output, k + 1);
    ++blocks[w.mix];
    bandSet(outputs.GetOutput(k)->GetEQ());
    for (const char* block : {w.delay, w.phase, w.limiter, w.outputLevel}) ++blocks[block];
  }
  ++blocks[w.master];
  return blocks;
}

TEST(ShippedDocuments, TheFlowChartDrawsEveryBlockOfTheModelInItsLanguage) {
  const ChartWords languages[] = {
      {"Flow_chart_EN.pdf", "MIC %d", "MUSIC %d", "OUT %d", "OUT %d · SUB", "EQ · %d bands", "HIGH PASS", "LOW PASS",
       "NOISE GATE", "FEEDBACK", "DELAY", "PHASE", "LIMITER", "VOLUME · MUTE", "ECHO · LEFT / RIGHT", "REVERB",
       "EFFECT LEVEL", "MIX", "OUTPUT LEVEL · MUTE", "MASTER"},
      {"Flow_chart_CHS.pdf", "话筒%d", "音乐%d", "输出%d", "输出%d · 超低", "均衡 · %d段", "高通", "低通", "噪声门",
       "反馈抑制", "延时", "相位", "限幅", "音量 · 静音", "左 / 右回声", "混响", "效果音量", "混音", "输出音量 · 静音",
       "总音量"},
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
