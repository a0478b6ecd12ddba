/*
 * Checks that the simulated processor gives the same bytes through each of its three transports: a
 * TCP server read with TcpClient, a pseudo-terminal read with TermiosPort, and a fake HID backend
 * read in whole reports. Each test builds a sim::Processor first and then the adapter that wraps
 * it, so the adapter only carries bytes and the processor produces every reply. The client side
 * sends one meters request and collects the reply. Where the transport can split a reply, the test
 * keeps reading until enough bytes have arrived. The TCP and HID tests then use a fault or a bad
 * report to check how the adapter reacts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/devices/FakeHidBackend.h"
#include "platform/devices/TcpClient.h"
#include "platform/devices/TermiosPort.h"
#include "sim/SimHidDevice.h"
#include "sim/SimPty.h"
#include "sim/SimTcpServer.h"
#include "tests/support/ByteText.h"

namespace {

// Request and reply frames as hex text, converted to raw bytes once. They are the same meters
// frames the processor test checks byte for byte.
const std::string kMetersRequest = HexToBytes("5a 5a 5a ee a2 01 00 05 03 00 00 08 00 00 00 00 00 00 00 00 ad aa");
const std::string kMetersReply = HexToBytes("5a 5a 5a ee 53 01 00 05 03 00 00 0c 00 0a 14 1e 28 32 3c 46 50 5a 64 6e 38 aa");
// Lets the std::string bytes go to the BYTE-pointer send and write calls without copying them.
const BYTE* Raw(const std::string& s) { return reinterpret_cast<const BYTE*>(s.data()); }

TEST(SimAdapters, AnswersOverTcpAndDropsTheConnectionOnRequest) {
  sim::Processor processor;
  sim::TcpServer server(processor);
  ASSERT_TRUE(server.Start());
  TcpClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 1000));
  ASSERT_TRUE(client.SendAll(Raw(kMetersRequest), static_cast<int>(kMetersRequest.size())));
  std::string got;
  BYTE buf[256];
  // TCP may deliver the reply in several pieces, so chunks are appended until the reply's full
  // length is reached. Each Receive must return data within 2000 ms, or the test stops at the
  // assertion.
  while (got.size() < kMetersReply.size()) {
    const int n = client.Receive(buf, sizeof buf, 2000);
    ASSERT_GT(n, 0);
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  EXPECT_EQ(BytesToHex(got), BytesToHex(kMetersReply));

  // The Disconnect fault makes the processor send the first half of the reply and then drop the
  // link. The loop below drains what arrives until Receive returns a non-positive value.
  processor.InjectFault(sim::Fault::Disconnect);
  ASSERT_TRUE(client.SendAll(Raw(kMetersRequest), static_cast<int>(kMetersRequest.size())));
  int n = 0;
  std::string half;
  while ((n = client.Receive(buf, sizeof buf, 2000)) > 0) half.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  // The loop must end because the peer closed the connection, not because it timed out. Half of
  // the 26-byte reply is 13 bytes.
  EXPECT_EQ(n, TcpClient::kReceiveClosed);
  EXPECT_EQ(half.size(), kMetersReply.size() / 2);
  // The dropped connection still counts as the single connection the server accepted.
  EXPECT_EQ(server.Connections(), 1);
}

TEST(SimAdapters, AnswersOverAPseudoTerminal) {
  sim::Processor processor;
  sim::PtyLink pty(processor);
  ASSERT_TRUE(pty.Start());
  TermiosPort port;
  ASSERT_TRUE(port.Open(pty.SlavePath()));
  // 57600 baud, no parity, 8 data bits, 1 stop bit.
  ASSERT_TRUE(port.Configure(57600, 'N', 8, 1));
  ASSERT_TRUE(port.Write(Raw(kMetersRequest), static_cast<int>(kMetersRequest.size()), 500));
  std::string got;
  BYTE buf[64];
  // Stops when the whole reply has been read, or when nothing becomes readable within 2000 ms. In
  // the second case the hex comparison below reports what is missing.
  while (got.size() < kMetersReply.size() && port.WaitReadable(2000)) {
    const int n = port.Read(buf, sizeof buf);
    ASSERT_GE(n, 0);
    got.append(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  }
  EXPECT_EQ(BytesToHex(got), BytesToHex(kMetersReply));
}

TEST(SimAdapters, AnswersAsAFakeHidDeviceInWholeReports) {
  sim::Processor processor;
  FakeHidBackend backend;
  sim::HidLink link(processor, backend);
  auto device = backend.Open(backend.Enumerate().at(0).path);
  ASSERT_NE(device, nullptr);
  // Byte 0 of an outgoing report is the report ID, left at 0 here, and the frame starts at byte 1.
  // Read returns only the data part, kHidReportDataSize bytes, with no ID byte.
  BYTE report[kHidReportSize] = {};
  std::copy(kMetersRequest.begin(), kMetersRequest.end(), report + 1);
  ASSERT_EQ(device->Write(report, kHidReportSize), kHidReportSize);
  BYTE data[kHidReportDataSize];
  ASSERT_EQ(device->Read(data, sizeof data, 2000), kHidReportDataSize);
  EXPECT_EQ(BytesToHex(std::string(reinterpret_cast<char*>(data), kMetersReply.size())), BytesToHex(kMetersReply));
  EXPECT_EQ(data[kMetersReply.size()], 0);  // zero padding after the frame

  // Only the report ID changes, so the link's malformed-report counter is the only thing that can
  // account for the rejection.
  report[0] = 1;  // a report ID the processor does not use
  device->Write(report, kHidReportSize);
  EXPECT_EQ(link.MalformedReports(), 1);
}

}  // namespace
