/*
 * Checks the per-link frame buffers that InitLinkBuffers sets up, the splitting of the USB send
 * frame into HID reports by NextHidChunk, and the link failure texts in both languages.
 */
#include <gtest/gtest.h>

#include "tests/support/RecordingMessageSink.h"
#include "tests/unit/protocol/EngineFixture.h"

TEST(LinkBuffers, AfterInitEverySendBufferLeadsWithSyncAndEverythingElseIsZero) {
  for (int link : {LINK_SERIAL, LINK_USB, LINK_NET}) {
    // A byte of each buffer is dirtied first, so the checks below show InitLinkBuffers clearing
    // them.
    LinkSendBuffer(link)->data()[100] = 7;
    LinkReceiveBuffer(link)->data()[3] = 7;
  }
  InitLinkBuffers();
  for (int link : {LINK_SERIAL, LINK_USB, LINK_NET}) {
    const LinkFrameBuffer& send = *LinkSendBuffer(link);
    const LinkFrameBuffer& receive = *LinkReceiveBuffer(link);
    EXPECT_EQ(Hex(send.data(), 4), "5a 5a 5a ee");
    for (int i = 4; i < LinkFrameBuffer::kSize; ++i) ASSERT_EQ(send[i], 0) << i;
    for (int i = 0; i < LinkFrameBuffer::kSize; ++i) ASSERT_EQ(receive[i], 0) << i;
  }
  // LINK_NONE has no send buffer and link number 4 has no receive buffer; both give nullptr.
  EXPECT_EQ(LinkSendBuffer(LINK_NONE), nullptr);
  EXPECT_EQ(LinkReceiveBuffer(4), nullptr);
}

namespace {

// Puts a frame of payload length L into the USB send buffer and collects the reports it goes out as.
std::vector<std::string> HidReportsFor(int payloadLength) {
  InitLinkBuffers();
  const std::vector<BYTE> payload = Counting(payloadLength, 0);
  const DeviceFrame frame = MakeDeviceFrame({CMD_WRITE, 1, 0, 4, 0, 0, 0}, payload.data(), payloadLength);
  std::copy(frame.begin(), frame.end(), g_UsbTxFrame.data());
  std::vector<std::string> reports;
  // NextHidChunk sets kLastChunk in the send buffer once the last piece is out. The cap of 10
  // reports ends the loop if it never does.
  while (!g_UsbTxFrame[LinkFrameBuffer::kLastChunk] && reports.size() < 10) {
    NextHidChunk();
    reports.push_back(Hex(g_HidReport, HID_REPORT_SIZE));
  }
  return reports;
}

// Builds the report expected for count frame bytes starting at from: a zero first byte, then those
// bytes, then zero padding.
std::string ReportOf(const DeviceFrame& frame, int from, int count) {
  std::vector<BYTE> report(HID_REPORT_SIZE, 0);
  std::copy_n(frame.begin() + from, count, report.begin() + 1);
  return Hex(report.data(), HID_REPORT_SIZE);
}

}  // namespace

TEST(HidChunks, FramesGoOutIn64BytePiecesBehindAZeroReportId) {
  const std::vector<BYTE> p8 = Counting(8, 0);
  const DeviceFrame f22 = MakeDeviceFrame({CMD_WRITE, 1, 0, 4, 0, 0, 0}, p8.data(), 8);
  // An 8-byte payload makes a 22-byte frame, which fits in one report.
  EXPECT_EQ(HidReportsFor(8), (std::vector<std::string>{ReportOf(f22, 0, 22)}));

  // 64 bytes fit one report exactly; 65 need a second one with a single byte.
  const std::vector<BYTE> p50 = Counting(50, 0), p51 = Counting(51, 0), p120 = Counting(120, 0);
  const DeviceFrame f64 = MakeDeviceFrame({CMD_WRITE, 1, 0, 4, 0, 0, 0}, p50.data(), 50);
  const DeviceFrame f65 = MakeDeviceFrame({CMD_WRITE, 1, 0, 4, 0, 0, 0}, p51.data(), 51);
  const DeviceFrame f134 = MakeDeviceFrame({CMD_WRITE, 1, 0, 4, 0, 0, 0}, p120.data(), 120);
  EXPECT_EQ(HidReportsFor(50), (std::vector<std::string>{ReportOf(f64, 0, 64)}));
  EXPECT_EQ(HidReportsFor(51), (std::vector<std::string>{ReportOf(f65, 0, 64), ReportOf(f65, 64, 1)}));
  // A 120-byte payload gives a 134-byte frame, sent as pieces of 64, 64 and 6 bytes.
  EXPECT_EQ(HidReportsFor(120), (std::vector<std::string>{ReportOf(f134, 0, 64), ReportOf(f134, 64, 64),
                                                          ReportOf(f134, 128, 6)}));
}

TEST(LinkMessages, EachLinkTypeHasItsOpenFailureTextInBothLanguages) {
  RecordingMessageSink sink;
  const BOOL wasChinese = g_bChinese;
  g_bChinese = FALSE;
  // Only the three real links and the not-open call produce a text. LINK_NONE and 4 show nothing,
  // since the expected list holds four texts per language.
  for (int link : {LINK_SERIAL, LINK_USB, LINK_NET, LINK_NONE, 4}) ShowLinkOpenFailedMessage(link);
  ShowLinkNotOpenMessage();
  g_bChinese = TRUE;
  for (int link : {LINK_SERIAL, LINK_USB, LINK_NET, LINK_NONE}) ShowLinkOpenFailedMessage(link);
  ShowLinkNotOpenMessage();
  g_bChinese = wasChinese;
  EXPECT_EQ(sink.Texts(),
            (std::vector<CString>{"Unable to Open COM-Port", "Unable to Open USB", "Unable to Open NetWork",
                                  "Please open the Link", "不能打开串口", "不能打开USB", "不能打开网络",
                                  "请打开连接"}));
}
