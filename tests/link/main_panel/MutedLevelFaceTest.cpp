// A muted channel shows one face on every path: its level spin at 0 and its slider at the bottom
// beside an ON button that is off, on the main panel and on its own page, after a toggle, a page's
// mute button, a read of the program, a program file loaded, and a language switch. Unmuting
// brings the stored level back.
#include <gtest/gtest.h>


#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumSpin.h"
#include "mainwnd/SabrelDlg.h"
#include "model/KTV_Data.h"
#include "model/MIC_InData.h"
#include "pages/MicMusicDlg.h"
#include "tests/support/AppHarness.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/ScratchDir.h"

namespace {

// The slider's position counts down from the top, so a level of 0 sits at 100 and a level L sits
// at 100 - L; a stored level of 30, for example, shows at position 70.
constexpr int kBottom = 100;
// Control ids of the effect channel's own page, which it uses in place of the microphone page's
// spin, slider and mute ids.
constexpr int kEffectPageSpinId = 1144, kEffectPageSliderId = 1537, kEffectPageMuteId = 1138;

// One channel's controls: the main panel's ON button, spin and slider ids; showView brings up its
// page, page returns that page, and storedLevel reads the level the model keeps while the channel
// is muted.
struct Channel {
  const char* name;
  int onOff, spin, slider;  // main panel
  std::function<void(CSabrelDlg&)> showView;
  std::function<CDialog&(CSabrelDlg&)> page;
  int pageSpin, pageSlider, pageMute;
  std::function<int(const CKTV_Data&)> storedLevel;
};

// The test's second parameter, Range(0, 3), indexes these entries, so their order fixes each test
// name's channel; both microphones share the input page's control ids and differ only in showView
// and the microphone index read.
const Channel kChannels[] = {
    {"Mic1", 3623, 1180, 1616, [](CSabrelDlg& w) { w.OnMic1View(); },
     [](CSabrelDlg& w) -> CDialog& { return w.m_InputPage; }, CMicMusicDlg::kVolumeSpinId, CMicMusicDlg::kSliderId,
     CMicMusicDlg::kMuteId, [](const CKTV_Data& d) { return int{d.GetInRoute().GetMic(0)->GetVolume()}; }},
    {"Mic2", 3625, 1182, 1618, [](CSabrelDlg& w) { w.OnMic2View(); },
     [](CSabrelDlg& w) -> CDialog& { return w.m_InputPage; }, CMicMusicDlg::kVolumeSpinId, CMicMusicDlg::kSliderId,
     CMicMusicDlg::kMuteId, [](const CKTV_Data& d) { return int{d.GetInRoute().GetMic(1)->GetVolume()}; }},
    {"Effect", 3624, 1181, 1617, [](CSabrelDlg& w) { w.OnEffectView(); },
     [](CSabrelDlg& w) -> CDialog& { return w.m_EffectPage; }, kEffectPageSpinId, kEffectPageSliderId,
     kEffectPageMuteId, [](const CKTV_Data& d) { return int{d.GetEffectLevel()}; }},
};

enum class Path { Toggle, PageMute, Read, Load, Language };

// This also builds the generated test names, so each label must stay a valid part of an
// identifier.
std::string PathName(Path path) {
  switch (path) {
    case Path::Toggle: return "Toggle";
    case Path::PageMute: return "PageMute";
    case Path::Read: return "Read";
    case Path::Load: return "Load";
    default: return "Language";
  }
}

// Lets gtest print a Path parameter by its name in failure messages.
void PrintTo(Path path, std::ostream* os) { *os << PathName(path); }

// Each helper requires that the id names a control of that type on the owner, since the looked-up
// pointer is dereferenced unchecked.
CNumSpin& Spin(CWnd& owner, int id) { return *dynamic_cast<CNumSpin*>(owner.GetDlgItem(id)); }
CBitmapSlider& Slider(CWnd& owner, int id) { return *dynamic_cast<CBitmapSlider*>(owner.GetDlgItem(id)); }
CBitButton& Button(CWnd& owner, int id) { return *dynamic_cast<CBitButton*>(owner.GetDlgItem(id)); }

class MutedLevelFace : public ::testing::TestWithParam<std::tuple<Path, int>> {
protected:
  void SetUp() override {
    // Every test starts from a created window that is connected and has read the program.
    ASSERT_TRUE(app.created);
    ASSERT_TRUE(app.ConnectAndRead());
  }
  const Channel& Of() const { return kChannels[std::get<1>(GetParam())]; }
  CSabrelDlg& Window() { return *app.window; }

  // Every path but PageMute mutes with the main panel's ON button; PageMute must show the
  // channel's page first, because its mute button lives on that page.
  void Mute() {
    if (std::get<0>(GetParam()) != Path::PageMute) {
      journeys::Click(Window(), Of().onOff);
      return;
    }
    Of().showView(Window());
    journeys::Click(Of().page(Window()), Of().pageMute);
  }

  // Toggle and PageMute do nothing here, so they only check that the muted face holds. Read waits
  // for the link to go idle before disconnecting, so the mute has reached the processor before the
  // program is read back.
  void FollowPath() {
    switch (std::get<0>(GetParam())) {
      case Path::Read:
        ASSERT_TRUE(app.WaitForLinkIdle());
        Window().Disconnect();
        ASSERT_TRUE(app.ConnectAndRead());
        break;
      case Path::Load: {
        // A file of each channel's own: the channels' tests run side by side.
        const std::string file = ScratchDir() + "muted_level_face_" + Of().name + ".diazq";
        ASSERT_TRUE(journeys::SaveProgramFile(app, file));
        ASSERT_TRUE(journeys::LoadProgramFileAndSend(app, file));
        break;
      }
      // One switch only; the test switches back later and checks the face again.
      case Path::Language: Window().OnToggleLanguage(); break;
      default: break;
    }
  }

  // The main panel's controls and the page's show the muted face.
  void ExpectMutedFace(const char* when) {
    // Labels any failure below with the stage it was checked at.
    SCOPED_TRACE(when);
    EXPECT_EQ(Spin(Window(), Of().spin).GetPos(), 0);
    EXPECT_EQ(Slider(Window(), Of().slider).GetPos(), kBottom);
    EXPECT_FALSE(Button(Window(), Of().onOff).GetCheck()) << "ON is off";
    // The page is checked only after the main panel, and inversely: its mute button is checked
    // while the main panel's ON is not.
    Of().showView(Window());
    CDialog& page = Of().page(Window());
    EXPECT_EQ(Spin(page, Of().pageSpin).GetPos(), 0);
    EXPECT_EQ(Slider(page, Of().pageSlider).GetPos(), kBottom);
    EXPECT_TRUE(Button(page, Of().pageMute).GetCheck());
  }

  AppHarness app{LINK_NET, "sabrel-muted-level-face"};
};

TEST_P(MutedLevelFace, ShowsZeroAtTheBottomAfterThePathAndTheStoredLevelOnceUnmuted) {
  Mute();
  ExpectMutedFace("muted");
  FollowPath();
  ExpectMutedFace("after the path");
  // A second switch restores the starting language, so the face is checked in both languages.
  if (std::get<0>(GetParam()) == Path::Language) {
    Window().OnToggleLanguage();
    ExpectMutedFace("back in the first language");
  }

  // Unmuting must bring back the model's stored level: the spin shows it and the slider sits at
  // kBottom - stored; requiring stored > 0 keeps this face distinct from the muted one.
  journeys::Click(Window(), Of().onOff);
  const int stored = Of().storedLevel(Window().m_Data);
  EXPECT_GT(stored, 0);
  EXPECT_EQ(Spin(Window(), Of().spin).GetPos(), stored);
  EXPECT_EQ(Slider(Window(), Of().slider).GetPos(), kBottom - stored);
  EXPECT_TRUE(Button(Window(), Of().onOff).GetCheck());
}

INSTANTIATE_TEST_SUITE_P(
    PathsAndChannels, MutedLevelFace,
    ::testing::Combine(::testing::Values(Path::Toggle, Path::PageMute, Path::Read, Path::Load, Path::Language),
                       ::testing::Range(0, 3)),
    [](const ::testing::TestParamInfo<std::tuple<Path, int>>& info) {
      // For example, (Path::Load, 2) is named Load_Effect.
      return PathName(std::get<0>(info.param)) + "_" + kChannels[std::get<1>(info.param)].name;
    });

}  // namespace
