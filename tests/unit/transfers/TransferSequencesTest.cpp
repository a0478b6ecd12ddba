// The frames each transfer queues, in order, with their progress positions and end marks, and
// what each one does to the progress bar and the main window.
#include <cctype>
#include <functional>
#include <ostream>

#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/unit/transfers/TransfersFixture.h"

namespace {

// Command bytes of the rows: block write, block read, lock read, lock write.
constexpr int W = 0xA1, R = 0xA2, LR = 0x82, LW = 0x83;   // commands
constexpr int SET = 0x77;                                 // 'w', the reads filed by slot
constexpr int BULK = 0x36, PROGRAM = 0x80;                // system items

// The seventeen marked reads of one program from position `first`: the lock records, the three
// microphones, the two music inputs, the input route, the effect and the eight outputs, the last
// of which ends the read.
std::vector<std::string> ProgramReads(int program, int item, int first) {
  // Seventeen rows take positions first to first + 16: with first = 59 the last read is at 75,
  // which matches the "range 0..75" of a connection. The second lock read always names record 27,
  // whatever the program.
  std::vector<std::string> rows = {Row(LR, program, 0, 0, 0xA1, 18, first), Row(LR, 27, 0, 0, 0xA1, 18, first + 1),
                                   Row(R, program, 1, 0, item, 8, first + 2), Row(R, program, 3, 1, item, 8, first + 3),
                                   Row(R, program, 3, 2, item, 8, first + 4), Row(R, program, 1, 1, item, 8, first + 5),
                                   Row(R, program, 1, 2, item, 8, first + 6), Row(R, program, 6, 0, item, 8, first + 7),
                                   Row(R, program, 2, 0, item, 8, first + 8)};
  // Only the eighth output read carries the "read" mark that ends the transfer.
  for (int o = 0; o < 8; ++o) rows.push_back(Row(R, program, 4, o, item, 8, first + 9 + o, o == 7 ? "read" : "-"));
  return rows;
}

// The program blocks written to `slot` from position 1: the microphones, the music inputs of the
// live program (slot 0), the effect and the outputs, the last of which ends the write.
std::vector<std::string> ProgramWrites(int slot) {
  // The three microphone blocks of 112 bytes take positions 1 to 3.
  std::vector<std::string> rows = {Row(W, slot, 1, 0, 0, 112, 1), Row(W, slot, 3, 1, 0, 112, 2),
                                   Row(W, slot, 3, 2, 0, 112, 3)};
  int pos = 4;
  // Only the live slot adds the two 80-byte music blocks. A stored slot therefore ends at position
  // 12 and the live one at 14, which matches the "range 0..12" and "range 0..14" of the writes.
  if (slot == 0)
    for (int m = 1; m <= 2; ++m) rows.push_back(Row(W, slot, 1, m, 0, 80, pos++));
  rows.push_back(Row(W, slot, 2, 0, 0, 96, pos++));
  for (int o = 0; o < 8; ++o) rows.push_back(Row(W, slot, 4, o, 0, 120, pos++, o == 7 ? "write" : "-"));
  return rows;
}

// Concatenates the row groups in the order given.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Every kind of change the read of a program brings back, made and not yet sent.
void ChangeEverythingAProgramReadBringsBack(CKTV_Data& model) {
  // The heading comment's "stepped up" is why a later check compares the sent frequency: a settled
  // read must leave no steps behind.
  model.GetOutRoute().GetOutput(0)->GetHPF()->SetFreq(2000);   // stepped up from 20 Hz, an octave a frame
  model.GetInRoute().GetMic(1)->SetVolume(33);
  model.GetInRoute().GetMic(0)->SetNoiseGate(70);
  model.GetInRoute().GetMic(2)->SetLimiterThreshold(300);
  model.SetLeftEchoDelay(60);
  model.SetReverbTime(20);
  model.SetEffectLevel(40);
  model.GetInRoute().GetMusic(1)->GetFilter(2)->SetGainIndex(340);
  model.GetInRoute().GetMusic(0)->SetExtraByte(7);
  model.GetInRoute().SetRouteByte(0, 12);
  model.GetInRoute().SetSelector(3);
}

// The change rows the link sends from the model until it polls the meters.
std::vector<std::string> RowsUntilTheMeters(CLinkTransfers& transfers, CKTVCommand& command) {
  // QueueNextChange is called until it polls the meters. Each queued head is read under g_csLink
  // and removed, and the meters row itself is left out of the result. The 100-call guard ends the
  // loop if the meters never come.
  std::vector<std::string> rows;
  for (int guard = 0; guard < 100; ++guard) {
    transfers.QueueNextChange();
    CSingleLock lock(&g_csLink);
    const CSendData* head = command.GetQueueHead();
    if (head == nullptr) break;
    const DeviceFrame& f = head->GetFrame();
    const std::string row = Row(f[FRAME_POS_COMMAND], f[FRAME_POS_SLOT], f[FRAME_POS_TYPE], f[FRAME_POS_CHANNEL],
                                f[FRAME_POS_ITEM], f[FRAME_POS_LENGTH]);
    command.RemoveQueueHead();
    if (row == Row(R, 0, 5, 3, 0, 8)) break;
    rows.push_back(row);
  }
  return rows;
}

// Empties the queue as the processor would go through it: of the reads of the music inputs and
// the route, those `answered` names get their block back; every other frame just goes.
void GoThroughTheQueue(CKTVCommand& command, const AddedBlocksRead& answered) {
  // USB is set as the link type so that replies fed with LINK_USB are taken.
  g_nLinkType = LINK_USB;
  for (;;) {
    CSingleLock lock(&g_csLink);
    const CSendData* head = command.GetQueueHead();
    if (head == nullptr) return;
    const DeviceFrame& f = head->GetFrame();
    const BYTE type = f[FRAME_POS_TYPE], channel = f[FRAME_POS_CHANNEL];
    // Music channels 1 and 2 map to answered.music[0] and [1]. Any other channel of an input block
    // is one of the microphones and is never answered.
    const bool music = type == BLOCK_INPUT && channel >= 1 && channel <= 2 && answered.music[channel - 1u];
    const bool route = type == BLOCK_ROUTE && answered.route;
    // Writes, lock frames and unanswered reads are dropped unanswered. The loop moves past an
    // answered read only as the fed reply moves the queue on, and a failed feed leaves the
    // function through ASSERT_TRUE.
    if (f[FRAME_POS_COMMAND] != R || !(music || route)) {
      command.RemoveQueueHead();
      continue;
    }
    const std::vector<BYTE> block(music ? DeviceImage::MUSIC_BLOCK_SIZE : DeviceImage::ROUTE_BLOCK_SIZE, 0x21);
    // The reply echoes the read's slot, type, channel and item. Its block is all 0x21, sized for a
    // music block or for the route.
    const DeviceFrame reply = MakeDeviceFrame({REPLY_DATA, 1, f[FRAME_POS_SLOT], type, channel, f[FRAME_POS_ITEM], 0},
                                              block.data(), static_cast<int>(block.size()));
    ASSERT_TRUE(command.FeedReceivedBytes(LINK_USB, reply.data(), static_cast<int>(reply.size())));
  }
}

// One transfer: the name is used for the test's name and printing, `run` starts it, `rows` gives
// the frames it must queue in order, and `display` gives the progress-bar and window calls it must
// make.
struct TransferCase {
  const char* name;
  std::function<void(CLinkTransfers&)> run;
  std::function<std::vector<std::string>()> rows;
  std::vector<std::string> display;
};

// Lets the test framework print a failing case by its name instead of its bytes.
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

const std::vector<TransferCase> kTransfers = {
    {"read of the live program", [](CLinkTransfers& t) { t.RequestProgram(0); },
     [] { return ProgramReads(0, SET, 0); }, {"range 0..16", "disable"}},
    {"recall of program 5", [](CLinkTransfers& t) { t.RequestProgram(5); },
     [] {
       // Recall bracket: a bulk write and the program select, then the 17 reads with item 0 from
       // position 0, then a closing bulk write, 20 frames in all.
       return Join({{Row(W, 0, 5, BULK, 0, 8), Row(W, 0, 5, PROGRAM, 0, 1)}, ProgramReads(5, 0, 0),
                    {Row(W, 0, 5, BULK, 0, 8)}});
     },
     {"range 0..16", "disable"}},
    {"read of effect slot 27", [](CLinkTransfers& t) { t.RequestEffectGroup(27); },
     [] { return std::vector<std::string>{Row(R, 27, 2, 0, 0, 8, -1, "read")}; }, {}},
    {"read of all programs", [](CLinkTransfers& t) { t.ReadAllPrograms(); },
     [] {
       // Each program gives 13 rows (effect, lock, microphone, two music inputs and eight outputs)
       // with no end mark. 24 × 13 = 312 positions, matching "range 0..311".
       std::vector<std::string> rows;
       int pos = 0;
       for (int n = 1; n <= 24; ++n) {
         rows.push_back(Row(R, n, 2, 0, SET, 8, pos++));
         rows.push_back(Row(LR, n, 0, 0, 0xB1, 18, pos++));
         rows.push_back(Row(R, n, 1, 0, SET, 8, pos++));
         rows.push_back(Row(R, n, 3, 1, SET, 8, pos++));
         rows.push_back(Row(R, n, 3, 2, SET, 8, pos++));
         for (int o = 0; o < 8; ++o) rows.push_back(Row(R, n, 4, o, SET, 8, pos++));
       }
       return rows;
     },
     {"pos 0", "range 0..311"}},
    {"read of all effect groups", [](CLinkTransfers& t) { t.ReadAllEffectGroups(); },
     [] {
       std::vector<std::string> rows;
       // Effect slots 25 to 34 take positions 0 to 9.
       for (int slot = 25; slot <= 34; ++slot) rows.push_back(Row(R, slot, 2, 0, SET, 8, slot - 25));
       return rows;
     },
     {"pos 0", "range 0..9"}},
    {"write of the live program", [](CLinkTransfers& t) { t.SendProgram(0); },
     [] {
       // The live write adds the bulk and program frames around its blocks. The write to a stored
       // slot below has only its name frame before them.
       return Join({{Row(W, 0, 5, 0, 0, 16), Row(W, 0, 5, BULK, 0, 8), Row(W, 0, 5, PROGRAM, 0, 1)},
                    ProgramWrites(0), {Row(W, 0, 5, BULK, 0, 8)}});
     },
     {"pos 0", "range 0..14"}},
    {"write to program 3", [](CLinkTransfers& t) { t.SendProgram(3); },
     [] { return Join({{Row(W, 3, 5, 0, 0, 16)}, ProgramWrites(3)}); }, {"pos 0", "range 0..12"}},
    {"write of effect slot 30", [](CLinkTransfers& t) { t.SendEffectGroup(30); },
     [] { return std::vector<std::string>{Row(W, 30, 2, 0, 0, 96)}; }, {}},
    // The same write, whose acknowledgement says the group is saved.
    {"save of effect slot 30", [](CLinkTransfers& t) { t.SaveEffectGroup(30); },
     [] { return std::vector<std::string>{Row(W, 30, 2, 0, 0, 96, -1, "saved")}; }, {}},
    {"write of all programs", [](CLinkTransfers& t) { t.SendAllPrograms(); },
     [] {
       // The name and lock frames are unmarked but still take a position each; the lock read
       // that fetches the slot's password for the lock write takes none.
       std::vector<std::string> rows;
       for (int n = 1; n <= 24; ++n) {
         // Blocks start at base + 2 because the name and lock write hold base and base + 1. 24 ×
         // 14 = 336 positions, so the range is 0..335.
         const int base = 14 * (n - 1);
         rows.push_back(Row(W, n, 5, 0, 0, 16));
         rows.push_back(Row(LR, n, 0, 0, 0xB1, 18));
         rows.push_back(Row(LW, n, 0, 0, 0xB2, 18));
         rows.push_back(Row(W, n, 1, 0, 0, 112, base + 2));
         rows.push_back(Row(W, n, 3, 1, 0, 112, base + 3));
         rows.push_back(Row(W, n, 3, 2, 0, 112, base + 4));
         for (int o = 0; o < 8; ++o) rows.push_back(Row(W, n, 4, o, 0, 120, base + 5 + o));
         // Here the effect record comes last, not before the outputs as in a single program write.
         // Only program 24's record ends the write.
         rows.push_back(Row(W, n, 2, 0, 0, 96, base + 13, n == 24 ? "write" : "-"));
       }
       return rows;
     },
     {"range 0..335"}},
    {"write of all effect groups", [](CLinkTransfers& t) { t.SendAllEffectGroups(); },
     [] {
       std::vector<std::string> rows;
       for (int g = 1; g <= 10; ++g) {
         // Group g's name and record go to slot g + 24. Ten groups fill positions 0 to 19.
         rows.push_back(Row(W, g + 24, 5, 1, SET, 15, 2 * g - 2));
         rows.push_back(Row(W, g + 24, 2, 0, SET, 96, 2 * g - 1, g == 10 ? "write" : "-"));
       }
       return rows;
     },
     {"pos 0", "range 0..19"}},
};

// The shared fixture, run once for each entry of kTransfers.
class TransferTable : public TransfersTest, public ::testing::WithParamInterface<TransferCase> {};

}  // namespace

TEST_P(TransferTable, QueuesItsFramesInOrderWithTheirMarksAndSetsTheBar) {
  GetParam().run(transfers);
  EXPECT_EQ(TakeRows(), GetParam().rows());
  // display.calls is only what this transfer caused; each instance starts from a fresh fixture.
  EXPECT_EQ(display.calls, GetParam().display);
}

INSTANTIATE_TEST_SUITE_P(EveryTransfer, TransferTable, ::testing::ValuesIn(kTransfers),
                         [](const ::testing::TestParamInfo<TransferCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(TransfersTest, ConnectingQueuesTheInitialRequestsThenTheLiveProgramAt59To75) {
  // Two requests with no position, then the two lock reads at positions 0 and 1.
  std::vector<std::string> expected = {Row(R, 0, 5, 3, 0, 8), Row(R, 0, 5, 4, 0, 8),
                                       Row(LR, 0, 5, 0, 0xA1, 18, 0), Row(LR, 27, 5, 0, 0xA1, 18, 1)};
  int pos = 2;
  // Slots 0 to 24 take positions 2 to 26, groups 25 to 34 take 27 to 36, item 24 takes 37, and the
  // 21 items take 38 to 58, which gives the 59 asserted below.
  for (int slot = 0; slot <= 24; ++slot) expected.push_back(Row(R, slot, 5, 0, 0, 8, pos++));
  for (int slot = 25; slot <= 34; ++slot) expected.push_back(Row(R, slot, 5, 1, 0, 8, pos++));
  expected.push_back(Row(R, 0, 5, 24, 0, 8, pos++));
  for (int item : {0, 2, 3, 18, 20, 16, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 128})
    expected.push_back(Row(R, 0, 5, item, 0, 8, pos++));
  ASSERT_EQ(pos, 59);
  expected = Join({expected, ProgramReads(0, SET, 59)});

  // The device number passed in is stamped into every frame and kept in g_nDeviceId.
  transfers.OnLinkOpened(7, nullptr);

  const std::vector<QueuedFrame> queued = TakeQueued();
  std::vector<std::string> rows;
  for (const QueuedFrame& q : queued) {
    rows.push_back(Row(q));
    EXPECT_EQ(q.frame[FRAME_POS_DEVICE], 7);
  }
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(display.calls, (std::vector<std::string>{"range 0..75", "disable"}));
  EXPECT_EQ(g_nDeviceId, 7);
}

TEST_F(TransfersTest, ConnectingForgetsEarlierEditsAndHidesTheCurvesOfSixOutputs) {
  // Curves are shown and then sent, so only the connection itself can hide them afterwards.
  for (int o = 0; o < 8; ++o) model.GetOutRoute().GetOutput(o)->SetShown(TRUE);
  model.GetInRoute().GetMic(2)->SetCurveShown(TRUE);
  model.SetCurveShown(TRUE);
  SendPendingChanges();
  model.GetInRoute().GetMic(1)->SetVolume(33);
  model.GetOutRoute().GetOutput(2)->SetDelay(40);
  // The echo, the reverb and a group's name too: their flags outlive what SetAllChanged lowers.
  model.SetLeftEchoDelay(60);
  model.SetReverbTime(20);
  model.SetEffectGroupName(3, CString("Hall"));
  ChangeEverythingAProgramReadBringsBack(model);

  transfers.OnLinkOpened(1, nullptr);
  TakeQueued();
  // Ending the read with false forgets nothing, so any row that still appears would be an edit the
  // connection failed to drop.
  transfers.EndProgramRead(false);  // nothing forgotten by the read itself
  transfers.QueueNextChange();

  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(R, 0, 5, 3, 0, 8)}) << "the meters request, nothing edited";
  EXPECT_FALSE(model.IsCurveShown());
  EXPECT_FALSE(model.GetInRoute().GetMic(2)->IsCurveShown());
  // Outputs 0 to 5 lose their shown flag and outputs 6 and 7 keep it.
  for (int o = 0; o < 8; ++o) EXPECT_EQ(model.GetOutRoute().GetOutput(o)->IsShown(), o >= 6 ? TRUE : FALSE) << o;
}

TEST_F(TransfersTest, ARecallSwitchesTheDeviceInsideTheBulkBracket) {
  transfers.RequestProgram(5);
  const std::vector<QueuedFrame> queued = TakeQueued();
  // The bulk write, the select, the 17 reads and the closing bulk write.
  ASSERT_EQ(queued.size(), 20u);
  EXPECT_EQ(Hex(queued[0].frame), "5a 5a 5a ee a1 01 00 05 36 00 00 08 01 00 00 00 00 00 00 00 9a aa");
  EXPECT_EQ(Hex(queued[1].frame), "5a 5a 5a ee a1 01 00 05 80 00 00 01 05 21 aa");
  EXPECT_EQ(Hex(queued[19].frame), "5a 5a 5a ee a1 01 00 05 36 00 00 08 00 00 00 00 00 00 00 00 9b aa");
  // The recall makes program 5 current as soon as it is queued.
  EXPECT_EQ(g_nCurProgram, 5);
}

TEST_F(TransfersTest, ARecallHoldsUnsentChangesOfTheLiveProgramUntilTheWindowTookTheReadThenForgetsThem) {
  SendPendingChanges();
  ChangeEverythingAProgramReadBringsBack(model);
  transfers.RequestProgram(5);
  GoThroughTheQueue(command, AddedBlocksRead::All());
  transfers.QueueNextChange();
  // While a read is outstanding, the edits made before it are held, and only the meters go out.
  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(R, 0, 5, 3, 0, 8)}) << "only the meters while the read is out";
  transfers.QueuePendingChange();
  EXPECT_TRUE(TakeRows().empty());

  // Once the window has taken the read, the held edits are dropped instead of sent.
  transfers.EndProgramRead(true);
  transfers.QueueNextChange();
  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(R, 0, 5, 3, 0, 8)}) << "the meters request, nothing edited";
  EXPECT_EQ(model.GetOutRoute().GetOutput(0)->GetHPF()->GetSentFreq(), 2000) << "settled, not stepped later";

  // Lowering of change flags covers only the edits made before the read.
  model.GetInRoute().GetMic(0)->SetNoiseGate(71);
  transfers.QueueNextChange();
  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(W, 0, 1, 0, 11, 8)}) << "an edit after the read goes out";
}

// A processor that left the reads of the music inputs or the route unanswered did not replace
// them: the window keeps its own, and what it changed of them still goes out after the read.
TEST_F(TransfersTest, AReadForgetsTheChangesOfOnlyWhatItBroughtBack) {
  // Rows that still go out when their block was not brought back: the extra byte of music input 1,
  // a band of music input 2, and the two route changes.
  const std::vector<std::string> music0Extra = {Row(W, 0, 1, 1, 11, 8)}, music1Band = {Row(W, 0, 1, 2, 2, 8)},
                                 route = {Row(W, 0, 6, 0, 11, 8), Row(W, 0, 6, 0, 1, 8)};
  struct ReadCase {
    const char* name;
    AddedBlocksRead answered;
    std::vector<std::string> kept;
  };
  const ReadCase cases[] = {
      {"none answered", {}, Join({route, music0Extra, music1Band})},
      {"the first music input answered", {{true, false}, false}, Join({route, music1Band})},
      {"the route answered", {{false, false}, true}, Join({music0Extra, music1Band})},
      {"all answered", AddedBlocksRead::All(), {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with nothing pending, and RowsUntilTheMeters empties the queue again at its
    // end.
    SendPendingChanges();
    ChangeEverythingAProgramReadBringsBack(model);
    transfers.RequestProgram(5);
    GoThroughTheQueue(command, c.answered);
    // EndProgramRead reports which of the added blocks the processor answered.
    const AddedBlocksRead read = transfers.EndProgramRead(true);
    EXPECT_EQ(read.music, c.answered.music);
    EXPECT_EQ(read.route, c.answered.route);
    EXPECT_EQ(RowsUntilTheMeters(transfers, command), c.kept);
  }
}

// What a read's added blocks brought is used up by its end, whether or not the window took the
// program: a later read whose own music reads went unanswered never passes them for its own.
TEST_F(TransfersTest, AReadTheWindowDidNotTakeStillUsesUpWhatItsAddedReadsBrought) {
  transfers.RequestProgram(0);
  GoThroughTheQueue(command, AddedBlocksRead::All());
  // The window did not take this read, yet what its answered reads brought is still used up here.
  transfers.EndProgramRead(false);

  SendPendingChanges();
  model.GetInRoute().GetMusic(0)->SetExtraByte(7);
  transfers.RequestProgram(5);
  // The second read is answered by nothing, so it reports all false, and the music edit made
  // before it is still sent.
  GoThroughTheQueue(command, {});
  const AddedBlocksRead read = transfers.EndProgramRead(true);
  EXPECT_EQ(read.music, (std::array<bool, 2>{false, false}));
  EXPECT_FALSE(read.route);
  EXPECT_EQ(RowsUntilTheMeters(transfers, command), std::vector<std::string>{Row(W, 0, 1, 1, 11, 8)});
}

TEST_F(TransfersTest, AProgramReadTheWindowDidNotTakeForgetsNothingAndAClosedLinkHoldsNothing) {
  SendPendingChanges();
  transfers.RequestProgram(0);
  model.GetInRoute().GetMic(0)->SetNoiseGate(70);
  // A read the window did not take forgets nothing, so the edit made while it was out goes on the
  // next call.
  transfers.EndProgramRead(false);
  TakeQueued();
  transfers.QueueNextChange();
  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(W, 0, 1, 0, 11, 8)});

  transfers.RequestProgram(0);
  // Closing the link during a read leaves nothing held: the edit made after it goes out.
  transfers.OnLinkClosed(LINK_NET);
  model.GetInRoute().GetMic(0)->SetNoiseGate(72);
  transfers.QueueNextChange();
  EXPECT_EQ(TakeRows(), std::vector<std::string>{Row(W, 0, 1, 0, 11, 8)});
}

TEST_F(TransfersTest, NothingIsQueuedOrShownWhileTheLinkIsClosed) {
  connected = FALSE;
  // Every transfer, the initial requests and system fields whose index and extra are otherwise
  // accepted are all tried with the link closed.
  for (const TransferCase& c : kTransfers) c.run(transfers);
  transfers.SendInitialRequests();
  for (int item : {0, 2, 16, 18, 50, 52, 54, 128}) transfers.SendSystemField(item, 1, 1);

  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(display.calls.empty());
  // A recall made while closed does not change the current program.
  EXPECT_EQ(g_nCurProgram, 0);
}

TEST_F(TransfersTest, ProgramAndSlotNumbersOutsideTheDevicesQueueNothing) {
  g_nCurProgram = 3;
  // 25 is past the stored slots and 35 past the effect slots. Each call is refused before the bar
  // or the current program is touched.
  transfers.RequestProgram(25);
  transfers.RequestProgram(-1);
  transfers.SendProgram(25);
  transfers.RequestEffectGroup(35);
  transfers.SendEffectGroup(35);

  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(display.calls.empty());
  EXPECT_EQ(g_nCurProgram, 3);
}

TEST_F(TransfersTest, ClosingTheLinkDropsTheQueueAndGivesTheWindowBack) {
  g_nLinkType = LINK_NET;
  transfers.RequestProgram(4);
  display.calls.clear();
  // A partly received net reply is planted so that clearing it can be seen.
  g_NetRxFrame[0] = FRAME_SYNC;

  transfers.OnLinkClosed(LINK_NET);

  EXPECT_EQ(command.GetQueueCount(), 0);
  // The bar returns to 0 and the window is enabled again. The program made current by the recall
  // is reset to 0.
  EXPECT_EQ(display.calls, (std::vector<std::string>{"pos 0", "enable"}));
  EXPECT_EQ(g_nCurProgram, 0);
  EXPECT_EQ(g_NetRxFrame[0], 0) << "the half-received reply of the closed link is gone";
}
