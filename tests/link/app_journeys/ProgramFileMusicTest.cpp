// The music inputs travel in a program file and show in the data view: a file loaded with the
// link open leaves the processor holding the music inputs the window shows (their level and
// extra records and all six bands), as it does every other block of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../edit_storm/LiveImageDiff.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/Music_InData.h"
#include "tests/support/AppJourneys.h"

namespace {

using namespace journeys;

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

TEST(AppJourneyOnTcp, AProgramFilesMusicInputsReachTheProcessor) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "journey-music-inputs.diazq").string();
  AppHarness app(LINK_NET, "sabrel-journey-music-inputs");
  // The file's music inputs differ from the processor's in every record, the second band (whose
  // record shares its address with the level record) included.
  for (int m = 0; m < CKTV_InRoute::MUSIC_COUNT; ++m) {
    CMusic_InData& music = *app.window->m_Data.GetInRoute().GetMusic(m);
    music.SetLevelWord1(static_cast<WORD>(200 + m));
    music.SetExtraByte(static_cast<BYTE>(60 + m));
    for (int b = 0; b < CMusic_InData::BAND_COUNT; ++b) music.GetFilter(b)->SetGainIndex(300 + 10 * b + m);
    music.GetFilter(0)->SetFreqNow(16000);
  }
  ASSERT_TRUE(SaveProgramFile(app, path));
  ASSERT_TRUE(app.ConnectAndRead());

  ASSERT_TRUE(LoadProgramFileAndSend(app, path));
  ASSERT_EQ(app.window->m_Data.GetInRoute().GetMusic(1)->GetLevelWord1(), 201) << "the file was taken";
  EXPECT_EQ(Lines(DiffLiveImage(PackModelImage(app.window->m_Data), app.processor.Image(0))), "");
  // And a read brings the same back.
  app.window->Disconnect();
  ASSERT_TRUE(app.ConnectAndRead());
  EXPECT_EQ(app.window->m_Data.GetInRoute().GetMusic(1)->GetLevelWord1(), 201);
  EXPECT_EQ(app.window->m_Data.GetInRoute().GetMusic(0)->GetFilter(1)->GetGainIndex(), 310);
  std::filesystem::remove(path);
}

}  // namespace
