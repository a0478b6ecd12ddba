// One value, one face, against the simulated processor: a fresh processor shows nothing clamped,
// and a processor holding values beyond the controls' ranges shows each the same way everywhere,
// also after the window saved a program file or a 24-program file and loaded it back.
#include <gtest/gtest.h>


#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "controls/BitButton.h"
#include "eq/GraphPainter.h"
#include "model/DeviceImage.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/MicMusicDlg.h"
#include "presets/DataViewDlg.h"
#include "presets/DataViewLocks.h"
#include "presets/DataViewTable.h"
#include "sim/FreshProgram.h"
#include "tests/support/AppHarness.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/BuildOutput.h"

namespace {

using namespace journeys;

constexpr int kMics = 3;
constexpr int kDataViewButton = CSabrelDlg::kDataViewButtonId;

std::string InBuildFolder(const char* name) { return BuildOutputPath(name).GetString(); }

// The English interface, as the language button gives it, whatever the build starts in.
void ShowInEnglish(CSabrelDlg& window) {
  if (g_bChinese) window.OnToggleLanguage();
}

// Every band set of the window's program.
std::vector<const CKTVEQ*> BandSets(const CKTV_Data& data) {
  std::vector<const CKTVEQ*> sets{&data.GetEffectEQ()};
  for (int i = 0; i < kMics; ++i) sets.push_back(&data.GetInRoute().GetMic(i)->GetEQ());
  for (int o = 0; o < OUTPUT_COUNT; ++o) sets.push_back(&data.GetOutRoute().GetOutput(o)->GetEQ());
  return sets;
}

// What the window shows of its program: every cell of the data view (which the printout and the
// export copy), each link selector and whether each output is linked, and each band's label and
// curve on the graph.
struct Shown {
  std::vector<std::string> cells;
  std::vector<int> panelLevels;
  UINT sourceFace = 0;
  std::vector<int> linkSelections;
  std::vector<bool> linked;
  std::vector<std::string> labels;
  std::vector<std::vector<double>> curves;
  bool operator==(const Shown&) const = default;
};

CBitButton& SourceButton(CSabrelDlg& window) {
  return *dynamic_cast<CBitButton*>(window.m_InputPage.GetDlgItem(CMicMusicDlg::kSourceButtonId));
}

Shown WhatTheWindowShows(CSabrelDlg& window) {
  Shown shown;
  const DataViewTable table = DataViewTable::Build(window.m_Data, DataViewLocks{}, FALSE, 0);
  for (int r = 0; r < table.GetRowCount(); ++r)
    for (int c = 0; c < table.GetColumnCount(); ++c) shown.cells.push_back(table.GetCell(r, c).str());
  shown.panelLevels = {window.m_MasterSpin.GetPos()};
  for (CNumSpin& level : window.m_LevelSpin) shown.panelLevels.push_back(level.GetPos());
  window.OnMic2View();
  shown.sourceFace = SourceButton(window).GetBitmaps()[0];
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    shown.linkSelections.push_back(window.m_LinkCombo[o].GetCurSel());
    shown.linked.push_back(IsOutputLinked(o) != FALSE);
  }
  for (const CKTVEQ* set : BandSets(window.m_Data))
    for (int b = 0; b < set->GetSize(); ++b) {
      const CFilter* band = set->GetAt(b);
      shown.labels.push_back(GraphPainter::ValuesText(*band).str());
      shown.curves.emplace_back(band->GetResponse(), band->GetResponse() + FREQ_POINTS);
    }
  return shown;
}

// ---- a fresh processor --------------------------------------------------------------------

void ExpectNothingClamped(const CKTV_Data& data) {
  for (const CKTVEQ* set : BandSets(data))
    for (int b = 0; b < set->GetSize(); ++b) {
      const CFilter& band = *set->GetAt(b);
      SCOPED_TRACE("band " + std::to_string(b) + " at " + std::to_string(band.GetFreq()) + " Hz");
      EXPECT_EQ(band.GetShownFreq(), band.GetFreq());
      EXPECT_TRUE(band.HoldsGainIndex(band.GetGainIndex()));
      EXPECT_TRUE(band.HoldsBandwidthIndex(band.GetBandwidthIndex()));
      EXPECT_TRUE(band.GetKind() >= 0 && band.GetKind() < CFilter::KINDS);
      EXPECT_TRUE(band.GetSlope() >= 0 && band.GetSlope() < CFilter::PASS_SLOPES);
      if (band.GetType() == CFilter::TYPE_LOW_SHELF || band.GetType() == CFilter::TYPE_HIGH_SHELF) {
        EXPECT_EQ(band.GetShownShelfSlope(), band.GetSlope());
      }
    }
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    const CKTV_OutData& out = *data.GetOutRoute().GetOutput(o);
    EXPECT_EQ(out.GetShownLinkGroup(), o) << "output " << o << " unlinked, in a group of its own";
    EXPECT_LE(out.GetEffectRatio(), 100) << o;
    for (BYTE polarity : {out.GetPolarity(), out.GetMicPolarity(), out.GetEffectPolarity(), out.GetMusicPolarity()})
      EXPECT_LE(polarity, 1) << o;
  }
  for (int i = 0; i < kMics; ++i) {
    EXPECT_LE(data.GetInRoute().GetMic(i)->GetPolarity(), 1) << i;
    EXPECT_LE(data.GetInRoute().GetMic(i)->GetSignalSource(), 9) << i;
  }
  EXPECT_LE(data.GetStereoEcho(), 1);
}

double Number(const std::string& cell) { return std::strtod(cell.c_str(), nullptr); }
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The highest number each row of the effect, level and feedback values shows: its control's limit.
struct RowLimit {
  int row;
  double highest;
};
constexpr RowLimit kRowLimits[] = {
    {45, CMIC_InData::MAX_FEEDBACK_LEVEL}, {52, CKTV_OutData::MAX_MASTER_VOLUME},
    {69, CKTV_Data::MAX_REVERB_TIME * 0.1}, {70, CKTV_Data::MAX_PRE_DELAY}, {72, CKTV_Data::MAX_DAMP * 0.01},
    {75, 2 * CKTV_Data::MAX_ECHO_DELAY},    {76, CKTV_Data::MAX_PRE_DELAY},  {77, CKTV_Data::MAX_ECHO_REPEAT},
    {78, CKTV_Data::MAX_DAMP * 0.01},       {80, 2 * CKTV_Data::MAX_ECHO_DELAY}, {81, CKTV_Data::MAX_PRE_DELAY},
    {82, CKTV_Data::MAX_ECHO_REPEAT},       {83, CKTV_Data::MAX_DAMP * 0.01},
};
constexpr int kMasterRow = 52;

// The data view's band rows hold gains, frequencies and bandwidths within their controls' ranges,
// its pass-filter rows frequencies within theirs, every percentage (but the master's 0..200) and
// delay is within its own, and the effect and feedback rows within their controls' limits.
void ExpectDataViewWithinRanges(const DataViewTable& table) {
  constexpr int kBandRows = 45, kGainRow = 1, kFreqRow = 2, kBandwidthRow = 3, kPassFreqRows[] = {55, 58};
  for (int c = 1; c < table.GetColumnCount(); ++c) {
    for (int r = 0; r < table.GetRowCount(); ++r) {
      const std::string cell = table.GetCell(r, c).str();
      if (cell.empty()) continue;
      SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + cell);
      const double v = Number(cell);
      const bool passFreq = r == kPassFreqRows[0] || r == kPassFreqRows[1];
      if (r < kBandRows && r % 5 == kGainRow) { EXPECT_TRUE(v >= CFilter::MIN_GAIN && v <= CFilter::MAX_GAIN); }
      if ((r < kBandRows && r % 5 == kFreqRow) || passFreq) { EXPECT_TRUE(v >= CFilter::MIN_FREQ && v <= CFilter::MAX_FREQ); }
      if (r < kBandRows && r % 5 == kBandwidthRow) { EXPECT_TRUE(v >= CFilter::MIN_BANDWIDTH && v <= CFilter::MAX_BANDWIDTH); }
      if (EndsWith(cell, "%") && r != kMasterRow) { EXPECT_TRUE(v >= 0 && v <= 100); }
      if (EndsWith(cell, "ms")) { EXPECT_GE(v, 0.0); }
      for (const RowLimit& limit : kRowLimits)
        if (r == limit.row) { EXPECT_TRUE(v >= 0 && v <= limit.highest + 1e-9); }
    }
  }
}

// Opens the data view from the main window and exports it to `path`.
bool ExportDataView(AppHarness& app, const std::string& path) {
  app.sink.QueueFileAnswer(CString(path.c_str()));
  return PressWithDialogs(*app.window, kDataViewButton, {[](CDialog& d) {
    Click(d, CDataViewDlg::IDC_EXPORT);
    Click(d, CDataViewDlg::IDC_CLOSE);
  }});
}

TEST(ShownValues, AFreshProcessorAsRunStartsItShowsNothingClampedAndNothingOutOfRange) {
  AppHarness app(LINK_NET, "sabrel-shown-fresh");
  ASSERT_TRUE(app.created);
  ShowInEnglish(*app.window);
  ASSERT_TRUE(app.ConnectAndRead());

  ExpectNothingClamped(app.window->m_Data);
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    EXPECT_EQ(app.window->m_LinkCombo[o].GetCurSel(), o);
    EXPECT_FALSE(IsOutputLinked(o));
  }
  ExpectDataViewWithinRanges(DataViewTable::Build(app.window->m_Data, DataViewLocks{}, FALSE, 0));
  ASSERT_TRUE(app.window->SaveSnapshot(BuildOutputPath("main_window_connected_en.png")));

  const std::string xlsx = InBuildFolder("data_view_connected.xlsx");
  std::filesystem::remove(xlsx);
  ASSERT_TRUE(ExportDataView(app, xlsx));
  EXPECT_TRUE(std::filesystem::exists(xlsx));
}

// ---- a processor holding values beyond the controls' ranges -------------------------------

void PutWord(std::vector<BYTE>& image, int at, WORD value) {
  image[static_cast<size_t>(at)] = static_cast<BYTE>(value & 0xFF);
  image[static_cast<size_t>(at) + 1] = static_cast<BYTE>(value >> 8);
}

// A fresh program whose band records and link groups lie beyond what the controls take: a
// microphone band at 26464 Hz, +3151.8 dB and 655 octaves, an output band at 5 Hz and -60 dB, the
// effect's first band at 65528 Hz, outputs 2 and 3 in groups 200 and 201 (past the eight; a save
// that wrote them as group 8 would link them with output 8), and delays, a noise gate, a limiter,
// a threshold, levels, a feedback level, a signal source and every echo and reverb byte past their
// controls.
std::vector<BYTE> ProgramBeyondTheRanges() {
  std::vector<BYTE> image = sim::FreshProgramImage();
  constexpr int kRecord = 8, kMainRecord = 72, kMixRecord = 88, kLimiterRecord = 104, kLinkGroupByte = 7;
  const auto put = [&image](int at, std::initializer_list<BYTE> bytes) {
    for (BYTE b : bytes) image[static_cast<size_t>(at++)] = b;
  };
  const int mic = DeviceImage::MicBlock(0);
  put(mic + CMIC_InData::LEVEL_OFFSET, {9});                                        // feedback level 9
  put(mic + CMIC_InData::LEVEL_OFFSET + 6, {250});                                  // volume 250
  put(DeviceImage::MicBlock(1) + CMIC_InData::LEVEL_OFFSET + 3, {200});             // source 200
  put(DeviceImage::OutputBlock(0) + kMainRecord + 2, {255, 220});                   // master, volume
  put(DeviceImage::OutputBlock(5) + kMixRecord, {150, 0, 160, 0, 170, 0, 250});     // mix levels, ratio
  put(DeviceImage::EffectRecord(0) + CKTV_Data::ECHO_OFFSET, {255, 201, 150, 100, 255, 251, 100, 51});
  put(DeviceImage::EffectRecord(0) + CKTV_Data::REVERB_OFFSET, {200, 150, 60, 180});  // time, level, damp, effect
  put(DeviceImage::EffectRecord(0) + CKTV_Data::REVERB_OFFSET + 7, {255});           // reverb pre-delay
  PutWord(image, mic + CMIC_InData::LEVEL_OFFSET + 4, 0xFFFF);
  image[static_cast<size_t>(mic + CMIC_InData::NOISE_GATE_OFFSET)] = 200;
  PutWord(image, mic + CMIC_InData::LIMITER_OFFSET, 900);
  PutWord(image, DeviceImage::OutputBlock(4) + kMainRecord + 4, 40000);
  PutWord(image, DeviceImage::OutputBlock(4) + kLimiterRecord, 777);
  const int micBand = DeviceImage::MicBlock(0) + 2 * kRecord;
  PutWord(image, micBand, 26464);
  PutWord(image, micBand + 2, 0x0D00);
  PutWord(image, micBand + 4, 0xFFFF);
  const int outputBand = DeviceImage::OutputBlock(3) + kRecord;
  PutWord(image, outputBand, 5);
  PutWord(image, outputBand + 2, 0);
  const int effectBand = DeviceImage::EffectRecord(0);
  PutWord(image, effectBand, 65528);
  PutWord(image, effectBand + 2, 0x0C44);
  image[static_cast<size_t>(DeviceImage::OutputBlock(1) + kMixRecord + kLinkGroupByte)] = 200;
  image[static_cast<size_t>(DeviceImage::OutputBlock(2) + kMixRecord + kLinkGroupByte)] = 201;
  return image;
}

void ExpectShownAsTheLimits(CSabrelDlg& window) {
  const CKTV_Data& data = window.m_Data;
  const CFilter& mic = *data.GetInRoute().GetMic(0)->GetFilter(2);
  EXPECT_EQ(GraphPainter::ValuesText(mic), CString(mic.GetType() == CFilter::TYPE_PEQ ? "20000Hz 15.0dB 3.00" : "20000Hz 15.0dB"));
  EXPECT_EQ(mic.FreqText() + " " + mic.GainText(), CString("20000 15.0"));
  EXPECT_EQ(data.GetOutRoute().GetOutput(3)->GetBand(1)->FreqText(), CString("20"));
  EXPECT_EQ(data.GetOutRoute().GetOutput(3)->GetBand(1)->GainText(), CString("-30.0"));
  EXPECT_EQ(data.GetEffectBand(0)->FreqText(), CString("20000"));
  const CMIC_InData& mic0 = *data.GetInRoute().GetMic(0);
  EXPECT_EQ(mic0.FormatDelay() + " " + mic0.FormatNoiseGate() + " " + mic0.FormatLimiter(), CString("30.0ms -10.0 OFF"));
  const CKTV_OutData& out4 = *data.GetOutRoute().GetOutput(4);
  EXPECT_EQ(out4.DelayText() + " " + out4.ThresholdText(), CString("60.0ms OFF"));
  EXPECT_EQ(mic0.FormatFeedback() + mic0.FormatVolume(), CString(" 5Level100%"));
  const CKTV_OutData& out0 = *data.GetOutRoute().GetOutput(0);
  EXPECT_EQ(out0.MasterVolumeText() + " " + out0.VolumeText(), CString("200% 100%"));
  EXPECT_EQ(window.m_MasterSpin.GetPos(), CKTV_OutData::MAX_MASTER_VOLUME);
  const CKTV_OutData& out5 = *data.GetOutRoute().GetOutput(5);
  EXPECT_EQ(out5.MicLevelText() + out5.EffectLevelText() + out5.MusicLevelText() + out5.EffectRatioText(),
            CString("100%100%100%100%:0%"));
  EXPECT_EQ(data.FormatLeftEchoDelay() + data.FormatRightEchoRepeat() + data.FormatLeftEchoPreDelay() +
                data.FormatRightEchoDamp() + data.FormatReverbTime() + data.FormatReverbLevel() +
                data.FormatReverbDamp() + data.FormatEffectLevel() + data.FormatReverbPreDelay(),
            CString("400mS99%250mS0.506.0S100%0.50100%250mS"));
  window.OnMic2View();
  EXPECT_EQ(SourceButton(window).GetBitmaps()[0], 4309u) << "the last source, ARC(HDMI6)";
  ExpectDataViewWithinRanges(DataViewTable::Build(data, DataViewLocks{}, FALSE, 0));
  for (int o : {1, 2}) {
    EXPECT_EQ(window.m_LinkCombo[o].GetCurSel(), -1) << "output " << o << " in no group";
    EXPECT_FALSE(IsOutputLinked(o)) << o;
  }
  EXPECT_FALSE(IsOutputLinked(7));
}

std::string TempPath(const char* name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

TEST(ShownValues, AProgramFileSavedAndLoadedBackShowsAndSendsWhatTheWindowShowed) {
  AppHarness app(LINK_NET, "sabrel-shown-program-file");
  ASSERT_TRUE(app.created);
  ShowInEnglish(*app.window);
  app.processor.SetImage(0, ProgramBeyondTheRanges());
  ASSERT_TRUE(app.ConnectAndRead());
  ExpectShownAsTheLimits(*app.window);
  const Shown before = WhatTheWindowShows(*app.window);

  const std::string path = TempPath("shown-values.diazq");
  std::filesystem::remove(path);
  ASSERT_TRUE(SaveProgramFile(app, path));
  ASSERT_TRUE(std::filesystem::exists(path));

  ASSERT_TRUE(LoadProgramFileAndSend(app, path));
  EXPECT_TRUE(WhatTheWindowShows(*app.window) == before) << "after loading the file";

  // What the load sent is what the window showed: read back from the processor, it shows the same.
  app.window->Disconnect();
  PumpMessages();
  ASSERT_TRUE(app.ConnectAndRead());
  EXPECT_TRUE(WhatTheWindowShows(*app.window) == before) << "read back from the processor";
  std::filesystem::remove(path);
}

TEST(ShownValues, A24ProgramFileSavedAndLoadedBackShowsWhatTheWindowShowed) {
  AppHarness app(LINK_NET, "sabrel-shown-all-programs");
  ASSERT_TRUE(app.created);
  ShowInEnglish(*app.window);
  constexpr int kProgram = 9;
  app.processor.SetImage(kProgram, ProgramBeyondTheRanges());
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(RecallProgramThroughManager(app, kProgram));
  ASSERT_TRUE(app.WaitForTransferEnd());
  ExpectShownAsTheLimits(*app.window);
  const Shown before = WhatTheWindowShows(*app.window);

  const std::string path = TempPath("shown-values.datzq");
  std::filesystem::remove(path);
  ASSERT_TRUE(ReadAllAndSaveFile(app, path));
  for (int n = 1; n <= sim::kPrograms; ++n) app.processor.FillProgram(n, 0xE7);
  app.sink.Clear();
  ASSERT_TRUE(LoadFileAndSendAll(app, path));
  ASSERT_TRUE(app.WaitForLinkIdle());

  app.sink.Clear();
  ASSERT_TRUE(RecallProgramThroughManager(app, kProgram));
  ASSERT_TRUE(app.WaitForTransferEnd());
  EXPECT_TRUE(WhatTheWindowShows(*app.window) == before);
  std::filesystem::remove(path);
}

}  // namespace
