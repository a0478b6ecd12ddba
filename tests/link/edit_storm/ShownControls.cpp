/*
 * Finds the visible controls that do not show the model's value. ChannelLevelsNotShown first
 * checks the main panel's three level spins and sliders against the model directly. VisibleFaces
 * then records each visible control's face by page name and control id, RefreshFromModel redraws
 * everything from the model, and a second VisibleFaces shows what the refresh changed. The refresh
 * stays in place, so after the call the window shows the model whatever it showed before.
 */
#include "ShownControls.h"

#include <algorithm>
#include <map>
#include <utility>

#include "ControlStorm.h"
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "mainwnd/SabrelDlg.h"
#include "model/KTV_Data.h"
#include "model/MIC_InData.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"

namespace {

constexpr int kLevelTop = 100;  // a channel slider's bottom position: level 0

// Pairs each page's dialog with its template, whose control ids are walked to find the controls;
// the name only labels the report lines.
struct ShownPage {
  const char* name;
  CDialog* dialog;
  unsigned templateId;
};

std::vector<ShownPage> ShownPages(CSabrelDlg& window) {
  return {{"main window", &window, CSabrelDlg::IDD},
          {"effect page", &window.m_EffectPage, CEffectDlg::IDD},
          {"input page", &window.m_InputPage, CMicMusicDlg::IDD},
          {"output page 1", &window.m_OutputPage1, COutPut1Dlg::IDD},
          {"output page 2", &window.m_OutputPage2, COutPut2Dlg::IDD},
          {"effect filters page", &window.m_EffectEqPage, C3EQDlg::IDD},
          {"input filters page", &window.m_InputEqPage, C79EQDlg::IDD},
          {"output filters page", &window.m_OutputEqPage, C7EQDlg::IDD}};
}

// What a control shows, as text; empty for a control that shows no value (a lamp, a picture).
std::string Face(CWnd& control) {
  // If a control matches more than one of these casts, the first match decides its face, so the
  // order of the lines matters.
  if (auto* slider = dynamic_cast<CBitmapSlider*>(&control)) return "slider at " + std::to_string(slider->GetPos());
  if (auto* spin = dynamic_cast<CNumSpin*>(&control)) return "spin at " + std::to_string(spin->GetPos());
  if (dynamic_cast<CEdit*>(&control)) return "\"" + control.GetWindowText().str() + "\"";
  if (auto* combo = dynamic_cast<CComboBox*>(&control)) return "entry " + std::to_string(combo->GetCurSel());
  if (auto* button = dynamic_cast<CBitButton*>(&control)) return button->GetCheck() ? "down" : "up";
  if (auto* button = dynamic_cast<CButton*>(&control)) return button->GetCheck() ? "checked" : "clear";
  return {};
}

using Faces = std::map<std::pair<std::string, int>, std::string>;

Faces VisibleFaces(CSabrelDlg& window) {
  Faces faces;
  for (const ShownPage& page : ShownPages(window)) {
    // Hidden pages, ids with no window and hidden controls are all skipped, so only what the user
    // can see is compared.
    if (!page.dialog->IsWindowVisible()) continue;
    for (int id : TemplateControlIds(page.templateId)) {
      CWnd* control = page.dialog->GetDlgItem(id);
      if (control == nullptr || !control->IsWindowVisible()) continue;
      std::string face = Face(*control);
      // Controls with an empty face stay out of the map, so a lamp or a picture can never count as
      // changed.
      if (!face.empty()) faces[{page.name, id}] = std::move(face);
    }
  }
  return faces;
}

// Everything a read of the live program refreshes, in the order the window does it.
void RefreshFromModel(CSabrelDlg& window) {
  window.RefreshPages();
  window.RefreshFromData();
  window.RefreshLinkCombos();
  window.UpdateInputSourceControls();
}

std::string Channel(const char* name, CNumSpin& spin, CBitmapSlider& slider, int level, bool muted) {
  if (!spin.IsWindowVisible()) return {};
  // A muted channel must show 0; otherwise the level is clamped to 0..100. The slider runs upside
  // down: level 30 unmuted shows spin 30 with the slider at 70, and muted shows spin 0 with the
  // slider at 100.
  const int shown = muted ? 0 : std::clamp(level, 0, kLevelTop);
  const int spinAt = spin.GetPos(), sliderAt = slider.GetPos();
  // A hidden slider is not compared, and a hidden spin skips the channel altogether.
  if (spinAt == shown && (!slider.IsWindowVisible() || sliderAt == kLevelTop - shown)) return {};
  return std::string("main panel ") + name + (muted ? " (muted)" : "") + " level: spin at " + std::to_string(spinAt) +
         ", slider at " + std::to_string(sliderAt) + "; the model's level shows as " + std::to_string(shown) +
         " with the slider at " + std::to_string(kLevelTop - shown);
}

std::vector<std::string> ChannelLevelsNotShown(CSabrelDlg& window) {
  // Spin and slider index 1 belong to microphone 1, index 0 to the second microphones (the model's
  // GetMic(1)), and index 2 to the effect.
  const CMIC_InData& mic1 = *window.m_Data.GetInRoute().GetMic(0);
  const CMIC_InData& mic2 = *window.m_Data.GetInRoute().GetMic(1);
  std::vector<std::string> wrong;
  for (std::string line :
       {Channel("microphone 1", window.m_LevelSpin[1], window.m_LevelSlider[1], mic1.GetShownVolume(), mic1.IsMuted()),
        Channel("microphones 2 and 3", window.m_LevelSpin[0], window.m_LevelSlider[0], mic2.GetShownVolume(),
                mic2.IsMuted()),
        Channel("effect", window.m_LevelSpin[2], window.m_LevelSlider[2], window.m_Data.GetShownEffectLevel(),
                window.m_Data.IsEffectMuted())})
    if (!line.empty()) wrong.push_back(std::move(line));
  return wrong;
}

}  // namespace

std::vector<std::string> ControlsNotShowingTheModel(CSabrelDlg& window) {
  // The channel check has to run before the refresh, which redraws the levels from the model and
  // would hide a mismatch.
  std::vector<std::string> wrong = ChannelLevelsNotShown(window);
  const Faces before = VisibleFaces(window);
  RefreshFromModel(window);
  const Faces after = VisibleFaces(window);
  for (const auto& [control, face] : before) {
    const auto refreshed = after.find(control);
    // A control that was visible before the refresh but hidden after it is reported with the face
    // "hidden".
    const std::string modelFace = refreshed == after.end() ? "hidden" : refreshed->second;
    if (face != modelFace)
      wrong.push_back(control.first + " control " + std::to_string(control.second) + ": shows " + face +
                      ", the model's value shows as " + modelFace);
  }
  // A control that only appears after the refresh was hidden while the model wanted it shown; the
  // count check keeps controls already compared above out of this loop.
  for (const auto& [control, face] : after)
    if (before.count(control) == 0)
      wrong.push_back(control.first + " control " + std::to_string(control.second) + ": hidden, the model's value shows as " + face);
  return wrong;
}
