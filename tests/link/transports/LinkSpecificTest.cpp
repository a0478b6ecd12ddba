/*
 * Tests of what only one transport does: how USB cuts frames into reports and picks its device,
 * how the serial port fails or warns on open, and how the network link fails to open, halts after
 * an error and recovers an added read. Most cases build a LinkHarness for one link type and turn
 * meter polling off, so only the frames they queue go out. They inject faults into the simulated
 * processor, then check the simulator's log of received frames and the messages the recording
 * window got. Link globals such as g_strNetAddress, g_nNetPort and g_bChinese are set directly by
 * the tests.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "model/DataDefine.h"
#include "tests/link/transports/LinkHarness.h"
#include "tests/support/ByteText.h"
#include "tests/support/RecordingMessageSink.h"

namespace {

// Compares bytes as hex text, so a failed EXPECT_EQ prints readable bytes instead of two raw
// vectors.
std::string Hex(const std::vector<BYTE>& bytes) { return BytesToHex(std::string(bytes.begin(), bytes.end())); }

// Every report is 65 bytes: a zero first byte, then 64 bytes of frame. The meters read fits in one
// report. The 120-byte write makes a 134-byte frame over three reports, 64 + 64 + 6, and the last
// one is padded with 192 - 134 = 58 zeros.
TEST(UsbLink, FramesGoOutAsReportsOfSixtyFiveBytes) {
  LinkHarness link(LINK_USB);
  // Without meter polls the idle link adds no reports, so exactly four are expected.
  link.pollMeters = false;
  const DeviceFrame meters = LinkHarness::Request(CMD_READ, 0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0);
  link.Queue(meters);
  DeviceFrame block = LinkHarness::Request(CMD_WRITE, 3, BLOCK_OUTPUT, 6, 0, 120, 0x11);
  CSendData* unit = link.Queue(block);
  unit->SetShowProgress(TRUE);
  // The link posts 42 as the wParam of the only WM_TRANSFER_PROGRESS; the meters read does not
  // show progress and posts none.
  unit->SetProgressPos(42);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(LinkHarness::WaitUntil([&] { return link.QueueCount() == 0; }));

  auto& hid = static_cast<UsbUnderTest&>(link.Link()).Hid();
  const std::vector<std::vector<BYTE>> reports = hid.Reports();
  ASSERT_EQ(reports.size(), 4u);
  for (const auto& r : reports) EXPECT_EQ(r.size(), 65u);
  std::vector<BYTE> first(65, 0);
  std::copy(meters.begin(), meters.end(), first.begin() + 1);
  EXPECT_EQ(Hex(reports[0]), Hex(first));
  // 134 bytes: 64, 64 and 6, the last report zero after the frame.
  std::vector<BYTE> joined;
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(reports[i][0], 0);
    joined.insert(joined.end(), reports[i].begin() + 1, reports[i].end());
  }
  EXPECT_EQ(Hex(std::vector<BYTE>(joined.begin(), joined.begin() + 134)), Hex(block));
  EXPECT_EQ(std::count(joined.begin() + 134, joined.end(), 0), 192 - 134);
  EXPECT_EQ(hid.MalformedReports(), 0);
  ASSERT_EQ(link.window.Count(WM_TRANSFER_PROGRESS), 1);
  EXPECT_EQ(link.window.Posted(WM_TRANSFER_PROGRESS).front().wParam, 42u);
}

// Open takes the first processor the backend lists and leaves the second unopened, and g_bUsbOpen
// follows open and close. A backend holding only an unrelated device makes Open fail.
TEST(UsbLink, OpensTheFirstMatchingDeviceOnly) {
  FakeHidBackend backend;
  backend.AddDevice({"/dev/hidraw0", 0x0483, 0x5750, 0x0100});  // another release
  auto first = backend.AddProcessor("/dev/hidraw1");
  auto second = backend.AddProcessor("/dev/hidraw2");
  CUsbPort port(&backend);
  EXPECT_TRUE(port.Open());
  EXPECT_EQ(g_bUsbOpen, 1);
  EXPECT_EQ(first->OpenCount(), 1);
  EXPECT_EQ(second->OpenCount(), 0);
  port.Close();
  EXPECT_EQ(g_bUsbOpen, 0);

  FakeHidBackend none;
  none.AddDevice({"/dev/hidraw0", 0x046D, 0xC52B, 0x0200});
  CUsbPort nothing(&none);
  EXPECT_FALSE(nothing.Open());
}

// With the processor silent, the meters read is written three times in all before WM_LINK_ERROR.
// The USB worker stays alive and reports the error again at each later time-out, but writes
// nothing more.
TEST(UsbLink, TheLinkErrorRepeatsUntilTheLinkIsClosed) {
  LinkHarness link(LINK_USB);
  link.pollMeters = false;
  link.processor.InjectFault(sim::Fault::Silence, 1000);
  link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_LINK_ERROR));
  // A frame queued after the error is handled before the next time-out, which reports it again.
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 4, 9));
  // Waits for one error more than already counted, so it sees a repeat and not the first error
  // again.
  ASSERT_TRUE(link.window.WaitFor(WM_LINK_ERROR, link.window.Count(WM_LINK_ERROR) + 1));
  EXPECT_TRUE(link.Link().ThreadAlive());
  // No writes after the error: neither the unanswered frame again nor the queued one.
  EXPECT_EQ(link.Received(CMD_READ, BLOCK_SYSTEM, SYS_ITEM_METERS), 3);
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 4), 0);
}

// A port that doesn't exist shows no box, and monitoring can't start on a port that never opened.
TEST(SerialLink, AMissingPortFailsWithoutAWarningBox) {
  RecordingMessageSink boxes;
  CSerialPort port;
  EXPECT_FALSE(port.InitPort(nullptr, "/dev/ttyNoSuchPort7"));
  EXPECT_FALSE(port.StartMonitoring());
  EXPECT_TRUE(boxes.Texts().empty());
}

// The warning gives the system's reason for the refusal, one the system words alike in both
// languages.
TEST(SerialLink, ARefusedSettingIsNamedByItsStepAndThePortStaysOpen) {
  // Each case is refused at a different step: an unsupported baud rate at SetCommState, nine data
  // bits at BuildCommDCB. InitPort still returns true, and the box text is the same in both
  // languages because the reason comes from strerror(EINVAL).
  struct Refused {
    UINT baud, dataBits;
    const char* call;
  };
  const Refused cases[] = {{12345, 8, "SetCommState()"}, {9600, 9, "BuildCommDCB()"}};
  sim::Processor processor;
  sim::PtyLink pty(processor);
  ASSERT_TRUE(pty.Start());
  // Restored below, so later tests keep the language they started with.
  const BOOL language = g_bChinese;
  for (BOOL chinese : {FALSE, TRUE}) {
    g_bChinese = chinese;
    for (const Refused& c : cases) {
      SCOPED_TRACE(std::string(c.call) + (chinese ? " Chinese" : " English"));
      RecordingMessageSink boxes;
      CSerialPort port;
      EXPECT_TRUE(port.InitPort(nullptr, pty.SlavePath().c_str(), c.baud, 'N', c.dataBits));
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_EQ(boxes.Texts()[0], CString("WARNING:  ") + c.call + " Failed with the following error: \n" +
                                      std::strerror(EINVAL) + "\nPort: " + pty.SlavePath().c_str() + "\n");
    }
  }
  g_bChinese = language;
}

// The port of a stopped server refuses the connection. An address where nothing answers fails too,
// and so does a string that isn't an address.
TEST(NetLink, OpenFailsWhenNothingListens) {
  sim::Processor processor;
  sim::TcpServer server(processor);
  ASSERT_TRUE(server.Start());
  const int port = server.Port();
  server.Stop();
  CNetPort net;
  net.SetTiming(FastTiming());
  g_strNetAddress = "127.0.0.1";
  g_nNetPort = port;
  EXPECT_FALSE(net.Open());
  g_strNetAddress = "198.51.100.7";  // nobody answers the probe or the connection
  EXPECT_FALSE(net.Open());
  g_strNetAddress = "not-an-address";
  EXPECT_FALSE(net.Open());
}

// Unlike USB, the network worker posts WM_LINK_ERROR only once. It then waits for Close: three
// reply time-outs pass with no second error and no further write. Each of the three meters reads
// went out on its own connection.
TEST(NetLink, AfterTheLinkErrorTheWorkerWaitsToBeClosed) {
  LinkHarness link(LINK_NET);
  link.pollMeters = false;
  link.processor.InjectFault(sim::Fault::Silence, 1000);
  link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0));
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_LINK_ERROR));
  link.Queue(LinkHarness::Request(CMD_WRITE, 0, BLOCK_OUTPUT, 4, 9));  // nor does a frame queued now wake it
  std::this_thread::sleep_for(std::chrono::milliseconds(3 * FastTiming().netReceiveTimeoutMs));
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 1);
  EXPECT_TRUE(link.Link().ThreadAlive());
  EXPECT_EQ(link.Received(CMD_READ, BLOCK_SYSTEM, SYS_ITEM_METERS), 3);
  EXPECT_EQ(link.Received(CMD_WRITE, BLOCK_OUTPUT, 4), 0);
  // Each failed exchange reconnected before the frame went out again.
  EXPECT_EQ(static_cast<NetUnderTest&>(link.Link()).Server().Connections(), 3);
}

// A connection lost while an added read awaits its reply is no read left unanswered: the link
// reconnects and reads it again, and the rest of its kind still go out.
TEST(NetLink, AnAddedReadCutShortByALostConnectionIsReadAgain) {
  // The one injected disconnect cuts the reply to the music-input read. That read goes out again
  // on a second connection, and the route read still goes out once. Both then count as read, and
  // the music block in the engine's image matches the processor's.
  LinkHarness link(LINK_NET);
  link.pollMeters = false;
  link.processor.FillProgram(0, 0x40);
  link.processor.InjectFault(sim::Fault::Disconnect);
  for (BYTE type : {BLOCK_INPUT, BLOCK_ROUTE})
    link.Queue(LinkHarness::Request(CMD_READ, 0, type, type == BLOCK_INPUT ? 1 : 0, 0))
        ->SetAddedKind(AddedFrameKind::MusicAndRouteRead);
  link.Queue(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0))->SetReadEnd(TRUE);
  ASSERT_TRUE(link.OpenAndStart());
  ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END, 1, 20000));

  EXPECT_EQ(link.Received(CMD_READ, BLOCK_INPUT, 1), 2);
  EXPECT_EQ(link.Received(CMD_READ, BLOCK_ROUTE, 0), 1);
  EXPECT_EQ(static_cast<NetUnderTest&>(link.Link()).Server().Connections(), 2);
  EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
  const CKTVCommand::AddedBlocksRead read = link.Command().TakeAddedBlocksRead();
  EXPECT_TRUE(read.music[0]);
  EXPECT_TRUE(read.route);
  const std::vector<BYTE> device = link.processor.Image(0);
  // The engine's image is read while holding g_csLink, since the link thread writes into it.
  CSingleLock lock(&g_csLink);
  const BYTE* received = link.Command().GetDeviceImage();
  EXPECT_TRUE(std::equal(device.begin() + DeviceImage::MusicBlock(0),
                         device.begin() + DeviceImage::MusicBlock(0) + DeviceImage::MUSIC_BLOCK_SIZE,
                         received + DeviceImage::MusicBlock(0)));
}

}  // namespace

namespace {

// Uses the real system backend. When a processor is found the test is skipped; otherwise Open
// fails and g_bUsbOpen stays at zero.
TEST(UsbLink, TheSystemsDevicesAreListedWithoutTheProcessorBeingThere) {
  // The build machines have no processor attached: the real backend must say so calmly.
  const std::vector<HidDeviceInfo> devices = SystemHidBackend().Enumerate();
  if (FindProcessor(devices) != nullptr) GTEST_SKIP() << "a processor is attached";
  CUsbPort port;
  EXPECT_FALSE(port.Open());
  EXPECT_EQ(g_bUsbOpen, 0);
}

}  // namespace
