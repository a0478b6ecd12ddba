#pragma once
// A level as the channel pages show it: a numeric edit with its spin, an upside-down slider and
// a mute button. The page owns the controls; this says how the four show a level, follow one
// another when one of them is moved, and are locked.
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "pages/PageLevelRules.h"

class CLevelControlSet {
public:
  CLevelControlSet(CNumEdit& edit, CNumSpin& spin, CBitmapSlider& slider, CBitButton& mute)
      : m_edit(edit), m_spin(spin), m_slider(slider), m_mute(mute) {}

  void Show(const PageLevelRules::Shown& shown);
  void ShowLevel(int level, bool muteChecked);
  // A level committed in the spin: the slider follows, and the mute button is checked at 0.
  void FollowSpin(int level);
  // The slider let go or moving: the spin follows, and the mute button is checked at 0.
  // Returns the slider's level.
  int FollowSlider();
  // A locked level shows the lock word, its spin and mute are disabled and its slider hidden.
  void Lock(bool locked);

private:
  CNumEdit& m_edit;
  CNumSpin& m_spin;
  CBitmapSlider& m_slider;
  CBitButton& m_mute;
};
