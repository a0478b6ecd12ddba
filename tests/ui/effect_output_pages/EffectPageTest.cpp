// The effect page in the effect view of the main window.
#include <functional>

#include "PagesFixture.h"
#include "platform/ui/CRgn.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/ComboInWell.h"

namespace {

// Each test starts with the main window's effect view shown. Show switches to it again, so the
// page reads the model anew after a test changes it.
class EffectPage : public PagesTest {
protected:
  void SetUp() override {
    PagesTest::SetUp();
    window->OnEffectView();
  }
  CEffectDlg& page() { return window->m_EffectPage; }
  void Show() { window->OnEffectView(); }
};

TEST_F(EffectPage, TypedValuesAreStoredByTheirKindAndShownBack) {
  // edit is the control typed into and stored reads the model field. value is the expected stored
  // number, shown is the edit's text afterwards, and outOfRange says whether "Out of Range" is
  // reported.
  struct Case {
    int edit;
    const char* typed;
    std::function<int(const CKTV_Data&)> stored;
    int value;
    const char* shown;
    bool outOfRange;
  };
  // Delays are stored halved: 37 stores 18 and shows 36, while 401 clamps to 400 and stores 200.
  // Damps store hundredths, so 0.7 clamps to 0.50 and stores 50. Reverb time stores tenths, so
  // 6.05 clamps to 6.0 (60) and 0.29 stores 2.
  const Case cases[] = {
      {1600, "401", [](const CKTV_Data& d) { return d.GetLeftEchoDelay(); }, 200, "400", true},
      {1512, "37", [](const CKTV_Data& d) { return d.GetRightEchoDelay(); }, 18, "36", false},
      {1151, "0.255", [](const CKTV_Data& d) { return d.GetLeftEchoDamp(); }, 25, "0.25", false},
      {1546, "0.7", [](const CKTV_Data& d) { return d.GetRightEchoDamp(); }, 50, "0.50", true},
      {1628, "6.05", [](const CKTV_Data& d) { return d.GetReverbTime(); }, 60, "6.0", true},
      {1628, "0.29", [](const CKTV_Data& d) { return d.GetReverbTime(); }, 2, "0.2", false},
      {1624, "120", [](const CKTV_Data& d) { return d.GetReverbPreDelay(); }, 120, "120", false},
      {1149, "45", [](const CKTV_Data& d) { return d.GetReverbLevel(); }, 45, "45%", false},
      {1150, "0.1", [](const CKTV_Data& d) { return d.GetReverbDamp(); }, 10, "0.10", false},
      {1146, "251", [](const CKTV_Data& d) { return d.GetLeftEchoPreDelay(); }, 250, "250", true},
      {1504, "33", [](const CKTV_Data& d) { return d.GetRightEchoPreDelay(); }, 33, "33", false},
      {1595, "99", [](const CKTV_Data& d) { return d.GetLeftEchoRepeat(); }, 99, "99%", false},
      {1506, "150", [](const CKTV_Data& d) { return d.GetRightEchoRepeat(); }, 99, "99%", true},
  };
  // English, so the message reads "Out of Range".
  g_bChinese = FALSE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared so that each case sees only its own messages.
    sink.Clear();
    Type(page(), c.edit, c.typed);
    EXPECT_EQ(c.stored(Data()), c.value);
    EXPECT_EQ(Text(page(), c.edit), c.shown);
    EXPECT_EQ(sink.Texts(), c.outOfRange ? std::vector<CString>{"Out of Range"} : std::vector<CString>{});
  }
}

TEST_F(EffectPage, DeviceValuesOutsideARangeShowClampedWithoutAMessage) {
  // Values past the page's ranges: 200 for reverb time, 230 for level and 20 for the high-pass.
  Data().SetReverbTime(200);
  Data().SetEffectLevel(230);
  Data().GetEffectHPF()->SetFreq(20);
  Show();
  EXPECT_TRUE(sink.Texts().empty());
  // Reverb time 200 shows as the 6.0 maximum, and level 230 puts the spin at its top of 100.
  EXPECT_EQ(Text(page(), 1628), "6.0");
  EXPECT_EQ(page().m_LevelSpin.GetPos(), 100);
  EXPECT_EQ(Data().GetReverbTime(), 200) << "the model keeps its value until the user edits it";
}

TEST_F(EffectPage, UnmutingALevelPastTheScaleShowsItClampedWithoutAMessage) {
  Data().SetEffectLevel(230);
  Data().SetEffectMute(TRUE);
  Show();
  // Clicking 1138 toggles the mute, here from muted to unmuted.
  Click(page(), 1138);
  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_FALSE(Data().IsEffectMuted());
  EXPECT_EQ(Data().GetEffectLevel(), 230) << "the model keeps its value until the user edits it";
  EXPECT_EQ(page().m_LevelSpin.GetPos(), 100);
  // The slider runs inverted, at 100 minus the level, so a clamped level of 100 sits at 0.
  EXPECT_EQ(page().m_LevelSlider.GetPos(), 0);
  // Index 2 of the main panel's level controls mirrors the effect level.
  EXPECT_EQ(window->m_LevelSpin[2].GetPos(), 100);
  EXPECT_EQ(window->m_LevelSlider[2].GetPos(), 0);
}

TEST_F(EffectPage, TheEffectLevelStopsAtTheMaximumAndTheMainPanelFollows) {
  page().m_nMaxEffectLevel = 80;
  // 95 is cut to the maximum of 80, which shows as "80%" with the slider at 100 - 80 = 20.
  Type(page(), 1540, "95");
  EXPECT_EQ(Data().GetEffectLevel(), 80);
  EXPECT_EQ(Text(page(), 1540), "80%");
  EXPECT_EQ(page().m_LevelSlider.GetPos(), 20);
  // Panel button 3624 is checked while the effect is unmuted, as the later mute checks show.
  EXPECT_TRUE(PanelButton(3624).GetCheck());
  EXPECT_EQ(window->m_LevelSlider[2].GetPos(), 20);
  EXPECT_EQ(window->m_LevelSpin[2].GetPos(), 80);

  // Slider 0 would mean a level of 100, past the maximum, so nothing changes and the slider stays
  // at 20.
  Slide(page(), 1537, 0);
  EXPECT_EQ(page().m_LevelSlider.GetPos(), 20);
  EXPECT_EQ(Data().GetEffectLevel(), 80);

  // Slider 100 means a level of 0, which also mutes.
  Slide(page(), 1537, 100);
  EXPECT_EQ(Data().GetEffectLevel(), 0);
  EXPECT_TRUE(Data().IsEffectMuted());
  EXPECT_TRUE(page().m_MuteButton.GetCheck());
  EXPECT_FALSE(PanelButton(3624).GetCheck());
  EXPECT_EQ(window->m_LevelSlider[2].GetPos(), 100);
  EXPECT_EQ(window->m_LevelSpin[2].GetPos(), 0);
}

TEST_F(EffectPage, MutingAtLevelZeroStoresFiftyAndUnmutingShowsIt) {
  // A level of 0 left unmuted, as the device may send it.
  Data().SetEffectLevel(0);
  Data().SetEffectMute(FALSE);
  Show();
  Click(page(), 1138);
  // Muting at level 0 stores 50, so a later unmute has a level to bring back. The spin shows 0
  // while muted.
  EXPECT_EQ(Data().GetEffectLevel(), 50);
  EXPECT_TRUE(Data().IsEffectMuted());
  EXPECT_EQ(page().m_LevelSpin.GetPos(), 0);
  Click(page(), 1138);
  EXPECT_FALSE(Data().IsEffectMuted());
  EXPECT_EQ(Text(page(), 1540), "50%");
  EXPECT_EQ(page().m_LevelSlider.GetPos(), 50);
  EXPECT_EQ(window->m_LevelSpin[2].GetPos(), 50);
  EXPECT_TRUE(PanelButton(3624).GetCheck());
  // A maximum under 50 bounds what an unmute restores.
  Data().SetEffectLevel(0);
  Data().SetEffectMute(FALSE);
  Show();
  // With a maximum of 30, the mute and unmute below restore 30 instead of 50.
  page().m_nMaxEffectLevel = 30;
  Click(page(), 1138);
  Click(page(), 1138);
  EXPECT_EQ(Data().GetEffectLevel(), 30);
  EXPECT_FALSE(Data().IsEffectMuted());
}

TEST_F(EffectPage, PolaritiesToggleTheModelTheButtonAndItsIndicator) {
  struct Case {
    int button, indicator;
    std::function<int(const CKTV_Data&)> polarity;
  } cases[] = {
      {1141, 1629, [](const CKTV_Data& d) { return d.GetReverbPolarity(); }},
      {1605, 1139, [](const CKTV_Data& d) { return d.GetLeftEchoPolarity(); }},
      {1606, 1140, [](const CKTV_Data& d) { return d.GetRightEchoPolarity(); }},
  };
  // Each button toggles its polarity between 0 and 1 and checks or clears its indicator with it.
  for (const Case& c : cases) {
    Click(page(), c.button);
    EXPECT_EQ(c.polarity(Data()), 1) << c.button;
    EXPECT_TRUE(Item<CBitButton>(page(), c.button).GetCheck());
    EXPECT_TRUE(Item<CBitButton>(page(), c.indicator).GetCheck());
    Click(page(), c.button);
    EXPECT_EQ(c.polarity(Data()), 0) << c.button;
    EXPECT_FALSE(Item<CBitButton>(page(), c.indicator).GetCheck());
  }
}

TEST_F(EffectPage, APassFilterFrequencyThatWouldCrossIsRefusedAndTheGraphFollows) {
  Data().GetEffectLPF()->SetFreq(500);
  Data().GetEffectHPF()->SetFreq(100);
  Show();
  // 800 lies above the low-pass's 500, so it is refused: the model keeps 100 and the edit shows
  // 100 again. The graph still selects band 5 for the high-pass.
  Type(page(), 1594, "800");
  EXPECT_EQ(Data().GetEffectHPF()->GetFreq(), 100);
  EXPECT_EQ(Text(page(), 1594), "100");
  EXPECT_EQ(window->m_Graph.m_nSelBand, 5);
  // A high-pass equal to the low-pass is accepted.
  Type(page(), 1594, "500");
  EXPECT_EQ(Data().GetEffectHPF()->GetFreq(), 500);
  // A low-pass of 400 lies under the high-pass's 500 and is refused. Band 6 is the low-pass.
  Type(page(), 1147, "400");
  EXPECT_EQ(Data().GetEffectLPF()->GetFreq(), 500);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 6);
  EXPECT_TRUE(sink.Texts().empty());

  // A kept frequency the device sent out of the spin's range shows clamped again.
  Data().GetEffectHPF()->SetFreq(0);
  Show();
  Type(page(), 1594, "800");
  EXPECT_EQ(Data().GetEffectHPF()->GetFreq(), 0);
  EXPECT_EQ(Text(page(), 1594), "20");
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(EffectPage, ChoosingTheSelectedSlopeChangesNothingButSelectsTheBand) {
  CFilter& lpf = *Data().GetEffectLPF();
  lpf.StepSentFreq(FALSE);
  // The baseline that choosing the same slope must leave unchanged.
  const BOOL changedBefore = lpf.IsChanged();
  window->m_Graph.m_nSelBand = 0;
  // Picking the slope already set changes nothing in the filter, but still selects band 6.
  Choose(page(), 1165, lpf.GetSlope());
  EXPECT_EQ(lpf.IsChanged(), changedBefore);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 6);
  Choose(page(), 1002, CFilter::KIND_BESSEL);
  EXPECT_EQ(Data().GetEffectHPF()->GetKind(), CFilter::KIND_BESSEL);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 5);
  Data().GetEffectLPF()->SetFreq(7000);
  // Refreshes the low-pass edit from the model.
  page().UpdatePassFilter(6);
  EXPECT_EQ(Text(page(), 1147), "7000");
}

// Each effect lock flag and the controls it guards.
TEST_F(EffectPage, EachLockFlagLocksItsOwnControls) {
  // flag indexes g_bLockEffect. edits turn disabled and read "Lock", disabled ids are only
  // disabled, and hidden ids are not visible.
  struct Row {
    int flag;
    std::vector<int> edits, disabled, hidden;
  };
  const std::vector<Row> rows = {
      {0, {}, {1606}, {1140}},         {1, {1546}, {1161}, {}},     {2, {1506}, {1507}, {}},
      {3, {1504}, {1505}, {}},         {4, {1512}, {1513}, {}},     {5, {}, {1605}, {1139}},
      {6, {1151}, {1599}, {}},         {7, {1595}, {1598}, {}},     {8, {1146}, {1597}, {}},
      {9, {1600}, {1596}, {}},         {10, {}, {1141}, {1629}},    {11, {1150}, {1627}, {}},
      {12, {1149}, {1626}, {}},        {13, {1624}, {1625}, {}},    {14, {1628}, {1180}, {}},
      {15, {1594, 1147}, {1145, 1162, 1002, 1164, 1163, 1165}, {}},
      {17, {1540}, {1144, 1138}, {1537}},
  };
  // Gathers every edit and disabled id, so each row can check that the controls of the other flags
  // stay enabled. Hidden ids are left out.
  std::vector<int> all;
  for (const Row& r : rows) {
    all.insert(all.end(), r.edits.begin(), r.edits.end());
    all.insert(all.end(), r.disabled.begin(), r.disabled.end());
  }
  // English texts, so locked edits read "Lock".
  g_bChinese = FALSE;
  window->ApplyLanguageTexts();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flag);
    // Clears every flag, then sets only this row's flag.
    std::fill(std::begin(g_bLockEffect), std::end(g_bLockEffect), 0);
    g_bLockEffect[r.flag] = 1;
    Show();
    for (int id : r.edits) {
      EXPECT_FALSE(Enabled(page(), id)) << id;
      EXPECT_EQ(Text(page(), id), "Lock") << id;
    }
    for (int id : r.disabled) EXPECT_FALSE(Enabled(page(), id)) << id;
    for (int id : r.hidden) EXPECT_FALSE(Visible(page(), id)) << id;
    for (int id : all) {
      if (std::find(r.edits.begin(), r.edits.end(), id) == r.edits.end() &&
          std::find(r.disabled.begin(), r.disabled.end(), id) == r.disabled.end()) {
        EXPECT_TRUE(Enabled(page(), id)) << id;
      }
    }
  }
}

TEST_F(EffectPage, LockedFilterCombosHoldOnlyTheLockWordUntilTheFlagClears) {
  // With the cut flag set, each filter combo holds a single item, the lock word, and has it
  // selected.
  g_bLockEffect[LOCK_EFFECT_CUT] = 1;
  Show();
  for (int id : {1002, 1164, 1163, 1165}) {
    CComboBox& combo = Item<CComboBox>(page(), id);
    ASSERT_EQ(combo.GetCount(), 1) << id;
    CString item;
    combo.GetLBText(0, item);
    EXPECT_EQ(item, "锁定");
    EXPECT_EQ(combo.GetCurSel(), 0);
  }
  // Clearing the flag refills the kind list with 3 entries and the slope list with 7. The
  // high-pass edit shows the model's frequency again.
  g_bLockEffect[LOCK_EFFECT_CUT] = 0;
  Show();
  CComboBox& kinds = Item<CComboBox>(page(), 1002);
  ASSERT_EQ(kinds.GetCount(), 3);
  CString name;
  kinds.GetLBText(1, name);
  EXPECT_EQ(name, "贝赛尔");
  EXPECT_EQ(Item<CComboBox>(page(), 1165).GetCount(), 7);
  EXPECT_EQ(Text(page(), 1594), CString(std::to_string(Data().GetEffectHPF()->GetFreq()).c_str()));
}

TEST_F(EffectPage, EnterCommitsTheTypedValueAndThePageStays) {
  CWnd* edit = page().GetDlgItem(1624);
  edit->SetFocus();
  // The window behind the edit is a Qt line edit, so real key presses can reach it.
  QLineEdit* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
  line->selectAll();
  QTest::keyClicks(line, "77");
  // Return commits 77 to the model and the page stays shown. Escape does not hide it either.
  QTest::keyClick(line, Qt::Key_Return);
  PumpMessages();
  EXPECT_EQ(Data().GetReverbPreDelay(), 77);
  EXPECT_TRUE(page().IsWindowVisible());
  QTest::keyClick(line, Qt::Key_Escape);
  EXPECT_TRUE(page().IsWindowVisible());
}

TEST_F(EffectPage, ThePageIsCutToTheShapeOfItsMask) {
  CRgn region;
  // The region is in page client coordinates, and the client area is 823 x 340.
  ASSERT_NE(page().GetWindowRgn(&region), RGN_ERROR);
  EXPECT_TRUE(region.PtInRegion(20, 20)) << "the filter box";
  EXPECT_TRUE(region.PtInRegion(700, 300)) << "the effect level box";
  EXPECT_FALSE(region.PtInRegion(700, 40)) << "right of the filter box";
  CRect rect;
  page().GetClientRect(&rect);
  EXPECT_EQ(rect.Width(), 823);
  EXPECT_EQ(rect.Height(), 340);
}

// The filter box draws a well for each kind and slope: each combo sits in its own, where the page
// is not cut away, and a choice made there with the keyboard reaches the filter.
TEST_F(EffectPage, TheFilterKindAndSlopeCombosSitInTheirWellsAndSetTheFilters) {
  // One WELL art line per combo, expected in the same order as combos below.
  const std::vector<TemplateArtLine> wells = TemplateArt(CEffectDlg::IDD, "WELL");
  struct Slot {
    int combo;
    std::function<int()> stored;
  };
  CFilter& hpf = *Data().GetEffectHPF();
  CFilter& lpf = *Data().GetEffectLPF();
  // In the wells' order: high-pass kind and slope, low-pass kind and slope.
  const Slot combos[] = {{1002, [&] { return hpf.GetKind(); }}, {1164, [&] { return hpf.GetSlope(); }},
                        {1163, [&] { return lpf.GetKind(); }}, {1165, [&] { return lpf.GetSlope(); }}};
  ASSERT_EQ(wells.size(), std::size(combos));
  CRgn shape;
  ASSERT_NE(page().GetWindowRgn(&shape), RGN_ERROR);
  for (size_t k = 0; k < std::size(combos); ++k) {
    SCOPED_TRACE(combos[k].combo);
    CComboBox& combo = Item<CComboBox>(page(), combos[k].combo);
    // Each combo must lie inside its well, and its centre must be inside the page's region.
    EXPECT_TRUE(SitsInWell(page(), combo, wells[k]));
    const CPoint middle = PlaceInDialog(page(), combo).CenterPoint();
    EXPECT_TRUE(shape.PtInRegion(middle.x, middle.y));

    // Choosing the second item by keyboard stores 1. The first two combos belong to the high-pass
    // and select band 5; the others select band 6.
    ChooseSecondItemWithTheKeyboard(combo);
    EXPECT_EQ(combos[k].stored(), 1);
    EXPECT_EQ(window->m_Graph.m_nSelBand, k < 2 ? 5 : 6);
  }
}

// The page as the effect view shows it, its filter lists filled, in each language.
TEST_F(EffectPage, Picture) {
  Show();
  PumpMessages();
  // Saves the page in the current language to the build output, then switches language and saves
  // the English picture.
  ASSERT_TRUE(page().SaveSnapshot(BuildOutputPath("page_effect.png")));
  UseLanguage(*window, false);
  Show();
  PumpMessages();
  ASSERT_TRUE(page().SaveSnapshot(SABREL_PICTURE_DIR "/effect_page_en.png"));
}

}  // namespace
