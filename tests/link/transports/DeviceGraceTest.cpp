// The grace after a dropped added frame, on the device's own timings (a default-constructed
// LinkTiming): its real reply deadlines and its real grace, not the shortened ones of the other
// link tests. Each case waits out two reply deadlines, seconds apart.
#include <gtest/gtest.h>

#include "tests/link/transports/LinkHarness.h"

namespace {

using sim::Fault;

// How late past its deadline the answer to a dropped frame comes. A link whose grace is shorter
// than this takes it for the answer to the next frame.
constexpr int kPastTheDeadlineMs = 80;
// The USB link's pause after each event it handles, on the device's timings.
constexpr int kUsbPassPauseMs = 30;

struct DeviceLink {
  const char* name;
  int link;
  // From the added frame reaching the processor to where a link with no grace would write the
  // next frame: the frame's reply deadline (an added frame shows progress, as every frame of the
  // transfers that carry one does), and on USB a pass pause before the link starts counting it
  // (after the last report went out) and one after the grace (before it fetches the next frame,
  // which discards the reports that came meanwhile).
  int untilTheNextFrameMs;
};

const DeviceLink kDeviceLinks[] = {
    {"Serial", LINK_SERIAL, 3000},
    {"Usb", LINK_USB, kUsbPassPauseMs + 2000 + kUsbPassPauseMs},
    {"Net", LINK_NET, 3000},
};

void PrintTo(const DeviceLink& c, std::ostream* os) { *os << c.name; }

class DeviceGrace : public ::testing::TestWithParam<DeviceLink> {};

// Acknowledgements carry no address, so a late one to a dropped write would pass for the answer
// to the write after it. That write's own answer is lost once: it must go out a second time.
// The grace is what keeps the answer from the next write on every link; throwing it away after
// the grace is the network link's alone to do (the serial and USB links clear what came in
// before each write anyway).
TEST_P(DeviceGrace, TheAnswerToADroppedFrameEightyMsPastItsDeadlineAnswersNothingElse) {
  const DeviceLink c = GetParam();
  LinkHarness link(c.link, LinkTiming{});
  link.pollMeters = false;
  link.processor.InjectFault(Fault::Late, 1, c.untilTheNextFrameMs + kPastTheDeadlineMs);
  link.processor.InjectFault(Fault::Silence, 1);
  const auto queue = [&](DeviceFrame frame, AddedFrameKind kind, bool readEnd = false) {
    link.QueueTransferFrame(std::move(frame), kind, readEnd);
  };
  queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 1, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x66),
        AddedFrameKind::MusicBlockWrite);
  queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 5, 9, 8, 0x55), AddedFrameKind::None);
  queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0), AddedFrameKind::None, true);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END, 1, 60000));

  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_INPUT, 1), 1) << "the added write is dropped, not resent";
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 5), 2) << "the late answer passed for the next write's";
  EXPECT_EQ(link.processor.Image(0)[DeviceImage::OutputBlock(5) + 72], 0x55);
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, DeviceGrace, ::testing::ValuesIn(kDeviceLinks),
                         [](const ::testing::TestParamInfo<DeviceLink>& info) { return std::string(info.param.name); });

}  // namespace
