// A read of the live program (connecting, a recall) replaces what the window held: an edit that
// had not reached the processor before the read is forgotten, not sent after it. Once the link is
// idle the processor holds exactly what the window shows and would save, for every kind of edit,
// whether it was made with no link open or was still unsent when a recall began. The window is
// kept busy while the read ends (it takes the read only after the link had every chance to send
// a left-over change), as a window slower than the link's pause after a recall would be.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../edit_storm/LiveImageDiff.h"
#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTable.h"
#include "tests/support/AppHarness.h"

namespace {

constexpr int kRecalledSlot = 1;
constexpr int kLastOutput = 7;

struct EditKind {
  const char* name;
  // What the user changed; no control edits the music inputs or the input route, whose values
  // come from program files, so those are set as a file load sets them.
  std::function<void(CKTV_Data&)> edit;
};

void PrintTo(const EditKind& kind, std::ostream* os) { *os << kind.name; }

const EditKind kEdits[] = {
    {"Band", [](CKTV_Data& d) { d.GetInRoute().GetMic(0)->GetFilter(3)->SetGainIndex(360); }},
    {"Level", [](CKTV_Data& d) { d.GetInRoute().GetMic(0)->SetVolume(40); }},
    {"NoiseGate", [](CKTV_Data& d) { d.GetInRoute().GetMic(0)->SetNoiseGate(70); }},
    {"Limiter", [](CKTV_Data& d) { d.GetInRoute().GetMic(0)->SetLimiterThreshold(300); }},
    {"Echo", [](CKTV_Data& d) { d.SetLeftEchoDelay(60); }},
    {"Reverb", [](CKTV_Data& d) { d.SetReverbTime(30); }},
    {"EffectLevel", [](CKTV_Data& d) { d.SetEffectLevel(40); }},
    {"MusicBand", [](CKTV_Data& d) { d.GetInRoute().GetMusic(0)->GetFilter(2)->SetGainIndex(340); }},
    {"Route", [](CKTV_Data& d) { d.GetInRoute().SetRouteByte(0, 12); }},
};

// The user-interface thread busy with something else: posted messages wait.
template <typename Condition>
bool WaitWithoutPumping(Condition condition, int boundMs = 60000) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(boundMs);
  while (!condition()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPumpLookIntervalMs));
  }
  return true;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// Every cell of the data view, which shows (and prints and exports) the whole program.
std::vector<std::string> DataView(const CKTV_Data& data) {
  const DataViewTable table = DataViewTable::Build(data, DataViewLocks{}, FALSE, 0);
  std::vector<std::string> cells;
  for (int r = 0; r < table.GetRowCount(); ++r)
    for (int c = 0; c < table.GetColumnCount(); ++c) cells.push_back(table.GetCell(r, c).str());
  return cells;
}

// The processor's live program as a window would show it.
std::vector<std::string> DataViewOfProcessor(const std::vector<BYTE>& image) {
  CKTV_Data data;
  data.UnpackDeviceImage(image.data());
  data.SetEffectRecord(image.data() + DeviceImage::EffectRecord(0));
  return DataView(data);
}

class ReadReplacesUnsentEdits : public ::testing::TestWithParam<EditKind> {
protected:
  void SetUp() override { ASSERT_TRUE(app.created); }

  // The link had its chance to send what it still held after the read: the processor answered
  // the read's last block and then two meter polls (the link polls only when nothing is queued).
  bool ReadEndedAndLinkPolled(size_t mark) const {
    const std::vector<sim::ReceivedFrame> received = app.processor.Received();
    size_t lastBlock = received.size();
    for (size_t i = mark; i < received.size(); ++i) {
      const sim::Frame& f = received[i].frame;
      if (f.cmd == CMD_READ && f.type == BLOCK_OUTPUT && f.b8 == kLastOutput) lastBlock = i;
    }
    return lastBlock < received.size() && app.MetersReadsSince(lastBlock) >= 2;
  }

  void ExpectWindowEqualsProcessor() {
    ASSERT_TRUE(PumpUntil([&] { return app.window->IsWindowEnabled(); })) << "the read was taken";
    ASSERT_TRUE(app.WaitForLinkIdle());
    const std::vector<BYTE> processor = app.processor.Image(0);
    EXPECT_EQ(Lines(DiffLiveImage(PackModelImage(app.window->m_Data), processor)), "");
    EXPECT_EQ(DataView(app.window->m_Data), DataViewOfProcessor(processor)) << "the data view shows the processor";
  }

  AppHarness app{LINK_NET, "sabrel-read-replaces-edits"};
};

TEST_P(ReadReplacesUnsentEdits, MadeWithNoLinkThenConnecting) {
  GetParam().edit(app.window->m_Data);
  PumpMessages();

  const size_t mark = app.processor.Received().size();
  ASSERT_TRUE(app.Connect());
  ASSERT_TRUE(WaitWithoutPumping([&] { return ReadEndedAndLinkPolled(mark); }));
  ExpectWindowEqualsProcessor();
}

TEST_P(ReadReplacesUnsentEdits, UnsentAtARecallWhileTheProcessorAnswersLate) {
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(app.WaitForLinkIdle());
  // The link waits for a late answer, so the edit is still unsent when the recall is queued.
  size_t mark = app.processor.Received().size();
  app.processor.InjectFault(sim::Fault::Late, 1, kLateWithinTheWaitMs);
  ASSERT_TRUE(PumpUntil([&] { return app.processor.Received().size() > mark; }));
  GetParam().edit(app.window->m_Data);
  ASSERT_TRUE(PumpUntil([&] { return !app.window->GetCommand().EditBegun(); })) << "the edit announced";
  mark = app.processor.Received().size();
  app.window->RecallProgram(kRecalledSlot);

  ASSERT_TRUE(WaitWithoutPumping([&] { return ReadEndedAndLinkPolled(mark); }));
  ExpectWindowEqualsProcessor();
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfEdit, ReadReplacesUnsentEdits, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<EditKind>& info) { return std::string(info.param.name); });

}  // namespace
