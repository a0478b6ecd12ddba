// The grace after a dropped added frame, on the device's own timings (a default-constructed
// LinkTiming): its real reply deadlines and its real grace, not the shortened ones of the other
// link tests. Each case waits out two reply deadlines, seconds apart.
#include <gtest/gtest.h>

#include "tests/link/transports/LateAnswerToADroppedWrite.h"

namespace {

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

// The grace is what keeps the answer from the next write on every link; throwing it away after
// the grace is the network link's alone to do (the serial and USB links clear what came in
// before each write anyway).
TEST_P(DeviceGrace, TheAnswerToADroppedFrameEightyMsPastItsDeadlineAnswersNothingElse) {
  const DeviceLink c = GetParam();
  LinkHarness link(c.link, LinkTiming{});
  ExpectALateAnswerToADroppedWriteToAnswerNothingElse(link, c.untilTheNextFrameMs + kPastTheDeadlineMs, 60000);
}

INSTANTIATE_TEST_SUITE_P(Links, DeviceGrace, ::testing::ValuesIn(kDeviceLinks),
                         [](const ::testing::TestParamInfo<DeviceLink>& info) { return std::string(info.param.name); });

}  // namespace
