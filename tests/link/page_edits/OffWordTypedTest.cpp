// The off word typed into every gain, level and threshold field of the window and entered as a
// user enters it, in both interfaces: a field without an off state keeps its value, shows it
// again and sends nothing; a threshold is off, in the window and in the processor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eq/3EQDlg.h"
#include "eq/79EQDlg.h"
#include "eq/7EQDlg.h"
#include "link/LinkGlobals.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/MicMusicDlg.h"
#include "pages/SetVolDlg.h"
#include "sim/SimProcessor.h"
#include "tests/support/ChangesToProcessor.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TypeIntoEdit.h"
#include "tests/support/UseLanguage.h"

namespace {

constexpr int kNoOffState = -1;

// One numeric field of kind 10, 23 or 24: where it is, the spin that sets it as its arrows do,
// the model value behind it, a value to keep, and the code of its off state.
struct Field {
  std::string what;
  std::function<CDialog&(CSabrelDlg&)> show;
  int editId, spinId;
  std::function<int(const CKTV_Data&)> value;
  int kept;
  const char* keptText;
  int off;
};

// Per interface, the words a user may type for "off".
struct Words {
  bool chinese;
  std::vector<const char*> typed;
};
const Words kWords[] = {{false, {"OFF", "off", " OFF ", "关闭"}}, {true, {"关闭", "off", " Off "}}};

const char* OffText(bool chinese) { return chinese ? "关闭" : "OFF"; }

constexpr int kGainMinus6 = 240;       // gain index of -6.0 dB
constexpr int kGateMinus60 = 60;       // gate code of -60 dB
constexpr int kLimiterMinus6 = 240;    // limiter and threshold code of -6.0 dB
constexpr int kMicSubMinus6 = 74;      // microphone-to-subwoofer level code of -6.0 dB
constexpr int kSubwoofer = 7;

// Every gain of one equaliser page, band by band.
void AddGains(std::vector<Field>& fields, const char* page, int bands, int firstEdit, int firstSpin,
              std::function<CDialog&(CSabrelDlg&)> show, std::function<const CFilter*(const CKTV_Data&, int)> band) {
  for (int i = 0; i < bands; ++i)
    fields.push_back({std::string(page) + " gain " + std::to_string(i + 1), show, firstEdit + i, firstSpin + i,
                      [band, i](const CKTV_Data& d) { return band(d, i)->GetGainIndex(); }, kGainMinus6, "-6.0",
                      kNoOffState});
}

std::vector<Field> EveryOffWordField() {
  std::vector<Field> fields;
  AddGains(
      fields, "microphone 1 equaliser", C79EQDlg::BANDS, 4140, 4170,
      [](CSabrelDlg& w) -> CDialog& {
        w.OnMic1View();
        return w.m_InputEqPage;
      },
      [](const CKTV_Data& d, int i) { return d.GetInRoute().GetMic(0)->GetFilter(i); });
  AddGains(
      fields, "effect equaliser", C3EQDlg::BANDS, 3510, 3550,
      [](CSabrelDlg& w) -> CDialog& {
        w.OnEffectView();
        return w.m_EffectEqPage;
      },
      [](const CKTV_Data& d, int i) { return d.GetEffectBand(i); });
  AddGains(
      fields, "output 1 equaliser", C7EQDlg::BANDS, 1389, 1417,
      [](CSabrelDlg& w) -> CDialog& {
        w.ShowOutputView(0);
        return w.m_OutputEqPage;
      },
      [](const CKTV_Data& d, int i) { return d.GetOutRoute().GetOutput(0)->GetBand(i); });
  auto micPage = [](CSabrelDlg& w) -> CDialog& {
    w.OnMic1View();
    return w.m_InputPage;
  };
  fields.push_back({"microphone 1 noise gate", micPage, CMicMusicDlg::kNoiseGateEditId, CMicMusicDlg::kNoiseGateSpinId,
                    [](const CKTV_Data& d) { return d.GetInRoute().GetMic(0)->GetNoiseGate(); }, kGateMinus60, "-60.0",
                    0});
  fields.push_back({"microphone 1 limiter", micPage, CMicMusicDlg::kLimiterEditId, CMicMusicDlg::kLimiterSpinId,
                    [](const CKTV_Data& d) { return d.GetInRoute().GetMic(0)->GetLimiterThreshold(); }, kLimiterMinus6,
                    "-6.0", CMIC_InData::LIMITER_OFF});
  fields.push_back({"output 1 limiter threshold",
                    [](CSabrelDlg& w) -> CDialog& {
                      w.ShowOutputView(0);
                      return w.m_OutputPage2;
                    },
                    1525, 1162, [](const CKTV_Data& d) { return d.GetOutRoute().GetOutput(0)->GetThreshold(); },
                    kLimiterMinus6, "-6.0", CKTV_OutData::THRESHOLD_OFF});
  return fields;
}

class OffWordTyped : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(OpenOffscreenMainWindow(window)); }
  void TearDown() override {
    window->m_bConnected = FALSE;
    UseLanguage(*window, false);
    window->DestroyWindow();
  }

  // Text typed over the whole field, then Enter.
  static void TypeAndEnter(CDialog& dialog, int id, const char* text) {
    CWnd* edit = dialog.GetDlgItem(id);
    ASSERT_NE(edit, nullptr) << id;
    dialog.SetActiveWindow();
    edit->SetFocus();
    QLineEdit* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
    ASSERT_NE(line, nullptr) << id;
    line->selectAll();
    PressCharacterKeys(line, QString::fromUtf8(text));
    QTest::keyClick(line, Qt::Key_Return);
    PumpMessages();
  }
  static void CommitSpin(CDialog& dialog, int spinId, int value) {
    dynamic_cast<CNumSpin*>(dialog.GetDlgItem(spinId))->SetPos(value);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(spinId, 0), 0);
  }
  // The processor's live program read back into a model of its own.
  const CKTV_Data& Processor() {
    device = std::make_unique<CKTV_Data>();
    const std::vector<BYTE> image = processor.Image(0);
    device->UnpackDeviceImage(image.data(), image.size());
    device->SetEffectRecord(image.data() + DeviceImage::EffectRecord(0));
    return *device;
  }
  // The system items the volume-limits dialog queues, handed to the processor.
  void DeliverQueue() {
    CSingleLock lock(&g_csLink);
    while (const CSendData* head = window->m_Command.GetQueueHead()) {
      processor.Receive(head->GetBytes(), static_cast<size_t>(head->GetLength()));
      window->m_Command.RemoveQueueHead();
    }
  }

  RecordingMessageSink sink;
  sim::Processor processor;
  std::unique_ptr<CSabrelDlg> window;
  std::unique_ptr<CKTV_Data> device;
};

TEST_F(OffWordTyped, KeepsEveryGainAndTurnsEveryThresholdOffInBothInterfaces) {
  for (const Words& words : kWords) {
    UseLanguage(*window, words.chinese);
    for (const Field& field : EveryOffWordField())
      for (const char* typed : words.typed) {
        SCOPED_TRACE(testing::Message() << field.what << ", \"" << typed << "\" in "
                                        << (words.chinese ? "Chinese" : "English"));
        CDialog& page = field.show(*window);
        CommitSpin(page, field.spinId, field.kept);
        SendChangesTo(window->m_Data, processor);
        ASSERT_EQ(field.value(Processor()), field.kept);
        const std::vector<BYTE> before = processor.Image(0);
        sink.Clear();

        TypeAndEnter(page, field.editId, typed);
        EXPECT_TRUE(sink.Texts().empty()) << sink.Texts().front().GetString();
        const CString shown = page.GetDlgItem(field.editId)->GetWindowText();
        const std::vector<std::string> sent = SendChangesTo(window->m_Data, processor);
        if (field.off == kNoOffState) {
          EXPECT_EQ(shown, CString(field.keptText));
          EXPECT_EQ(field.value(window->m_Data), field.kept);
          EXPECT_TRUE(sent.empty()) << sent.front();
          EXPECT_TRUE(processor.Image(0) == before);
        } else {
          EXPECT_EQ(shown, CString(OffText(words.chinese)));
          EXPECT_EQ(field.value(window->m_Data), field.off);
          EXPECT_EQ(field.value(Processor()), field.off);
        }
      }
  }
}

// The microphone's level in the subwoofer output (a level in dB) keeps its value when the off word
// is typed, and Apply leaves the processor with the kept value.
TEST_F(OffWordTyped, KeepsTheMicrophoneLevelOfTheVolumeLimitsDialog) {
  window->m_bConnected = TRUE;
  for (const Words& words : kWords) {
    UseLanguage(*window, words.chinese);
    for (const char* typed : words.typed) {
      SCOPED_TRACE(testing::Message() << '"' << typed << "\" in " << (words.chinese ? "Chinese" : "English"));
      window->m_Data.GetOutRoute().GetOutput(kSubwoofer)->SetSubAttenuation(kMicSubMinus6);
      SendChangesTo(window->m_Data, processor);
      sink.Clear();
      CSetVolDlg dialog(window.get());
      dialog.m_pMainDlg = window.get();
      dialog.m_pSystemBlock = &window->m_SystemBlock;
      ASSERT_TRUE(dialog.Create(CSetVolDlg::IDD, window.get()));
      dialog.ShowWindow(SW_SHOW);

      TypeAndEnter(dialog, CSetVolDlg::kMicSubEditId, typed);
      EXPECT_TRUE(sink.Texts().empty()) << sink.Texts().front().GetString();
      EXPECT_EQ(dialog.GetDlgItem(CSetVolDlg::kMicSubEditId)->GetWindowText(), CString("-6.0"));
      EXPECT_EQ(dialog.m_nMicSubLevel, kMicSubMinus6);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CSetVolDlg::kApplyId, BN_CLICKED), 0);
      DeliverQueue();
      SendChangesTo(window->m_Data, processor);
      EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(kSubwoofer)->GetSubAttenuation(), kMicSubMinus6);
      EXPECT_EQ(Processor().GetOutRoute().GetOutput(kSubwoofer)->GetSubAttenuation(), kMicSubMinus6);
      dialog.DestroyWindow();
    }
  }
}

}  // namespace
