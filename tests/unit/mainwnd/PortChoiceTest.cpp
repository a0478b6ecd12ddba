// The connection dialog's port list and the port it starts on.
#include <gtest/gtest.h>

#include "mainwnd/PortChoice.h"

namespace {

SerialPortInfo Port(const char* name, BOOL usb = FALSE) { return {name, CString("/dev/") + name, usb}; }

TEST(PortChoice, TheRememberedPortIsMatchedExactlyByNameOrPathElseTheFirstUsbElseTheFirst) {
  const std::vector<SerialPortInfo> ports{Port("ttyS1"), Port("ttyS3"), Port("ttyS10"), Port("ttyUSB0", TRUE),
                                          Port("ttyUSB1", TRUE)};
  struct Case {
    const char* remembered;
    const char* chosen;
  };
  const Case cases[] = {
      // ttyS1 never picks ttyS10, whatever the order.
      {"ttyS1", "ttyS1"},
      {"ttyS10", "ttyS10"},
      // The path the main window connected to last is found too.
      {"/dev/ttyS3", "ttyS3"},
      {"/dev/ttyUSB1", "ttyUSB1"},
      // A prefix or another case is no match: the first USB port.
      {"ttyS", "ttyUSB0"},
      {"TTYS1", "ttyUSB0"},
      {"", "ttyUSB0"},
  };
  for (const Case& c : cases) {
    const PortChoice choice = PortChoice::Choose(ports, c.remembered);
    EXPECT_EQ(choice.SelectedName(), c.chosen) << c.remembered;
    EXPECT_EQ(choice.SelectedPath(), CString("/dev/") + c.chosen) << c.remembered;
  }
  EXPECT_EQ(PortChoice::Choose(ports, "").items,
            (std::vector<CString>{"ttyS1", "ttyS3", "ttyS10", "ttyUSB0", "ttyUSB1"}));
}

TEST(PortChoice, WithoutUsbTheFirstPortAndWithoutAnyPortNull) {
  EXPECT_EQ(PortChoice::Choose({Port("ttyS4"), Port("ttyS5")}, "ttyACM0").SelectedName(), "ttyS4");
  const PortChoice none = PortChoice::Choose({}, "ttyS4");
  EXPECT_EQ(none.items, (std::vector<CString>{"NULL"}));
  EXPECT_EQ(none.SelectedName(), "NULL");
  EXPECT_EQ(none.SelectedPath(), "NULL");
  // A port without a name is not listed.
  EXPECT_EQ(PortChoice::Choose({{"", "/dev/x", TRUE}, Port("ttyS4")}, "").items, (std::vector<CString>{"ttyS4"}));
}

}  // namespace
