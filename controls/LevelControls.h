#pragma once
// A channel level as the main panel and the pages show it: a vertical bitmap slider running
// upside down over 0..maximum, and a numeric edit with its spin.
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"

struct LevelSliderSkin {
  UINT channel;
  UINT thumb;
  UINT thumbActive;
  int marginLeft;
};

// The slider's skin (its thumb keyed by its own corner pixel), vertical, range 0..maximum, at 0.
void SetupLevelSlider(CBitmapSlider& slider, const LevelSliderSkin& skin, int maximum);
// The edit as the spin's buddy with a whole-number kind, the range 0..maximum and a text limit.
void SetupLevelPair(CNumSpin& spin, CNumEdit& edit, int valueKind, int maximum, UINT textLimit);
