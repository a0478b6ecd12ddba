/*
 * Turns the process-wide lock arrays into what the main panel may show and use, and gives the
 * entries of the link-group combos.
 */
#include "mainwnd/MainPanelLockView.h"

#include "mainwnd/LanguageTexts.h"
#include "model/DataDefine.h"

namespace {

// Only the first device variant has its output mute buttons under the output volume lock.
constexpr int kVariantWithOutputMuteLock = 0;
constexpr int kLockTextSlot = 0;

// A nonzero flag locks the level and hides its slider; flag 1 gives {locked true, sliderShown
// false}, flag 0 gives {false, true}.
MainPanelLockView::Level LevelLock(int flag) { return {flag != 0, flag == 0}; }

}  // namespace

MainPanelLockView::State MainPanelLockView::Current(int mic2Source) {
  State s{};
  s.feedbackEnabled = !g_bLockMic[LOCK_MIC_FEEDBACK];
  s.mic1 = LevelLock(g_bLockMic[LOCK_MIC_VOLUME]);
  s.effect = LevelLock(g_bLockEffect[LOCK_EFFECT_VOLUME]);
  s.mic2 = LevelLock(g_bLockMusic[LOCK_MUSIC_VOLUME]);
  // An unlocked second-microphone slider is still hidden when its source is the optical input.
  s.mic2.sliderShown = s.mic2.sliderShown && ShowsMic2Group(mic2Source);
  s.master = LevelLock(g_bLockOutput[LOCK_OUTPUT_MASTER]);
  // For any other variant outputMutesEnabled stays empty, so the buttons are left as they are.
  if (g_nDeviceVariant == kVariantWithOutputMuteLock) s.outputMutesEnabled = !g_bLockOutput[LOCK_OUTPUT_VOLUME];
  s.linkCombosLocked = g_bLockOutput[LOCK_OUTPUT_LINK] != 0;
  return s;
}

std::vector<CString> MainPanelLockView::LinkComboEntries(bool locked, bool chinese) {
  if (locked) return {LanguageTexts::Text(kLockTextSlot, chinese)};
  std::vector<CString> entries;
  for (int group = 1; group <= LanguageTexts::kLinkGroups; ++group)
    entries.push_back(LanguageTexts::LinkGroupLabel(group, chinese));
  return entries;
}
