// The two output pages in the output views of the main window.
#include <QMouseEvent>

#include <functional>
#include <string>

#include "PagesFixture.h"
#include "model/KTV_InRoute.h"
#include "tests/support/BuildOutput.h"

namespace {

// Show switches the main window to one output's view. first() and second() return references to
// the two page members the window keeps, so they are the same objects whichever output is shown.
class OutputPages : public PagesTest {
protected:
  void Show(int output) { window->ShowOutputView(output); }
  COutPut1Dlg& first() { return window->m_OutputPage1; }
  COutPut2Dlg& second() { return window->m_OutputPage2; }
};

// ---------------------------------------------------------------------------------------------
// Delay, polarity and effect ratio

TEST_F(OutputPages, TheRatioShowsAsReverbAndEchoShareAndEitherEditsIt) {
  // Output 0 starts at ratio 32: edit 1144 shows it as a percentage, edit 1501 shows the rest (100
  // - 32 = 68), and the ratio slider sits at that rest, 68.
  Show(0);
  EXPECT_EQ(Out(0).GetEffectRatio(), 32);
  EXPECT_EQ(Text(first(), 1144), "32%");
  EXPECT_EQ(Text(first(), 1501), "68%");
  EXPECT_EQ(first().m_RatioSlider.GetPos(), 68);
  // Typing 70 as the rest stores 100 - 70 = 30 and moves the slider to 70; typing 90 into 1144
  // stores 90 as it stands.
  Type(first(), 1501, "70");
  EXPECT_EQ(Out(0).GetEffectRatio(), 30);
  EXPECT_EQ(first().m_RatioSlider.GetPos(), 70);
  EXPECT_EQ(Text(first(), 1144), "30%");
  Type(first(), 1144, "90");
  EXPECT_EQ(Out(0).GetEffectRatio(), 90);
  EXPECT_EQ(Text(first(), 1501), "10%");
  // Slider 1500 at 25 gives 100 - 25 = 75, so the slider runs opposite to the ratio.
  Slide(first(), 1500, 25);
  EXPECT_EQ(Out(0).GetEffectRatio(), 75);
  EXPECT_EQ(Text(first(), 1144), "75%");
}

// Each case types into delay edit 1502 of output 1, then checks the stored code, the text written
// back and whether one out-of-range message was recorded. The cases fit tenths of a millisecond
// below 10 ms (9.94 to 99, 0.5 to 5) and 100 plus one per whole millisecond from 10 ms up (12.7 to
// 102). 75 ms is past the 60 ms top, so 150 is stored and 60.000 is shown.
TEST_F(OutputPages, ATypedDelayBecomesItsCode) {
  struct Case {
    const char* typed;
    int code;
    const char* shown;
    bool outOfRange;
  };
  // Typed text is read as an exact decimal: below 10 ms to the nearest tenth, above it truncated to
  // the whole millisecond.
  const Case cases[] = {{"9.96", 100, "10.000", false}, {"9.94", 99, "9.900", false}, {"10", 100, "10.000", false},
                        {"12.7", 102, "12.000", false}, {"75", 150, "60.000", true},   {"0.5", 5, "0.500", false}};
  Show(1);
  // English texts, so the recorded message can be compared with its English wording.
  g_bChinese = FALSE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared per case, so only messages from this entry are compared.
    sink.Clear();
    Type(first(), 1502, c.typed);
    EXPECT_EQ(Out(1).GetDelay(), c.code);
    EXPECT_EQ(Text(first(), 1502), c.shown);
    EXPECT_EQ(sink.Texts(), c.outOfRange ? std::vector<CString>{"Out of Range"} : std::vector<CString>{});
  }
}

// Output 0 is shown before output 1, so the spin has to step from output 1's delay of 10 and not
// from the 50 shown first. The click two pixels below the top of the spin steps it once, to 11,
// and output 0 keeps 50.
TEST_F(OutputPages, TheDelaySpinStepsFromTheDelayOfTheOutputShown) {
  Out(0).SetDelay(50);
  Out(1).SetDelay(10);
  Show(0);
  Show(1);
  CNumSpin& spin = first().m_DelaySpin;
  QWidget* arrows = spin.GetSafeHwnd();
  QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(arrows->width() / 2, 2));
  PumpMessages();
  EXPECT_EQ(Out(1).GetDelay(), 11);
  EXPECT_EQ(Out(0).GetDelay(), 50);
}

// Outputs 0 and 1 share group 0, and output 2 is alone in group 2. A delay of 3 ms (code 30), a
// polarity click and ratio 44 on output 0 reach output 1 but not output 2. A delay of 1 ms (code
// 10) typed later on output 2 leaves the group at 30.
TEST_F(OutputPages, DelayPolarityAndRatioReachTheLinkGroupOnly) {
  LinkOutputs({0, 1}, 0);
  LinkOutputs({2}, 2);
  Show(0);
  Type(first(), 1502, "3");
  Click(first(), 1503);
  Type(first(), 1144, "44");
  for (int o : {0, 1}) {
    EXPECT_EQ(Out(o).GetDelay(), 30) << o;
    EXPECT_EQ(Out(o).GetPolarity(), 1) << o;
    EXPECT_EQ(Out(o).GetEffectRatio(), 44) << o;
  }
  EXPECT_EQ(Out(2).GetDelay(), 0);
  EXPECT_EQ(Out(2).GetPolarity(), 0);
  EXPECT_TRUE(first().m_PolarityButton.GetCheck());
  Show(2);
  Type(first(), 1502, "1");
  EXPECT_EQ(Out(2).GetDelay(), 10);
  EXPECT_EQ(Out(0).GetDelay(), 30);
}

// With English texts, lock flag 6 hides slider 1500 and shows Lock in both ratio edits. It
// disables them along with 1181 and 1180, while the delay edit and the polarity button stay
// usable.
TEST_F(OutputPages, TheFirstPagesLockFlags) {
  g_bChinese = FALSE;
  window->ApplyLanguageTexts();
  g_bLockOutput[6] = 1;
  Show(0);
  EXPECT_FALSE(Visible(first(), 1500));
  EXPECT_EQ(Text(first(), 1144), "Lock");
  EXPECT_EQ(Text(first(), 1501), "Lock");
  for (int id : {1144, 1501, 1181, 1180}) EXPECT_FALSE(Enabled(first(), id)) << id;
  EXPECT_TRUE(Enabled(first(), 1502));
  EXPECT_TRUE(Enabled(first(), 1503));
  g_bLockOutput[6] = 0;
  g_bLockOutput[11] = 1;
  g_bLockOutput[10] = 1;
  // Show runs again so the page reads the changed flags; flag 6 is already cleared, so slider 1500
  // and the 32% come back, while flags 10 and 11 together lock 1502, 1161 and 1503.
  Show(0);
  EXPECT_TRUE(Visible(first(), 1500));
  EXPECT_EQ(Text(first(), 1144), "32%");
  EXPECT_EQ(Text(first(), 1502), "Lock");
  for (int id : {1502, 1161, 1503}) EXPECT_FALSE(Enabled(first(), id)) << id;
}

// ---------------------------------------------------------------------------------------------
// Mix, level, limiter and crossover

TEST_F(OutputPages, EachMixColumnEditsItsOwnSourceByMeaning) {
  // Each column ties a mix edit, its mute button and its polarity button to the getters of one
  // source, so one loop checks mic, effect and music alike.
  struct Column {
    int edit, mute, polarity;
    std::function<int(const CKTV_OutData&)> level, muted, polarityOf;
  } columns[] = {
      {1491, 1497, 1870, [](const CKTV_OutData& o) { return o.GetMicLevel(); },
       [](const CKTV_OutData& o) { return o.IsMicMuted(); }, [](const CKTV_OutData& o) { return o.GetMicPolarity(); }},
      {1492, 1498, 1140, [](const CKTV_OutData& o) { return o.GetEffectLevel(); },
       [](const CKTV_OutData& o) { return o.IsEffectMuted(); },
       [](const CKTV_OutData& o) { return o.GetEffectPolarity(); }},
      {1493, 1499, 1138, [](const CKTV_OutData& o) { return o.GetMusicLevel(); },
       [](const CKTV_OutData& o) { return o.IsMusicMuted(); },
       [](const CKTV_OutData& o) { return o.GetMusicPolarity(); }},
  };
  Show(3);
  // The levels 41, 42 and 43 differ per column, so a value landing in the wrong source would fail
  // the check.
  int typed = 41;
  for (const Column& c : columns) {
    SCOPED_TRACE(c.edit);
    Type(second(), c.edit, std::to_string(typed).c_str());
    EXPECT_EQ(c.level(Out(3)), typed);
    Click(second(), c.polarity);
    EXPECT_EQ(c.polarityOf(Out(3)), 1);
    // Typing 0 into the edit mutes the source and checks its mute button.
    Type(second(), c.edit, "0");
    EXPECT_TRUE(c.muted(Out(3)));
    EXPECT_TRUE(Item<CBitButton>(second(), c.mute).GetCheck());
    ++typed;
  }
  // The other two slots stay as each column left them.
  EXPECT_EQ(Out(3).GetMicLevel(), 0);
  EXPECT_EQ(Out(3).GetEffectPolarity(), 1);
}

// Outputs 0 and 4 are linked. Clicking output 0's effect mute while its level is 0 leaves it
// unmuted at level 50, shown in the edit and on the slider. Output 4 keeps level 20; only its mute
// flag follows, going from muted to unmuted.
TEST_F(OutputPages, AMixMuteAtLevelZeroStoresFiftyAndTheGroupGetsOnlyTheMute) {
  LinkOutputs({0, 4}, 0);
  Out(0).SetEffectLevel(0);
  Out(4).SetEffectLevel(20);
  Out(4).SetEffectMute(TRUE);
  Show(0);
  Click(second(), 1498);
  EXPECT_EQ(Out(0).GetEffectLevel(), 50);
  EXPECT_FALSE(Out(0).IsEffectMuted());
  EXPECT_EQ(Text(second(), 1492), "50%");
  EXPECT_EQ(second().m_MixSlider[COutPut2Dlg::kEffectColumn].GetPos(), 50);
  EXPECT_FALSE(Out(4).IsEffectMuted());
  EXPECT_EQ(Out(4).GetEffectLevel(), 20);
}

// Mic slider 1488 at position 100 means level 0 and mutes the mic; position 35 gives 100 - 35 = 65
// and unmutes it.
TEST_F(OutputPages, AMixSliderAtTheBottomMutesItsSource) {
  Show(2);
  Slide(second(), 1488, 100);
  EXPECT_EQ(Out(2).GetMicLevel(), 0);
  EXPECT_TRUE(Out(2).IsMicMuted());
  EXPECT_TRUE(second().m_MixMute[COutPut2Dlg::kMicColumn].GetCheck());
  Slide(second(), 1488, 35);
  EXPECT_EQ(Out(2).GetMicLevel(), 65);
  EXPECT_FALSE(Out(2).IsMicMuted());
  EXPECT_EQ(Text(second(), 1491), "65%");
}

// Outputs 1 and 6 are linked in group 1. Level slider 1636 at 100 mutes both with volume 0 and
// checks main panel buttons 3611 and 3616 (3610 plus the output), while 3610 for output 0 stays
// clear.
TEST_F(OutputPages, TheOutputLevelMutesAtTheBottomAndTheMainPanelFollowsForTheGroup) {
  LinkOutputs({1, 6}, 1);
  Show(1);
  Slide(second(), 1636, 100);
  for (int o : {1, 6}) {
    EXPECT_TRUE(Out(o).IsMuted()) << o;
    EXPECT_EQ(Out(o).GetVolume(), 0) << o;
    EXPECT_TRUE(PanelButton(3610 + o).GetCheck()) << o;
  }
  EXPECT_FALSE(PanelButton(3610).GetCheck());
  EXPECT_TRUE(second().m_MuteButton.GetCheck());
  // Unmuting brings back the restored level everywhere.
  Click(second(), 1634);
  for (int o : {1, 6}) {
    EXPECT_FALSE(Out(o).IsMuted()) << o;
    EXPECT_EQ(Out(o).GetVolume(), 50) << o;
    EXPECT_FALSE(PanelButton(3610 + o).GetCheck()) << o;
  }
  EXPECT_EQ(Text(second(), 1635), "50%");
  // Typing 80 into level edit 1635 reaches linked output 6; RefreshMute(1) then puts the level
  // slider at 100 - 80 = 20.
  Type(second(), 1635, "80");
  EXPECT_EQ(Out(6).GetVolume(), 80);
  second().RefreshMute(1);
  EXPECT_EQ(second().m_LevelSlider.GetPos(), 20);
}

// Output 2 is muted from the main panel while output 4's page is shown: linked output 4 is muted
// too, and its page shows the mute button checked and the level at 0%.
TEST_F(OutputPages, AMainPanelMuteOfALinkedOutputShowsOnThePageOfTheOther) {
  LinkOutputs({2, 4}, 2);
  Out(2).SetVolume(70);
  Out(4).SetVolume(70);
  Show(4);
  window->ToggleOutputMute(2);
  EXPECT_TRUE(Out(4).IsMuted());
  EXPECT_TRUE(second().m_MuteButton.GetCheck());
  EXPECT_EQ(Text(second(), 1635), "0%");
  // The page's next click unmutes the group, as its button shows.
  Click(second(), 1634);
  EXPECT_FALSE(Out(4).IsMuted());
  EXPECT_FALSE(Out(2).IsMuted());
}

// Music level 230 and volume 180 lie past the 100% scale. Unmuting both keeps the stored values
// and records no message, and the page shows 100% with both sliders at position 0, which matches
// 100% on these inverted sliders.
TEST_F(OutputPages, UnmutingALevelPastTheScaleShowsItClampedWithoutAMessage) {
  Out(3).SetMusicLevel(230);
  Out(3).SetMusicMute(TRUE);
  Out(3).SetVolume(180);
  Out(3).SetMute(TRUE);
  Show(3);
  Click(second(), 1499);
  Click(second(), 1634);
  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_EQ(Out(3).GetMusicLevel(), 230);
  EXPECT_FALSE(Out(3).IsMusicMuted());
  EXPECT_EQ(Out(3).GetVolume(), 180);
  EXPECT_FALSE(Out(3).IsMuted());
  EXPECT_EQ(Text(second(), 1493), "100%");
  EXPECT_EQ(second().m_MixSlider[COutPut2Dlg::kMusicColumn].GetPos(), 0);
  EXPECT_EQ(Text(second(), 1635), "100%");
  EXPECT_EQ(second().m_LevelSlider.GetPos(), 0);
}

// The cases fit ten codes per dB counted from -30 dB at code 0. -12.34 gives 176.6, which is
// truncated to 176 and shown as -12.4. 20 dB reaches 500, shown as OFF like the typed OFF text.
// -35 and 25 are clamped to 0 and 500, each with one message.
TEST_F(OutputPages, TheThresholdCodec) {
  struct Case {
    bool chinese;
    const char* typed;
    int code;
    const char* shown;
    bool outOfRange;
  } cases[] = {{false, "OFF", 500, "OFF", false},  {true, "关闭", 500, "关闭", false},
               {false, "-12.34", 176, "-12.4", false}, {false, "-35", 0, "-30.0", true},
               {false, "20", 500, "OFF", false},   {false, "25", 500, "OFF", true}};
  Show(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The language flag decides which OFF text the edit reads and writes.
    g_bChinese = c.chinese;
    sink.Clear();
    // The threshold is reset to 300 and the page shown again, so each entry is typed over a fresh
    // value.
    Out(5).SetThreshold(300);
    Show(5);
    Type(second(), 1525, c.typed);
    EXPECT_EQ(Out(5).GetThreshold(), c.code);
    EXPECT_EQ(Text(second(), 1525), c.shown);
    EXPECT_EQ(sink.Texts().size(), c.outOfRange ? 1u : 0u);
  }
}

// With the limit on at 500, typing 800 on output 7's view stores and shows 500, while the same
// entry on output 2's view stores 800; neither case records a message.
TEST_F(OutputPages, TheSubwooferLowPassIsCappedOnlyOnItsOwnView) {
  g_bSubLpfLimitOn = TRUE;
  g_nSubLpfLimit = 500;
  Show(7);
  Type(second(), 1486, "800");
  EXPECT_EQ(Out(7).GetLPF()->GetFreq(), 500);
  EXPECT_EQ(Text(second(), 1486), "500");
  Show(2);
  Type(second(), 1486, "800");
  EXPECT_EQ(Out(2).GetLPF()->GetFreq(), 800);
  EXPECT_TRUE(sink.Texts().empty());
}

// Show(2) runs again after the filters are set, so the page shows 2000 and 100. A high-pass of
// 5000, above the 2000 low-pass, is refused: the model and the edit keep 100, and graph band 7 is
// selected.
TEST_F(OutputPages, CrossingCrossoverFrequenciesAreRefused) {
  Show(2);
  Out(2).GetLPF()->SetFreq(2000);
  Out(2).GetHPF()->SetFreq(100);
  Show(2);
  Type(second(), 1484, "5000");
  EXPECT_EQ(Out(2).GetHPF()->GetFreq(), 100);
  EXPECT_EQ(Text(second(), 1484), "100");
  EXPECT_EQ(window->m_Graph.m_nSelBand, 7);
}

// Outputs 3 and 7 are linked. With the limit on, the slope choice 5 and the high-pass of 60 on
// output 7 stay there. With the flag off, choice 4 reaches output 3, and band 7, which these
// high-pass controls select, ends up selected.
TEST_F(OutputPages, WithTheLimitOnTheSubwoofersCrossoverStaysOutOfItsGroup) {
  LinkOutputs({3, 7}, 3);
  g_bSubLpfLimitOn = TRUE;
  Show(7);
  Choose(second(), 1163, 5);
  Type(second(), 1484, "60");
  EXPECT_EQ(Out(7).GetHPF()->GetSlope(), 5);
  EXPECT_NE(Out(3).GetHPF()->GetSlope(), 5);
  EXPECT_NE(Out(3).GetHPF()->GetFreq(), 60);
  g_bSubLpfLimitOn = FALSE;
  Choose(second(), 1163, 4);
  EXPECT_EQ(Out(3).GetHPF()->GetSlope(), 4);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 7);
}

// OUT 1 and OUT 2 linked but apart, as after a load: OUT 2's other filter lies beyond the
// frequency OUT 1 is given, typed or dragged. OUT 2 takes it all the same and shows it.
TEST_F(OutputPages, ALinkedOutputTakesACrossoverFrequencyPastItsOwnOtherFilter) {
  // Each case first sets output 1's opposite filter past the frequency output 0 then gets: a typed
  // high-pass of 1000 against a 500 low-pass, and a dragged low-pass of 1500 against a 3000
  // high-pass.
  struct Case {
    const char* name;
    bool highPass, dragged;
    int partnersOtherFilter, freq;
  };
  const Case cases[] = {
      {"high-pass typed", true, false, 500, 1000},
      {"low-pass dragged", false, true, 3000, 1500},
  };
  LinkOutputs({0, 1}, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // edited and other pick the filter the case changes and the opposite one, so both cases share
    // one set of checks.
    auto edited = [&c](CKTV_OutData& o) { return c.highPass ? o.GetHPF() : o.GetLPF(); };
    auto other = [&c](CKTV_OutData& o) { return c.highPass ? o.GetLPF() : o.GetHPF(); };
    other(Out(1))->SetFreq(c.partnersOtherFilter);
    Show(0);
    const int edit = c.highPass ? 1484 : 1486;
    if (c.dragged) {
      // A drag writes the frequency into output 0's model and sends the graph's band-changed
      // message, with band 7 for the high-pass and 8 for the low-pass.
      edited(Out(0))->SetFreq(c.freq);
      second().SendMessage(WM_GRAPH_BAND_CHANGED, c.highPass ? 7 : 8, 0);
    } else {
      Type(second(), edit, std::to_string(c.freq).c_str());
    }
    EXPECT_EQ(edited(Out(1))->GetFreq(), c.freq);
    EXPECT_EQ(other(Out(1))->GetFreq(), c.partnersOtherFilter);
    // Output 1's own page must show the frequency it took.
    Show(1);
    EXPECT_EQ(Text(second(), edit), std::to_string(c.freq).c_str());
  }
}

// Mic 1 on source 4 hides the five music-column controls on output 0's page, the page records 4 in
// m_nMic2Source, and 1489 stays visible. Back on source 2 with lock flag 3 set, the column returns
// except slider 1490.
TEST_F(OutputPages, SourceFourHidesTheMusicColumn) {
  Data().GetInRoute().GetMic(1)->SetSignalSource(4);
  Show(0);
  for (int id : {1490, 1493, 1496, 1499, 1138}) EXPECT_FALSE(Visible(second(), id)) << id;
  EXPECT_EQ(second().m_nMic2Source, 4);
  EXPECT_TRUE(Visible(second(), 1489));
  Data().GetInRoute().GetMic(1)->SetSignalSource(2);
  g_bLockOutput[3] = 1;
  Show(0);
  for (int id : {1493, 1496, 1499, 1138}) EXPECT_TRUE(Visible(second(), id)) << id;
  EXPECT_FALSE(Visible(second(), 1490)) << "its lock still hides the slider";
}

// Each row sets one output lock flag alone and lists the controls on output 4's page that must be
// disabled with Lock text, only disabled, or hidden.
TEST_F(OutputPages, TheSecondPagesLockFlags) {
  struct Row {
    int flag;
    std::vector<int> locked, disabled, hidden;
  };
  const std::vector<Row> rows = {
      {13, {1635}, {1634, 1144}, {1636}}, {9, {}, {1870}, {}},           {8, {}, {1140}, {}},
      {7, {}, {1138}, {}},                {5, {1492}, {1498, 1495}, {1489}}, {4, {1491}, {1497, 1494}, {1488}},
      {3, {1493}, {1499, 1496}, {1490}},  {1, {1484, 1486}, {1485, 1487, 1483, 1163, 1164, 1165}, {}},
      {0, {1525}, {1162}, {}},
  };
  g_bChinese = FALSE;
  window->ApplyLanguageTexts();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flag);
    // All flags are cleared for each row, so no earlier row's flag is still set.
    std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
    g_bLockOutput[r.flag] = 1;
    Show(4);
    for (int id : r.locked) {
      EXPECT_FALSE(Enabled(second(), id)) << id;
      EXPECT_EQ(Text(second(), id), "Lock") << id;
    }
    for (int id : r.disabled) EXPECT_FALSE(Enabled(second(), id)) << id;
    for (int id : r.hidden) EXPECT_FALSE(Visible(second(), id)) << id;
  }
  // With no flags set, kind combo 1164 lists BTWorth third in English, and slope combo 1163 shows
  // the output's high-pass slope as its index.
  std::fill(std::begin(g_bLockOutput), std::end(g_bLockOutput), 0);
  Show(4);
  CString kind;
  Item<CComboBox>(second(), 1164).GetLBText(2, kind);
  EXPECT_EQ(kind, "BTWorth");
  EXPECT_EQ(Item<CComboBox>(second(), 1163).GetCurSel(), Out(4).GetHPF()->GetSlope());
}

// With outputs 2 and 5 linked, showing output 2 makes the second page the graph's owner. Band 8
// reports the low-pass: the page shows 6000, copies the frequency and the Bessel kind to output 5,
// and band 8 is selected.
TEST_F(OutputPages, TheGraphNotifiesThisPageWhichMovesItsPassFilterAndItsGroup) {
  LinkOutputs({2, 5}, 2);
  Show(2);
  EXPECT_EQ(window->m_Graph.GetOwnerPage(), &second());
  Out(2).GetLPF()->SetFreq(6000);
  Out(2).GetLPF()->SetKind(CFilter::KIND_BESSEL);
  second().SendMessage(WM_GRAPH_BAND_CHANGED, 8, 0);
  EXPECT_EQ(Text(second(), 1486), "6000");
  EXPECT_EQ(Out(5).GetLPF()->GetFreq(), 6000);
  EXPECT_EQ(Out(5).GetLPF()->GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 8);
  // An equaliser band goes to the equaliser page and leaves the crossover alone.
  Out(2).GetHPF()->SetFreq(90);
  second().SendMessage(WM_GRAPH_BAND_CHANGED, 3, 0);
  EXPECT_NE(Out(5).GetHPF()->GetFreq(), 90);
}

// Show(6) points the second page at output 6 and gives both titles a bitmap.
TEST_F(OutputPages, TheTitlesFollowTheOutputShown) {
  Show(6);
  EXPECT_EQ(second().m_nOutput, 6);
  EXPECT_NE(second().m_Title.GetBitmap(), nullptr);
  EXPECT_NE(second().m_LevelTitle.GetBitmap(), nullptr);
}

// Both pages of output 0 are saved as pictures into the build output, and ASSERT stops the test if
// either save fails.
TEST_F(OutputPages, Pictures) {
  Show(0);
  PumpMessages();
  ASSERT_TRUE(first().SaveSnapshot(BuildOutputPath("page_output_delay.png")));
  ASSERT_TRUE(second().SaveSnapshot(BuildOutputPath("page_output_mix.png")));
}

}  // namespace
