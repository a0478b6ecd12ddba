// The main panel's mutes, on/off buttons, link groups and level controls offscreen: what each
// handler leaves in the model and in the controls, read back by id.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <memory>
#include <string_view>

#include "link/LinkGlobals.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "mainwnd/SabrelPresetHost.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/VolumeLimitRules.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/UseLanguage.h"

namespace {

class MainPanel : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
  }
  void TearDown() override {
    window->m_bConnected = FALSE;
    window->GetCommand().ClearQueue();
    PumpMessages();
    window->DestroyWindow();
    g_bChinese = TRUE;
  }

  CKTV_OutData* Output(int i) { return window->m_Data.GetOutRoute().GetOutput(i); }
  CMIC_InData* Mic(int i) { return window->m_Data.GetInRoute().GetMic(i); }
  BOOL Checked(int id) { return dynamic_cast<CBitButton*>(window->GetDlgItem(id))->GetCheck(); }
  int SpinPos(int id) { return dynamic_cast<CNumSpin*>(window->GetDlgItem(id))->GetPos(); }
  int SliderPos(int id) { return dynamic_cast<CBitmapSlider*>(window->GetDlgItem(id))->GetPos(); }
  CBitmapSlider* Slider(int id) { return dynamic_cast<CBitmapSlider*>(window->GetDlgItem(id)); }
  CNumSpin* Spin(int id) { return dynamic_cast<CNumSpin*>(window->GetDlgItem(id)); }
  void SetGroups(const std::array<int, OUTPUT_COUNT>& groups) {
    for (int i = 0; i < OUTPUT_COUNT; ++i) window->SetOutputLinkGroup(i, groups[static_cast<size_t>(i)]);
  }

  std::unique_ptr<CSabrelDlg> window;
};

TEST_F(MainPanel, AnOutputMuteReachesTheOtherOutputsOfItsGroupAndAZeroVolumeComesBackAtFifty) {
  struct Case {
    const char* what;
    std::array<int, OUTPUT_COUNT> groups;
    int volume;
    BOOL muted;
    int toggled;
    std::array<BOOL, OUTPUT_COUNT> mutedAfter;
    int volumeAfter;
  };
  const Case cases[] = {
      {"output 3 with 5 and 6 linked", {0, 1, 2, 3, 2, 2, 6, 7}, 70, FALSE, 2, {0, 0, 1, 0, 1, 1, 0, 0}, 70},
      {"a muted output at volume 0", {0, 1, 2, 3, 4, 5, 6, 7}, 0, TRUE, 4, {0, 0, 0, 0, 0, 0, 0, 0}, 50},
      {"a group of two, unmuted together", {0, 0, 2, 3, 4, 5, 6, 7}, 0, TRUE, 1, {0, 0, 0, 0, 0, 0, 0, 0}, 50},
      // Shown as muted, so the click brings it back.
      {"an unmuted output at volume 0", {0, 1, 2, 3, 4, 5, 6, 7}, 0, FALSE, 3, {0, 0, 0, 0, 0, 0, 0, 0}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetGroups(c.groups);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
      Output(i)->SetVolume(static_cast<BYTE>(i == c.toggled ? c.volume : 30));
      Output(i)->SetMute(i == c.toggled ? c.muted : FALSE);
      window->RefreshOutputMuteButton(i);
    }
    window->ToggleOutputMute(c.toggled);
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
      EXPECT_EQ(Output(i)->IsMuted(), c.mutedAfter[static_cast<size_t>(i)]) << i;
      EXPECT_EQ(Checked(3610 + i), c.mutedAfter[static_cast<size_t>(i)]) << i;
      const bool follows = i == c.toggled || c.groups[static_cast<size_t>(i)] == c.groups[static_cast<size_t>(c.toggled)];
      EXPECT_EQ(Output(i)->GetVolume(), follows ? c.volumeAfter : 30) << i;
    }
  }
}

// A file written elsewhere may leave an output at volume 0 with its mute flag clear. It is silent:
// its button shows it muted wherever the button is drawn (after a join as after a refresh), so a
// click on it brings it back, in the whole group.
TEST_F(MainPanel, AnOutputAtVolumeZeroShowsMutedAfterAJoinAndItsClickBringsTheGroupBack) {
  Output(1)->SetVolume(0);
  Output(1)->SetMute(FALSE);
  Output(3)->SetVolume(70);
  Output(3)->SetMute(FALSE);
  window->RefreshFromData();
  SetGroups({0, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(Checked(3611));
  EXPECT_FALSE(Checked(3613));
  window->m_LinkCombo[3].SetCurSel(1);
  window->OnLinkGroupChanged(3);
  ASSERT_EQ(Output(3)->GetVolume(), 0);
  EXPECT_TRUE(Checked(3613)) << "joined to a silent output";
  window->ToggleOutputMute(3);
  for (int i : {1, 3}) {
    EXPECT_EQ(Output(i)->GetVolume(), 50) << i;
    EXPECT_FALSE(Output(i)->IsMuted()) << i;
    EXPECT_FALSE(Checked(3610 + i)) << i;
  }
}

// A processor that was never set up may report a maximum below its range (0 or 5). The volume and
// limit settings dialog shows it as 10, the bottom of its range, and the main panel, the input page
// and the effect page hold levels to that: a typed 50 comes back as 10, never muted to the byte.
TEST_F(MainPanel, AMaximumBelowItsRangeHoldsLevelsWhereTheSettingsDialogShowsIt) {
  constexpr int kShown = 10, kTyped = 50;
  CDialog& inputPage = window->m_InputPage;
  CDialog& effectPage = window->m_EffectPage;
  const auto typeOnPage = [](CDialog& page, int spinId) {
    dynamic_cast<CNumSpin*>(page.GetDlgItem(spinId))->SetPos(kTyped);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(spinId, 0), 0);
  };
  for (const BYTE reported : {BYTE{0}, BYTE{5}}) {
    SCOPED_TRACE(static_cast<int>(reported));
    KTV_SystemBlock& device = *window->GetCommand().GetSystemBlock();
    for (int c = 0; c < KTV_SystemBlock::kVolumeChannels; ++c) device.volumeLimits[2 * c] = reported;
    window->OnSystemBlock(0, 0);
    for (int c = 0; c < KTV_SystemBlock::kVolumeChannels; ++c)
      ASSERT_EQ(VolumeLimitRules::LoadFromBlock(window->m_SystemBlock).maximum[c], kShown) << "the dialog shows";

    Spin(1180)->SetPos(kTyped);
    window->ApplyMicLevel(0);
    Spin(1182)->SetPos(kTyped);
    window->ApplyMicLevel(1);
    Spin(1181)->SetPos(kTyped);
    window->ApplyEffectLevel();
    Spin(1144)->SetPos(kTyped);
    window->OnMasterLevelEdited();
    for (int mic : {0, 1, 2}) EXPECT_EQ(Mic(mic)->GetVolume(), kShown) << "panel, microphone " << mic;
    EXPECT_EQ(window->m_Data.GetEffectLevel(), kShown) << "panel, effect";
    EXPECT_EQ(Output(0)->GetMasterVolume(), kShown) << "panel, master";
    EXPECT_EQ(SpinPos(1180), kShown);
    EXPECT_EQ(SpinPos(1144), kShown);
    Mic(0)->SetVolume(0);
    window->ToggleMicMute(0);
    EXPECT_EQ(Mic(0)->GetVolume(), kShown) << "switched back on";

    for (int view : {0, 1}) {
      view == 0 ? window->OnMic1View() : window->OnMic2View();
      Mic(view)->SetVolume(80);
      typeOnPage(inputPage, 1152);
      EXPECT_EQ(Mic(view)->GetVolume(), kShown) << "input page, view " << view;
      EXPECT_FALSE(Mic(view)->IsMuted()) << "input page, view " << view;
    }
    window->OnEffectView();
    window->m_Data.SetEffectLevel(80);
    typeOnPage(effectPage, 1144);
    EXPECT_EQ(window->m_Data.GetEffectLevel(), kShown) << "effect page";
    EXPECT_FALSE(window->m_Data.IsEffectMuted()) << "effect page";
  }
}

// After an effect-set file is loaded: the panel's spin steps from what it shows, so a stale level
// there would replace the loaded one at the next click.
TEST_F(MainPanel, ALoadedEffectLevelShowsOnThePanel) {
  window->m_Data.SetEffectLevel(30);
  window->RefreshFromData();
  window->m_Data.SetEffectLevel(70);
  CSabrelPresetHost host(*window);
  host.ShowEffectView();
  EXPECT_EQ(SpinPos(1181), 70);
  EXPECT_EQ(SliderPos(1617), 30);
}

TEST_F(MainPanel, TheMicrophoneAndEffectOnOffButtonsShowTheLevelOrZeroAndRestoreFiftyWithinTheLimit) {
  // The second button drives microphones 2 and 3 together; microphone 3 has none of its own.
  Mic(1)->SetVolume(40);
  Mic(2)->SetVolume(40);
  window->ToggleMicMute(1);
  EXPECT_TRUE(Mic(1)->IsMuted());
  EXPECT_TRUE(Mic(2)->IsMuted());
  EXPECT_EQ(Mic(2)->GetVolume(), 40);
  EXPECT_FALSE(Checked(3625));
  EXPECT_EQ(SpinPos(1182), 0);
  EXPECT_EQ(SliderPos(1618), 100);
  window->ToggleMicMute(1);
  EXPECT_FALSE(Mic(2)->IsMuted());
  EXPECT_TRUE(Checked(3625));
  EXPECT_EQ(SpinPos(1182), 40);
  EXPECT_EQ(SliderPos(1618), 60);

  // Microphone 1 stored at 0 under a limit of 20 comes back at 20, not 50.
  window->m_nVolumeLimit[2] = 20;
  Mic(0)->SetVolume(0);
  window->ToggleMicMute(0);
  EXPECT_FALSE(Mic(0)->IsMuted());
  EXPECT_EQ(Mic(0)->GetVolume(), 20);
  EXPECT_TRUE(Checked(3623));
  EXPECT_EQ(SliderPos(1616), 80);

  window->m_Data.SetEffectLevel(0);
  window->ToggleEffectMute();
  EXPECT_FALSE(window->m_Data.IsEffectMuted());
  EXPECT_EQ(window->m_Data.GetEffectLevel(), 50);
  EXPECT_TRUE(Checked(3624));
  EXPECT_EQ(SpinPos(1181), 50);
  EXPECT_EQ(SliderPos(1617), 50);
  window->ToggleEffectMute();
  EXPECT_TRUE(window->m_Data.IsEffectMuted());
  EXPECT_EQ(window->m_Data.GetEffectLevel(), 50);
  EXPECT_EQ(SpinPos(1181), 0);
  EXPECT_EQ(SliderPos(1617), 100);
}

TEST_F(MainPanel, TheMasterMuteAndTheFeedbackButton) {
  CKTV_OutData* first = Output(0);
  first->SetMasterVolume(120);
  first->SetMasterMute(FALSE);
  window->OnMasterMute();
  EXPECT_TRUE(first->IsMasterMuted());
  EXPECT_EQ(first->GetMasterVolume(), 120);
  EXPECT_TRUE(Checked(1152));
  EXPECT_EQ(SliderPos(1520), 200);
  EXPECT_EQ(SpinPos(1144), 0);
  window->OnMasterMute();
  EXPECT_FALSE(first->IsMasterMuted());
  EXPECT_FALSE(Checked(1152));
  EXPECT_EQ(SliderPos(1520), 80);
  EXPECT_EQ(SpinPos(1144), 120);
  // A master at 0 counts as off and comes back at 50.
  first->SetMasterVolume(0);
  window->OnMasterMute();
  EXPECT_FALSE(first->IsMasterMuted());
  EXPECT_EQ(first->GetMasterVolume(), 50);
  EXPECT_EQ(SliderPos(1520), 150);

  // Feedback suppression at level 0 counts as off: the button switches it on at level 1.
  Mic(0)->SetFeedbackLevel(0);
  Mic(0)->SetFeedbackOff(FALSE);
  window->OnFeedbackButton();
  EXPECT_EQ(Mic(0)->GetFeedbackLevel(), 1);
  EXPECT_FALSE(Mic(0)->IsFeedbackOff());
  EXPECT_FALSE(Checked(1151));
  window->OnFeedbackButton();
  EXPECT_TRUE(Mic(0)->IsFeedbackOff());
  EXPECT_TRUE(Checked(1151));
}

TEST_F(MainPanel, JoiningALinkGroupCopiesTheFirstMemberAndQueuesTheBlockOnlyWhileConnected) {
  for (BOOL connected : {FALSE, TRUE}) {
    SCOPED_TRACE(connected);
    window->m_bConnected = connected;
    SetGroups({0, 0, 2, 3, 4, 5, 6, 7});
    Output(0)->SetDelay(321);
    Output(0)->SetVolume(66);
    Output(3)->SetDelay(5);
    window->m_LinkCombo[3].SetCurSel(0);
    window->OnLinkGroupChanged(3);
    EXPECT_EQ(Output(3)->GetDelay(), 321);
    EXPECT_EQ(Output(3)->GetVolume(), 66);
    EXPECT_EQ(Output(3)->GetLinkGroup(), 0);
    EXPECT_EQ(g_nOutLinkGroup[3].load(), 0);
    EXPECT_EQ(window->m_nLinkSelection[3], 0);
    CSingleLock lock(&g_csLink);
    ASSERT_EQ(window->GetCommand().GetQueueCount(), connected ? 1 : 0);
    if (connected) {
      EXPECT_EQ(window->GetCommand().GetQueueHead()->GetFrame(), window->m_Data.BuildOutputBlockFrame(3, 0));
      window->GetCommand().ClearQueue();
    }
  }
  // A group no other output has only stores the group.
  SetGroups({0, 0, 2, 3, 4, 5, 6, 7});
  Output(5)->SetDelay(9);
  window->m_bConnected = TRUE;
  window->ApplyLinkGroup(1, 5);
  EXPECT_EQ(Output(5)->GetLinkGroup(), 1);
  EXPECT_EQ(g_nOutLinkGroup[5].load(), 1);
  EXPECT_EQ(Output(5)->GetDelay(), 9);
  EXPECT_EQ(window->GetCommand().GetQueueCount(), 0);
}

TEST_F(MainPanel, TheMasterSliderSnapsAboveOneHundredAndHoldsToTheLimit) {
  CBitmapSlider* slider = Slider(1520);
  slider->SetPos(35);
  window->OnSliderMoving(1520, 0);
  EXPECT_EQ(Output(0)->GetMasterVolume(), 160);
  EXPECT_EQ(SliderPos(1520), 35);  // a drag leaves the thumb where it is
  window->OnSliderMoved(1520, 0);
  EXPECT_EQ(Output(0)->GetMasterVolume(), 160);
  EXPECT_EQ(SliderPos(1520), 40);
  EXPECT_EQ(SpinPos(1144), 160);

  window->m_nVolumeLimit[0] = 100;
  slider->SetPos(20);
  window->OnSliderMoving(1520, 0);
  EXPECT_EQ(Output(0)->GetMasterVolume(), 100);
  EXPECT_EQ(SliderPos(1520), 100);

  slider->SetPos(200);
  window->OnSliderMoved(1520, 0);
  EXPECT_EQ(Output(0)->GetMasterVolume(), 0);
  EXPECT_TRUE(Output(0)->IsMasterMuted());
  EXPECT_TRUE(Checked(1152));

  Spin(1144)->SetPos(150);
  window->OnMasterLevelEdited();
  EXPECT_EQ(Output(0)->GetMasterVolume(), 100);
  EXPECT_FALSE(Output(0)->IsMasterMuted());
  EXPECT_EQ(SpinPos(1144), 100);
  EXPECT_EQ(SliderPos(1520), 100);
}

TEST_F(MainPanel, ChannelLevelsFromSlidersAndSpinsAreCappedAndZeroMutes) {
  // Microphone 1 at the bottom: volume 0 with the mute flag, its button off, 0 shown.
  Slider(1616)->SetPos(100);
  window->OnSliderMoved(1616, 0);
  EXPECT_EQ(Mic(0)->GetVolume(), 0);
  EXPECT_TRUE(Mic(0)->IsMuted());
  EXPECT_FALSE(Checked(3623));
  EXPECT_EQ(SpinPos(1180), 0);

  // The pair moves both microphones; the limit pushes the thumb back.
  window->m_nVolumeLimit[6] = 80;
  Slider(1618)->SetPos(5);
  window->OnSliderMoving(1618, 0);
  EXPECT_EQ(Mic(1)->GetVolume(), 80);
  EXPECT_EQ(Mic(2)->GetVolume(), 80);
  EXPECT_FALSE(Mic(2)->IsMuted());
  EXPECT_TRUE(Checked(3625));
  EXPECT_EQ(SliderPos(1618), 20);
  EXPECT_EQ(SpinPos(1182), 80);

  // Typing 90 into the effect with a limit of 80 stores 80.
  window->m_nVolumeLimit[4] = 80;
  Spin(1181)->SetPos(90);
  window->ApplyEffectLevel();
  EXPECT_EQ(window->m_Data.GetEffectLevel(), 80);
  EXPECT_EQ(SpinPos(1181), 80);
  EXPECT_EQ(SliderPos(1617), 20);
  EXPECT_TRUE(Checked(3624));

  Spin(1180)->SetPos(0);
  window->ApplyMicLevel(0);
  EXPECT_TRUE(Mic(0)->IsMuted());
  EXPECT_EQ(SliderPos(1616), 100);

  // Other sliders are not the panel's business.
  const int before = Mic(0)->GetVolume();
  EXPECT_EQ(window->OnSliderMoved(4242, 0), 0);
  EXPECT_EQ(Mic(0)->GetVolume(), before);
}

}  // namespace

namespace {

QImage SkinBitmap(UINT id) {
  std::string_view data = FindResourceData(ResourceType::Bitmap, id);
  return QImage::fromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()))
      .convertToFormat(QImage::Format_RGB32);
}

// The button's face as it stands on the screen now.
QImage FaceOf(CWnd& button) {
  CRect client;
  button.GetClientRect(&client);
  return button.GetBackingSurface()->image.copy(0, 0, client.Width(), client.Height()).convertToFormat(QImage::Format_RGB32);
}

// Every mute reads in the interface's language: the output mutes read 静音 in Chinese as the master's
// and the input's do, and MUTE in English.
TEST_F(MainPanel, TheOutputMutesWearTheFaceOfTheInterfacesLanguage) {
  const std::array<UINT, 6> chinese = {3160, 3161, 3162, 3163, 3164, 3165};
  const std::array<UINT, 6> english = {3496, 3497, 3498, 3499, 3500, 3501};
  Output(3)->SetMute(TRUE);
  window->RefreshFromData();
  for (bool inChinese : {true, false, true}) {
    SCOPED_TRACE(inChinese ? "Chinese" : "English");
    UseLanguage(*window, inChinese);
    PumpMessages();
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
      SCOPED_TRACE(i);
      auto* mute = dynamic_cast<CBitButton*>(window->GetDlgItem(3610 + i));
      ASSERT_NE(mute, nullptr);
      EXPECT_EQ(mute->GetBitmaps(), inChinese ? chinese : english);
      const size_t shown = mute->GetCheck() ? 3 : 0;
      const QImage face = FaceOf(*mute);
      EXPECT_TRUE(face == SkinBitmap((inChinese ? chinese : english)[shown])) << "not the language's face";
      EXPECT_FALSE(face == SkinBitmap((inChinese ? english : chinese)[shown])) << "the other language's face";
    }
  }
}

}  // namespace
