// The three equaliser pages offscreen, driven through their controls by id.
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <vector>

#include "EqFixture.h"
#include "eq/3EQDlg.h"
#include "eq/79EQDlg.h"
#include "eq/7EQDlg.h"

namespace {

QLineEdit* Line(CWnd& wnd) { return qobject_cast<QLineEdit*>(wnd.GetSafeHwnd()); }

class EqPages : public EqFixture {
protected:
  void Command(CEqPage& page, UINT id, UINT code = 0) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0); }
  C3EQDlg& Effect() { return window->m_EffectEqPage; }
  C79EQDlg& Input() { return window->m_InputEqPage; }
  C7EQDlg& Out() { return window->m_OutputEqPage; }
};

TEST_F(EqPages, GainBypassAndAllBypassFollowTheModel) {
  window->OnEffectView();
  C3EQDlg& page = Effect();
  CFilter* band = Data().GetEffectBand(1);
  // +6.0 dB typed.
  page.m_GainSpin[1].SetPos(360);
  Command(page, 3511);
  EXPECT_EQ(band->GetGainIndex(), 360);
  EXPECT_EQ(page.m_GainSlider[1].GetPos(), 90);
  EXPECT_FALSE(page.m_BypassButton[1].GetCheck());
  EXPECT_FALSE(page.m_AllBypassButton.GetCheck());
  // Bypassed: 0.0 and the slider at 150; switched on again: the stored gain comes back.
  Command(page, 3581);
  EXPECT_TRUE(band->IsFlat());
  EXPECT_TRUE(page.m_BypassButton[1].GetCheck());
  EXPECT_EQ(page.m_GainSlider[1].GetPos(), 150);
  EXPECT_EQ(page.m_GainEdit[1].GetWindowText(), "0.0");
  // A slider report that carries no new position keeps the stored gain.
  page.SendMessage(WM_SLIDER_MOVED, 3591, 150);
  Command(page, 3581);
  EXPECT_FALSE(band->IsFlat());
  EXPECT_EQ(band->GetGainIndex(), 360);
  EXPECT_EQ(page.m_GainSlider[1].GetPos(), 90);
  // Back to 0.0 dB by the slider: flat, and every band flat checks the all-bypass.
  page.m_GainSlider[1].SetPos(150);
  band->SetGainIndex(361);
  page.SendMessage(WM_SLIDER_MOVED, 3591, 150);
  EXPECT_TRUE(band->IsFlat());
  EXPECT_TRUE(page.m_BypassButton[1].GetCheck());
  EXPECT_TRUE(page.m_AllBypassButton.GetCheck());
  // A 0.0 dB band cannot be switched on, nor can the all-bypass of such a page.
  Command(page, 3581);
  EXPECT_TRUE(page.m_BypassButton[1].GetCheck());
  Command(page, 1138);
  EXPECT_TRUE(page.m_AllBypassButton.GetCheck());
}

TEST_F(EqPages, AllBypassHoldsEveryBandAndReleasesIt) {
  window->OnEffectView();
  C3EQDlg& page = Effect();
  for (int i = 0; i < 5; ++i) Data().GetEffectBand(i)->SetGainIndex(320 + i);
  page.RefreshFromData();
  Command(page, 1138);
  EXPECT_TRUE(page.m_AllBypassButton.GetCheck());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(page.m_BypassButton[i].GetCheck()) << i;
  Command(page, 1138);
  EXPECT_FALSE(page.m_AllBypassButton.GetCheck());
  EXPECT_EQ(page.m_GainSpin[4].GetPos(), 324);
}

// The all-bypass is switched on, one band is switched back on by its own button (which releases it
// on the follower too), the all-bypass is switched on again and then off: every band of the shown
// channel and of the channel that follows it is back on, with its gain.
TEST_F(EqPages, AllBypassSwitchedOnAgainThenOffReleasesEveryBand) {
  g_nOutLinkGroup[0] = g_nOutLinkGroup[1] = 9;
  struct Case {
    const char* name;
    std::function<void()> show;
    CEqPage& page;
    UINT firstBypass, allBypass;
    std::vector<std::function<CFilter*(int)>> channels;
  };
  const Case cases[] = {
      {"output", [&] { window->ShowOutputView(0); }, Out(), 1439, 1438,
       {[&](int i) { return Output(0)->GetBand(i); }, [&](int i) { return Output(1)->GetBand(i); }}},
      {"input", [&] { window->OnMic2View(); }, Input(), 1359, 1368,
       {[&](int i) { return Mic(1)->GetFilter(i); }, [&](int i) { return Mic(2)->GetFilter(i); }}},
      {"effect", [&] { window->OnEffectView(); }, Effect(), 3580, 1138,
       {[&](int i) { return Data().GetEffectBand(i); }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.show();
    const int bands = c.page.GetBandCount();
    for (const auto& band : c.channels)
      for (int i = 0; i < bands; ++i) band(i)->SetGainIndex(360);
    c.page.RefreshFromData();
    Command(c.page, c.allBypass);
    Command(c.page, c.firstBypass + 2);
    ASSERT_FALSE(c.page.m_AllBypassButton.GetCheck());
    Command(c.page, c.allBypass);
    ASSERT_TRUE(c.page.m_AllBypassButton.GetCheck());
    Command(c.page, c.allBypass);
    EXPECT_FALSE(c.page.m_AllBypassButton.GetCheck());
    for (int i = 0; i < bands; ++i) EXPECT_FALSE(c.page.m_BypassButton[i].GetCheck()) << i;
    for (const auto& band : c.channels)
      for (int i = 0; i < bands; ++i) {
        EXPECT_FALSE(band(i)->IsFlat()) << i;
        EXPECT_EQ(band(i)->GetGainIndex(), 360) << i;
      }
  }
}

TEST_F(EqPages, AShelfShowsItsSlopeWhereTheQWas) {
  window->OnEffectView();
  C3EQDlg& page = Effect();
  Data().GetEffectBand(2)->SetType(0);
  page.RefreshFromData();
  page.m_TypeCombo[2].SetCurSel(1);
  Command(page, 4202, CBN_SELCHANGE);
  EXPECT_EQ(Data().GetEffectBand(2)->GetType(), 1);
  EXPECT_FALSE(page.m_QEdit[2].IsWindowVisible());
  EXPECT_FALSE(page.m_BandwidthSpin[2].IsWindowVisible());
  EXPECT_TRUE(page.m_SlopeCombo[2].IsWindowVisible());
  page.m_TypeCombo[2].SetCurSel(0);
  Command(page, 4202, CBN_SELCHANGE);
  EXPECT_TRUE(page.m_QEdit[2].IsWindowVisible());
  EXPECT_FALSE(page.m_SlopeCombo[2].IsWindowVisible());
  // The bandwidth and the Q are one value.
  page.m_BandwidthSpin[2].SetPos(30);
  Command(page, 3522);
  EXPECT_EQ(Data().GetEffectBand(2)->GetBandwidthIndex(), 30);
  EXPECT_EQ(page.m_QSpin[2].GetPos(), 30);
}

TEST_F(EqPages, TheLockShowsTheLockTextAndUnlockingRestoresTheValues) {
  g_bLockEffect[LOCK_EFFECT_EQ] = 1;
  window->OnEffectView();
  C3EQDlg& page = Effect();
  CString text;
  page.m_TypeCombo[0].GetLBText(0, text);
  EXPECT_EQ(text, g_strLockText);
  EXPECT_FALSE(page.m_TypeCombo[0].IsWindowEnabled());
  EXPECT_EQ(page.m_FreqEdit[0].GetWindowText(), g_strLockText);
  EXPECT_FALSE(page.m_GainSlider[0].IsWindowVisible());
  EXPECT_FALSE(page.m_BypassButton[0].IsWindowVisible());
  EXPECT_FALSE(page.m_AllBypassButton.IsWindowVisible());
  g_bLockEffect[LOCK_EFFECT_EQ] = 0;
  page.RefreshFromData();
  EXPECT_TRUE(page.m_TypeCombo[0].IsWindowEnabled());
  EXPECT_EQ(page.m_FreqEdit[0].GetWindowText(), CString::Formatted("%d", Data().GetEffectBand(0)->GetFreq()));
  EXPECT_TRUE(page.m_AllBypassButton.IsWindowVisible());
}

TEST_F(EqPages, OutOfRangeValuesAreShownClampedWithoutAMessage) {
  Data().GetEffectBand(0)->SetFreq(50000);
  window->OnEffectView();
  EXPECT_EQ(Effect().m_FreqSpin[0].GetPos(), 20000);
}

// A band the processor set beyond the controls shows the limit; typing that limit stores it.
TEST_F(EqPages, TheShownLimitTypedOverAnOutOfRangeValueIsStored) {
  CFilter& band = *Data().GetEffectBand(1);
  band.SetGain(20.0);
  band.SetBandwidth(4.0);
  band.SetFlat(FALSE);  // a band at 0 dB stays flat: the gain comes first
  window->OnEffectView();
  C3EQDlg& page = Effect();
  auto type = [&](CNumEdit& edit, const char* text) {
    edit.SetFocus();
    Line(edit)->selectAll();
    QTest::keyClicks(Line(edit), text);
    QTest::keyClick(Line(edit), Qt::Key_Return);
    PumpMessages();
  };
  type(page.m_GainEdit[1], "15.0");
  EXPECT_DOUBLE_EQ(band.GetGain(), 15.0);
  type(page.m_BandwidthEdit[1], "3.00");
  EXPECT_NEAR(band.GetBandwidth(), 3.0, 1e-9);
}

TEST_F(EqPages, EnterCommitsTheTypedValueAndKeepsThePageOpen) {
  window->OnEffectView();
  C3EQDlg& page = Effect();
  page.m_FreqEdit[3].SetFocus();
  Line(page.m_FreqEdit[3])->selectAll();
  QTest::keyClicks(Line(page.m_FreqEdit[3]), "1234");
  QTest::keyClick(Line(page.m_FreqEdit[3]), Qt::Key_Return);
  PumpMessages();
  EXPECT_EQ(Data().GetEffectBand(3)->GetFreq(), 1234);
  EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(EqPages, ThePairedInputFollowsEveryEdit) {
  window->OnMic2View();
  C79EQDlg& page = Input();
  page.m_GainSpin[3].SetPos(240);
  Command(page, 4143);
  EXPECT_EQ(Mic(1)->GetFilter(3)->GetGainIndex(), 240);
  EXPECT_EQ(Mic(2)->GetFilter(3)->GetGainIndex(), 240);
  Command(page, 1360);   // bypass band 1
  EXPECT_TRUE(Mic(1)->GetFilter(1)->IsFlat());
  EXPECT_TRUE(Mic(2)->GetFilter(1)->IsFlat());
  page.m_FreqSpin[4].SetPos(3000);
  Command(page, 4184);
  EXPECT_EQ(Mic(2)->GetFilter(4)->GetFreq(), 3000);
  // The first input view edits input 0 alone.
  window->OnMic1View();
  page.m_FreqSpin[4].SetPos(700);
  Command(page, 4184);
  EXPECT_EQ(Mic(0)->GetFilter(4)->GetFreq(), 700);
  EXPECT_EQ(Mic(1)->GetFilter(4)->GetFreq(), 3000);
}

TEST_F(EqPages, TheOpticalSourceHidesTheBandsAndAnotherBringsThemBack) {
  Mic(1)->SetSignalSource(4);
  window->OnMic2View();
  C79EQDlg& page = Input();
  EXPECT_TRUE(page.IsSourceHidden());
  EXPECT_FALSE(page.m_FreqEdit[0].IsWindowVisible());
  EXPECT_FALSE(page.m_AllBypassButton.IsWindowVisible());
  Mic(1)->SetSignalSource(1);
  page.RefreshFromData();
  EXPECT_TRUE(page.m_FreqEdit[0].IsWindowVisible());
  EXPECT_EQ(page.m_FreqSpin[0].GetPos(), Mic(1)->GetFilter(0)->GetFreq());
}

TEST_F(EqPages, TheSecondInputFollowsTheMusicLock) {
  g_bLockMic[LOCK_MIC_EQ] = 1;
  window->OnMic1View();
  EXPECT_FALSE(Input().m_AllBypassButton.IsWindowVisible());
  window->OnMic2View();
  EXPECT_TRUE(Input().m_AllBypassButton.IsWindowVisible());
}

TEST_F(EqPages, LinkedOutputsFollowAndOthersStayAlone) {
  g_nOutLinkGroup[0] = g_nOutLinkGroup[1] = 9;
  window->ShowOutputView(0);
  C7EQDlg& page = Out();
  page.m_FreqSpin[3].SetPos(1000);
  Command(page, 1385);
  EXPECT_EQ(Output(1)->GetBand(3)->GetFreq(), 1000);
  EXPECT_NE(Output(2)->GetBand(3)->GetFreq(), 1000);
  // Output 0's gain typed again still reaches output 1.
  Output(0)->GetBand(2)->SetGainIndex(330);
  Output(1)->GetBand(2)->SetGainIndex(310);
  page.RefreshFromData();
  Command(page, 1391);
  EXPECT_EQ(Output(1)->GetBand(2)->GetGainIndex(), 330);
  // The all-bypass holds every band of every linked output.
  Output(2)->GetBand(2)->SetGainIndex(330);
  Command(page, 1438);
  EXPECT_TRUE(Output(1)->IsEQFlat());
  EXPECT_FALSE(Output(2)->IsEQFlat());
}

// A bypassed band shows 0.0; typing 0.0 there again must not give the partner 0 dB while the band
// keeps its own gain: switched on again, the pair must still agree.
TEST_F(EqPages, RetypingTheShownGainOfABypassedBandKeepsTheLinkedPairAlike) {
  struct Case {
    const char* name;
    std::function<CEqPage&()> show;
    std::function<CFilter*()> band, partner;
    UINT gainEdit, bypassButton;
  };
  const Case cases[] = {
      {"second input view", [&]() -> CEqPage& { window->OnMic2View(); return Input(); },
       [&] { return Mic(1)->GetFilter(2); }, [&] { return Mic(2)->GetFilter(2); }, 4142, 1361},
      {"linked outputs", [&]() -> CEqPage& { g_nOutLinkGroup[0] = g_nOutLinkGroup[1] = 9; window->ShowOutputView(0); return Out(); },
       [&] { return Output(0)->GetBand(2); }, [&] { return Output(1)->GetBand(2); }, 1391, 1441},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (CFilter* f : {c.band(), c.partner()}) {
      f->SetGainIndex(360);
      f->SetFlat(TRUE);
    }
    CEqPage& page = c.show();
    ASSERT_EQ(page.m_GainEdit[2].GetWindowText(), "0.0");
    page.m_GainEdit[2].SetWindowText("0.0");
    Command(page, c.gainEdit);
    EXPECT_TRUE(c.partner()->IsFlat());
    Command(page, c.bypassButton);
    EXPECT_EQ(c.band()->GetGainIndex(), 360);
    EXPECT_EQ(c.partner()->GetGainIndex(), 360);
    EXPECT_FALSE(c.partner()->IsFlat());
  }
}

// The band dragged is flat by its button over +6.0 dB; the band that follows it differs before the
// drag: a high shelf at +3.0 dB, its channel all-bypassed. It takes the frequency, the bandwidth
// and 0 dB, keeps its type, and only the partner input is released from its all-bypass.
TEST_F(EqPages, ADraggedBandReachesTheBandThatFollowsItAsEachPageCopiesIt) {
  struct Case {
    const char* name;
    std::function<CEqPage&()> show;
    std::function<CFilter*()> band, follower;
    std::function<void()> bypassFollowersChannel;
    bool followerStaysBypassed;
  };
  const Case cases[] = {
      {"linked outputs", [&]() -> CEqPage& { g_nOutLinkGroup[0] = g_nOutLinkGroup[1] = 9; window->ShowOutputView(0); return Out(); },
       [&] { return Output(0)->GetBand(4); }, [&] { return Output(1)->GetBand(4); },
       [&] { Output(1)->SetEQBypass(TRUE); }, true},
      {"second input view", [&]() -> CEqPage& { window->OnMic2View(); return Input(); },
       [&] { return Mic(1)->GetFilter(4); }, [&] { return Mic(2)->GetFilter(4); },
       [&] { Mic(2)->SetAllBandsBypass(TRUE); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFilter* band = c.band();
    band->SetFreq(2000);
    band->SetBandwidthIndex(150);
    band->SetGainIndex(360);
    band->SetFlat(TRUE);
    CFilter* follower = c.follower();
    follower->SetType(CFilter::TYPE_HIGH_SHELF);
    follower->SetGainIndex(330);
    c.bypassFollowersChannel();
    CEqPage& page = c.show();
    page.UpdateBand(4);
    EXPECT_EQ(follower->GetFreq(), 2000);
    EXPECT_EQ(follower->GetBandwidthIndex(), 150);
    EXPECT_DOUBLE_EQ(follower->GetGain(), 0.0);
    EXPECT_TRUE(follower->IsFlat());
    EXPECT_EQ(follower->IsBypass() != FALSE, c.followerStaysBypassed);
    EXPECT_EQ(follower->GetType(), CFilter::TYPE_HIGH_SHELF);
  }
}

}  // namespace
