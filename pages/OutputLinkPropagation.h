#pragma once
// Copies an edit of the selected output to the other outputs of its link group, so that a group
// behaves as one channel. Only the model is written: the setters raise the change flags and the
// change scanner sends every output that changed.
#include <array>
#include <vector>

#include "model/DataDefine.h"

class CKTV_OutData;

// What the user changed on an output page; the copy takes the source output's value of it.
enum class OutputLinkEdit {
  EffectRatio,
  Polarity,
  Delay,
  MicLevel,
  EffectLevel,
  MusicLevel,
  MicMute,
  EffectMute,
  MusicMute,
  MicPolarity,
  EffectPolarity,
  MusicPolarity,
  VolumeAndMute,
  Threshold,
  HighPassFreq,
  LowPassFreq,
  HighPassSlope,
  HighPassKind,
  LowPassSlope,
  LowPassKind,
  HighPassDrag,  // a pass filter dragged on the graph: frequency, slope and kind together
  LowPassDrag,
};

// The eight outputs, their link-group numbers, the edited output and the subwoofer limit switch.
struct OutputLinkGroups {
  std::array<CKTV_OutData*, OUTPUT_COUNT> outputs{};
  std::array<int, OUTPUT_COUNT> groups{};
  int source = 0;
  bool subLpfLimitOn = false;

  // The live model's: g_pOutData, g_nOutLinkGroup, g_nCurOutput[0] and g_bSubLpfLimitOn.
  static OutputLinkGroups Current();
};

// Applies the edit to every other member of the source's group, in output order, and returns the
// outputs it wrote. A sub-limited filter (the subwoofer's) is left alone while the limit is on.
// A copied pass-filter frequency reaches a sub-limited target (the subwoofer's, limit off) only as
// far as that output's other filter: a high-pass stops at its low-pass and a low-pass at its
// high-pass. Every other target takes the frequency as it stands.
std::vector<int> PropagateOutputEdit(OutputLinkEdit edit, const OutputLinkGroups& link);

// Whether an edit of this pass filter is copied at all: not while it is sub-limited and the limit
// is on, so the subwoofer's filters never spread to its group then.
bool PassFilterEditSpreads(BOOL subLimited, bool subLpfLimitOn);
