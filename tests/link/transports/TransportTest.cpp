#include <gtest/gtest.h>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "tests/link/transports/LateAnswerToADroppedWrite.h"
#include "tests/link/transports/LinkHarness.h"

namespace {

using sim::Fault;

std::string LinkTypeName(int link) {
  switch (link) {
    case LINK_SERIAL: return "Serial";
    case LINK_USB: return "Usb";
    default: return "Net";
  }
}

std::string LinkName(const ::testing::TestParamInfo<int>& info) { return LinkTypeName(info.param); }

// Names a case of a table run on every link: link, then case.
template <typename Case>
std::string LinkAndCaseName(const ::testing::TestParamInfo<std::tuple<int, Case>>& info) {
  return LinkTypeName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

class Transport : public ::testing::TestWithParam<int> {
protected:
  LinkHarness link{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Links, Transport, ::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), LinkName);

TEST_P(Transport, WritesAreAcknowledgedAndTheQueueDrainsInOrder) {
  link.pollMeters = false;
  for (BYTE item = 9; item <= 13; ++item) link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 2, item, 8, item));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.QueueCount() == 0; }));

  std::vector<BYTE> items;
  for (const sim::ReceivedFrame& r : link.processor.Received())
    if (r.frame.cmd == CMD_WRITE) items.push_back(r.frame.b9);
  EXPECT_EQ(items, (std::vector<BYTE>{9, 10, 11, 12, 13}));
  const std::vector<BYTE> image = link.processor.Image(0);
  EXPECT_EQ(image[496 + 2 * 120 + 8 * 13], 13);  // the limiter record landed in output 3's block
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
}

TEST_P(Transport, ReadsAreAnsweredIntoTheEngineWithProgressAndTransferEnd) {
  link.processor.FillProgram(0, 0x21);
  for (BYTE channel = 0; channel < 8; ++channel) {
    CSendData* unit = link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, channel, 0));
    unit->SetShowProgress(TRUE);
    unit->SetProgressPos(10 + channel);
    unit->SetReadEnd(channel == 7);
  }
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END));
  ASSERT_TRUE(link.window.WaitFor(WM_BLOCK_RECEIVED));

  const std::vector<BYTE> device = link.processor.Image(0);
  {
    CSingleLock lock(&g_csLink);
    const BYTE* received = link.Command().GetDeviceImage();
    EXPECT_TRUE(std::equal(device.begin() + 496, device.begin() + 1456, received + 496));
  }
  std::vector<WPARAM> positions;
  for (const PostedMessage& m : link.window.Posted(WM_TRANSFER_PROGRESS)) positions.push_back(m.wParam);
  EXPECT_EQ(positions, (std::vector<WPARAM>{10, 11, 12, 13, 14, 15, 16, 17}));
  // The end of the read is announced once its last reply is in, after the block message.
  const std::vector<PostedMessage> all = link.window.Posted();
  auto at = [&](UINT message) {
    return std::find_if(all.begin(), all.end(), [&](const PostedMessage& m) { return m.message == message; }) - all.begin();
  };
  EXPECT_LT(at(WM_BLOCK_RECEIVED), at(WM_TRANSFER_END));
  EXPECT_EQ(link.window.Count(WM_TRANSFER_END), 1);
}

TEST_P(Transport, AnIdleLinkPollsTheMeters) {
  std::array<BYTE, sim::kMeters> meters{};
  meters[11] = 77;
  link.processor.SetMeters(meters);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_DEVICE_STATUS_RECEIVED, 3));
  EXPECT_GE(link.nextChangeCalls, 3);
  CSingleLock lock(&g_csLink);
  EXPECT_EQ(link.Command().GetLevelMeter(11), 77);
}

// A link that polled the meters once and waits a minute for the next poll. Whatever goes out
// meanwhile goes out far sooner than that poll, however loaded the machine is.
class IdleLink : public ::testing::TestWithParam<int> {
protected:
  static LinkTiming Lazy() {
    LinkTiming lazy = FastTiming();
    lazy.idlePollIntervalMs = 60000;
    // Patient replies: a slow machine must not turn this into a test of resends.
    lazy.serialIdleWaitMs = lazy.usbWaitMs = lazy.netReceiveTimeoutMs = 5000;
    return lazy;
  }
  void SetUp() override {
    ASSERT_TRUE(idle.OpenAndStart());
    ASSERT_TRUE(idle.window.WaitFor(WM_DEVICE_STATUS_RECEIVED));  // the first poll
  }
  void TearDown() override { EXPECT_EQ(idle.Received(CMD_READ, BLOCK_SYSTEM, SYS_ITEM_METERS), 1); }
  bool WaitForFrames(BYTE command, BYTE type, BYTE channel) {
    return LinkHarness::WaitUntil([&] { return idle.Received(command, type, channel) == 1; }, 20000);
  }

  LinkHarness idle{GetParam(), Lazy()};
};

INSTANTIATE_TEST_SUITE_P(Links, IdleLink, ::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), LinkName);

TEST_P(IdleLink, AQueuedFrameGoesOutAtOnce) {
  idle.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0));
  EXPECT_TRUE(WaitForFrames(CMD_READ, BLOCK_OUTPUT, 7));
  EXPECT_TRUE(idle.window.WaitFor(WM_BLOCK_RECEIVED, 1, 20000));
}

TEST_P(IdleLink, AnnouncedEditsGoOutAtOnce) {
  // A record's flag and a filter's, each announced as the window does once its handler ended.
  idle.model.GetOutRoute().GetOutput(2)->SetVolume(40);
  idle.Command().AnnounceEdits();
  EXPECT_TRUE(WaitForFrames(CMD_WRITE, BLOCK_OUTPUT, 2));
  idle.model.GetOutRoute().GetOutput(5)->GetBand(0)->SetGain(3.0);
  idle.Command().AnnounceEdits();
  EXPECT_TRUE(WaitForFrames(CMD_WRITE, BLOCK_OUTPUT, 5));
}

// A link that polls the meters whenever its queue is empty. The window has begun an edit: queued
// frames still go out, but the link neither scans for changes nor polls the meters (which would
// say that nothing is pending) until the edit is announced complete; then both go on.
class EagerLink : public ::testing::TestWithParam<int> {
protected:
  static LinkTiming Eager() {
    LinkTiming eager = FastTiming();
    eager.idlePollIntervalMs = 0;
    return eager;
  }
  // The meters reads that reached the processor after the last read of output 7's block.
  int MetersReadsAfterTheFence() const {
    const std::vector<sim::ReceivedFrame> received = eager.processor.Received();
    int reads = 0;
    for (const sim::ReceivedFrame& r : received) {
      const sim::Frame& f = r.frame;
      if (f.cmd == CMD_READ && f.type == BLOCK_OUTPUT && f.b8 == 7) reads = 0;
      else if (f.cmd == CMD_READ && f.type == BLOCK_SYSTEM && f.b8 == SYS_ITEM_METERS) ++reads;
    }
    return reads;
  }

  LinkHarness eager{GetParam(), Eager()};
};

INSTANTIATE_TEST_SUITE_P(Links, EagerLink, ::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), LinkName);

TEST_P(EagerLink, ABegunEditHoldsTheScanAndTheMetersUntilItIsAnnounced) {
  ASSERT_TRUE(eager.OpenAndStart());
  ASSERT_TRUE(eager.window.WaitFor(WM_DEVICE_STATUS_RECEIVED));
  eager.Command().BeginEdit();
  eager.model.GetOutRoute().GetOutput(2)->SetVolume(40);
  eager.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0));
  // The block's message is posted once the link has looked at its empty queue again.
  ASSERT_TRUE(eager.window.WaitFor(WM_BLOCK_RECEIVED, 1, 20000));
  EXPECT_EQ(MetersReadsAfterTheFence(), 0);
  EXPECT_EQ(eager.Received(CMD_WRITE, BLOCK_OUTPUT, 2), 0);

  eager.Command().AnnounceEdits();
  EXPECT_TRUE(LinkHarness::WaitUntil([&] { return eager.Received(CMD_WRITE, BLOCK_OUTPUT, 2) == 1; }, 20000));
  EXPECT_TRUE(LinkHarness::WaitUntil([&] { return MetersReadsAfterTheFence() > 0; }, 20000));
}

// No reply comes: nothing at all, or a peer that keeps sending bytes which never make a frame.
// Either way the frame is written three times, a time-out apart, and then the link gives up.
struct NoReplyCase {
  const char* name;
  Fault fault;
};

class NoReply : public ::testing::TestWithParam<std::tuple<int, NoReplyCase>> {};

TEST_P(NoReply, GetsTwoResendsThenTheLinkError) {
  const int linkType = std::get<0>(GetParam());
  LinkHarness link(linkType);
  link.pollMeters = false;
  link.processor.InjectFault(std::get<1>(GetParam()).fault, 1000);
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 4, 9));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_LINK_ERROR));
  EXPECT_EQ(link.window.Posted(WM_LINK_ERROR).front().wParam, static_cast<WPARAM>(linkType));
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 4), 3);
  EXPECT_EQ(link.QueueCount(), 1);  // the unanswered frame stays for the main window to drop
  if (linkType == LINK_SERIAL) {
    EXPECT_TRUE(LinkHarness::WaitUntil([&] { return !link.Link().ThreadAlive(); }));  // the serial worker ends
  }
}

const NoReplyCase kNoReplies[] = {
    {"Silence", Fault::Silence},
    {"Stream", Fault::Stream},
};

INSTANTIATE_TEST_SUITE_P(Links, NoReply,
                         ::testing::Combine(::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), ::testing::ValuesIn(kNoReplies)),
                         LinkAndCaseName<NoReplyCase>);

// A processor that does not know the frames this program adds leaves them unanswered: the first
// of each kind gets one time-out and is dropped, with no resend and no link error, the rest of its
// kind never go out, and the frames between and after them do.
TEST_P(Transport, AnUnansweredAddedFrameGetsOneTimeOutAndItsKindIsSentNoMore) {
  link.pollMeters = false;
  link.processor.SetUnknownRequests({true, true});
  link.processor.FillProgram(0, 0x40);
  const auto queue = [&](DeviceFrame frame, AddedFrameKind kind, bool readEnd = false) {
    link.QueueTransferFrame(std::move(frame), kind, readEnd);
  };
  const AddedFrameKind read = AddedFrameKind::MusicAndRouteRead, write = AddedFrameKind::MusicBlockWrite;
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_INPUT, 1, 0), read);
  queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 1, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x66), write);
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_INPUT, 2, 0), read);
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_ROUTE, 0, 0), read);
  queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 2, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x66), write);
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0), AddedFrameKind::None, true);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_BLOCK_RECEIVED, 1, 20000));
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END));
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_INPUT, 1, 0), read);
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 6, 0), AddedFrameKind::None);
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.QueueCount() == 0; }));

  std::vector<std::string> sent;
  for (const sim::ReceivedFrame& r : link.processor.Received())
    sent.push_back((r.frame.cmd == CMD_READ ? "read " : "write ") + std::to_string(r.frame.type) + "." +
                   std::to_string(r.frame.b8));
  EXPECT_EQ(sent, (std::vector<std::string>{"read 1.1", "write 1.1", "read 4.7", "read 4.6"}));
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
  EXPECT_EQ(link.processor.Image(0)[DeviceImage::MusicBlock(0)], 0x40) << "the processor kept its music block";
}

// Only the deadline drops an added frame, and its answer may still come after it: the frame
// after it goes out no earlier than one reply time-out and the grace after the added one was
// written. The answered read before the added one reached the processor before that was written.
TEST_P(Transport, TheFrameAfterAnUnansweredAddedOneWaitsForItsDeadlineAndTheGrace) {
  constexpr int kDeadlineMs = 300, kGraceMs = 400;
  LinkTiming timing = FastTiming();
  timing.serialIdleWaitMs = timing.serialProgressReplyWaitMs = timing.usbWaitMs = timing.netReceiveTimeoutMs = kDeadlineMs;
  timing.droppedReplyGraceMs = kGraceMs;
  LinkHarness graced(GetParam(), timing);
  graced.pollMeters = false;
  graced.processor.SetUnknownRequests({.musicAndRouteReads = true});
  graced.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 6, 0));
  graced.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_INPUT, 1, 0))->SetAddedKind(AddedFrameKind::MusicAndRouteRead);
  graced.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0))->SetReadEnd(TRUE);
  ASSERT_TRUE(graced.OpenAndStart());
  ASSERT_TRUE(graced.window.WaitFor(WM_TRANSFER_END, 1, 20000));

  const std::vector<sim::ReceivedFrame> log = graced.processor.Received();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].frame.type, BLOCK_INPUT);
  EXPECT_EQ(log[2].frame.b8, 7);
  EXPECT_GE(log[2].at - log[0].at, std::chrono::milliseconds(kDeadlineMs + kGraceMs));
  EXPECT_EQ(graced.window.Count(WM_LINK_ERROR), 0);
}

// The answer to a dropped write comes just past its deadline and must not answer the next write.
TEST_P(Transport, TheLateAnswerToADroppedAddedFrameNeverAnswersTheNextFrame) {
  LinkTiming timing = FastTiming();
  // The answer comes well past the deadline, even if a loaded machine makes the link note its
  // write late, and well inside the grace.
  timing.droppedReplyGraceMs = 3000;
  LinkHarness graced(GetParam(), timing);
  ExpectALateAnswerToADroppedWriteToAnswerNothingElse(graced, ReplyTimeoutMs(GetParam()) + 500, 20000);
}

TEST_P(Transport, FramesQueuedBehindAnUnansweredOneDoNotPutOffItsTimeOut) {
  link.pollMeters = false;
  link.processor.InjectFault(Fault::Silence, 1000);
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 4, 9));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.Received(CMD_WRITE, BLOCK_OUTPUT, 4) == 1; }));
  // A user who keeps queueing: each frame wakes the worker while the first awaits its reply.
  const bool failed = LinkHarness::WaitUntil([&] {
    link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0));
    return link.window.Count(WM_LINK_ERROR) > 0;
  }, 30000);
  EXPECT_TRUE(failed);
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 4), 3);
  EXPECT_EQ(link.Received(CMD_READ, BLOCK_OUTPUT, 7), 0);
}

TEST_P(Transport, AFrameWithABulkModeItemIsFollowedByThePause) {
  link.pollMeters = false;
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_SYSTEM, SYS_ITEM_BULK, 0, 8, 1));
  link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0));
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_DEVICE_STATUS_RECEIVED));
  const std::vector<sim::ReceivedFrame> log = link.processor.Received();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].frame.cmd, CMD_WRITE);
  EXPECT_TRUE(link.processor.BulkMode());
  // The second frame cannot reach the simulator before the pause has passed, however late the
  // simulator happened to stamp the first one on a loaded machine.
  EXPECT_GE(log[1].at - started, std::chrono::milliseconds(FastTiming().bulkModePauseMs));
}

TEST_P(Transport, ClosesAtOnceWhileAReplyIsAwaited) {
  LinkTiming slow = FastTiming();
  slow.serialIdleWaitMs = slow.usbWaitMs = slow.netReceiveTimeoutMs = slow.netWaitMs = 20000;
  LinkHarness patient(GetParam(), slow);
  patient.pollMeters = false;
  patient.processor.InjectFault(Fault::Silence, 1000);
  patient.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0));
  ASSERT_TRUE(patient.OpenAndStart());
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return patient.Received(CMD_READ, BLOCK_OUTPUT, 7) == 1; }));
  const auto started = std::chrono::steady_clock::now();
  patient.Link().Close();
  // Well short of the twenty-second wait the close must cut through, with room for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_FALSE(patient.Link().ThreadAlive());
  EXPECT_EQ(patient.window.Count(WM_LINK_ERROR), 0);
}

TEST_P(Transport, TheLateTwinOfAResentFramesReplyAnswersNoOtherFrame) {
  // Two programs of a read of all programs, each filed by slot as it completes.
  constexpr int kFirst = 11, kSecond = 12;
  link.pollMeters = false;
  link.processor.FillProgram(kFirst, 0x11);
  link.processor.FillProgram(kSecond, 0x12);
  for (int slot : {kFirst, kSecond}) {
    for (BYTE channel = 0; channel < 8; ++channel) {
      CSendData* unit = link.Queue(LinkHarness::Request(CMD_READ, static_cast<BYTE>(slot), BLOCK_OUTPUT, channel, ITEM_SET_READ));
      unit->SetReadEnd(slot == kSecond && channel == 7);
    }
  }
  // The reply to program 11's output 7 and the reply to its resend both come just past the
  // time-out: the second arrives while program 12's first block is awaited.
  link.processor.InjectFault(Fault::Late, 2, ReplyTimeoutMs(GetParam()) + 40, 7);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END, 1, 20000));
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);

  std::vector<WPARAM> stored;
  for (const PostedMessage& m : link.window.Posted(WM_STORED_PROGRAM_RECEIVED)) stored.push_back(m.wParam);
  ASSERT_EQ(stored, (std::vector<WPARAM>{kFirst, kSecond}));
  const int outputs = DeviceImage::OUTPUT_BLOCK, size = 8 * DeviceImage::OUTPUT_BLOCK_SIZE;
  for (int slot : {kFirst, kSecond}) {
    SCOPED_TRACE(slot);
    const std::vector<BYTE> device = link.processor.Image(slot);
    CSingleLock lock(&g_csLink);
    const BYTE* received = link.Command().GetReceivedProgramImage(slot);
    EXPECT_TRUE(std::equal(device.begin() + outputs, device.begin() + outputs + size, received + outputs));
  }
}

// A frame queued while the reply to the written one is awaited: held back by the processor, or
// come during the pause after a bulk-mode frame. The link must wait for that reply and write the
// queued frame once it is in, never the unanswered frame a second time (whose second
// acknowledgement would then answer the queued write, which the processor never accepted).
struct AwaitedCase {
  const char* name;
  BYTE type, channel, fill;  // the first frame, a write
  int lateMs;                // how long its reply is held back
};

class QueuedWhileAwaited : public ::testing::TestWithParam<std::tuple<int, AwaitedCase>> {};

TEST_P(QueuedWhileAwaited, TheQueuedFrameFollowsTheReplyAndTheFirstGoesOutOnce) {
  const int linkType = std::get<0>(GetParam());
  const AwaitedCase c = std::get<1>(GetParam());
  LinkTiming patient = FastTiming();
  // Room for the test to queue while the reply is awaited, and no resend on a loaded machine.
  patient.bulkModePauseMs = 1000;
  patient.serialIdleWaitMs = patient.usbWaitMs = patient.netReceiveTimeoutMs = 20000;
  LinkHarness link(linkType, patient);
  link.pollMeters = false;
  if (c.lateMs > 0) link.processor.InjectFault(Fault::Late, 1, c.lateMs);
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, c.type, c.channel, 0, 8, c.fill));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.Received(CMD_WRITE, c.type, c.channel) == 1; }));
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 5, 9, 8, 0x55));
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.QueueCount() == 0; }, 20000));

  std::vector<std::pair<BYTE, BYTE>> written;
  for (const sim::ReceivedFrame& r : link.processor.Received()) written.emplace_back(r.frame.type, r.frame.b8);
  EXPECT_EQ(written, (std::vector<std::pair<BYTE, BYTE>>{{c.type, c.channel}, {BLOCK_OUTPUT, 5}}));
  EXPECT_EQ(link.processor.Image(0)[496 + 5 * 120 + 72], 0x55);
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
}

const AwaitedCase kAwaited[] = {
    {"HeldBackReply", BLOCK_OUTPUT, 2, 0x21, 1000},
    {"BulkModePause", BLOCK_SYSTEM, SYS_ITEM_BULK, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Links, QueuedWhileAwaited,
                         ::testing::Combine(::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), ::testing::ValuesIn(kAwaited)),
                         LinkAndCaseName<AwaitedCase>);

// Each fault spoils the first reply; the link must get the exchange through and go on.
struct FaultCase {
  const char* name;
  Fault fault;
  int param;  // < 0: that many ms past the link's reply time-out
};

class TransportRecovery : public ::testing::TestWithParam<std::tuple<int, FaultCase>> {};

TEST_P(TransportRecovery, TheNextExchangeSucceedsAfterTheFault) {
  const int linkType = std::get<0>(GetParam());
  const FaultCase c = std::get<1>(GetParam());
  LinkHarness link(linkType);
  link.pollMeters = false;
  const int param = c.param < 0 ? ReplyTimeoutMs(linkType) - c.param : c.param;
  link.processor.InjectFault(c.fault, 1, param);
  link.processor.FillProgram(0, 0x40);
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 1, 9, 8, 0x33));
  for (BYTE channel = 5; channel < 8; ++channel) link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, channel, 0));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_BLOCK_RECEIVED, 1, 8000));
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.QueueCount() == 0; }));
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);

  // The output block read after the write carries what was written.
  const std::vector<BYTE> device = link.processor.Image(0);
  EXPECT_EQ(device[496 + 120 + 72], 0x33);
  CSingleLock lock(&g_csLink);
  const BYTE* received = link.Command().GetDeviceImage();
  EXPECT_TRUE(std::equal(device.begin() + 496 + 5 * 120, device.begin() + 1456, received + 496 + 5 * 120));
}

const FaultCase kFaults[] = {
    {"Silence", Fault::Silence, 0},
    {"LatePastTheTimeout", Fault::Late, -40},
    {"LateWithinTheTimeout", Fault::Late, 60},
    {"BadCheck", Fault::BadCheck, 0},
    {"Split", Fault::Split, 3},
    {"Garbage", Fault::Garbage, 0},
    {"Disconnect", Fault::Disconnect, 0},
    {"Stream", Fault::Stream, 0},
};

INSTANTIATE_TEST_SUITE_P(Faults, TransportRecovery,
                         ::testing::Combine(::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET), ::testing::ValuesIn(kFaults)),
                         LinkAndCaseName<FaultCase>);

}  // namespace
