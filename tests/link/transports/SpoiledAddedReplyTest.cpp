// A processor that answers what this program adds to its protocol (the music-input and route
// reads, the whole music-block writes) knows it, even when the answer comes spoiled on the way: the
// frame is resent as any frame, and the rest of its kind still goes out. Only a deadline that
// passes with nothing of a reply may drop such a frame.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/link/transports/LinkHarness.h"

namespace {

using sim::Fault;

struct SpoiledForm {
  const char* name;
  Fault fault;
};

// The forms of a reply that arrives but cannot be taken. (A reply split in pieces, behind a few
// bytes of noise or with another device ID is taken whole: it answers the frame at once.)
const SpoiledForm kSpoiledForms[] = {
    {"BadCheck", Fault::BadCheck},
    {"CutHalfWay", Fault::Disconnect},  // a link without connections loses the rest of the reply
    {"BuriedInNoise", Fault::Stream},
};

class SpoiledAddedReply : public ::testing::TestWithParam<std::tuple<int, SpoiledForm>> {
protected:
  SpoiledAddedReply() {
    link.pollMeters = false;
    link.processor.FillProgram(0, 0x40);
    // The first reply to an added frame comes spoiled, whatever else goes between.
    link.processor.InjectFault(std::get<1>(GetParam()).fault, 1, 0, 0, sim::FaultTarget::AddedRequests);
  }

  void QueueAdded(DeviceFrame frame, AddedFrameKind kind) { link.QueueTransferFrame(std::move(frame), kind); }
  void QueueReadEnd() {
    link.QueueTransferFrame(LinkHarness::Request(CMD_READ, 0, BLOCK_OUTPUT, 7, 0), AddedFrameKind::None, true);
  }
  void RunUntilTheEnd() {
    ASSERT_TRUE(link.OpenAndStart());
    ASSERT_TRUE(link.window.WaitFor(WM_TRANSFER_END, 1, 20000));
    EXPECT_EQ(link.window.Count(WM_LINK_ERROR), 0);
    EXPECT_EQ(link.processor.PendingFaults(), 0) << "the spoiled reply was sent";
  }

  LinkHarness link{std::get<0>(GetParam())};
};

TEST_P(SpoiledAddedReply, AReadIsResentAndTheReadsOfItsKindAfterItStillGoOut) {
  QueueAdded(LinkHarness::Request(CMD_READ, 0, BLOCK_INPUT, 1, 0), AddedFrameKind::MusicAndRouteRead);
  QueueAdded(LinkHarness::Request(CMD_READ, 0, BLOCK_ROUTE, 0, 0), AddedFrameKind::MusicAndRouteRead);
  QueueReadEnd();
  RunUntilTheEnd();

  EXPECT_GE(link.Received(CMD_READ, BLOCK_INPUT, 1), 2) << "resent after the spoiled reply";
  EXPECT_EQ(link.Received(CMD_READ, BLOCK_ROUTE, 0), 1) << "the route read still goes out";
  const std::vector<BYTE> device = link.processor.Image(0);
  const int music = DeviceImage::MusicBlock(0), route = DeviceImage::ROUTE_BLOCK;
  CSingleLock lock(&g_csLink);
  const BYTE* received = link.Command().GetDeviceImage();
  EXPECT_TRUE(std::equal(device.begin() + music, device.begin() + music + DeviceImage::MUSIC_BLOCK_SIZE, received + music))
      << "the music block landed";
  EXPECT_TRUE(std::equal(device.begin() + route, device.begin() + route + DeviceImage::ROUTE_BLOCK_SIZE, received + route))
      << "the route landed";
}

TEST_P(SpoiledAddedReply, AWriteWhoseAcknowledgementCameSpoiledLeavesTheNextMusicBlockToBeWritten) {
  const AddedFrameKind write = AddedFrameKind::MusicBlockWrite;
  QueueAdded(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 1, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x61), write);
  QueueAdded(LinkHarness::Request(CMD_WRITE, 0, BLOCK_INPUT, 2, 0, DeviceImage::MUSIC_BLOCK_SIZE, 0x62), write);
  QueueReadEnd();
  RunUntilTheEnd();

  const std::vector<BYTE> device = link.processor.Image(0);
  EXPECT_EQ(device[static_cast<size_t>(DeviceImage::MusicBlock(0))], 0x61);
  EXPECT_EQ(device[static_cast<size_t>(DeviceImage::MusicBlock(1))], 0x62) << "the next music block reached the processor";
}

std::string LinkAndForm(const ::testing::TestParamInfo<std::tuple<int, SpoiledForm>>& info) {
  const int type = std::get<0>(info.param);
  const char* link = type == LINK_SERIAL ? "Serial" : type == LINK_USB ? "Usb" : "Net";
  return std::string(link) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Links, SpoiledAddedReply,
                         ::testing::Combine(::testing::Values(LINK_SERIAL, LINK_USB, LINK_NET),
                                            ::testing::ValuesIn(kSpoiledForms)),
                         LinkAndForm);

}  // namespace
