/*
 * Declares what the control tests share. These are the control IDs, the dialog class with its two
 * logs of notifications, a sound sink that records sounds, and the SkinnedControls fixture. The
 * fixture owns one dialog per test; Item finds a control by its ID and casts it to the class the
 * test expects. RecordingSoundSink installs itself for as long as it lives and then puts back the
 * sink it replaced.
 */
#pragma once
// The skinned controls' test dialog (template 9210) with every control bound to its member, and
// what its controls told it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "controls/ButtonRadio.h"
#include "controls/ColorListCtrl.h"
#include "controls/ComboGridCtrl.h"
#include "controls/EnglishEdit.h"
#include "controls/FontStatic.h"
#include "controls/PWEdit.h"
#include "controls/SLamp.h"
#include "controls/StaticTrans.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "controls/XPButton.h"
#include "controls/XPStyleButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Sound.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace controls_test {

enum : UINT {
  kDialog = 9210,
  kDeviceBox = 2007,
  kGrid = 2012,
  kEqBox = 2008,
  kBypass0 = 3580,
  kAllBypass = 1138,
  kLamp0 = 2003,
  kLimit = 2004,
  kTitle = 2005,
  kMessage = 2006,
  kApply = 2001,
  kStereo = 2002,
  kNamesBox = 2016,
  kName = 2009,
  kPassword = 2010,
  kList = 2011,
};
// The first entry equals kLamp0. The other lamp IDs are not consecutive with it, so DoDataExchange
// reads them from this list.
constexpr UINT kLampIds[] = {2003, 2013, 2014, 2015};

class ControlsDialog : public CDialog {
public:
  ControlsDialog() : CDialog(kDialog) {}

  CSxGroupBox m_deviceBox, m_eqBox, m_namesBox;
  CComboGridCtrl m_grid;
  CXPButton m_bypass[3];
  CXPButton m_allBypass;
  CSLamp m_lamps[4];
  CStaticTrans m_limit;
  CTransparentStatic m_title;
  CFontStatic m_message;
  CXPStyleButton m_apply;
  CButtonRadio m_stereo;
  CEnglishEdit m_name;
  CPWEdit m_password;
  CColorListCtrl m_list;

  // The handlers append the ID of the control that notified, in the order the notifications
  // arrive, and tests inspect these vectors directly.
  std::vector<UINT> nameChanges;
  std::vector<UINT> clicks;

  // Fills the controls the way their owners do.
  void Dress();

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnNameChange() { nameChanges.push_back(kName); }
  void OnApply() { clicks.push_back(kApply); }
  void OnBypass() { clicks.push_back(kBypass0); }

  DECLARE_MESSAGE_MAP()
};

// Every sound a control makes.
class RecordingSoundSink : public SoundSink {
public:
  // The constructor keeps the sink that SetSoundSink returns so the destructor can restore it.
  // Nested recorders therefore unwind in reverse order.
  RecordingSoundSink() : m_previous(SetSoundSink(this)) {}
  ~RecordingSoundSink() override { SetSoundSink(m_previous); }
  // A beep is stored as the string "beep", next to the wave names that PlayWave records.
  void Beep() override { sounds.emplace_back("beep"); }
  void PlayWave(const char* name) override { sounds.emplace_back(name); }
  std::vector<CString> sounds;

private:
  SoundSink* m_previous;
};

class SkinnedControls : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  template <class T>
  T* Item(UINT id) {
    // dynamic_cast yields null when the control is of another class, which the tests catch with
    // ASSERT_NE.
    return dynamic_cast<T*>(dialog.GetDlgItem(static_cast<int>(id)));
  }

  ControlsDialog dialog;
};

void SendMouse(CWnd* wnd, UINT message, CPoint point, UINT flags = 0);

}  // namespace controls_test
