// The transfers over the real network link against the simulated processor: what the connect
// sequence brings back, a read of all programs whose stored images are the processor's own, and a
// write of all programs that leaves the processor's passwords as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "mainwnd/LinkTransfers.h"
#include "mainwnd/TransferDisplay.h"
#include "model/KTV_Data.h"
#include "tests/link/transports/LinkHarness.h"

namespace {

// Generous enough that a loaded machine never makes the link resend or give up.
constexpr int kEventWaitMs = 60000;

class QuietDisplay : public TransferDisplay {
public:
  void SetProgressRange(int lower, int upper) override { range = {lower, upper}; }
  void SetProgressPos(int) override {}
  void EnableMainWindow(BOOL enable) override { enabled = enable; }

  std::pair<int, int> range{0, 0};
  BOOL enabled = TRUE;
};

std::vector<BYTE> Slice(const BYTE* bytes, int offset, int count) {
  return std::vector<BYTE>(bytes + offset, bytes + offset + count);
}
std::vector<BYTE> Slice(const std::vector<BYTE>& bytes, int offset, int count) {
  return Slice(bytes.data(), offset, count);
}

std::array<BYTE, sim::kLockBytes> LockPattern(int slot) {
  std::array<BYTE, sim::kLockBytes> bytes{};
  for (int i = 0; i < sim::kLockBytes; ++i) bytes[static_cast<size_t>(i)] = static_cast<BYTE>(slot * 9 + i);
  return bytes;
}

class TransfersOverTcp : public ::testing::Test {
protected:
  void SetUp() override {
    InitLinkBuffers();
    g_nLinkType = LINK_NET;
    for (int slot = 0; slot <= sim::kPrograms; ++slot) {
      processor.FillProgram(slot, static_cast<BYTE>(slot * 11));
      processor.SetLockRecord(slot, LockPattern(slot));
    }
    processor.SetLockRecord(KTV_SystemBlock::kSecondLiveRecord, LockPattern(27));
    processor.SetProgramName(3, "Ballads");
    LinkTiming timing = FastTiming();
    timing.netReceiveTimeoutMs = 5000;
    net = std::make_unique<NetUnderTest>(processor, &command, &transfers, timing);
  }
  void TearDown() override {
    net->Close();
    g_nLinkType = LINK_NONE;
    g_nCurProgram = 0;
    g_nDeviceId = 0;
  }

  void Connect() {
    ASSERT_TRUE(net->Open(&window));
    connected = TRUE;
    transfers.OnLinkOpened(1, &window);
    net->Start();
  }

  // The progress positions the link posted, a frame written twice counted once.
  std::vector<int> PostedPositions() const {
    std::vector<int> positions;
    for (const PostedMessage& m : window.Posted(WM_TRANSFER_PROGRESS))
      if (positions.empty() || positions.back() != static_cast<int>(m.wParam)) positions.push_back(static_cast<int>(m.wParam));
    return positions;
  }
  static std::vector<int> Positions(int count) {
    std::vector<int> positions(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) positions[static_cast<size_t>(i)] = i;
    return positions;
  }

  sim::Processor processor;
  RecordingMessageTarget window;
  CKTV_Data model;
  CKTVCommand command;
  KTV_SystemBlock systemBlock{};
  std::unique_ptr<ProgramImageBank> programs = std::make_unique<ProgramImageBank>();
  CLinkTransfers::EffectGroupRecords effectGroups{};
  BOOL connected = FALSE;
  QuietDisplay display;
  CLinkTransfers transfers{model, command, systemBlock, *programs, effectGroups, connected, display};
  std::unique_ptr<NetUnderTest> net;
};

}  // namespace

TEST_F(TransfersOverTcp, TheConnectSequenceIsAnsweredAndEndsWithTheLiveProgram) {
  Connect();
  ASSERT_TRUE(window.WaitFor(WM_TRANSFER_END, 1, kEventWaitMs));

  EXPECT_EQ(window.Count(WM_SYSTEM_BLOCK_RECEIVED), 1);
  ASSERT_EQ(window.Count(WM_PROGRAM_NUMBER_RECEIVED), 1);
  ASSERT_EQ(window.Count(WM_BLOCK_RECEIVED), 1);
  EXPECT_EQ(window.Posted(WM_BLOCK_RECEIVED)[0].wParam, 0u) << "the live program";
  EXPECT_EQ(PostedPositions(), Positions(76));
  EXPECT_EQ(display.range, std::make_pair(0, 75));
  EXPECT_FALSE(display.enabled) << "enabled again by the handler of the arrived program";

  CSingleLock lock(&g_csLink);
  const KTV_SystemBlock& device = *command.GetSystemBlock();
  EXPECT_EQ(std::memcmp(device.programNames[3], "Ballads", 7), 0);
  EXPECT_EQ(std::memcmp(device.deviceModel, "SIM-DSP 8800", 12), 0);
  EXPECT_EQ(device.subLpfLimit, 500);
  EXPECT_EQ(Slice(device.lockRecords[27].WireBytes(), 0, 18), Slice(LockPattern(27).data(), 0, 18));
  const std::vector<BYTE> live = processor.Image(0);
  const BYTE* image = command.GetDeviceImage();
  EXPECT_EQ(Slice(image, DeviceImage::MIC_BLOCK, 3 * DeviceImage::MIC_BLOCK_SIZE),
            Slice(live, DeviceImage::MIC_BLOCK, 3 * DeviceImage::MIC_BLOCK_SIZE));
  EXPECT_EQ(Slice(image, DeviceImage::OUTPUT_BLOCK, 8 * DeviceImage::OUTPUT_BLOCK_SIZE),
            Slice(live, DeviceImage::OUTPUT_BLOCK, 8 * DeviceImage::OUTPUT_BLOCK_SIZE));
}

TEST_F(TransfersOverTcp, AReadOfAllProgramsStoresTheProcessorsImages) {
  Connect();
  ASSERT_TRUE(window.WaitFor(WM_TRANSFER_END, 1, kEventWaitMs));
  systemBlock.lockRecords[0].lockBits[0] = 0xC3;  // the window's own live record
  window.Clear();

  transfers.ReadAllPrograms();
  ASSERT_TRUE(window.WaitFor(WM_STORED_PROGRAM_RECEIVED, 24, kEventWaitMs));
  for (const PostedMessage& m : window.Posted(WM_STORED_PROGRAM_RECEIVED))
    EXPECT_TRUE(transfers.KeepStoredProgram(static_cast<int>(m.wParam)));

  EXPECT_EQ(PostedPositions(), Positions(24 * 13));
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE("program " + std::to_string(n));
    const std::vector<BYTE> device = processor.Image(n);
    const BYTE* stored = (*programs)[n - 1].data();
    EXPECT_EQ(Slice(stored, DeviceImage::MIC_BLOCK, 3 * DeviceImage::MIC_BLOCK_SIZE),
              Slice(device, DeviceImage::MIC_BLOCK, 3 * DeviceImage::MIC_BLOCK_SIZE));
    EXPECT_EQ(Slice(stored, DeviceImage::OUTPUT_BLOCK, 8 * DeviceImage::OUTPUT_BLOCK_SIZE),
              Slice(device, DeviceImage::OUTPUT_BLOCK, 8 * DeviceImage::OUTPUT_BLOCK_SIZE));
    // The program's effect is filed in its own record.
    EXPECT_EQ(Slice(stored, DeviceImage::EffectRecord(n), DeviceImage::EFFECT_RECORD_SIZE),
              Slice(device, DeviceImage::EFFECT_RECORD, DeviceImage::EFFECT_RECORD_SIZE));
    EXPECT_EQ(Slice(systemBlock.lockRecords[n].WireBytes(), 0, 18), Slice(LockPattern(n).data(), 0, 18));
  }
  EXPECT_EQ(systemBlock.lockRecords[0].lockBits[0], 0xC3) << "the live record stays the window's";
  EXPECT_EQ(std::memcmp(systemBlock.programNames[3], "Ballads", 7), 0);
}

// The window knows no password (none comes from a file): each program's lock write carries the
// window's lock bytes with the password the processor answered for that slot just before, even
// when that answer was lost once and the read went out again.
TEST_F(TransfersOverTcp, AWriteOfAllProgramsKeepsTheProcessorsPasswords) {
  Connect();
  ASSERT_TRUE(window.WaitFor(WM_TRANSFER_END, 1, kEventWaitMs));
  for (int n = 1; n <= 24; ++n) {
    KTV_LockRecord& record = systemBlock.lockRecords[n];
    std::fill(std::begin(record.lockBits), std::end(record.lockBits), static_cast<BYTE>(0xA0 + n));
    std::fill(std::begin(record.password), std::end(record.password), BYTE{0});
  }
  window.Clear();
  processor.ClearLog();
  // Per program the name, the lock read and write, then twelve blocks: the reply to program 3's
  // lock read breaks off and the connection drops. The idle link's meters polls, one of which may
  // still be answered after this point, are not counted.
  constexpr int kFramesPerProgram = 15;
  processor.InjectFault(sim::Fault::Disconnect, 1, 0, 2 * kFramesPerProgram + 1, sim::FaultTarget::AllButMeters);

  transfers.SendAllPrograms();
  ASSERT_TRUE(window.WaitFor(WM_TRANSFER_END, 1, kEventWaitMs));

  std::vector<int> positions;
  for (int n = 1; n <= 24; ++n)
    for (int k = 2; k < 14; ++k) positions.push_back(14 * (n - 1) + k);
  EXPECT_EQ(PostedPositions(), positions) << "the lock reads take no position";
  EXPECT_EQ(display.range, std::make_pair(0, 335));
  std::vector<std::pair<int, int>> lockFrames, expectedLockFrames;
  int readsOfProgram3 = 0;
  for (const sim::ReceivedFrame& r : processor.Received()) {
    readsOfProgram3 += r.frame.cmd == sim::kCmdLockRead && r.frame.slot == 3;
    if (r.frame.cmd == sim::kCmdLockRead || r.frame.cmd == sim::kCmdLockWrite)
      if (lockFrames.empty() || lockFrames.back() != std::make_pair<int, int>(r.frame.cmd, r.frame.slot))
        lockFrames.emplace_back(r.frame.cmd, r.frame.slot);
  }
  EXPECT_EQ(readsOfProgram3, 2) << "the broken-off read went out again";
  for (int n = 1; n <= 24; ++n) {
    expectedLockFrames.emplace_back(sim::kCmdLockRead, n);
    expectedLockFrames.emplace_back(sim::kCmdLockWrite, n);
    SCOPED_TRACE("program " + std::to_string(n));
    const std::array<BYTE, sim::kLockBytes> device = processor.LockRecord(n);
    EXPECT_EQ(Slice(device.data(), 0, 12), std::vector<BYTE>(12, static_cast<BYTE>(0xA0 + n)));
    EXPECT_EQ(Slice(device.data(), 12, 6), Slice(LockPattern(n).data(), 12, 6));
  }
  EXPECT_EQ(lockFrames, expectedLockFrames) << "a resent read counted once";
}
