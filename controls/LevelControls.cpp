/*
 * Configures a level slider and a level edit-spin pair. The buddy and the edit's kind are set
 * before SetRange32, which reads that kind from its buddy.
 */
#include "controls/LevelControls.h"

void SetupLevelSlider(CBitmapSlider& slider, const LevelSliderSkin& skin, int maximum) {
  slider.SetChannelBitmap(skin.channel);
  slider.SetThumbBitmap(skin.thumb, skin.thumbActive, TRUE);
  slider.SetMargin(skin.marginLeft, 0, 0, 0);
  slider.SetVertical(TRUE);
  slider.SetRange(0, maximum, FALSE);
  slider.SetPos(0);
}

void SetupLevelPair(CNumSpin& spin, CNumEdit& edit, int valueKind, int maximum, UINT textLimit) {
  spin.SetBuddy(&edit);
  edit.SetScale(1.0);
  edit.SetValueKind(valueKind);
  spin.SetRange32(0, maximum);
  edit.SetLimitText(textLimit);
}
