// The user's journeys through the whole application window against the simulated processor, on
// each of the three links: connecting and the initial read, recalling and storing programs, the
// 24-program file saved and sent back, edits on every page and the graph, the lock and password
// dialogs, and disconnecting.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "presets/LockPassword.h"
#include "presets/PasswordOKDlg.h"
#include "presets/PresetFileBodies.h"
#include "presets/SetPasswordDlg.h"
#include "tests/support/AppJourneys.h"

namespace {

using namespace journeys;

constexpr const char* kPassword = "k4R7q2";
// Lock dialog boxes: the first microphone group, "13.Link", "1.Load Data".
constexpr int kLockBoxes[] = {2012, 2052, 2056};
constexpr int kConnectButton = 1138, kSettingsButton = 1170, kSettingsPasswordEntry = 1334;
constexpr int kSlotButtonOfProgram[3] = {0, 3650, 3651};
constexpr int kInputView = 1160, kEffectView = 1161, kFirstOutputView = 3640;
constexpr int kProgramNameField = 1146;
constexpr int kFirstLinkCombo = 3630;
constexpr int kMasterSpin = 1144;

CString LinkNotOpenText() { return g_bChinese ? CString("请打开连接") : CString("Please open the Link"); }

std::array<BYTE, sim::kLockBytes> LockPattern(int slot) {
  std::array<BYTE, sim::kLockBytes> bytes{};
  for (int i = 0; i < sim::kLockBytes; ++i) bytes[static_cast<size_t>(i)] = static_cast<BYTE>(slot * 5 + i + 1);
  return bytes;
}

// A loaded program carries the values the model puts into its limiter bytes and output 6's last
// main-record bytes, whatever the file holds there.
Bytes WithFixedLimiterValues(Bytes image) {
  auto put = [&](int at, BYTE low, BYTE high) {
    image[static_cast<size_t>(at)] = low;
    image[static_cast<size_t>(at) + 1] = high;
  };
  for (int m = 0; m < 3; ++m) put(DeviceImage::MicBlock(m) + 98, 0x6A, 0x03);
  for (int o = 0; o < 6; ++o) put(DeviceImage::OutputBlock(o) + 106, 0x6A, 0x03);
  put(DeviceImage::OutputBlock(5) + 78, 0x4A, 0x22);
  return image;
}

// Programs 0..last of the processor, each with values of its own on its microphone, outputs and
// effect.
void SeedDistinctPrograms(sim::Processor& processor, int last) {
  for (int slot = 0; slot <= last; ++slot)
    SeedProgram(processor, slot, [slot](CKTV_Data& data) {
      data.GetInRoute().GetMic(0)->SetVolume(static_cast<BYTE>(30 + slot));
      data.GetOutRoute().GetOutput(3)->SetDelay(static_cast<WORD>(100 + slot));
      data.GetOutRoute().GetOutput(0)->SetMasterVolume(static_cast<BYTE>(40 + slot));
      data.GetOutRoute().GetOutput(5)->GetBand(2)->SetGainIndex(200 + 10 * slot);
      data.SetEffectLevel(static_cast<BYTE>(20 + slot));
    });
}

// Whether the program manager offers recalling a program from the processor and loading all
// programs from a file; the dialog is closed again.
std::pair<bool, bool> ProgramManagerLoadsEnabled(CSabrelDlg& window) {
  std::pair<bool, bool> enabled{};
  EXPECT_TRUE(PressWithDialogs(window, kProgramButton, {[&enabled](CDialog& d) {
    enabled = {d.GetDlgItem(kLoadProgramRadio)->IsWindowEnabled() != FALSE,
               d.GetDlgItem(kPcLoadAllRadio)->IsWindowEnabled() != FALSE};
    d.EndDialog(IDCANCEL);
  }}));
  return enabled;
}

std::string Name16(const std::vector<BYTE>& name) { return std::string(name.begin(), name.begin() + 15); }

class AppJourney : public ::testing::TestWithParam<int> {
protected:
  // A folder of this test's own for what a connection remembers: the tests run in parallel.
  static std::string ConfigName() {
    return std::string("sabrel-journey-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  std::string FilePath(const char* stem) const {
    const std::string name = std::string(stem) + "-" + LinkName(GetParam()) + ".datzq";
    return (std::filesystem::path(::testing::TempDir()) / name).string();
  }
  static CString Text(CWnd& owner, int id) { return owner.GetDlgItem(id)->GetWindowText(); }
};

// Connect, the initial read with its progress, recalls through a slot button and through the
// program manager, a store through the program manager, and the connect button again.
TEST_P(AppJourney, ConnectReadRecallStoreAndDisconnect) {
  AppHarness app(GetParam(), ConfigName());
  ASSERT_TRUE(app.created);
  CSabrelDlg& window = *app.window;
  SeedDistinctPrograms(app.processor, 2);
  app.processor.SetProgramName(0, "Journey Live   ");

  ASSERT_TRUE(app.Connect());
  EXPECT_TRUE(window.m_ConnectButton.GetCheck());
  EXPECT_FALSE(window.IsWindowEnabled()) << "the initial read keeps the window from the user";
  std::vector<int> positions;
  bool enabledBeforeTheEnd = false;
  ASSERT_TRUE(PumpUntil([&] {
    const int pos = window.m_Progress.GetPos();
    if (positions.empty() || positions.back() != pos) positions.push_back(pos);
    enabledBeforeTheEnd |= window.IsWindowEnabled() && pos < 75;
    return window.IsWindowEnabled() && app.CountText(AppHarness::EndOfTransferText()) > 0;
  }));
  int lower = -1, upper = -1;
  window.m_Progress.GetRange(lower, upper);
  EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(0, 75));
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end())) << "the bar only moves on";
  EXPECT_EQ(positions.back(), 75);
  EXPECT_FALSE(enabledBeforeTheEnd);
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  EXPECT_EQ(window.m_Data.GetName(), CString("Journey Live"));
  ExpectSameBlocks(ModelBlocks(window.m_Data), ImageBlocks(app.processor.Image(0)));

  // Slot button 1 recalls program 1: the processor switches to it and the window shows it.
  app.sink.Clear();
  Click(window, kSlotButtonOfProgram[1]);
  EXPECT_FALSE(window.IsWindowEnabled());
  ASSERT_TRUE(app.WaitForTransferEnd());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  EXPECT_EQ(app.processor.CurrentProgram(), 1);
  EXPECT_TRUE(window.m_SlotButton[0].GetCheck());
  ExpectSameBlocks(ModelBlocks(window.m_Data), ImageBlocks(app.processor.Image(1)));

  // The program manager stores what the window shows as user program 9 under a new name.
  const ProgramBlocks stored = ModelBlocks(window.m_Data);
  app.sink.Clear();
  ASSERT_TRUE(StoreProgramThroughManager(app, 9, "Journey"));
  ASSERT_TRUE(app.WaitForTransferEnd());
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  EXPECT_EQ(Name16(app.processor.ProgramName(9)), "Journey        ");
  ExpectSameBlocks(ImageBlocks(app.processor.Image(9)), stored);

  // Another program comes in through its slot button; the manager brings program 9 back.
  app.sink.Clear();
  Click(window, kSlotButtonOfProgram[2]);
  ASSERT_TRUE(app.WaitForTransferEnd());
  ASSERT_FALSE(ModelBlocks(window.m_Data) == stored);
  app.sink.Clear();
  ASSERT_TRUE(RecallProgramThroughManager(app, 9));
  ASSERT_TRUE(app.WaitForTransferEnd());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  EXPECT_EQ(app.processor.CurrentProgram(), 9);
  ExpectSameBlocks(ModelBlocks(window.m_Data), stored);
  EXPECT_EQ(Text(window, kProgramNameField), CString("Journey"));

  // The connect button disconnects; the window stays usable and says the link is closed.
  app.sink.Clear();
  Click(window, kConnectButton);
  EXPECT_FALSE(window.IsConnected());
  EXPECT_FALSE(window.m_ConnectButton.GetCheck());
  EXPECT_TRUE(window.IsWindowEnabled());
  EXPECT_EQ(window.m_Progress.GetPos(), 0);
  EXPECT_EQ(g_nLinkType.load(), LINK_NONE);
  EXPECT_TRUE(app.sink.Texts().empty());
  Click(window, kSlotButtonOfProgram[1]);
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{LinkNotOpenText()});
}

// All 24 programs read and saved to a file, which holds the processor's programs; the programs
// then changed on the processor, and the file loaded and sent back restores them. The link waits
// as the device paces it: this journey is the one that holds the application to that pacing.
TEST_P(AppJourney, ReadAllSaveTheFileLoadItBackAndSendIt) {
  AppHarness app(GetParam(), ConfigName(), LinkTiming());
  ASSERT_TRUE(app.created);
  for (int n = 1; n <= sim::kPrograms; ++n) {
    app.processor.FillProgram(n, static_cast<BYTE>(n * 11));
    app.processor.SetLockRecord(n, LockPattern(n));
    app.processor.SetProgramName(n, ("Stored " + std::to_string(n)).c_str());
  }
  std::vector<std::vector<BYTE>> images(sim::kPrograms + 1), names(sim::kPrograms + 1);
  for (int n = 1; n <= sim::kPrograms; ++n) {
    images[static_cast<size_t>(n)] = app.processor.Image(n);
    names[static_cast<size_t>(n)] = app.processor.ProgramName(n);
  }
  ASSERT_TRUE(app.ConnectAndRead());

  const std::string path = FilePath("journey-all-programs");
  std::filesystem::remove(path);
  ASSERT_TRUE(ReadAllAndSaveFile(app, path));
  EXPECT_TRUE(app.sink.Texts().empty()) << app.sink.Texts()[0].str();
  int lower = -1, upper = -1;
  app.window->m_Progress.GetRange(lower, upper);
  EXPECT_EQ(upper, 24 * 13 - 1);
  EXPECT_EQ(app.window->m_Progress.GetPos(), upper);

  // The names read with the programs are what the program manager now lists.
  CString listed;
  EXPECT_TRUE(PressWithDialogs(*app.window, kProgramButton, {[&listed](CDialog& d) {
    if (CProgramDlg* manager = AsProgramManager(d)) listed = manager->m_ProgramGrid.GetItemText(1, CProgramDlg::kProgramNameColumn);
    d.EndDialog(IDCANCEL);
  }}));
  EXPECT_EQ(listed, CString("Stored 7"));

  AllProgramsFile file;
  ASSERT_TRUE(ReadAllProgramsFile(path, file, PresetFile::kRunOffset));
  EXPECT_EQ(file.title, "dat_zq_Title");
  for (int n = 1; n <= sim::kPrograms; ++n) {
    SCOPED_TRACE("program " + std::to_string(n));
    const size_t i = static_cast<size_t>(n);
    // A stored program keeps its effect in its own record.
    ExpectSameBlocks(ImageBlocks(file.Image(n), n), ImageBlocks(images[i]));
    EXPECT_EQ(file.names[i - 1].substr(0, 15), Name16(names[i]));
    const std::array<BYTE, sim::kLockBytes> lock = LockPattern(n);
    EXPECT_EQ(Slice(file.locks[i - 1], 0, 12), Bytes(lock.begin(), lock.begin() + 12));
    EXPECT_EQ(Slice(file.locks[i - 1], 12, 6), Bytes(6, 0)) << "no password goes into a file";
  }

  // Someone changes every program on the processor; the file brings them back.
  for (int n = 1; n <= sim::kPrograms; ++n) {
    app.processor.FillProgram(n, 0xE7);
    app.processor.SetProgramName(n, "Overwritten");
    app.processor.SetLockRecord(n, std::array<BYTE, sim::kLockBytes>{});
  }
  app.sink.Clear();
  ASSERT_TRUE(LoadFileAndSendAll(app, path));
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  for (int n = 1; n <= sim::kPrograms; ++n) {
    SCOPED_TRACE("program " + std::to_string(n));
    const size_t i = static_cast<size_t>(n);
    ExpectSameBlocks(ImageBlocks(app.processor.Image(n)), ImageBlocks((*app.window->m_ProgramImages)[i - 1].data(), n));
    ExpectSameBlocks(ImageBlocks(app.processor.Image(n)), ImageBlocks(WithFixedLimiterValues(file.Image(n)), n));
    EXPECT_EQ(Name16(app.processor.ProgramName(n)), Name16(names[i]));
    const std::array<BYTE, sim::kLockBytes> lock = app.processor.LockRecord(n);
    const std::array<BYTE, sim::kLockBytes> pattern = LockPattern(n);
    EXPECT_EQ(Bytes(lock.begin(), lock.begin() + 12), Bytes(pattern.begin(), pattern.begin() + 12));
    EXPECT_EQ(Bytes(lock.begin() + 12, lock.end()), Bytes(6, 0)) << "the processor's password now, not the one read before";
  }
  std::filesystem::remove(path);
}

// Representative edits on the input, effect and output pages, their equalisers and the graph
// reach the processor: its live program then equals the window's model, byte for byte.
TEST_P(AppJourney, EditsOnEveryPageAndTheGraphReachTheProcessor) {
  AppHarness app(GetParam(), ConfigName());
  ASSERT_TRUE(app.created);
  SeedDistinctPrograms(app.processor, 0);
  ASSERT_TRUE(app.ConnectAndRead());
  CSabrelDlg& window = *app.window;
  CKTV_Data& data = window.m_Data;

  // The main panel's master level.
  const int master = data.GetOutRoute().GetOutput(0)->GetMasterVolume() == 30 ? 31 : 30;
  CommitSpin(window, kMasterSpin, master);
  EXPECT_EQ(data.GetOutRoute().GetOutput(0)->GetMasterVolume(), master);

  Click(window, kInputView);
  CommitSpin(window.m_InputPage, 1146, 55);
  CommitSpin(window.m_InputEqPage, window.m_InputEqPage.m_GainSpin[3], 240);
  EXPECT_EQ(data.GetInRoute().GetMic(0)->GetDelay(), 55);
  EXPECT_EQ(data.GetInRoute().GetMic(0)->GetFilter(3)->GetGainIndex(), 240);

  Click(window, kEffectView);
  Type(window.m_EffectPage, 1600, "100");
  CommitSpin(window.m_EffectEqPage, window.m_EffectEqPage.m_FreqSpin[3], 1234);
  EXPECT_EQ(data.GetEffectBand(3)->GetFreq(), 1234);

  Click(window, kFirstOutputView + 2);
  CKTV_OutData* output = data.GetOutRoute().GetOutput(2);
  Type(window.m_OutputPage1, 1502, "12");
  Type(window.m_OutputPage2, 1493, "64");
  CommitSpin(window.m_OutputEqPage, window.m_OutputEqPage.m_GainSpin[2], 260);
  EXPECT_EQ(output->GetMusicLevel(), 64);
  EXPECT_EQ(output->GetBand(2)->GetGainIndex(), 260);

  CFilter* band = output->GetBand(4);
  const int freq = band->GetFreq();
  const CPoint centre = band->m_rcMarker.CenterPoint();
  DragOnGraph(window.m_Graph, centre, {centre + CPoint(40, -30)});
  window.m_Graph.SendMessage(WM_TIMER, CKTVStatic::GRAPH_TIMER);
  EXPECT_NE(band->GetFreq(), freq);

  ASSERT_TRUE(app.WaitForLinkIdle());
  ExpectSameBlocks(ImageBlocks(app.processor.Image(0)), ModelBlocks(window.m_Data));
  EXPECT_TRUE(app.sink.Texts().empty());
}

// A password set and items locked through the settings button's dialogs reach the processor and
// lock the main panel; the password removed and the items unticked free it again.
TEST_P(AppJourney, LockAndUnlockThroughTheSettingsDialogs) {
  AppHarness app(GetParam(), ConfigName());
  ASSERT_TRUE(app.created);
  ASSERT_TRUE(app.ConnectAndRead());
  CSabrelDlg& window = *app.window;
  ASSERT_FALSE(HasLockPassword(window.m_SystemBlock.lockRecords[0]));
  auto tickLockBoxes = [](CDialog& d) {
    for (int id : kLockBoxes) Click(d, id);
    Click(d, IDOK);
  };

  ASSERT_TRUE(PressWithDialogs(window, kSettingsButton, {
      Press(1385),  // "PASSWORD SETUP"
      [](CDialog& d) {
        Type(d, CSetPasswordDlg::IDC_FIRST_ENTRY, kPassword);
        Type(d, CSetPasswordDlg::IDC_SECOND_ENTRY, kPassword);
        Click(d, IDOK);
      },
      tickLockBoxes,
  }));
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(StoredLockPassword(window.m_SystemBlock.lockRecords[0]), CString(kPassword));
  const std::array<BYTE, sim::kLockBytes> locked = app.processor.LockRecord(0);
  const BYTE* live = window.m_SystemBlock.lockRecords[0].WireBytes();
  EXPECT_EQ(Bytes(locked.begin(), locked.end()), Bytes(live, live + sim::kLockBytes));
  EXPECT_EQ(g_bLockMic[6], 1);
  EXPECT_EQ(g_bLockOutput[2], 1);
  EXPECT_EQ(g_bLockSystem[7], 1);
  for (int id = kFirstLinkCombo; id < kFirstLinkCombo + OUTPUT_COUNT; ++id)
    EXPECT_FALSE(window.GetDlgItem(id)->IsWindowEnabled()) << id;
  EXPECT_EQ(ProgramManagerLoadsEnabled(window), std::make_pair(false, false)) << "loading is locked";

  ASSERT_TRUE(PressWithDialogs(window, kSettingsButton, {
      [](CDialog& d) {
        Type(d, kSettingsPasswordEntry, kPassword);
        Click(d, IDOK);
      },
      Press(CPasswordOKDlg::IDC_REMOVE_PASSWORD),
      Press(IDOK),  // yes, remove it
      Press(IDOK),  // the password is gone
      tickLockBoxes,
  }));
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_FALSE(HasLockPassword(window.m_SystemBlock.lockRecords[0]));
  const std::array<BYTE, sim::kLockBytes> freed = app.processor.LockRecord(0);
  EXPECT_EQ(Bytes(freed.begin(), freed.end()), Bytes(sim::kLockBytes, 0));
  EXPECT_EQ(g_bLockMic[6], 0);
  EXPECT_EQ(g_bLockSystem[7], 0);
  for (int id = kFirstLinkCombo; id < kFirstLinkCombo + OUTPUT_COUNT; ++id)
    EXPECT_TRUE(window.GetDlgItem(id)->IsWindowEnabled()) << id;
  EXPECT_EQ(ProgramManagerLoadsEnabled(window), std::make_pair(true, true));
  EXPECT_TRUE(app.sink.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, AppJourney, ::testing::Values(LINK_NET, LINK_SERIAL, LINK_USB),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

}  // namespace

namespace {

// A file loaded in a session that never read the programs' lock records: the window knows no
// program's password, and the file holds none, yet the processor's own passwords stay.
TEST(AppJourneyOnTcp, LoadingAFileKeepsTheProcessorsProgramPasswords) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "journey-passwords.datzq").string();
  {
    AppHarness first(LINK_NET, "sabrel-journey-passwords-first");
    ASSERT_TRUE(first.ConnectAndRead());
    ASSERT_TRUE(ReadAllAndSaveFile(first, path));
  }
  AppHarness second(LINK_NET, "sabrel-journey-passwords-second");
  for (int n = 1; n <= sim::kPrograms; ++n) second.processor.SetLockRecord(n, LockPattern(n));
  ASSERT_TRUE(second.ConnectAndRead());
  ASSERT_TRUE(LoadFileAndSendAll(second, path));
  ASSERT_TRUE(second.WaitForLinkIdle());
  for (int n = 1; n <= sim::kPrograms; ++n) {
    const std::array<BYTE, sim::kLockBytes> device = second.processor.LockRecord(n);
    const std::array<BYTE, sim::kLockBytes> pattern = LockPattern(n);
    EXPECT_EQ(Bytes(device.begin() + 12, device.end()), Bytes(pattern.begin() + 12, pattern.end())) << n;
  }
  std::filesystem::remove(path);
}


// A one-program file holds only the live function locks: loading it sends the live lock record to
// lock slots 0 and 27 with the live password the processor gave at connecting, which stays.
TEST(AppJourneyOnTcp, LoadingAProgramFileKeepsTheLivePassword) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "journey-live-password.diazq").string();
  AppHarness app(LINK_NET, "sabrel-journey-live-password");
  const std::array<BYTE, sim::kLockBytes> live = LockPattern(3);
  for (int slot : {0, 27}) app.processor.SetLockRecord(slot, live);
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(SaveProgramFile(app, path));
  ASSERT_TRUE(std::filesystem::exists(path));

  ASSERT_TRUE(LoadProgramFileAndSend(app, path));
  for (int slot : {0, 27}) {
    const std::array<BYTE, sim::kLockBytes> device = app.processor.LockRecord(slot);
    EXPECT_EQ(Bytes(device.begin() + 12, device.end()), Bytes(live.begin() + 12, live.end())) << slot;
  }
  std::filesystem::remove(path);
}

}  // namespace

namespace {

// A high-pass raised by more than an octave reaches the processor an octave a frame, so a file
// saved on the way holds a frequency last sent below the one the window shows. However the file
// comes back (the link open at the load, or opened after it, when the program read replaces
// what was loaded), once the link is idle the processor holds what the window shows.
struct SteppedLoad {
  const char* what;
  bool effect;            // the effect's high-pass in an effect file, else output 1's in a program file
  bool linkOpenAtLoad;
  int shownAfter;         // what the window shows in the end
};

constexpr int kProcessorsHighPass = 100;
constexpr const char* kRaisedHighPass = "2000";
constexpr int kOutputHighPassEdit = 1484, kEffectHighPassEdit = 1594;
constexpr int kOutputCrossoverRecord = sim::kOutputBlock + 80, kEffectFilterRecord = sim::kEffectRecord + 64;

int HighPassEdit(bool effect) { return effect ? kEffectHighPassEdit : kOutputHighPassEdit; }

CFilter& HighPass(AppHarness& app, bool effect) {
  return effect ? *app.window->m_Data.GetEffectHPF() : *app.window->m_Data.GetOutRoute().GetOutput(0)->GetHPF();
}

// The page with the high-pass's controls, shown afresh from the model.
CDialog& ShowHighPassPage(AppHarness& app, bool effect) {
  if (effect) {
    app.window->OnEffectView();
    return app.window->m_EffectPage;
  }
  app.window->ShowOutputView(0);
  return app.window->m_OutputPage2;
}

int ShownHighPass(AppHarness& app, bool effect) {
  CDialog& page = ShowHighPassPage(app, effect);
  return std::atoi(page.GetDlgItem(HighPassEdit(effect))->GetWindowText().GetString());
}

int ProcessorsHighPass(const AppHarness& app, bool effect) {
  const std::vector<BYTE> image = app.processor.Image(0);
  const size_t at = static_cast<size_t>(effect ? kEffectFilterRecord : kOutputCrossoverRecord);
  return image[at] | image[at + 1] << 8;
}

TEST(AppJourneyOnTcp, AHighPassLoadedOnItsWayUpEndsWhereTheWindowShowsIt) {
  const SteppedLoad cases[] = {
      {"program file, link open at the load", false, true, 2000},
      {"effect file, link open at the load", true, true, 2000},
      {"program file, link opened after the load", false, false, kProcessorsHighPass},
      {"effect file, link opened after the load", true, false, kProcessorsHighPass},
  };
  for (const SteppedLoad& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string("journey-stepped-") + (c.effect ? "effect" : "program") +
                             (c.linkOpenAtLoad ? "-open" : "-after");
    const std::string path =
        (std::filesystem::path(::testing::TempDir()) / (name + (c.effect ? ".effzq" : ".diazq"))).string();
    AppHarness app(LINK_NET, "sabrel-" + name);
    SeedProgram(app.processor, 0, [&](CKTV_Data& data) {
      (c.effect ? data.GetEffectHPF() : data.GetOutRoute().GetOutput(0)->GetHPF())->SetFreqNow(kProcessorsHighPass);
    });

    // Raised with no link open: the file keeps the frequency last sent.
    Type(ShowHighPassPage(app, c.effect), HighPassEdit(c.effect), kRaisedHighPass);
    ASSERT_EQ(HighPass(app, c.effect).GetFreq(), 2000);
    ASSERT_EQ(HighPass(app, c.effect).GetSentFreq(), CFilter::MIN_FREQ);
    ASSERT_TRUE(PcFileOperation(app, c.effect, false, path));
    if (c.linkOpenAtLoad) {
      ASSERT_TRUE(app.ConnectAndRead());
      ASSERT_EQ(ShownHighPass(app, c.effect), kProcessorsHighPass);
      ASSERT_TRUE(PcFileOperation(app, c.effect, true, path));
    } else {
      Type(ShowHighPassPage(app, c.effect), HighPassEdit(c.effect), "20");
      ASSERT_TRUE(PcFileOperation(app, c.effect, true, path));
      ASSERT_EQ(ShownHighPass(app, c.effect), 2000);
      ASSERT_TRUE(app.ConnectAndRead());
    }
    ASSERT_TRUE(app.WaitForLinkIdle());
    EXPECT_EQ(ShownHighPass(app, c.effect), c.shownAfter);
    EXPECT_EQ(ProcessorsHighPass(app, c.effect), c.shownAfter);
    std::filesystem::remove(path);
  }
}

}  // namespace
