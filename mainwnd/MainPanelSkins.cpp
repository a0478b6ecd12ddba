/*
 * Builds once a table of the bitmap ids that each main-panel button shows, per language and per
 * state, and looks a row up by control id. Each Faces lists normal, hover and pressed, then the
 * same three while checked; each row also has a disabled and a disabled-checked bitmap. BuildRows
 * fills the table by button family, and Rows keeps the result for every later call.
 */
#include "mainwnd/MainPanelSkins.h"

#include <vector>

namespace {

using Faces = MainPanelSkins::Faces;
using Row = MainPanelSkins::Row;

constexpr int kOutputs = 8;
constexpr int kChannelButtons = 3;
constexpr int kProgramSlots = 6;

// Control ids of the main panel.
constexpr int kOutputCurveButton = 3600;
constexpr int kOutputMuteButton = 3610;
constexpr int kChannelCurveButton = 3620;   // first microphone, second-microphone group, effect
constexpr int kOnOffMic1 = 3623, kOnOffEffect = 3624, kOnOffMic2 = 3625;
constexpr int kOutputViewButton = 3640;
constexpr int kChannelViewButton = 1160;    // first microphone, effect, second-microphone group
constexpr int kHelp = 1102, kProgramManager = 1166, kDataView = 1167, kFlowChart = 1168;
constexpr int kSystemSettings = 1169, kVolumeLimits = 1170;
constexpr int kFeedback = 1151, kMasterMute = 1152, kConnect = 1138, kLanguage = 1528;
// The buttons of program slots 1..6: slots 5 and 6 sit on each other's ids.
constexpr int kSlotButtons[kProgramSlots] = {3650, 3651, 3652, 3653, 3655, 3654};

constexpr UINT kMuteDisabled = 3166;
constexpr UINT kOnOffDisabled = 3176;
constexpr UINT kFeedbackMasterDisabled = 712;

// Three faces only; the checked faces are 0 for buttons that are never shown checked.
constexpr Faces Three(UINT first) { return {first, first + 1, first + 2, 0, 0, 0}; }
constexpr Faces Six(UINT first) { return {first, first + 1, first + 2, first + 3, first + 4, first + 5}; }
// One bitmap serves all three checked states.
constexpr Faces OneCheckedFace(UINT normal, UINT hover, UINT pressed, UINT checked) {
  return {normal, hover, pressed, checked, checked, checked};
}

// The same disabled bitmap is used whether or not the button is checked; 0 when none is given.
Row Bilingual(int id, Faces chinese, Faces english, UINT disabled = 0) {
  return {id, chinese, english, disabled, disabled};
}
// The same faces in both languages.
Row Fixed(int id, Faces faces, UINT disabled) { return {id, faces, faces, disabled, disabled}; }

void AddOutputButtons(std::vector<Row>& rows) {
  for (UINT i = 0; i < kOutputs; ++i) {
    const int n = static_cast<int>(i);
    // The unchecked faces are shared by all outputs, and only the checked ones differ per output:
    // output 2 (i = 2) gets Chinese checked faces 3052, 3062 and 3072.
    rows.push_back(Bilingual(kOutputCurveButton + n, {3040, 3041, 3042, 3050 + i, 3060 + i, 3070 + i},
                             {3100, 3101, 3102, 3110 + i, 3120 + i, 3130 + i}));
    rows.push_back(Bilingual(kOutputViewButton + n, OneCheckedFace(3180 + i, 3190 + i, 3200 + i, 3210 + i),
                             OneCheckedFace(3220 + i, 3230 + i, 3240 + i, 3250 + i)));
    // Every output's mute button shows the same faces: Chinese 3160..3165, English 3496..3501.
    rows.push_back(Bilingual(kOutputMuteButton + n, Six(3160), Six(3496), kMuteDisabled));
  }
}

void AddChannelButtons(std::vector<Row>& rows) {
  for (UINT i = 0; i < kChannelButtons; ++i) {
    const int n = static_cast<int>(i);
    // As for the outputs, only the checked faces are numbered per channel: channel 1 gets Chinese
    // 3086, 3091 and 3096.
    rows.push_back(Bilingual(kChannelCurveButton + n, {3081, 3082, 3083, 3085 + i, 3090 + i, 3095 + i},
                             {3140, 3141, 3142, 3145 + i, 3150 + i, 3153 + i}));
    rows.push_back(Bilingual(kChannelViewButton + n, OneCheckedFace(3260 + i, 3263 + i, 3266 + i, 3269 + i),
                             OneCheckedFace(3275 + i, 3278 + i, 3281 + i, 3284 + i)));
  }
  // Checked means the channel sounds; all three look alike in both languages.
  for (int id : {kOnOffMic1, kOnOffEffect, kOnOffMic2})
    rows.push_back(Fixed(id, {3173, 3174, 3175, 3170, 3171, 3172}, kOnOffDisabled));
}

void AddCommandButtons(std::vector<Row>& rows) {
  rows.push_back(Bilingual(kHelp, Three(3320), Three(3323)));
  rows.push_back(Bilingual(kSystemSettings, Three(3338), Three(3341)));
  rows.push_back(Bilingual(kFlowChart, Three(3332), Three(3335)));
  rows.push_back(Bilingual(kDataView, Three(3350), Three(3353)));
  rows.push_back(Bilingual(kVolumeLimits, Three(3344), Three(3347)));
  rows.push_back(Bilingual(kProgramManager, Three(3326), Three(3329)));
}

void AddSlotButtons(std::vector<Row>& rows) {
  // Slot k takes its id from kSlotButtons[k - 1], so slot 5 goes to id 3655 with Chinese faces
  // 3464, 3470 and 3476. The pressed and checked faces share one bitmap.
  for (UINT k = 1; k <= kProgramSlots; ++k) {
    rows.push_back(Bilingual(kSlotButtons[k - 1], OneCheckedFace(3459 + k, 3465 + k, 3471 + k, 3471 + k),
                             OneCheckedFace(3477 + k, 3483 + k, 3489 + k, 3489 + k)));
  }
}

void AddPanelButtons(std::vector<Row>& rows) {
  Row feedback = Bilingual(kFeedback, Six(3360), Six(3366));
  // Bilingual left the disabled faces at 0; feedback and master mute share one disabled bitmap in
  // both languages.
  feedback.disabled = feedback.disabledChecked = kFeedbackMasterDisabled;
  rows.push_back(feedback);
  Row master = Bilingual(kMasterMute, Six(3372), Six(3378));
  master.disabled = master.disabledChecked = kFeedbackMasterDisabled;
  rows.push_back(master);
  // The connect bitmaps are numbered normal, pressed, hover, so hover and pressed swap here.
  rows.push_back(Bilingual(kConnect, {3300, 3302, 3301, 3303, 3305, 3304}, {3310, 3312, 3311, 3313, 3315, 3314}));
  // The language button has no disabled bitmap.
  rows.push_back(Fixed(kLanguage, {3293, 3294, 3295, 3290, 3291, 3292}, 0));
}

std::vector<Row> BuildRows() {
  std::vector<Row> rows;
  AddOutputButtons(rows);
  AddChannelButtons(rows);
  AddCommandButtons(rows);
  AddSlotButtons(rows);
  AddPanelButtons(rows);
  return rows;
}

}  // namespace

std::span<const Row> MainPanelSkins::Rows() {
  // A function-local static is built on the first call only, and C++ makes that initialisation
  // thread-safe. The returned span views a vector that lives until the program ends.
  static const std::vector<Row> rows = BuildRows();
  return rows;
}

// A linear search that returns the first row with the id, or nullptr for an id the table does not
// hold.
const Row* MainPanelSkins::Find(int controlId) {
  for (const Row& row : Rows()) {
    if (row.controlId == controlId) return &row;
  }
  return nullptr;
}
