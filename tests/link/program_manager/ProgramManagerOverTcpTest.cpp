// The program manager opened with the main window's program button, the main window connected
// over TCP to the simulated processor: each device operation reaches the processor as its exact
// frames and changes what the processor holds, and after a new connection the grids show what
// the processor holds. A program's lock record goes out with the processor's own password of its
// slot. The processor's system locks shape the manager's controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/LinkTiming.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/DeviceImage.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutData.h"
#include "model/Music_InData.h"
#include "presets/ProgramDlg.h"
#include "sim/SimFrame.h"
#include "tests/support/AppHarness.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/ByteText.h"
#include "tests/support/LinkFailureText.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/UseLanguage.h"

namespace {

constexpr int kProgramButton = 1166;
constexpr int kLoadProgramRadio = 1337, kSaveProgramRadio = 1338, kDeviceButton = 1343, kDeleteButton = 1447;
constexpr int kEffectDeviceButton = 1344;
constexpr int kPcLoadRadio = 2100, kPcSaveRadio = 2101, kPcLoadAllRadio = 2102, kPcSaveAllRadio = 2103;
constexpr int kPcButton = 1355, kProgramNameEdit = 1346;
constexpr int kPcLoadEffectRadio = 1541, kPcSaveEffectRadio = 1542, kPcLoadAllEffectsRadio = 1543;
constexpr int kPcSaveAllEffectsRadio = 1544, kPcEffectButton = 1138;
constexpr BYTE kDeviceId = AppHarness::kDeviceId;
constexpr int kNameColumn = 4, kEffectNameColumn = 2;
constexpr int kRowOfProgram9 = 3;   // the program grid starts at program 7
constexpr int kRowOfProgram10 = 4;
constexpr int kRowOfGroup2 = 2;

// Names as the device holds them, in its encoding (GBK).
constexpr const char* kFifteenByteName = "七个汉字的名字A";
constexpr const char* kFifteenByteNameGbk = "c6 df b8 f6 ba ba d7 d6 b5 c4 c3 fb d7 d6 41";

// The live lock record on the processor: a few function locks and a password.
constexpr std::array<BYTE, sim::kLockBytes> kLiveLocks = {0x03, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                          '2',  '4',  '6', '8', '1', '0'};
// Program 9's own lock record: every lock bit and a password of its own.
constexpr std::array<BYTE, sim::kLockBytes> kProgram9Locks = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                              0xFF, 0xFF, 0xFF, 'a',  'b',  'c',  'd',  'e',  'f'};

// Program 9's empty name, and the lock read of its slot that goes before its lock record.
constexpr const char* kProgram9EmptyName =
    "5a 5a 5a ee a1 01 09 05 00 00 00 10 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 00 9c aa";
constexpr const char* kProgram9LockRead =
    "5a 5a 5a ee 82 01 09 00 00 a1 00 12 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 39 aa";

// Shorter than the link's own reply time-out, so that a link giving up does so quickly, and still
// long enough for a loaded machine.
constexpr int kShortReplyTimeoutMs = 1000;

std::string Hex(const std::vector<BYTE>& bytes) { return BytesToHex(std::string(bytes.begin(), bytes.end())); }
std::string Hex(const sim::Frame& frame) { return Hex(sim::EncodeFrame(frame)); }

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<BYTE> Slice(const std::vector<BYTE>& from, int at, int count) {
  return {from.begin() + at, from.begin() + at + count};
}

sim::Frame Frame(BYTE cmd, BYTE slot, BYTE type, BYTE channel, BYTE item, std::vector<BYTE> payload) {
  sim::Frame f;
  f.cmd = cmd;
  f.id = kDeviceId;
  f.slot = slot;
  f.type = type;
  f.b8 = channel;
  f.b9 = item;
  f.payload = std::move(payload);
  return f;
}

sim::Frame Request(BYTE slot, BYTE type, BYTE channel) {
  return Frame(sim::kCmdRead, slot, type, channel, 0, std::vector<BYTE>(8, 0));
}

// Where each block of a program lies in the processor's image, and the frame that carries it.
struct BlockPlace {
  BYTE type, channel;
  int at, size;
};
// A stored program's effect record lies at the same place in its own image on the processor and
// at the place of its record number in the model's image.
std::vector<BlockPlace> ProgramBlocks(int effectAt = sim::kEffectRecord) {
  std::vector<BlockPlace> blocks;
  for (BYTE m = 0; m < 3; ++m)
    blocks.push_back({static_cast<BYTE>(m == 0 ? 1 : 3), m, sim::kMicBlock + sim::kMicBlockSize * m, sim::kMicBlockSize});
  blocks.push_back({2, 0, effectAt, sim::kEffectRecordSize});
  for (BYTE o = 0; o < 8; ++o)
    blocks.push_back({4, o, sim::kOutputBlock + sim::kOutputBlockSize * o, sim::kOutputBlockSize});
  return blocks;
}
constexpr int kOutputMasterByte = 72 + 2;   // in the main record

void Press(CWnd& dialog, int id) { qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->m_hWnd)->click(); }

// A mouse click on a grid cell, as the user makes it.
void ClickCell(CGridCtrl& grid, int row, int col) {
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(row, col, &cell));
  const CPoint p = cell.CenterPoint();
  const LPARAM at = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
  grid.SendMessage(WM_LBUTTONUP, 0, at);
}

// Selects the row and types a name into its name cell: a click selects, a second one edits.
void TypeName(CGridCtrl& grid, int row, int col, const CString& name) {
  ClickCell(grid, row, col);
  ClickCell(grid, row, col);
  CWnd* editor = grid.GetInPlaceEditor();
  ASSERT_NE(editor, nullptr);
  editor->SetWindowText(name);
  editor->SendMessage(WM_KEYDOWN, VK_RETURN);
}

class ProgramManagerOverTcp : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(app.created);
    UseLanguage(*window, true);
    processor.FillProgram(0, 0x10);
    processor.FillProgram(9, 0x90);
    processor.SetProgramName(9, "Old Nine");
    processor.SetLockRecord(0, kLiveLocks);
    processor.SetLockRecord(9, kProgram9Locks);
    processor.FillGroup(2, 0x22);
  }
  void TearDown() override {
    std::fill(std::begin(g_bLockSystem), std::end(g_bLockSystem), 0);
    g_bChinese = TRUE;
  }

  // Connects and waits until the connection's reads are in and announced.
  void Connect() {
    sink.Clear();
    ASSERT_TRUE(app.ConnectAndRead());
    processor.ClearLog();
  }
  void Reconnect() {
    window->Disconnect();
    PumpMessages();
    Connect();
  }

  // Opens the program manager with the main window's button and runs `script` in it; closes it
  // (as Esc does) if the script left it open. TRUE when the script ran.
  bool RunProgramManager(const std::function<void(CProgramDlg&)>& script) {
    auto ran = std::make_shared<bool>(false);
    WhenModal([] { return ActiveModal<CProgramDlg>() != nullptr; },
              [ran, script] {
                CProgramDlg* dialog = ActiveModal<CProgramDlg>();
                script(*dialog);
                *ran = true;
                if (dialog->IsWindowVisible()) dialog->EndDialog(IDCANCEL);
              });
    QTest::mouseClick(window->GetDlgItem(kProgramButton)->m_hWnd, Qt::LeftButton);
    return *ran;
  }

  // Every frame that reached the processor since the log was cleared, the meter polls left out.
  std::vector<std::string> Sent() const {
    std::vector<std::string> frames;
    for (const sim::ReceivedFrame& r : processor.Received()) {
      const bool meterPoll = r.frame.cmd == sim::kCmdRead && r.frame.type == 5 && r.frame.b8 == 3;
      if (!meterPoll) frames.push_back(Hex(r.frame));
    }
    return frames;
  }
  // Waits until as many frames as expected are in, then gives them.
  std::vector<std::string> SentOnce(size_t count) {
    EXPECT_TRUE(PumpUntil([&] { return Sent().size() >= count; })) << Sent().size() << " of " << count;
    return Sent();
  }
  // The model's device image, which holds each block as the model last packed it.
  std::vector<BYTE> ModelImage() const {
    CSingleLock lock(&g_csLink);
    const BYTE* image = window->m_Data.GetDeviceImage();
    return {image, image + DeviceImage::SIZE};
  }

  // The window's music inputs (the values of their level and extra records) and its input route
  // hold what the program image holds, byte for byte: the slot's own, which the live program's
  // fill does not share. The records' other bytes carry nothing.
  void ExpectMusicInputsAndRouteOf(const std::vector<BYTE>& image) {
    constexpr int kLevelBytes = 6, kExtraBytes = 2;
    const auto bytes = [](const BYTE* from, int n) { return Hex(std::vector<BYTE>(from, from + n)); };
    CKTV_InRoute& inputs = window->m_Data.GetInRoute();
    for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m) {
      CMusic_InData& music = *inputs.GetMusic(m);
      const BYTE* block = image.data() + DeviceImage::MusicBlock(m);
      EXPECT_EQ(bytes(music.BuildLevelRecord(), kLevelBytes), bytes(block + CMusic_InData::LEVEL_OFFSET, kLevelBytes))
          << "music input " << m;
      EXPECT_EQ(bytes(music.BuildExtraRecord(), kExtraBytes), bytes(block + CMusic_InData::EXTRA_OFFSET, kExtraBytes))
          << "music input " << m;
    }
    EXPECT_EQ(bytes(inputs.BuildRouteRecord(), CKTV_InRoute::ROUTE_BYTES),
              bytes(image.data() + DeviceImage::ROUTE_BLOCK, CKTV_InRoute::ROUTE_BYTES));
  }

  AppHarness app{LINK_NET, "sabrel-program-manager"};
  RecordingMessageSink& sink = app.sink;
  sim::Processor& processor = app.processor;
  std::unique_ptr<CSabrelDlg>& window = app.window;
};

TEST_F(ProgramManagerOverTcp, StoringUnderAChineseNameWritesTheSlotAndTheGridShowsItAfterReconnecting) {
  Connect();
  const std::vector<BYTE> live = processor.Image(0);
  bool closed = false;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    TypeName(d.m_ProgramGrid, kRowOfProgram9, kNameColumn, kFifteenByteName);
    Press(d, kDeviceButton);
    closed = !d.IsWindowVisible();
  }));
  EXPECT_TRUE(closed);

  // The live lock record goes to program 9's lock slot, then the name, then the live program's blocks.
  std::vector<std::string> expected = {
      "5a 5a 5a ee 83 01 09 00 00 a2 00 12 03 01 00 00 00 00 00 00 00 00 00 00 32 34 36 38 31 30 30 aa",
      "5a 5a 5a ee a1 01 09 05 00 00 00 10 " + std::string(kFifteenByteNameGbk) + " 00 e3 aa",
  };
  // The blocks carry the live program as the model packs it (its image holds program 9's effect
  // record at record 9).
  const std::vector<BYTE> packed = ModelImage();
  for (const BlockPlace& b : ProgramBlocks(DeviceImage::EffectRecord(9)))
    expected.push_back(Hex(Frame(sim::kCmdWrite, 9, b.type, b.channel, 0, Slice(packed, b.at, b.size))));
  EXPECT_EQ(SentOnce(expected.size()), expected);
  EXPECT_EQ(processor.RejectedFrames(), 0);

  EXPECT_EQ(Hex(processor.ProgramName(9)), std::string(kFifteenByteNameGbk) + " 00");
  EXPECT_EQ(processor.LockRecord(9), kLiveLocks);
  const std::vector<BYTE> stored = processor.Image(9);
  const std::vector<BlockPlace> places = ProgramBlocks();
  const std::vector<BlockPlace> modelPlaces = ProgramBlocks(DeviceImage::EffectRecord(9));
  for (size_t i = 0; i < places.size(); ++i)
    EXPECT_EQ(Hex(Slice(stored, places[i].at, places[i].size)), Hex(Slice(packed, modelPlaces[i].at, modelPlaces[i].size)));
  // Each output's master volume is the live program's as the window shows it: one beyond the
  // control's range is stored as its limit.
  for (int o = 0; o < 8; ++o) {
    const int master = sim::kOutputBlock + sim::kOutputBlockSize * o + kOutputMasterByte;
    EXPECT_EQ(stored[master], std::min(live[master], CKTV_OutData::MAX_MASTER_VOLUME)) << "output " << o;
  }
  EXPECT_EQ(processor.CurrentProgram(), 0);

  // A new connection reads the names back from the processor; the grid shows them.
  Reconnect();
  CString shown, untouched;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    shown = d.m_ProgramGrid.GetItemText(kRowOfProgram9, kNameColumn);
    untouched = d.m_ProgramGrid.GetItemText(kRowOfProgram9 + 1, kNameColumn);
  }));
  EXPECT_EQ(shown, kFifteenByteName);
  EXPECT_EQ(untouched, "Program 10");
}

TEST_F(ProgramManagerOverTcp, ANameLongerThanTheDevicesFieldIsRefusedAndNothingIsSent) {
  struct Case {
    BOOL chinese;
    const char* name;   // 16 bytes in the device's encoding
  };
  const Case cases[] = {{FALSE, "SixteenBytesName"}, {TRUE, "八个汉字的名字啊"}};
  Connect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_bChinese = c.chinese;
    sink.Clear();
    bool open = false;
    ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
      TypeName(d.m_ProgramGrid, kRowOfProgram9, kNameColumn, c.name);
      Press(d, kDeviceButton);
      open = d.IsWindowVisible();
    }));
    EXPECT_TRUE(open);
    EXPECT_EQ(sink.Texts(), (std::vector<CString>{"char Len error"}));
    // The meters go on being polled; once a few polls are in, anything queued before them is too.
    const int polls = static_cast<int>(processor.Received().size()) + 3;
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(processor.Received().size()) >= polls; }));
    EXPECT_EQ(Sent(), std::vector<std::string>{});
    EXPECT_EQ(Hex(processor.ProgramName(9)), Hex(std::vector<BYTE>{'O', 'l', 'd', ' ', 'N', 'i', 'n', 'e', ' ', ' ',
                                                                   ' ', ' ', ' ', ' ', ' ', 0}));
  }
}

TEST_F(ProgramManagerOverTcp, RecallSwitchesTheProcessorAndDeletingTheCurrentProgramClearsItsNameLocksAndNumber) {
  Connect();
  bool closed = false;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    Press(d, kLoadProgramRadio);
    ClickCell(d.m_ProgramGrid, kRowOfProgram9, 1);
    Press(d, kDeviceButton);
    closed = !d.IsWindowVisible();
  }));
  EXPECT_TRUE(closed);
  const std::vector<BYTE> bulkOn = {1, 0, 0, 0, 0, 0, 0, 0}, bulkOff(8, 0), noRequest(sim::kLockBytes, 0);
  std::vector<sim::Frame> recall = {
      Frame(sim::kCmdWrite, 0, 5, 54, 0, bulkOn),
      Frame(sim::kCmdWrite, 0, 5, 128, 0, {9}),
      Frame(sim::kCmdLockRead, 9, 0, 0, 0xA1, noRequest),
      Frame(sim::kCmdLockRead, 27, 0, 0, 0xA1, noRequest),
      Request(9, 1, 0), Request(9, 3, 1), Request(9, 3, 2),
      Request(9, 1, 1), Request(9, 1, 2), Request(9, 6, 0),  // the music inputs and the input route
      Request(9, 2, 0),
  };
  for (BYTE o = 0; o < 8; ++o) recall.push_back(Request(9, 4, o));
  recall.push_back(Frame(sim::kCmdWrite, 0, 5, 54, 0, bulkOff));
  std::vector<std::string> expected;
  for (const sim::Frame& f : recall) expected.push_back(Hex(f));
  EXPECT_EQ(SentOnce(expected.size()), expected);
  EXPECT_EQ(processor.CurrentProgram(), 9);
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && g_nCurProgram.load() == 9; }));
  EXPECT_EQ(window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume(),
            processor.Image(9)[sim::kOutputBlock + 72 + 2]);
  ExpectMusicInputsAndRouteOf(processor.Image(9));

  // The recall read program 9's lock record; since then the processor's password of the slot
  // has changed (as its front panel may change it).
  std::array<BYTE, sim::kLockBytes> changed = kProgram9Locks;
  std::copy_n("uvwxyz", 6, changed.begin() + sim::kLockBitBytes);
  processor.SetLockRecord(9, changed);
  processor.ClearLog();
  bool open = false;
  CString nameCell = "?";
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    ClickCell(d.m_ProgramGrid, kRowOfProgram9, 1);
    Press(d, kDeleteButton);
    open = d.IsWindowVisible();
    nameCell = d.m_ProgramGrid.GetItemText(kRowOfProgram9, kNameColumn);
  }));
  EXPECT_TRUE(open);
  EXPECT_EQ(nameCell, "");
  // The empty name, the current program 0, and program 9's lock record without locks but with
  // the password the processor holds now, read again just before.
  expected = {
      kProgram9EmptyName,
      "5a 5a 5a ee a1 01 00 05 80 00 00 01 00 24 aa",
      kProgram9LockRead,
      "5a 5a 5a ee 83 01 09 00 00 a2 00 12 00 00 00 00 00 00 00 00 00 00 00 00 75 76 77 78 79 7a 34 aa",
  };
  EXPECT_EQ(SentOnce(expected.size()), expected);
  EXPECT_EQ(Hex(processor.ProgramName(9)), Hex(std::vector<BYTE>(15, ' '))+ " 00");
  EXPECT_EQ(processor.CurrentProgram(), 0);
  std::array<BYTE, sim::kLockBytes> cleared = changed;
  std::fill_n(cleared.begin(), 12, BYTE{0});
  EXPECT_EQ(processor.LockRecord(9), cleared);
  EXPECT_EQ(g_nCurProgram.load(), 0);
}

// A recall takes the recalled program's locks as the live ones, in the window and on the
// processor alike, so a new connection reads back the locks the pages showed.
TEST_F(ProgramManagerOverTcp, ARecalledProgramsLocksAreTheLiveOnesAfterReconnecting) {
  Connect();
  ASSERT_EQ(g_bLockMic[0], 1);  // the live record's locks, before the recall
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    Press(d, kLoadProgramRadio);
    ClickCell(d.m_ProgramGrid, kRowOfProgram10, 1);
    Press(d, kDeviceButton);
  }));
  ASSERT_TRUE(PumpUntil([&] { return window->IsWindowEnabled() && g_nCurProgram.load() == 10; }));
  const auto noLocks = [] { return std::all_of(std::begin(g_bLockMic), std::end(g_bLockMic), [](int f) { return f == 0; }); };
  EXPECT_TRUE(noLocks());

  std::array<BYTE, sim::kLockBytes> live = processor.LockRecord(10);
  std::copy(kLiveLocks.begin() + sim::kLockBitBytes, kLiveLocks.end(), live.begin() + sim::kLockBitBytes);
  EXPECT_EQ(processor.LockRecord(0), live);  // program 10's locks, the live password

  Reconnect();
  EXPECT_TRUE(noLocks());
}

// Program 9 was never recalled since the link opened, so the window holds no password of its
// slot: the delete still leaves the processor's own password there.
TEST_F(ProgramManagerOverTcp, DeletingAProgramNeverReadKeepsTheProcessorsPasswordOfItsSlot) {
  Connect();
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    ClickCell(d.m_ProgramGrid, kRowOfProgram9, 1);
    Press(d, kDeleteButton);
  }));
  // Not the current program: its empty name, then its lock record without locks, the password
  // taken from the lock read of the slot just before.
  const std::vector<std::string> expected = {
      kProgram9EmptyName,
      kProgram9LockRead,
      "5a 5a 5a ee 83 01 09 00 00 a2 00 12 00 00 00 00 00 00 00 00 00 00 00 00 61 62 63 64 65 66 3c aa",
  };
  EXPECT_EQ(SentOnce(expected.size()), expected);
  std::array<BYTE, sim::kLockBytes> cleared = kProgram9Locks;
  std::fill_n(cleared.begin(), 12, BYTE{0});
  EXPECT_EQ(processor.LockRecord(9), cleared);
  EXPECT_TRUE(sink.Texts().empty());
}

// The processor stops answering once the empty name is acknowledged: the lock read of the slot is
// never answered, so no lock record goes out with a password the window does not know; the link
// gives up and says so, and the processor's record is as it was.
TEST_F(ProgramManagerOverTcp, ADeleteWhoseLockReadIsNeverAnsweredWritesNoLockRecord) {
  LinkTiming timing = app.Timing();
  timing.netReceiveTimeoutMs = kShortReplyTimeoutMs;
  window->m_NetPort.SetTiming(timing);
  Connect();
  constexpr int kForever = 1000000;
  processor.InjectFault(sim::Fault::Silence, kForever, 0, 1, sim::FaultTarget::AllButMeters);
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    ClickCell(d.m_ProgramGrid, kRowOfProgram9, 1);
    Press(d, kDeleteButton);
  }));
  ASSERT_TRUE(PumpUntil([&] { return !window->IsConnected(); }));

  EXPECT_EQ(sink.Texts(), std::vector<CString>{LinkFailureText(LINK_NET)});
  const std::vector<std::string> sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], kProgram9EmptyName);
  for (size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i], kProgram9LockRead) << "frame " << i << ", a resend";
  EXPECT_EQ(processor.LockRecord(9), kProgram9Locks);
}

// A Chinese group name is kept through the processor as a program name is: the name goes out in
// its GBK bytes, and a new connection reads the same name back into the grid.
TEST_F(ProgramManagerOverTcp, StoringAnEffectGroupUnderAChineseNameSendsTheLiveEffectAndTheGridShowsItAfterReconnecting) {
  Connect();
  bool open = false;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    TypeName(d.m_EffectGrid, kRowOfGroup2, kEffectNameColumn, "大厅");
    Press(d, kEffectDeviceButton);
    open = d.IsWindowVisible();
  }));
  EXPECT_TRUE(open);
  // The live effect as group 2 (slot 26); the change scanner then sends the name.
  const std::vector<BYTE> packed = Slice(ModelImage(), DeviceImage::EffectRecord(2), sim::kEffectRecordSize);
  const std::vector<std::string> expected = {
      Hex(Frame(sim::kCmdWrite, 26, 2, 0, 0, packed)),
      "5a 5a 5a ee a1 01 1a 05 01 00 00 0f b4 f3 cc fc 00 00 00 00 00 00 00 00 00 00 00 c6 aa",
  };
  EXPECT_EQ(SentOnce(expected.size()), expected);
  EXPECT_EQ(Hex(processor.GroupRecord(2)), Hex(packed));

  Reconnect();
  CString shown, untouched;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    shown = d.m_EffectGrid.GetItemText(kRowOfGroup2, kEffectNameColumn);
    untouched = d.m_EffectGrid.GetItemText(kRowOfGroup2 + 1, kEffectNameColumn);
  }));
  EXPECT_EQ(shown, "大厅");
  EXPECT_EQ(untouched, "Effect 3");
}

// An effect-groups file with a Chinese group name: the load sends the name to the processor in its
// GBK bytes, a new connection reads it back whole, and the next save of all groups writes it as
// the file had it.
TEST_F(ProgramManagerOverTcp, AChineseGroupNameFromAFileIsKeptThroughTheProcessorAndTheNextSave) {
  const std::string title = "AllEff_zq_Title";
  auto nameField = [](int g) { return g == 1 ? std::string("\x03\xcc\xfc\x32") : std::string("\x04Hall"); };
  std::string file = std::string(1, static_cast<char>(title.size())) + title;
  for (int g = 1; g <= sim::kGroups; ++g) file += std::string(sim::kEffectRecordSize, static_cast<char>(g)) + nameField(g);
  const std::string loaded = ScratchDir() + "chinese_group.effezq", saved = ScratchDir() + "chinese_group_saved.effezq";
  WriteFile(loaded, file);
  Connect();

  sink.QueueFileAnswer(CString(loaded.c_str()));
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    journeys::CheckOnly(d, {kPcLoadEffectRadio, kPcSaveEffectRadio, kPcLoadAllEffectsRadio, kPcSaveAllEffectsRadio}, kPcLoadAllEffectsRadio);
    Press(d, kPcEffectButton);
  }));
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(Hex(processor.GroupName(1)), "cc fc 32 00 00 00 00 00 00 00 00 00 00 00 00");

  Reconnect();
  CString shown;
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) { shown = d.m_EffectGrid.GetItemText(1, kEffectNameColumn); }));
  EXPECT_EQ(shown, "厅2");

  const size_t asked = sink.FileDialogs().size();
  sink.QueueFileAnswer(CString(saved.c_str()));
  ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
    journeys::CheckOnly(d, {kPcLoadEffectRadio, kPcSaveEffectRadio, kPcLoadAllEffectsRadio, kPcSaveAllEffectsRadio}, kPcSaveAllEffectsRadio);
    Press(d, kPcEffectButton);
  }));
  ASSERT_TRUE(PumpUntil([&] { return sink.FileDialogs().size() > asked && window->IsWindowEnabled(); }));
  EXPECT_EQ(BytesToHex(ReadFile(saved)), BytesToHex(file));
  std::remove(loaded.c_str());
  std::remove(saved.c_str());
}

// The processor's system locks "1.Load Data", "2.Save Data" and "3.Delete Data" (bits 7, 6 and 5
// of byte 9 of the live lock record) arrive with the connection and shape the manager's controls.
TEST_F(ProgramManagerOverTcp, TheProcessorsSystemLocksShapeTheControls) {
  struct State {
    bool loadChecked, loadEnabled, saveChecked, saveEnabled;
    const char* deviceText;
    bool deviceEnabled, gridEditable, nameReadOnly;
    bool pcLoadEnabled, pcSaveEnabled, pcLoadAllEnabled, pcSaveAllEnabled, pcEnabled;
    const char* deleteText;
    bool deleteEnabled;
  };
  struct Case {
    BYTE byte9;
    State state;
  };
  const Case cases[] = {
      {0x00, {false, true, true, true, "保存", true, true, false, true, true, true, true, true, "删除", true}},
      {0x80, {false, false, true, true, "保存", true, true, false, false, true, false, true, true, "删除", true}},
      {0x40, {true, true, false, false, "加载", true, false, true, true, false, true, false, true, "删除", true}},
      {0xC0, {true, false, false, false, "锁定", false, false, false, false, false, false, false, false, "删除", true}},
      {0x20, {false, true, true, true, "保存", true, true, false, true, true, true, true, true, "锁定", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "byte 9 = " << int(c.byte9));
    std::array<BYTE, sim::kLockBytes> locks = kLiveLocks;
    locks[9] = c.byte9;
    processor.SetLockRecord(0, locks);
    Connect();
    State s{};
    CString deviceText, deleteText;
    ASSERT_TRUE(RunProgramManager([&](CProgramDlg& d) {
      auto checked = [&](int id) { return qobject_cast<QAbstractButton*>(d.GetDlgItem(id)->m_hWnd)->isChecked(); };
      auto enabled = [&](int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
      s = {checked(kLoadProgramRadio), enabled(kLoadProgramRadio), checked(kSaveProgramRadio),
           enabled(kSaveProgramRadio), nullptr, enabled(kDeviceButton), d.m_ProgramGrid.IsEditable() != FALSE,
           qobject_cast<QLineEdit*>(d.GetDlgItem(kProgramNameEdit)->m_hWnd)->isReadOnly(), enabled(kPcLoadRadio),
           enabled(kPcSaveRadio), enabled(kPcLoadAllRadio), enabled(kPcSaveAllRadio), enabled(kPcButton), nullptr,
           enabled(kDeleteButton)};
      deviceText = d.GetDlgItem(kDeviceButton)->GetWindowText();
      deleteText = d.GetDlgItem(kDeleteButton)->GetWindowText();
    }));
    const State& e = c.state;
    EXPECT_EQ(s.loadChecked, e.loadChecked);
    EXPECT_EQ(s.loadEnabled, e.loadEnabled);
    EXPECT_EQ(s.saveChecked, e.saveChecked);
    EXPECT_EQ(s.saveEnabled, e.saveEnabled);
    EXPECT_EQ(deviceText, e.deviceText);
    EXPECT_EQ(s.deviceEnabled, e.deviceEnabled);
    EXPECT_EQ(s.gridEditable, e.gridEditable);
    EXPECT_EQ(s.nameReadOnly, e.nameReadOnly);
    EXPECT_EQ(s.pcLoadEnabled, e.pcLoadEnabled);
    EXPECT_EQ(s.pcSaveEnabled, e.pcSaveEnabled);
    EXPECT_EQ(s.pcLoadAllEnabled, e.pcLoadAllEnabled);
    EXPECT_EQ(s.pcSaveAllEnabled, e.pcSaveAllEnabled);
    EXPECT_EQ(s.pcEnabled, e.pcEnabled);
    EXPECT_EQ(deleteText, e.deleteText);
    EXPECT_EQ(s.deleteEnabled, e.deleteEnabled);
    window->Disconnect();
    PumpMessages();
  }
}

}  // namespace
