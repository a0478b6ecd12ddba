/*
 * Checks each CKTV_Data frame builder byte for byte against a model in its starting state, set up
 * by FramesTest. kBuilders pairs each builder call with its full expected frame in hex. For
 * builders that pack part of the device image, it also gives the image offset whose eight bytes
 * must equal the frame's payload at byte 12, so a builder both writes the image and sends from it.
 * The other tests check header fields filled from shared globals and model settings (link group,
 * device id, current program, effect-file state), name cutting, whole-block frames, the
 * access-code rule, and empty frames for indices out of range.
 */
#include <functional>

#include "tests/unit/frames/FramesFixture.h"

namespace {

struct BuilderCase {
  const char* what;
  // Called with the fixture's model. Any image writing the builder does happens during this call,
  // before the comparison.
  std::function<DeviceFrame(CKTV_Data&)> build;
  const char* frame;
  int imagePlace;  // where the payload was packed first; -1 for frames that carry no image bytes
};

// A default program: every record as the model packs it from its starting values.
const std::vector<BuilderCase> kBuilders = {
    {"music 1 level", [](CKTV_Data& m) { return m.BuildMusicLevelFrame(0); },
     "5a 5a 5a ee a1 01 00 01 01 01 00 08 00 00 90 01 00 00 00 00 38 aa", 8},
    {"music 2 extra", [](CKTV_Data& m) { return m.BuildMusicExtraFrame(1); },
     "5a 5a 5a ee a1 01 00 01 02 0b 00 08 78 01 00 00 00 00 00 00 d9 aa", 80 + 24},
    {"music 2 band 3", [](CKTV_Data& m) { return m.BuildMusicBandFrame(1, 2); },
     "5a 5a 5a ee a1 01 00 01 02 02 00 08 e8 03 58 02 19 00 00 00 01 aa", 80 + 32 + 16},
    {"microphone 1 level", [](CKTV_Data& m) { return m.BuildMicLevelFrame(0); },
     "5a 5a 5a ee a1 01 00 01 00 09 00 08 03 00 01 01 00 00 5a 00 f9 aa", 160 + 72},
    {"microphone 2 level", [](CKTV_Data& m) { return m.BuildMicLevelFrame(1); },
     "5a 5a 5a ee a1 01 00 03 01 09 00 08 03 00 01 01 00 00 5a 00 fa aa", 272 + 72},
    {"microphone 3 filter", [](CKTV_Data& m) { return m.BuildMicFilterFrame(2); },
     "5a 5a 5a ee a1 01 00 03 02 0a 00 08 14 00 02 00 20 4e 02 00 d9 aa", 384 + 80},
    {"microphone 1 noise gate", [](CKTV_Data& m) { return m.BuildMicNoiseGateFrame(0); },
     "5a 5a 5a ee a1 01 00 01 00 0b 00 08 28 00 00 00 00 00 00 00 8a aa", 160 + 88},
    {"microphone 2 limiter", [](CKTV_Data& m) { return m.BuildMicLimiterFrame(1); },
     "5a 5a 5a ee a1 01 00 03 01 0c 00 08 f4 01 6a 03 00 00 00 00 3a aa", 272 + 96},
    {"microphone 1 band 4", [](CKTV_Data& m) { return m.BuildMicBandFrame(0, 3); },
     "5a 5a 5a ee a1 01 00 01 00 03 00 08 3d 01 58 02 19 00 00 00 d5 aa", 160 + 24},
    {"microphone 3 band 9", [](CKTV_Data& m) { return m.BuildMicBandFrame(2, 8); },
     "5a 5a 5a ee a1 01 00 03 02 08 00 08 10 27 58 02 19 00 00 02 d7 aa", 384 + 64},
    {"output 1 main", [](CKTV_Data& m) { return m.BuildOutputMainFrame(0); },
     "5a 5a 5a ee a1 01 00 04 00 09 00 08 01 00 14 5a 00 00 4a 22 82 aa", 496 + 72},
    {"output 4 crossover", [](CKTV_Data& m) { return m.BuildOutputCrossoverFrame(3); },
     "5a 5a 5a ee a1 01 00 04 03 0a 00 08 14 00 02 00 20 4e 02 00 df aa", 856 + 80},
    {"output 8 mix", [](CKTV_Data& m) { return m.BuildOutputMixFrame(7); },
     "5a 5a 5a ee a1 01 00 04 07 0b 00 08 64 00 64 00 64 00 20 07 e3 aa", 1336 + 88},
    {"output 8 limiter", [](CKTV_Data& m) { return m.BuildOutputLimiterFrame(7); },
     "5a 5a 5a ee a1 01 00 04 07 0d 00 08 f4 01 6a 03 00 00 00 00 3a aa", 1336 + 104},
    {"output 2 band 7", [](CKTV_Data& m) { return m.BuildOutputBandFrame(1, 6); },
     "5a 5a 5a ee a1 01 00 04 01 06 00 08 cf 20 58 02 19 00 00 00 07 aa", 616 + 48},
    {"effect band 5", [](CKTV_Data& m) { return m.BuildEffectBandFrame(4); },
     "5a 5a 5a ee a1 01 00 02 00 04 00 08 78 02 58 02 19 00 00 00 97 aa", 1480 + 32},
    {"effect filter", [](CKTV_Data& m) { return m.BuildEffectFilterFrame(0); },
     "5a 5a 5a ee a1 01 00 02 00 08 00 08 14 00 02 00 20 4e 02 00 d8 aa", 1480 + 64},
    {"echo", [](CKTV_Data& m) { return m.BuildEchoFrame(0); },
     "5a 5a 5a ee a1 01 00 02 00 09 00 08 54 54 44 44 05 05 00 00 a3 aa", 1480 + 72},
    {"reverb", [](CKTV_Data& m) { return m.BuildReverbFrame(0); },
     "5a 5a 5a ee a1 01 00 02 00 0a 00 08 12 50 00 5a 01 00 00 00 b9 aa", 1480 + 80},
    {"echo of group 3", [](CKTV_Data& m) { return m.BuildEchoFrame(3); },
     "5a 5a 5a ee a1 01 03 02 00 09 00 08 54 54 44 44 05 05 00 00 a0 aa", 1480 + 3 * 96 + 72},
    {"reverb of group 10 from a record",
     [](CKTV_Data& m) {
       // A record that is passed in goes out as given instead of the model's own reverb values.
       const BYTE record[8] = {1, 2, 3, 4, 5, 6, 7, 8};
       return m.BuildReverbFrame(10, record);
     },
     "5a 5a 5a ee a1 01 0a 02 00 0a 00 08 01 02 03 04 05 06 07 08 a2 aa", 1480 + 10 * 96 + 80},
    {"selector", [](CKTV_Data& m) { return m.BuildSelectorFrame(); },
     "5a 5a 5a ee a1 01 00 06 00 01 00 08 07 00 00 00 00 00 00 00 a8 aa", 1456 + 8},
    // The route block's first eight bytes as the image holds them: the selector frame packed them.
    {"route bytes", [](CKTV_Data& m) { return m.BuildRouteBytesFrame(); },
     "5a 5a 5a ee a1 01 00 06 00 0b 00 08 0a 14 08 14 08 28 00 00 87 aa", 1456},
    {"route block", [](CKTV_Data& m) { return m.BuildRouteBlockFrame(2); },
     "5a 5a 5a ee a1 01 02 06 00 00 00 10 0a 14 08 14 08 28 00 00 07 00 00 00 00 00 00 00 91 aa", 1456},
    {"microphone 2 name", [](CKTV_Data& m) { return m.BuildMicNameFrame(1, 0); },
     "5a 5a 5a ee a1 01 00 01 01 00 00 08 4d 49 43 32 00 00 00 00 dd aa", -1},
    {"music 1 name", [](CKTV_Data& m) { return m.BuildMusicNameFrame(0, 0); },
     "5a 5a 5a ee a1 01 00 01 01 00 00 08 4d 75 73 69 63 31 00 00 d8 aa", -1},
    {"output 8 name to program 3", [](CKTV_Data& m) { return m.BuildOutputNameFrame(7, 3); },
     "5a 5a 5a ee a1 01 03 04 07 00 00 08 53 57 00 00 00 00 00 00 ac aa", -1},
    {"bulk mode on", [](CKTV_Data& m) { return m.BuildBulkModeFrame(TRUE); },
     "5a 5a 5a ee a1 01 00 05 36 00 00 08 01 00 00 00 00 00 00 00 9a aa", -1},
    {"bulk mode off", [](CKTV_Data& m) { return m.BuildBulkModeFrame(FALSE); },
     "5a 5a 5a ee a1 01 00 05 36 00 00 08 00 00 00 00 00 00 00 00 9b aa", -1},
    {"meters request", [](CKTV_Data& m) { return m.BuildRequestFrame(0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0); },
     kMetersRequest, -1},
    {"output 8 of program 5 in a set read", [](CKTV_Data& m) { return m.BuildRequestFrame(5, BLOCK_OUTPUT, 7, 119); },
     "5a 5a 5a ee a2 01 05 04 07 77 00 08 00 00 00 00 00 00 00 00 da aa", -1},
    {"device identification request", [](CKTV_Data& m) { return m.BuildSystemRequestFrame(0, SYS_ITEM_DEVICE_ID); },
     "5a 5a 5a ee a2 01 00 05 04 00 00 08 00 00 00 00 00 00 00 00 aa aa", -1},
    {"ID query for 37", [](CKTV_Data& m) { return m.BuildIdQueryFrame(37, 37, 1); },
     "5a 5a 5a ee a2 25 25 05 15 00 00 01 25 96 aa", -1},
    {"subwoofer limit 500 Hz", [](CKTV_Data& m) { return m.BuildSystemWordFrame(0, 50, 500); },
     "5a 5a 5a ee a1 01 00 05 32 00 00 02 f4 01 60 aa", -1},
    {"backlight", [](CKTV_Data& m) {
       // A one-byte payload, so the header's length field is 1.
       const BYTE on = 1;
       return m.BuildSystemBytesFrame(0, 20, &on, 1);
     },
     "5a 5a 5a ee a1 01 00 05 14 00 00 01 01 b1 aa", -1},
    {"lock write of program 4",
     [](CKTV_Data& m) {
       // A zeroed 18-byte record with two marked bytes, showing the payload is copied position for
       // position; the header length is 18 (0x12).
       BYTE record[18] = {};
       record[8] = 0xE1;
       record[12] = '1';
       return m.BuildPayloadFrame(CMD_LOCK_WRITE, 4, LOCK_ITEM_WRITE, record, 18);
     },
     "5a 5a 5a ee 83 01 04 00 00 a2 00 12 00 00 00 00 00 00 00 00 e1 00 00 00 31 00 00 00 00 00 e6 aa", -1},
    {"lock read of record 27",
     [](CKTV_Data& m) {
       const BYTE request[18] = {};
       return m.BuildCommandFrame(CMD_LOCK_READ, 27, LOCK_ITEM_READ, 0, request, 18);
     },
     "5a 5a 5a ee 82 01 1b 05 00 a1 00 12 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 2e aa", -1},
};

}  // namespace

// Each case must match its whole frame. Where imagePlace is set, the eight payload bytes after the
// 12-byte header must also equal the image at that offset.
TEST_F(FramesTest, EveryBuilderGivesItsExactFrameAndPacksTheImageFirst) {
  for (const BuilderCase& c : kBuilders) {
    SCOPED_TRACE(c.what);
    const DeviceFrame frame = c.build(*model);
    EXPECT_EQ(Hex(frame), c.frame);
    // -1 skips the image check for frames whose bytes are not held in the image.
    if (c.imagePlace >= 0) {
      EXPECT_EQ(ImageHex(c.imagePlace, 8), Hex(frame.data() + 12, 8));
    }
  }
}

TEST_F(FramesTest, TheLinkFlagGoesOnlyWithOutputCrossoverAndBandFramesOfALinkedOutput) {
  // SetUp gave each output its own index as its group, so this joins index 2 to index 5. Only
  // crossover and band frames of those two then set the seventh header byte; main and microphone
  // frames, and output 1, keep it 0.
  g_nOutLinkGroup[2] = 5;  // outputs 3 and 6 share group 5
  EXPECT_EQ(Header(Hex(model->BuildOutputBandFrame(2, 0))), "a1 01 00 04 02 00 01 08");
  EXPECT_EQ(Header(Hex(model->BuildMicLevelFrame(0))), "a1 01 00 01 00 09 00 08");
  EXPECT_EQ(Header(Hex(model->BuildOutputCrossoverFrame(5))), "a1 01 00 04 05 0a 01 08");
  EXPECT_EQ(Header(Hex(model->BuildOutputMainFrame(5))), "a1 01 00 04 05 09 00 08");
  EXPECT_EQ(Header(Hex(model->BuildOutputCrossoverFrame(0))), "a1 01 00 04 00 0a 00 08");
}

TEST_F(FramesTest, BulkModeFrameCarriesNothingOfTheFrameBeforeIt) {
  // A long 81-byte system frame is built first. The bulk-mode frame built after it must still
  // match its standalone bytes exactly, with none of the earlier payload left over.
  const BYTE text[81] = {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48};
  model->BuildSystemBytesFrame(0, 16, text, 81);
  EXPECT_EQ(Hex(model->BuildBulkModeFrame(TRUE)), "5a 5a 5a ee a1 01 00 05 36 00 00 08 01 00 00 00 00 00 00 00 9a aa");
}

TEST_F(FramesTest, DeviceIdOfTheConnectionGoesIntoEveryFrameButTheIdQuery) {
  // The model's device id replaces the second header byte in ordinary and request frames. The ID
  // query instead carries the two ids it is given, 250 each (0xfa).
  model->SetDeviceID(9);
  EXPECT_EQ(Header(Hex(model->BuildMicLevelFrame(0))), "a1 09 00 01 00 09 00 08");
  EXPECT_EQ(Header(Hex(model->BuildRequestFrame(0, 5, 3, 0))), "a2 09 00 05 03 00 00 08");
  EXPECT_EQ(Header(Hex(model->BuildIdQueryFrame(250, 250, 1))), "a2 fa fa 05 15 00 00 01");
}

TEST_F(FramesTest, CurrentProgramItemSendsTheProgramAsItStandsWhenBuilt) {
  // For the program item, the payload passed in is ignored. The one-byte payload is the current
  // program as it is when the frame is built, here 5.
  g_nCurProgram = 5;
  const BYTE ignored[4] = {9, 9, 9, 9};
  EXPECT_EQ(Hex(model->BuildSystemBytesFrame(0, SYS_ITEM_PROGRAM, ignored, 4)),
            "5a 5a 5a ee a1 01 00 05 80 00 00 01 05 21 aa");
}

TEST_F(FramesTest, GroupNamesAreCutToFifteenBytesAtACharacterAndZeroPadded) {
  // A 20-byte name keeps only its first 15 bytes, and the length byte is 15 (0x0f).
  model->SetPendingGroupName(5, "Twenty characters!!!");
  EXPECT_EQ(Hex(model->BuildGroupNameFrame(5, 0)),
            "5a 5a 5a ee a1 01 1d 05 01 00 00 0f 54 77 65 6e 74 79 20 63 68 61 72 61 63 74 65 b8 aa");
  // A short name is zero-padded to 15 bytes. The 119 shows up as the item byte (0x77).
  model->SetEffectGroupName(1, "Pop");
  EXPECT_EQ(Hex(model->BuildGroupNameFrame(1, 119)),
            "5a 5a 5a ee a1 01 19 05 01 77 00 0f 50 6f 70 00 00 00 00 00 00 00 00 00 00 00 00 8a aa");
  // Eight Chinese characters are 16 GBK bytes: seven fit, the eighth is not split.
  model->SetPendingGroupName(2, "混响效果大厅演唱");
  // Seven two-byte characters fill 14 bytes. The eighth would need two bytes but only one remains,
  // so it is dropped and the fifteenth byte is zero.
  const DeviceFrame frame = model->BuildGroupNameFrame(2, 0);
  EXPECT_EQ(Hex(frame.data() + 12, 15), "bb ec cf ec d0 a7 b9 fb b4 f3 cc fc d1 dd 00");
}

TEST_F(FramesTest, EffectBlockGoesFromTheRecordOfItsSlot) {
  // The marker record at offset 1480 + 3 * 96 is the one that slot 27 sends while a file is
  // loaded, as the next check shows.
  std::vector<BYTE> loaded(96, 0x33);
  model->WriteDeviceImage(1480 + 3 * 96, loaded.data(), 96);
  g_bEffectFileLoaded = TRUE;
  // A group slot while a ten-group file is loaded: the loaded record goes out unchanged.
  DeviceFrame frame = model->BuildEffectBlockFrame(0, 27, 119);
  EXPECT_EQ(Header(Hex(frame)), "a1 01 1b 02 00 77 00 60");
  EXPECT_EQ(Hex(frame.data() + 12, 96), Hex(loaded.data(), 96));
  EXPECT_TRUE(g_bEffectFileLoaded);
  // A program slot always gets the live effect, whatever file was loaded.
  frame = model->BuildEffectBlockFrame(0, 5, 0);
  EXPECT_EQ(Header(Hex(frame)), "a1 01 05 02 00 00 00 60");
  EXPECT_EQ(Hex(frame.data() + 12, 96), Hex(model->BuildEffectRecord(), 96));
  EXPECT_EQ(ImageHex(1480 + 5 * 96, 96), Hex(frame.data() + 12, 96));
  EXPECT_TRUE(g_bEffectFileLoaded);
  // The last group ends the loaded file's turn.
  model->BuildEffectBlockFrame(0, 34, 119);
  EXPECT_FALSE(g_bEffectFileLoaded);
  frame = model->BuildEffectBlockFrame(0, 27, 119);
  EXPECT_EQ(Hex(frame.data() + 12, 96), Hex(model->BuildEffectRecord(), 96));
  EXPECT_TRUE(model->BuildEffectBlockFrame(0, 35, 0).empty());
}

TEST_F(FramesTest, WholeBlocksComeFromTheModelOrFromTheBlockGiven) {
  // With no block given, the microphone block is 112 bytes copied from the image at 272. The frame
  // is 12 header bytes + 112 + 2 trailing bytes = 126.
  const DeviceFrame packed = model->BuildMicBlockFrame(1, 0);
  EXPECT_EQ(Header(Hex(packed)), "a1 01 00 03 01 00 00 70");
  EXPECT_EQ(packed.size(), 126u);
  EXPECT_EQ(Hex(packed.data() + 12, 112), ImageHex(272, 112));

  std::vector<BYTE> stored(120);
  for (int i = 0; i < 120; ++i) stored[static_cast<size_t>(i)] = static_cast<BYTE>(i);
  // A block that is passed in is sent unchanged and also stored into the image at 1216, so the
  // image matches what was sent.
  const DeviceFrame given = model->BuildOutputBlockFrame(6, 12, stored.data());
  EXPECT_EQ(Header(Hex(given)), "a1 01 0c 04 06 00 00 78");
  EXPECT_EQ(given.size(), 134u);
  EXPECT_EQ(Hex(given.data() + 12, 120), Hex(stored.data(), 120));
  EXPECT_EQ(ImageHex(1216, 120), Hex(stored.data(), 120));

  // The music block for index 1 is read from the image at 80 and is 80 bytes long, giving 12 + 80
  // + 2 = 94.
  const DeviceFrame music = model->BuildMusicBlockFrame(1, 3);
  EXPECT_EQ(Header(Hex(music)), "a1 01 03 01 02 00 00 50");
  EXPECT_EQ(music.size(), 94u);
  EXPECT_EQ(Hex(music.data() + 12, 80), ImageHex(80, 80));
}

TEST_F(FramesTest, CodeRequestNeedsAnAccessCodeOfSixDigits) {
  // No frame without an access code, nor for a code with letters. Six digits go out as their
  // character bytes, zero-padded to eight.
  EXPECT_TRUE(model->BuildCodeRequestFrame(0, 5, 7, 0).empty());
  model->SetAccessCode("12ab56");
  EXPECT_TRUE(model->BuildCodeRequestFrame(0, 5, 7, 0).empty());
  model->SetAccessCode("482913");
  EXPECT_EQ(Hex(model->BuildCodeRequestFrame(0, 5, 7, 0)),
            "5a 5a 5a ee a2 01 00 05 07 00 00 08 34 38 32 39 31 33 00 00 ac aa");
}

TEST_F(FramesTest, IndicesOutsideTheProgramGiveNoFrame) {
  // Each call passes an index past its range or a negative one, and gets an empty frame. A null
  // payload with a nonzero length is refused the same way.
  EXPECT_TRUE(model->BuildMicLevelFrame(3).empty());
  EXPECT_TRUE(model->BuildMusicBandFrame(2, 0).empty());
  EXPECT_TRUE(model->BuildMusicBandFrame(0, 6).empty());
  EXPECT_TRUE(model->BuildOutputBandFrame(8, 0).empty());
  EXPECT_TRUE(model->BuildOutputMainFrame(-1).empty());
  EXPECT_TRUE(model->BuildEchoFrame(11).empty());
  EXPECT_TRUE(model->BuildEffectBandFrame(7).empty());
  EXPECT_TRUE(model->BuildSystemBytesFrame(0, 16, nullptr, 81).empty());
}
