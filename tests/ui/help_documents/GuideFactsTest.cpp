// The guide against the program: the names, counts and ranges it gives are the program's own, in
// both languages, read from the guide's sources.
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutRoute.h"
#include "model/KTVEQ.h"
#include "model/MIC_InData.h"
#include "pages/VolumeLimitRules.h"
#include "presets/DataViewTable.h"
#include "presets/DataViewTexts.h"
#include "presets/LockPassword.h"
#include "presets/ProgramDlg.h"

namespace {

// The guide's text with its paragraphs' line breaks read as spaces and without emphasis marks.
QString Guide(bool chinese) {
  QFile file(QStringLiteral(SABREL_SOURCE_DIR "/res/help/") + (chinese ? "guide_zh.md" : "guide_en.md"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QString text = QString::fromUtf8(file.readAll()).remove(QStringLiteral("**"));
  return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QString Of(const CString& text) { return QString::fromUtf8(text.GetString()); }
QString Quoted(const QString& text, bool chinese) { return chinese ? "“" + text + "”" : '"' + text + '"'; }

int Bands(const CKTVEQ& set) { return set.GetSize() - (set.GetHPF() != nullptr ? 2 : 0); }

class GuideFacts : public ::testing::TestWithParam<bool> {
protected:
  bool Chinese() const { return GetParam(); }
  void ExpectSays(const QString& words) const {
    EXPECT_TRUE(guide.contains(words)) << words.toStdString();
  }
  const QString guide = Guide(GetParam());
};

// The data view's columns, its title, its buttons and the word it shows for a locked value.
TEST_P(GuideFacts, NameTheDataViewsColumnsAsItHeadsThem) {
  for (int c = DataViewTable::FIRST_INPUT_COLUMN; c < DataViewTable::COLUMNS; ++c)
    ExpectSays(Of(DataViewTexts::ColumnTitle(c, Chinese())));
  for (const CString& text : {DataViewTexts::Caption(Chinese()), DataViewTexts::PrintButton(Chinese()),
                              DataViewTexts::ExportButton(Chinese()), DataViewTexts::CloseButton(Chinese())})
    ExpectSays(Of(text));
  ExpectSays(Quoted(Of(DataViewTexts::LockWord(Chinese())), Chinese()));
  ExpectSays(Quoted(Of(LanguageTexts::LockText(Chinese())), Chinese()));
}

// The band counts of the equalisers, the programs and effect groups the processor keeps and the
// program manager lists, and the levels of feedback suppression.
TEST_P(GuideFacts, GiveTheProgramsCounts) {
  CKTV_Data model;
  const int mic = Bands(model.GetInRoute().GetMic(0)->GetEQ()), effect = Bands(model.GetEffectEQ());
  const int output = Bands(model.GetOutRoute().GetOutput(0)->GetEQ());
  ASSERT_EQ(Bands(model.GetInRoute().GetMic(1)->GetEQ()), mic);
  const int buttons = CProgramDlg::kFirstUserProgram - 1, userPrograms = PROGRAM_SLOTS - buttons;
  struct Phrase {
    const char* english;
    const char* chinese;
    QList<int> counts;
  };
  const Phrase phrases[] = {
      {"have %1 bands each, the effect %2 and an output %3", "各有 %1 个频段，效果 %2 个，输出 %3 个", {mic, effect, output}},
      {"programs %1 to %2 of the processor (User 1 to User %3", "程序 %1 到 %2（“用户程序 1”到“用户程序 %3”",
       {buttons + 1, PROGRAM_SLOTS, userPrograms}},
      {"The %1 buttons", "%1 个按钮", {buttons}},
      {"programs 1 to %1", "程序 1 到 %1", {buttons}},
      {"all %1 programs", "全部 %1 个程序", {PROGRAM_SLOTS}},
      {"the %1 effect groups (Effect Program1 to Effect Program%1)", "%1 个效果组（“效果程序 1”到“效果程序 %1”）",
       {DeviceImage::EFFECT_GROUPS}},
      {"Level 1 to Level %1", "“1级”到“%1级”", {CMIC_InData::MAX_FEEDBACK_LEVEL}},
      {"%1 outputs", "%1 路输出", {OUTPUT_COUNT}},
  };
  for (const Phrase& phrase : phrases) {
    QString words = QString::fromUtf8(Chinese() ? phrase.chinese : phrase.english);
    for (int count : phrase.counts) words = words.arg(count);
    ExpectSays(words);
  }
}

// The ranges and figures the guide quotes: the master volume, the microphone's level in the
// subwoofer output, the password's length, the network link and the preset files.
TEST_P(GuideFacts, QuoteTheProgramsRangesAndFigures) {
  ExpectSays(QString::fromUtf8(Chinese() ? "（0 到 %1）" : "(0 to %1)").arg(VolumeLimitRules::kTotalMax));
  ExpectSays(QString::fromUtf8(Chinese() ? "从 %1 到 0.0 dB" : "from %1 to 0.0 dB")
                 .arg(-static_cast<double>(VolumeLimitRules::kMicSubLevelMax), 0, 'f', 1));
  ExpectSays(QString::fromUtf8(Chinese() ? "%1 位英文字母或数字" : "%1 English letters or numbers").arg(kLockPasswordLength));
  ExpectSays(QStringLiteral("TCP %1 %2").arg(Chinese() ? "端口" : "port").arg(g_nNetPort));
  ExpectSays(QString::fromUtf8(NET_FACTORY_ADDRESS));
  for (const CString* extension : {&g_strDiaExt, &g_strDatExt, &g_strEffExt, &g_strEffeExt}) ExpectSays(Of(*extension));
}

// The lock dialog's way in, named as its panels and buttons are.
TEST_P(GuideFacts, NameTheLockDialogsStepsAsItDoes) {
  constexpr int kSetup = 4, kSelection = 15, kNoPassword = 76, kFunctionLock = 78, kSystemLock = 79;
  constexpr int kModifyPassword = 59, kRemovePassword = 60, kModifyItems = 63, kDataLimit = 145, kDataLock = 146;
  for (int slot : {kSetup, kSelection, kNoPassword, kFunctionLock, kSystemLock, kModifyPassword, kRemovePassword,
                   kModifyItems, kDataLimit, kDataLock})
    ExpectSays(Of(LanguageTexts::Text(slot, Chinese())));
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideFacts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
