/*
 * Keeps one level's spin, slider, edit and mute button in step: each method writes the other
 * controls from a single source, which is PageLevelRules values, a given level, the spin or the
 * slider. FollowSpin and FollowSlider check mute exactly when the level is 0.
 */
#include "pages/LevelControlSet.h"

void CLevelControlSet::Show(const PageLevelRules::Shown& shown) {
  m_spin.SetPos(shown.spin);
  m_slider.SetPos(shown.slider);
  m_mute.SetCheck(shown.muteChecked);
}

void CLevelControlSet::ShowLevel(int level, bool muteChecked) {
  m_spin.SetPos(level);
  m_slider.SetPos(PageLevelRules::SliderPos(level));
  m_mute.SetCheck(muteChecked);
}

void CLevelControlSet::FollowSpin(int level) {
  m_slider.SetPos(PageLevelRules::SliderPos(level));
  m_mute.SetCheck(level == 0);
}

int CLevelControlSet::FollowSlider() {
  const int level = PageLevelRules::LevelAt(m_slider.GetPos());
  m_spin.SetPos(level);
  m_mute.SetCheck(level == 0);
  return level;
}

void CLevelControlSet::Lock(bool locked) {
  m_edit.SetLock(locked);
  m_spin.EnableWindow(!locked);
  m_mute.EnableWindow(!locked);
  // A locked level hides its slider rather than disabling it.
  m_slider.ShowWindow(locked ? SW_HIDE : SW_SHOW);
}
