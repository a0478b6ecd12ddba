// The input page inside the main window, through its controls by id: the two views, linked
// writes, volume and mute with the main panel's twins, feedback, typed delays, the pass-filter
// bounds, the 7.1-channel source, locks, graph notifications and pictures.
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>

#include "InputPageFixture.h"
#include "platform/ui/ImageSurface.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/ComboInWell.h"
#include "model/UserMessages.h"
#include "pages/Tarn_Signal_Dlg.h"

namespace {

// The parameter controls that the 7.1-channel source hides in the music view, while the microphone
// view keeps them.
constexpr int kParameterControls[] = {1512, 1513, 1145, 1146, 2500, 1144, 1138, 1379, 1381,
                                      1378, 1380, 1002, 1163, 1526, 1140, 1151, 1152, 1139, 1153, 1154};

// Puts all three inputs at one baseline before a test: volume 80, filters at 20 Hz and 20000 Hz
// with slope 0, source 1 and feedback level 3 with suppression on. Later checks depend on these
// values, for example a refused high-pass staying at 20 or an out-of-range limiter staying at 500.
void ResetInputs(CSabrelDlg& window) {
  for (int i = 0; i < 3; ++i) {
    CMIC_InData& in = *window.m_Data.GetInRoute().GetMic(i);
    in.SetVolume(80);
    in.SetDelay(0);
    in.SetNoiseGate(40);
    in.SetLimiterThreshold(500);
    in.GetHPF()->SetFreq(20);
    in.GetLPF()->SetFreq(20000);
    in.GetHPF()->SetSlope(0);
    in.GetLPF()->SetSlope(0);
    in.SetPolarity(0);
    in.SetSignalSource(1);
    in.SetFeedbackLevel(3);
    in.SetFeedbackOff(FALSE);
  }
}

TEST_F(InputPageTest, EachViewShowsItsOwnButtonsAndBackground) {
  window->OnMic1View();
  EXPECT_TRUE(Visible(1141));
  EXPECT_TRUE(Visible(1521));
  EXPECT_FALSE(Visible(1536));
  // The background ids depend on the view and the language: 193 and 268 in Chinese, 592 and 593 in
  // English.
  EXPECT_EQ(page().CurrentBackground(), 193u);
  window->OnMic2View();
  EXPECT_FALSE(Visible(1141));
  EXPECT_FALSE(Visible(1521));
  EXPECT_TRUE(Visible(1536));
  EXPECT_EQ(page().CurrentBackground(), 268u);
  // Only the global is changed here, and the next line's id changes anyway, so `CurrentBackground`
  // reads the language each time it is called.
  g_bChinese = FALSE;
  EXPECT_EQ(page().CurrentBackground(), 593u);
  window->OnMic1View();
  EXPECT_EQ(page().CurrentBackground(), 592u);
}

TEST_F(InputPageTest, TheMusicViewWritesInputsOneAndTwoTheMicrophoneViewInputZeroAlone) {
  struct Edit {
    const char* name;
    std::function<void()> act;
    std::function<bool(CMIC_InData&)> written;
  };
  const Edit edits[] = {
      {"volume", [&] { Commit(1152, 37); }, [](CMIC_InData& in) { return in.GetVolume() == 37; }},
      {"delay time", [&] { Commit(1146, 55); }, [](CMIC_InData& in) { return in.GetDelay() == 55; }},
      {"delay distance", [&] { Commit(1144, 66); }, [](CMIC_InData& in) { return in.GetDelay() == 66; }},
      {"noise gate", [&] { Commit(1513, 77); }, [](CMIC_InData& in) { return in.GetNoiseGate() == 77; }},
      {"limiter", [&] { Commit(1154, 321); }, [](CMIC_InData& in) { return in.GetLimiterThreshold() == 321; }},
      {"high-pass", [&] { Commit(1381, 150); }, [](CMIC_InData& in) { return in.GetHPF()->GetFreq() == 150; }},
      {"low-pass", [&] { Commit(1380, 9000); }, [](CMIC_InData& in) { return in.GetLPF()->GetFreq() == 9000; }},
      {"high-pass slope", [&] { Choose(1002, 3); }, [](CMIC_InData& in) { return in.GetHPF()->GetSlope() == 3; }},
      {"low-pass slope", [&] { Choose(1163, 5); }, [](CMIC_InData& in) { return in.GetLPF()->GetSlope() == 5; }},
      {"polarity", [&] { Click(1138); }, [](CMIC_InData& in) { return in.GetPolarity() == 1; }},
      {"mute", [&] { Click(1140); }, [](CMIC_InData& in) { return in.IsMuted() != FALSE; }},
  };
  // Every edit is tried in both views, and the inputs are reset each time so that a value left by
  // an earlier case cannot satisfy a predicate.
  for (bool music : {true, false}) {
    for (const Edit& e : edits) {
      SCOPED_TRACE(testing::Message() << (music ? "music view, " : "microphone view, ") << e.name);
      ResetInputs(*window);
      music ? window->OnMic2View() : window->OnMic1View();
      e.act();
      // The microphone view writes input 0 alone, and the music view writes inputs 1 and 2
      // together; delay time and delay distance both commit the same delay code.
      EXPECT_EQ(e.written(input(0)), !music);
      EXPECT_EQ(e.written(input(1)), music);
      EXPECT_EQ(e.written(input(2)), music);
    }
  }
  // Time and distance show the same code.
  Commit(1146, 55);
  // Committing 55 on the time spin moves the distance spin to 55 too, because both hold the code.
  EXPECT_EQ(PageControl<CNumSpin>(1144).GetPos(), 55);
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(InputPageTest, VolumeZeroMutesAndAVolumeAboveTheMaximumComesDownToIt) {
  ResetInputs(*window);
  // `volumeLimits[2]` bounds the microphone view's volume and `volumeLimits[6]` bounds the music
  // view's (see the next test).
  window->m_SystemBlock.volumeLimits[2] = 60;
  window->OnMic1View();
  Commit(1152, 0);
  EXPECT_TRUE(input(0).IsMuted());
  EXPECT_TRUE(PageControl<CBitButton>(1140).GetCheck());
  // The main panel's button has the opposite sense to the page's mute button: it is checked while
  // the channel is not muted.
  EXPECT_FALSE(PanelControl<CBitButton>(3623).GetCheck());
  // The sliders run inverted, position = 100 − volume: volume 0 gives 100 and volume 60 gives 40.
  EXPECT_EQ(PanelControl<CBitmapSlider>(1616).GetPos(), 100);
  EXPECT_EQ(PanelControl<CNumSpin>(1180).GetPos(), 0);

  Commit(1152, 80);
  // 80 is above the maximum of 60, so 60 is stored and shown on the spin and on both sliders.
  EXPECT_EQ(input(0).GetVolume(), 60);
  EXPECT_FALSE(input(0).IsMuted());
  EXPECT_EQ(PageControl<CNumSpin>(1152).GetPos(), 60);
  EXPECT_EQ(PageControl<CBitmapSlider>(1526).GetPos(), 40);
  EXPECT_FALSE(PageControl<CBitButton>(1140).GetCheck());
  EXPECT_TRUE(PanelControl<CBitButton>(3623).GetCheck());
  EXPECT_EQ(PanelControl<CNumSpin>(1180).GetPos(), 60);
  EXPECT_EQ(PanelControl<CBitmapSlider>(1616).GetPos(), 40);

  // The slider in the music view moves the music twins, under the music maximum.
  window->m_SystemBlock.volumeLimits[6] = 70;
  window->OnMic2View();
  // Slider position 10 asks for volume 90; the music maximum of 70 is applied to both music
  // inputs, and the slider comes back to 100 − 70 = 30.
  PageControl<CBitmapSlider>(1526).SetPos(10);
  page().SendMessage(WM_SLIDER_MOVED, 1526, 10);
  EXPECT_EQ(input(1).GetVolume(), 70);
  EXPECT_EQ(input(2).GetVolume(), 70);
  EXPECT_EQ(PageControl<CBitmapSlider>(1526).GetPos(), 30);
  EXPECT_EQ(PanelControl<CNumSpin>(1182).GetPos(), 70);
}

TEST_F(InputPageTest, TheShownPageTakesTheMaximumsOfASystemBlockThatArrivesLater) {
  for (const int view : {0, 1}) {
    SCOPED_TRACE(view);
    ResetInputs(*window);
    window->m_SystemBlock.volumeLimits[2] = window->m_SystemBlock.volumeLimits[6] = 100;
    view == 0 ? window->OnMic1View() : window->OnMic2View();
    KTV_SystemBlock& device = *window->m_Command.GetSystemBlock();
    device.volumeLimits[2] = 60;
    device.volumeLimits[6] = 40;
    // The device's block arrives after the view is already shown; commit 90 then comes down to the
    // new 60 or 40 without the view being shown again.
    window->OnSystemBlock(0, 0);
    Commit(1152, 90);
    EXPECT_EQ(input(view).GetVolume(), view == 0 ? 60 : 40);
  }
}

TEST_F(InputPageTest, MuteKeepsTheLevelAndUnmutingASilentChannelBringsBackFiftyAtMostTheMaximum) {
  ResetInputs(*window);
  input(0).SetVolume(70);
  window->OnMic1View();
  Click(1140);
  EXPECT_TRUE(input(0).IsMuted());
  EXPECT_EQ(input(0).GetVolume(), 70);
  // Muting keeps the stored level of 70, but the controls show silence: the spin reads 0 and the
  // slider 100.
  EXPECT_EQ(PageControl<CNumSpin>(1152).GetPos(), 0);
  EXPECT_EQ(PageControl<CBitmapSlider>(1526).GetPos(), 100);

  // Unmuting a channel at volume 0 restores 50, or the maximum when that is lower: a maximum of
  // 100 gives 50, and a maximum of 30 gives 30.
  for (auto [maximum, restored] : {std::pair{100, 50}, std::pair{30, 30}}) {
    input(0).SetVolume(0);
    window->m_SystemBlock.volumeLimits[2] = static_cast<BYTE>(maximum);
    window->OnMic1View();
    Click(1140);
    EXPECT_FALSE(input(0).IsMuted());
    EXPECT_EQ(input(0).GetVolume(), restored);
    EXPECT_EQ(PageControl<CNumSpin>(1152).GetPos(), restored);
    EXPECT_EQ(PanelControl<CNumSpin>(1180).GetPos(), restored);
  }
}

TEST_F(InputPageTest, FeedbackButtonAndComboSwitchSuppressionWithTheMainPanelButton) {
  ResetInputs(*window);
  input(0).SetFeedbackLevel(0);
  window->OnMic1View();
  // Level 0 counts as suppression off, so the button starts checked.
  EXPECT_TRUE(PageControl<CBitButton>(1141).GetCheck());
  Click(1141);
  EXPECT_EQ(input(0).GetFeedbackLevel(), 1);
  EXPECT_FALSE(input(0).IsFeedbackOff());
  // The combo index equals the level: index 0 is OFF, and indexes 1 to 5 are levels 1 to 5.
  EXPECT_EQ(PageControl<CComboBox>(1521).GetCurSel(), 1);
  EXPECT_FALSE(PageControl<CBitButton>(1141).GetCheck());
  EXPECT_FALSE(PanelControl<CBitButton>(1151).GetCheck());

  Choose(1521, 0);
  EXPECT_TRUE(input(0).IsFeedbackOff());
  EXPECT_EQ(input(0).GetFeedbackLevel(), 0);
  EXPECT_TRUE(PageControl<CBitButton>(1141).GetCheck());
  EXPECT_TRUE(PanelControl<CBitButton>(1151).GetCheck());

  CString item;
  PageControl<CComboBox>(1521).GetLBText(5, item);
  EXPECT_EQ(item, "5级");
  g_bChinese = FALSE;
  window->OnMic1View();
  PageControl<CComboBox>(1521).GetLBText(0, item);
  EXPECT_EQ(item, "OFF");
  PageControl<CComboBox>(1521).GetLBText(2, item);
  EXPECT_EQ(item, "Level 2");
}

TEST_F(InputPageTest, TypedValuesCommitOnEnterAndTimeAndDistanceStayInStep) {
  ResetInputs(*window);
  window->OnMic1View();
  struct Case {
    int edit;
    const char* typed;
    int code;
    const char* time;
    const char* distance;
  };
  // The shown distance is the shown time × 0.344 in every row: 10 → 3.440, 12 → 4.128, 14 → 4.816.
  // A typed distance of 5 lands on code 104 and is shown as 4.816.
  const Case cases[] = {{1145, "9.96", 100, "10.000", "3.440"},
                        {1145, "12.7", 102, "12.000", "4.128"},
                        {2500, "5", 104, "14.000", "4.816"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeAndEnter(c.edit, c.typed);
    EXPECT_EQ(input(0).GetDelay(), c.code);
    EXPECT_EQ(Text(1145), c.time);
    EXPECT_EQ(Text(2500), c.distance);
    // Enter commits the value without closing the page.
    EXPECT_TRUE(page().IsWindowVisible());
  }
  TypeAndEnter(1512, "关闭");
  EXPECT_EQ(input(0).GetNoiseGate(), 0);
  EXPECT_EQ(Text(1512), "关闭");
  // 25 is out of range: the limiter keeps 500, the edit shows that value's text, and exactly one
  // warning is recorded.
  TypeAndEnter(1153, "25");
  EXPECT_EQ(input(0).GetLimiterThreshold(), 500);
  EXPECT_EQ(Text(1153), "关闭");
  ASSERT_EQ(sink.Texts().size(), 1u);
  EXPECT_EQ(sink.Texts()[0], "数据超出范围");
}

TEST_F(InputPageTest, AHighPassAboveTheLowPassIsRefusedEqualIsAccepted) {
  ResetInputs(*window);
  input(1).GetLPF()->SetFreq(1000);
  input(2).GetLPF()->SetFreq(1000);
  window->OnMic2View();
  // 1001 is above the low-pass frequency of 1000, so the high-pass stays at 20 and the spin goes
  // back to 20.
  Commit(1381, 1001);
  EXPECT_EQ(input(1).GetHPF()->GetFreq(), 20);
  EXPECT_EQ(PageControl<CNumSpin>(1381).GetPos(), 20);
  Commit(1381, 1000);
  EXPECT_EQ(input(1).GetHPF()->GetFreq(), 1000);
  EXPECT_EQ(input(2).GetHPF()->GetFreq(), 1000);
  // An accepted high-pass change selects graph band 9; the low-pass is band 10.
  EXPECT_EQ(window->m_Graph.m_nSelBand, 9);
  // A low-pass below the high-pass (999 < 1000) is refused in the same way.
  Commit(1380, 999);
  EXPECT_EQ(input(1).GetLPF()->GetFreq(), 1000);
  EXPECT_EQ(PageControl<CNumSpin>(1380).GetPos(), 1000);
  EXPECT_TRUE(sink.Texts().empty()) << "refused silently";
}

// The high and low cut box draws a slope caption and well under each frequency: each slope combo
// sits in the well of its own filter's column, in both views, and a choice made there with the
// keyboard reaches that filter of the inputs in view.
TEST_F(InputPageTest, TheSlopeCombosSitInTheWellsUnderTheirFrequenciesAndSetTheSlopes) {
  // A slope well is a well with the same left edge as a label whose two captions are both the
  // slope caption, and whose top lies no more than 4 dialog units below that label's bottom.
  std::vector<TemplateArtLine> slopeWells;  // in the template's order: high-pass, low-pass
  for (const TemplateArtLine& label : TemplateArt(CMicMusicDlg::IDD, "LABEL")) {
    if (label.english != "SLOPE dB" || label.chinese != "斜率 dB") continue;
    for (const TemplateArtLine& well : TemplateArt(CMicMusicDlg::IDD, "WELL"))
      if (well.dlu.left == label.dlu.left && well.dlu.top >= label.dlu.bottom && well.dlu.top <= label.dlu.bottom + 4)
        slopeWells.push_back(well);
  }
  struct Slot {
    int combo, frequencyEdit, band;
    CFilter* (CMIC_InData::*filter)() const;
  };
  // Each column gives its combo, the frequency edit above it, its graph band, and the getter of
  // its filter.
  const Slot columns[] = {{1002, 1379, 9, &CMIC_InData::GetHPF}, {1163, 1378, 10, &CMIC_InData::GetLPF}};
  ASSERT_EQ(slopeWells.size(), std::size(columns));
  for (bool music : {false, true}) {
    ResetInputs(*window);
    music ? window->OnMic2View() : window->OnMic1View();
    for (size_t k = 0; k < std::size(columns); ++k) {
      SCOPED_TRACE(testing::Message() << (music ? "music view, " : "microphone view, ") << columns[k].combo);
      CWnd& combo = PageControl<CComboBox>(columns[k].combo);
      EXPECT_TRUE(SitsInWell(page(), combo, slopeWells[k]));
      const CRect frequency = PlaceInDialog(page(), PageControl<CNumEdit>(columns[k].frequencyEdit));
      const CRect place = PlaceInDialog(page(), combo);
      EXPECT_EQ(place.left, frequency.left) << "under its frequency";
      EXPECT_GT(place.top, frequency.bottom);

      ChooseSecondItemWithTheKeyboard(combo);
      EXPECT_EQ((input(music ? 1 : 0).*columns[k].filter)()->GetSlope(), 1);
      // Input 2 changes only in the music view, where it moves with input 1.
      EXPECT_EQ((input(2).*columns[k].filter)()->GetSlope(), music ? 1 : 0);
      EXPECT_EQ(window->m_Graph.m_nSelBand, columns[k].band);
    }
  }
}

TEST_F(InputPageTest, TheSevenOneSourceLeavesOnlyTheSourceButtonInTheMusicView) {
  ResetInputs(*window);
  // Source 4 is the 7.1-channel source; it changes nothing in the microphone view.
  input(0).SetSignalSource(4);
  window->OnMic1View();
  for (int id : kParameterControls) EXPECT_TRUE(Visible(id)) << "microphone view, " << id;

  input(1).SetSignalSource(4);
  window->OnMic2View();
  for (int id : kParameterControls) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_FALSE(Visible(1141));
  EXPECT_FALSE(Visible(1521));
  EXPECT_TRUE(Visible(1536));
  EXPECT_TRUE(Enabled(1536));
  EXPECT_TRUE(Visible(1523));
  // In these cases the button bitmap is 4300 plus the source, capped at 9: source 0 gives 4300,
  // source 4 gives 4304, and source 12 gives 4309.
  EXPECT_EQ(PageControl<CBitButton>(1536).GetBitmaps()[0], 4304u);
  EXPECT_EQ(page().CurrentBackground(), 723u);
  g_bChinese = FALSE;
  EXPECT_EQ(page().CurrentBackground(), 725u);
  // System lock index 3 disables the source button.
  g_bLockSystem[3] = 1;
  window->OnMic2View();
  EXPECT_FALSE(Enabled(1536));
  // A source past the ten shows as the last source, as a file keeps it.
  g_bLockSystem[3] = 0;
  input(1).SetSignalSource(12);
  window->OnMic2View();
  EXPECT_EQ(PageControl<CBitButton>(1536).GetBitmaps()[0], 4309u);
  // Source 12 is not the 7.1-channel source, so the parameter controls show again.
  EXPECT_TRUE(Visible(1152));
}

// The 7.1-channel face keeps the empty frames, the meter and the source caption, the caption in the
// interface's language: the two languages' faces differ under that caption and nowhere else.
TEST_F(InputPageTest, TheSevenOneFaceNamesOnlyTheSourceInTheInterfacesLanguage) {
  ResetInputs(*window);
  input(1).SetSignalSource(4);
  window->OnMic2View();
  const UINT chinese = page().CurrentBackground();
  UseLanguage(*window, false);
  window->OnMic2View();
  const UINT english = page().CurrentBackground();
  ASSERT_NE(english, chinese);
  PumpMessages();
  ASSERT_TRUE(page().SaveSnapshot(SABREL_PICTURE_DIR "/input_page_71ch_en.png"));

  CRect caption;
  for (const TemplateArtLine& label : TemplateArt(CMicMusicDlg::IDD, "LABEL"))
    if (label.english == "SOURCE") caption = label.dlu;
  ASSERT_FALSE(caption.IsRectEmpty());
  // The label's place is converted from dialog units to pixels and grown by one pixel, so edge
  // pixels of the caption count as inside.
  page().MapDialogRect(&caption);
  caption.InflateRect(1, 1);
  CBitmap zh, en;
  ASSERT_TRUE(zh.LoadBitmap(chinese));
  ASSERT_TRUE(en.LoadBitmap(english));
  int differentInside = 0, differentOutside = 0;
  // 528 × 175 is the page's client size, as checked in the pictures test.
  for (int y = 0; y < 175; ++y)
    for (int x = 0; x < 528; ++x) {
      if (zh.GetPixel(x, y) == en.GetPixel(x, y)) continue;
      (caption.PtInRect(CPoint(x, y)) ? differentInside : differentOutside) += 1;
    }
  EXPECT_GT(differentInside, 0) << "the caption is in each interface's language";
  EXPECT_EQ(differentOutside, 0) << "no other text on the face";
}

// Runs the page's source button while `answer` works the modal dialog it opens.
void ChooseSourceThroughTheButton(CMicMusicDlg& page, int boxId) {
  // Sending the click blocks inside the modal dialog's loop, so the answer is queued to run once
  // that loop processes events. It clicks the box and then OK.
  QTimer::singleShot(0, [boxId] {
    CWnd* dialog = CWnd::FromHandle(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->GetDlgItem(boxId)->m_hWnd, Qt::LeftButton);
    QTest::mouseClick(dialog->GetDlgItem(CTarn_Signal_Dlg::kOkId)->m_hWnd, Qt::LeftButton);
  });
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CMicMusicDlg::kSourceButtonId, BN_CLICKED), 0);
}

TEST_F(InputPageTest, ChoosingASourceReachesTheDisplayedInputAloneAndRelaysTheLayout) {
  ResetInputs(*window);
  input(2).SetSignalSource(7);
  window->OnMic2View();
  // Box 2504 leads to source 4 and box 2500 to source 0 in these cases. Only input 1, the input on
  // display, takes the choice, and input 2 keeps source 7.
  ChooseSourceThroughTheButton(page(), 2504);
  EXPECT_EQ(input(1).GetSignalSource(), 4);
  EXPECT_EQ(input(2).GetSignalSource(), 7);
  EXPECT_FALSE(Visible(1152));
  EXPECT_FALSE(window->m_LevelSpin[0].IsWindowVisible()) << "the main panel's music controls give way";
  EXPECT_EQ(page().CurrentBackground(), 723u);

  ChooseSourceThroughTheButton(page(), 2500);
  EXPECT_EQ(input(1).GetSignalSource(), 0);
  EXPECT_TRUE(Visible(1152));
  EXPECT_TRUE(window->m_LevelSpin[0].IsWindowVisible());
  EXPECT_EQ(PageControl<CBitButton>(1536).GetBitmaps()[0], 4300u);
}

TEST_F(InputPageTest, ALockedGroupShowsTheLockWordAndKeepsTheValue) {
  ResetInputs(*window);
  input(0).SetVolume(45);
  // Lock indexes 6, 2 and 7 cover the volume text, the slider and mute, and the combos checked
  // below.
  g_bLockMic[6] = 1;
  g_bLockMic[2] = 1;
  g_bLockMic[7] = 1;
  window->OnMic1View();
  // A locked value shows the lock word instead of its number, while the model keeps 45.
  EXPECT_EQ(Text(1151), g_strText[0]);
  EXPECT_FALSE(Enabled(1151));
  EXPECT_FALSE(Enabled(1152));
  EXPECT_FALSE(Visible(1526));
  EXPECT_FALSE(Enabled(1140));
  EXPECT_FALSE(Enabled(1141));
  for (int combo : {1002, 1163, 1521}) {
    EXPECT_EQ(PageControl<CComboBox>(combo).GetCount(), 1) << combo;
    EXPECT_FALSE(Enabled(combo));
  }
  EXPECT_EQ(input(0).GetVolume(), 45);

  for (int& f : g_bLockMic) f = 0;
  window->OnMic1View();
  EXPECT_EQ(Text(1151), "45%");
  EXPECT_TRUE(Visible(1526));
  EXPECT_TRUE(Enabled(1140));
  EXPECT_EQ(PageControl<CComboBox>(1002).GetCount(), 7);
  // With the locks cleared the full lists return: 7 slopes, and 6 feedback choices (OFF and levels
  // 1 to 5).
  EXPECT_EQ(PageControl<CComboBox>(1521).GetCount(), 6);
}

TEST_F(InputPageTest, APassFilterDraggedOnTheGraphMovesThePartnerAndTheEdits) {
  ResetInputs(*window);
  window->OnMic2View();
  input(1).GetHPF()->SetFreq(300);
  // This stands in for a graph drag: the model is changed first, then the band-changed message
  // makes the page copy the value to the spin and to partner input 2.
  page().SendMessage(WM_GRAPH_BAND_CHANGED, 9, 0);
  EXPECT_EQ(PageControl<CNumSpin>(1381).GetPos(), 300);
  EXPECT_EQ(input(2).GetHPF()->GetFreq(), 300);
  EXPECT_EQ(window->m_Graph.m_nSelBand, 9);
  input(1).GetLPF()->SetFreq(8000);
  page().UpdatePassFilter(10);
  EXPECT_EQ(PageControl<CNumSpin>(1380).GetPos(), 8000);
  EXPECT_EQ(input(2).GetLPF()->GetFreq(), 8000);
}

enum class Lamp { Dark, Yellow, OtherColour };
// Hue bounds in degrees for a yellow lamp.
constexpr std::pair<int, int> kYellowHues = {40, 70};

// A feedback button's LED glows when its face holds strongly coloured bright pixels; it glows
// yellow when every one of them has a yellow hue (amber to lemon; orange, red and green lie
// outside).
Lamp LampOf(CWnd& button) {
  const QImage& face = button.GetBackingSurface()->image;
  CRect client;
  button.GetClientRect(&client);
  int lit = 0, yellow = 0;
  for (int y = 0; y < client.Height(); ++y)
    for (int x = 0; x < client.Width(); ++x) {
      const QColor c = face.pixelColor(x, y);
      const int high = std::max({c.red(), c.green(), c.blue()}), low = std::min({c.red(), c.green(), c.blue()});
      // A pixel counts as lit only when its brightest channel is at least 180 and its channels
      // spread by at least 100. For example (255, 200, 0) is lit with hue about 47, which is
      // yellow, while a grey such as (200, 200, 200) is never lit.
      if (high < 180 || high - low < 100) continue;
      ++lit;
      yellow += c.hsvHue() >= kYellowHues.first && c.hsvHue() <= kYellowHues.second;
    }
  // A face with no lit pixel is dark, and a single lit pixel outside the yellow hues makes it
  // another colour.
  if (lit == 0) return Lamp::Dark;
  return yellow == lit ? Lamp::Yellow : Lamp::OtherColour;
}

// Both feedback buttons mean "suppression off" when checked, and both light yellow then and only
// then.
TEST_F(InputPageTest, BothFeedbackLampsLightExactlyWhileSuppressionIsOff) {
  ResetInputs(*window);
  for (int level = 0; level <= 5; ++level)
    for (bool off : {false, true}) {
      SCOPED_TRACE(testing::Message() << "level " << level << (off ? " off" : " on"));
      input(0).SetFeedbackLevel(static_cast<BYTE>(level));
      input(0).SetFeedbackOff(off ? TRUE : FALSE);
      // The main window is refreshed from the data so that the panel's button follows the model
      // before the view is shown.
      window->RefreshFromData();
      window->OnMic1View();
      // Suppression is off when the flag is set or when the level is 0.
      const bool suppressionOff = off || level == 0;
      CBitButton& panel = PanelControl<CBitButton>(1151);
      CBitButton& onPage = PageControl<CBitButton>(1141);
      EXPECT_EQ(panel.GetCheck() != 0, suppressionOff);
      EXPECT_EQ(onPage.GetCheck() != 0, suppressionOff);
      const Lamp expected = suppressionOff ? Lamp::Yellow : Lamp::Dark;
      EXPECT_EQ(LampOf(panel), expected) << "main panel";
      EXPECT_EQ(LampOf(onPage), expected) << "input page";
    }
}

TEST_F(InputPageTest, PicturesOfBothViews) {
  ResetInputs(*window);
  window->OnMic1View();
  PumpMessages();
  ASSERT_TRUE(page().SaveSnapshot(BuildOutputPath("page_input_mic.png")));
  window->OnMic2View();
  PumpMessages();
  ASSERT_TRUE(page().SaveSnapshot(BuildOutputPath("page_input_music.png")));
  CRect client;
  page().GetClientRect(&client);
  EXPECT_EQ(client.Width(), 528);
  EXPECT_EQ(client.Height(), 175);
}

}  // namespace

// A repaint can reach the hidden input page after the view moved to an output or the effect:
// the page draws its plain face then (the one of its view with no source taking it over), and
// reads no input that is not there.
TEST_F(InputPageTest, APaintWhileTheViewNamesNoMicrophoneDrawsThePlainFace) {
  struct Selection {
    int kind, channel, pair;
    UINT face;
  };
  // As the output 8 view and the effect view leave the record: neither names an input.
  const Selection selections[] = {{PageSelection::kOutput, 7, 7, 193},
                                  {PageSelection::kEffect, PageSelection::kEffect, 0, 193}};
  // Whether the page's own image (a pending paint done first) is that background bitmap.
  auto shows = [this](UINT background) {
    CBitmap face;
    if (!face.LoadBitmap(background)) return false;
    const QImage expected = face.Surface()->image.convertToFormat(QImage::Format_RGB32);
    // Reading a pixel makes the pending paint happen before the image is compared.
    page().GetBackingPixel(0, 0);
    const QImage painted = page().GetBackingSurface()->image.copy(0, 0, expected.width(), expected.height());
    // Only the top-left area the size of the bitmap is compared, in one pixel format.
    return painted.convertToFormat(QImage::Format_RGB32) == expected;
  };
  for (const Selection& s : selections) {
    SCOPED_TRACE(s.channel);
    // The 7.1-channel face is up before, so the paint has to replace it.
    input(1).SetSignalSource(4);
    window->OnMic2View();
    ASSERT_TRUE(shows(723));
    window->m_PageSelection.kind = s.kind;
    window->m_PageSelection.channel = s.channel;
    window->m_PageSelection.pair = s.pair;
    // The paint is sent directly while the recorded selection names no input.
    page().SendMessage(WM_PAINT, 0, 0);
    EXPECT_TRUE(shows(s.face));
  }
}
