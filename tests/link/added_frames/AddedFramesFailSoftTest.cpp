// A processor that does not know what this program adds to its protocol (the reads of the music
// inputs and the input route, the writes of whole music blocks) leaves those requests unanswered.
// Connecting, recalling and loading a program file with the link open still work against it,
// over the network and the serial line: the first such request waits one reply time-out and is
// dropped, the rest of its kind are not sent, the window keeps its music inputs and route, every
// other block goes through, no link error is shown and the processor is left out of bulk mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/KTV_InRoute.h"
#include "model/Music_InData.h"
#include "sim/FreshProgram.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/LinkFailureText.h"

namespace {

using namespace journeys;

constexpr int kRecalled = 9;

// The processor's live program and program 9: every kind of block unlike a new model's, and
// unlike each other, so that a block read back or left alone can be told.
void SeedPrograms(sim::Processor& processor) {
  for (int slot : {0, kRecalled}) {
    const BYTE seed = static_cast<BYTE>(slot + 1);
    const auto shape = [seed](CKTV_Data& data) {
      data.GetInRoute().GetMic(0)->SetVolume(static_cast<BYTE>(30 + seed));
      data.GetOutRoute().GetOutput(2)->SetMasterVolume(static_cast<BYTE>(40 + seed));
      data.SetEffectLevel(static_cast<BYTE>(20 + seed));
      data.GetInRoute().GetMusic(0)->SetLevelWord1(static_cast<WORD>(100 + seed));
      data.GetInRoute().SetRouteByte(0, seed);
    };
    SeedProgram(processor, slot, shape);
    CKTV_Data data;
    shape(data);
    std::vector<DeviceFrame> frames = {data.BuildRouteBlockFrame(slot)};
    for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m) frames.push_back(data.BuildMusicBlockFrame(m, slot));
    for (const DeviceFrame& frame : frames) EXPECT_TRUE(processor.Seed(frame.data(), frame.size()));
  }
}

// The music inputs and route of an image.
Bytes MusicAndRoute(const Bytes& image) {
  Bytes packed = Slice(image, DeviceImage::MusicBlock(0), CKTV_InRoute::MUSIC_COUNT * DeviceImage::MUSIC_BLOCK_SIZE);
  const Bytes route = Slice(image, DeviceImage::ROUTE_BLOCK, DeviceImage::ROUTE_BLOCK_SIZE);
  packed.insert(packed.end(), route.begin(), route.end());
  return packed;
}
// The window's, as it packs them.
Bytes MusicAndRoute(CKTV_Data& data) { return MusicAndRoute(sim::PackedProgramImage(data)); }

class AddedFramesFailSoft : public ::testing::TestWithParam<int> {
protected:
  AddedFramesFailSoft() { SeedPrograms(app.processor); }

  static std::string ConfigName() {
    return std::string("sabrel-added-frames-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  std::string FilePath() const {
    const std::string name = std::string("added-frames-") + LinkName(GetParam()) + ".diazq";
    return (std::filesystem::path(::testing::TempDir()) / name).string();
  }
  CKTV_Data& Model() { return app.window->m_Data; }

  // How often the processor was sent a request of this command, block type and channel.
  int Sent(BYTE command, BYTE type, BYTE channel) const {
    int count = 0;
    for (const sim::ReceivedFrame& r : app.processor.Received())
      count += r.frame.cmd == command && r.frame.type == type && r.frame.b8 == channel ? 1 : 0;
    return count;
  }
  int MusicAndRouteReads() const {
    return Sent(CMD_READ, BLOCK_INPUT, 1) + Sent(CMD_READ, BLOCK_INPUT, 2) + Sent(CMD_READ, BLOCK_ROUTE, 0);
  }

  // How every journey against such a processor ends.
  void ExpectTheLinkWentOn() {
    EXPECT_TRUE(app.window->IsConnected());
    EXPECT_TRUE(app.window->IsWindowEnabled());
    EXPECT_EQ(app.CountText(LinkFailureText(GetParam())), 0);
    EXPECT_FALSE(app.processor.BulkMode());
  }
  // The microphones, outputs and effect the window shows are the processor's live ones.
  void ExpectTheAnsweredBlocksAgree() { ExpectSameBlocks(ModelBlocks(Model()), ImageBlocks(app.processor.Image(0))); }

  AppHarness app{GetParam(), ConfigName()};
};

INSTANTIATE_TEST_SUITE_P(Links, AddedFramesFailSoft, ::testing::Values(LINK_NET, LINK_SERIAL),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(LinkName(info.param)); });

TEST_P(AddedFramesFailSoft, AConnectReadsEverythingElseAndTheWindowKeepsItsMusicInputsAndRoute) {
  app.processor.SetUnknownRequests({.musicAndRouteReads = true});
  Model().GetInRoute().GetMusic(0)->SetLevelWord1(250);
  Model().GetInRoute().SetRouteByte(0, 0x5A);
  const Bytes kept = MusicAndRoute(Model());
  ASSERT_TRUE(app.Connect());
  ASSERT_TRUE(app.WaitForTransferEnd());
  ASSERT_TRUE(app.WaitForLinkIdle());

  ExpectTheLinkWentOn();
  ExpectTheAnsweredBlocksAgree();
  EXPECT_EQ(MusicAndRoute(Model()), kept);
  EXPECT_EQ(Sent(CMD_READ, BLOCK_INPUT, 1), 1) << "the first music read is not written again";
  EXPECT_EQ(MusicAndRouteReads(), 1) << "the rest of its kind are not sent";

  // A new connection asks again, and a processor that answers now is read.
  app.processor.SetUnknownRequests({});
  app.window->Disconnect();
  ASSERT_TRUE(app.ConnectAndRead());
  ExpectTheLinkWentOn();
  EXPECT_EQ(MusicAndRoute(Model()), MusicAndRoute(app.processor.Image(0)));
}

TEST_P(AddedFramesFailSoft, ARecallInBulkModeGoesOnWithoutTheMusicInputsAndRoute) {
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_EQ(MusicAndRoute(Model()), MusicAndRoute(app.processor.Image(0))) << "this processor answered them at the connect";
  // An edit since: what the connect read of the music inputs is no longer what the window shows.
  app.window->GetCommand().BeginEdit();
  Model().GetInRoute().GetMusic(0)->SetLevelWord1(240);
  app.window->GetCommand().AnnounceEdits();
  ASSERT_TRUE(app.WaitForLinkIdle());
  const Bytes kept = MusicAndRoute(Model());
  app.processor.SetUnknownRequests({.musicAndRouteReads = true});
  app.processor.ClearLog();
  ASSERT_TRUE(RecallProgramThroughManager(app, kRecalled));
  ASSERT_TRUE(PumpUntil([&] { return app.window->IsWindowEnabled() && g_nCurProgram.load() == kRecalled; }));
  ASSERT_TRUE(app.WaitForLinkIdle());

  ExpectTheLinkWentOn();
  ExpectTheAnsweredBlocksAgree();
  EXPECT_EQ(MusicAndRoute(Model()), kept);
  EXPECT_EQ(MusicAndRouteReads(), 1);
  EXPECT_EQ(Sent(CMD_WRITE, BLOCK_SYSTEM, SYS_ITEM_BULK), 2) << "bulk mode on, and off again";
}

// Changes of the music inputs and the route still queued when a recall starts (as a file loaded
// with the link open leaves them): the recall does not read those back from such a processor, so
// they still go out after it, and the processor ends holding what the window shows of them. (The
// route's first eight bytes go out only with its selector, which is what is changed here: the
// two programs' other route bytes differ, and such a processor keeps its own.)
TEST_P(AddedFramesFailSoft, MusicInputAndRouteChangesQueuedAtARecallStillReachTheProcessor) {
  ASSERT_TRUE(app.ConnectAndRead());
  ASSERT_TRUE(app.WaitForLinkIdle());
  app.processor.SetUnknownRequests({.musicAndRouteReads = true});
  CKTVCommand& command = app.window->GetCommand();
  command.BeginEdit();  // nothing of it goes out before the recall is queued
  Model().GetInRoute().GetMusic(0)->SetLevelWord1(260);
  Model().GetInRoute().GetMusic(1)->SetLevelWord1(270);
  Model().GetInRoute().SetSelector(3);
  app.window->RecallProgram(kRecalled);
  command.AnnounceEdits();
  ASSERT_TRUE(PumpUntil([&] { return app.window->IsWindowEnabled() && g_nCurProgram.load() == kRecalled; }));
  ASSERT_TRUE(app.WaitForLinkIdle());

  ExpectTheLinkWentOn();
  ExpectTheAnsweredBlocksAgree();
  EXPECT_EQ(Model().GetInRoute().GetMusic(0)->GetLevelWord1(), 260) << "the window keeps its own";
  const Bytes processor = app.processor.Image(0), shown = sim::PackedProgramImage(Model());
  const int music = DeviceImage::MusicBlock(0), musicSize = CKTV_InRoute::MUSIC_COUNT * DeviceImage::MUSIC_BLOCK_SIZE;
  const int selector = DeviceImage::ROUTE_BLOCK + CKTV_InRoute::ROUTE_BYTES;
  EXPECT_EQ(Slice(processor, music, musicSize), Slice(shown, music, musicSize));
  EXPECT_EQ(processor[static_cast<size_t>(selector)], 3);
  EXPECT_EQ(shown[static_cast<size_t>(selector)], 3);
}

TEST_P(AddedFramesFailSoft, AProgramFileLoadedWithTheLinkOpenWritesEverythingElse) {
  Model().GetInRoute().GetMic(1)->SetVolume(77);
  Model().GetOutRoute().GetOutput(4)->SetMasterVolume(66);
  Model().GetInRoute().GetMusic(1)->SetLevelWord1(222);
  const std::string path = FilePath();
  ASSERT_TRUE(SaveProgramFile(app, path));
  ASSERT_TRUE(app.ConnectAndRead());
  const Bytes processorsOwn = MusicAndRoute(app.processor.Image(0));
  app.processor.SetUnknownRequests({.musicBlockWrites = true});
  app.processor.ClearLog();
  ASSERT_TRUE(LoadProgramFileAndSend(app, path));

  ExpectTheLinkWentOn();
  ASSERT_EQ(Model().GetInRoute().GetMic(1)->GetVolume(), 77) << "the file was taken";
  EXPECT_EQ(Model().GetInRoute().GetMusic(1)->GetLevelWord1(), 222) << "the window shows the file's music inputs";
  ExpectTheAnsweredBlocksAgree();
  EXPECT_EQ(MusicAndRoute(app.processor.Image(0)), processorsOwn);
  EXPECT_EQ(Sent(CMD_WRITE, BLOCK_INPUT, 1) + Sent(CMD_WRITE, BLOCK_INPUT, 2), 1);
  std::filesystem::remove(path);
}

}  // namespace
