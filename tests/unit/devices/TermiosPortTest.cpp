/*
 * Tests the termios serial port and the CSerialWnd wrapper over a pseudo-terminal pair, so no
 * serial hardware is needed. PtyPair opens the pair: the code under test opens the slave by its
 * path, while the test writes and reads the master side as the remote device. The TermiosPort
 * tests cover mapping names to paths, refusing missing or non-terminal devices, raw byte transfer
 * both ways, and reporting which setup step rejected a configuration. The CSerialWnd tests check
 * that arriving bytes are posted as a message to the owner, including bytes that follow a read.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <pty.h>
#include <unistd.h>

#include <string>

#include "platform/devices/CSerialWnd.h"
#include "platform/devices/TermiosPort.h"
#include "tests/support/RecordingMessageTarget.h"

namespace {

class PtyPair {
public:
  PtyPair() {
    char name[256] = {};
    // On failure both descriptors stay -1 and the slave path stays empty.
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0) m_slavePath = name;
  }
  ~PtyPair() {
    if (m_master >= 0) ::close(m_master);
    if (m_slave >= 0) ::close(m_slave);
  }
  const std::string& SlavePath() const { return m_slavePath; }
  // An ASSERT inside a void helper returns only from this helper, not from the calling test.
  void WriteMaster(const std::string& bytes) { ASSERT_EQ(::write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  // Reads in chunks of up to 64 bytes until count bytes have arrived. A read that returns 0 or an
  // error ends the loop early with what was read so far.
  std::string ReadMaster(size_t count) {
    std::string got;
    while (got.size() < count) {
      char buf[64];
      const ssize_t n = ::read(m_master, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }

private:
  int m_master = -1;
  int m_slave = -1;
  std::string m_slavePath;
};

TEST(TermiosPort, NamesMapToDevicePaths) {
  EXPECT_EQ(TermiosPort::DevicePath("\\\\.\\ttyUSB0"), "/dev/ttyUSB0");
  EXPECT_EQ(TermiosPort::DevicePath("ttyS3"), "/dev/ttyS3");
  EXPECT_EQ(TermiosPort::DevicePath("/dev/pts/4"), "/dev/pts/4");
  EXPECT_EQ(TermiosPort::DevicePath("\\\\.\\/dev/pts/4"), "/dev/pts/4");
}

TEST(TermiosPort, MissingPortDoesNotOpen) {
  TermiosPort port;
  EXPECT_FALSE(port.Open("/dev/ttyNoSuchPort9"));
  EXPECT_FALSE(port.IsOpen());
  EXPECT_FALSE(port.Open("/dev/null"));  // not a terminal
}

TEST(TermiosPort, ExchangesRawBytesOverAPseudoTerminal) {
  PtyPair pty;
  TermiosPort port;
  ASSERT_TRUE(port.Open(pty.SlavePath()));
  // 57600 baud, no parity, 8 data bits, 1 stop bit.
  ASSERT_TRUE(port.Configure(57600, 'N', 8, 1));
  port.SetRts(true);  // refused by a pseudo-terminal, must not matter
  port.Purge();

  const std::string frame("\x5A\x5A\x5A\xEE\x0D\x0A\x00\xFF\x11", 9);  // CR, LF, NUL pass untouched
  pty.WriteMaster(frame);
  ASSERT_TRUE(port.WaitReadable(1000));
  BYTE buf[32] = {};
  std::string got;
  // The pty may hand over the nine bytes in several reads, so this loop keeps reading, giving 500
  // ms for each next part.
  while (got.size() < frame.size() && port.WaitReadable(500)) {
    const int n = port.Read(buf, sizeof buf);
    ASSERT_GT(n, 0);
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  EXPECT_EQ(got, frame);
  // Everything was consumed: nothing is left waiting, and a zero-millisecond wait returns false at
  // once.
  EXPECT_EQ(port.BytesWaiting(), 0);
  EXPECT_FALSE(port.WaitReadable(0));

  ASSERT_TRUE(port.Write(reinterpret_cast<const BYTE*>(frame.data()), static_cast<int>(frame.size()), 500));
  EXPECT_EQ(pty.ReadMaster(frame.size()), frame);
}

// Each refusal names its step and carries a reason, never the text of an earlier failure.
TEST(TermiosPort, RefusesSettingsItCannotMakeAndSaysAtWhichStep) {
  using Step = TermiosPort::SetupStep;
  struct Refused {
    int baud, dataBits, stopBits;
    Step step;
  };
  // Bad data or stop bits are rejected while the settings are built. Baud 12345 gets past building
  // and is rejected only when it is applied to the device.
  const Refused cases[] = {
      {9600, 9, 1, Step::BuildSettings},
      {9600, 4, 1, Step::BuildSettings},
      {9600, 8, 3, Step::BuildSettings},
      {12345, 8, 1, Step::ApplySettings},
  };
  PtyPair pty;
  TermiosPort port;
  ASSERT_TRUE(port.Open(pty.SlavePath()));
  for (const Refused& c : cases) {
    EXPECT_FALSE(port.Configure(c.baud, 'N', c.dataBits, c.stopBits)) << c.baud << " " << c.dataBits;
    EXPECT_EQ(port.FailedSetupStep(), c.step) << c.baud << " " << c.dataBits << " " << c.stopBits;
    // Every case expects EINVAL, so LastError has to come from each new failure.
    EXPECT_EQ(port.LastError(), EINVAL);
  }
  // A valid configuration still succeeds after the refusals.
  EXPECT_TRUE(port.Configure(9600, 'N', 8, 1));
  port.Close();
  // Once the port is closed, configuring fails as early as ReadSettings.
  EXPECT_FALSE(port.Configure(9600, 'N', 8, 1));
  EXPECT_EQ(port.FailedSetupStep(), Step::ReadSettings);
}

TEST(CSerialWnd, PostsToItsOwnerWhenBytesArrive) {
  PtyPair pty;
  RecordingMessageTarget owner;
  CSerialWnd serial;
  // The message id 0xC123 and the value 7 given here come back as the posted message and its
  // lParam.
  ASSERT_TRUE(serial.Open(pty.SlavePath(), &owner, 0xC123, 7));
  ASSERT_TRUE(serial.Setup(9600, 8, 'N', 1));
  pty.WriteMaster("ZZZ");
  ASSERT_TRUE(owner.WaitFor(0xC123, 1, 2000));
  const PostedMessage m = owner.Posted(0xC123).front();
  // Only the low 16 bits of wParam carry the event code.
  EXPECT_EQ(m.wParam & 0xFFFF, CSerialWnd::EEventRecv);
  EXPECT_EQ(m.lParam, 7);
  BYTE buf[8] = {};
  EXPECT_EQ(serial.Read(buf, sizeof buf, 80), 3);
  EXPECT_TRUE(serial.Close());
  // A second Close returns false because nothing is open any more.
  EXPECT_FALSE(serial.Close());
}

// A reply as long as the one before, arriving right after the owner read that one, is news.
TEST(CSerialWnd, AnnouncesBytesThatFollowARead) {
  PtyPair pty;
  RecordingMessageTarget owner;
  CSerialWnd serial;
  ASSERT_TRUE(serial.Open(pty.SlavePath(), &owner, 0xC124, 0));
  ASSERT_TRUE(serial.Setup(9600, 8, 'N', 1));
  BYTE buf[8] = {};
  pty.WriteMaster("AAA");
  ASSERT_TRUE(owner.WaitFor(0xC124, 1, 2000));
  ASSERT_EQ(serial.Read(buf, sizeof buf, 80), 3);
  pty.WriteMaster("BBB");
  // A second message must be posted even though the new bytes have the same count as the first, so
  // the notice cannot depend on a change in length.
  EXPECT_TRUE(owner.WaitFor(0xC124, 2, 2000));
  EXPECT_EQ(serial.Read(buf, sizeof buf, 80), 3);
  serial.Close();
}

}  // namespace
