/*
 * Copies one edited setting from the current output to every other output in its link group,
 * reading the outputs and group numbers from globals through OutputLinkGroups::Current.
 * PropagateOutputEdit chooses the copy by the OutputLinkEdit value. Pass-filter edits go through
 * CopyPassFilter, which can clamp a sub-limited target's frequency and skips sub-limited filters
 * while the limit is on. Every other edit goes through CopyPlainValue. The returned list of
 * written output indexes lets callers refresh the views of those outputs.
 */
#include "pages/OutputLinkPropagation.h"

#include <algorithm>

#include "model/Filter.h"
#include "model/KTV_OutData.h"

namespace {

// The four edits of each filter. A Drag edit copies both frequency and shape, as the other three
// copy one property each.
bool IsHighPassEdit(OutputLinkEdit edit) {
  return edit == OutputLinkEdit::HighPassFreq || edit == OutputLinkEdit::HighPassSlope ||
         edit == OutputLinkEdit::HighPassKind || edit == OutputLinkEdit::HighPassDrag;
}

bool IsLowPassEdit(OutputLinkEdit edit) {
  return edit == OutputLinkEdit::LowPassFreq || edit == OutputLinkEdit::LowPassSlope ||
         edit == OutputLinkEdit::LowPassKind || edit == OutputLinkEdit::LowPassDrag;
}

bool IsPassFilterEdit(OutputLinkEdit edit) { return IsHighPassEdit(edit) || IsLowPassEdit(edit); }

// Only the subwoofer keeps its crossover apart: any other linked output takes the frequency as it
// stands, even past its own other filter, so that the group ends as one channel again.
void CopyHighPassFreq(const CKTV_OutData& source, CKTV_OutData& target) {
  // Example: a source high-pass at 200 and a sub-limited target whose low-pass sits at 120 give
  // the target high-pass min(200, 120) = 120, so it never rises above its own low-pass.
  const int freq = source.GetHPF()->GetFreq();
  CFilter& highPass = *target.GetHPF();
  highPass.SetFreq(highPass.IsSubLimited() ? std::min(freq, target.GetLPF()->GetFreq()) : freq);
}

void CopyLowPassFreq(const CKTV_OutData& source, CKTV_OutData& target) {
  const int freq = source.GetLPF()->GetFreq();
  CFilter& lowPass = *target.GetLPF();
  // The mirror of the high-pass case: a sub-limited low-pass is raised to at least the target's
  // high-pass frequency.
  lowPass.SetFreq(lowPass.IsSubLimited() ? std::max(freq, target.GetHPF()->GetFreq()) : freq);
}

void CopyShape(const CFilter& source, CFilter& target) {
  target.SetSlope(source.GetSlope());
  target.SetKind(source.GetKind());
}

// Edits that are not pass-filter edits fall to the default case and change nothing.
void CopyPassFilter(OutputLinkEdit edit, const CKTV_OutData& s, CKTV_OutData& t) {
  switch (edit) {
    case OutputLinkEdit::HighPassFreq: CopyHighPassFreq(s, t); break;
    case OutputLinkEdit::LowPassFreq: CopyLowPassFreq(s, t); break;
    case OutputLinkEdit::HighPassSlope: t.GetHPF()->SetSlope(s.GetHPF()->GetSlope()); break;
    case OutputLinkEdit::HighPassKind: t.GetHPF()->SetKind(s.GetHPF()->GetKind()); break;
    case OutputLinkEdit::LowPassSlope: t.GetLPF()->SetSlope(s.GetLPF()->GetSlope()); break;
    case OutputLinkEdit::LowPassKind: t.GetLPF()->SetKind(s.GetLPF()->GetKind()); break;
    case OutputLinkEdit::HighPassDrag:
      CopyHighPassFreq(s, t);
      CopyShape(*s.GetHPF(), *t.GetHPF());
      break;
    case OutputLinkEdit::LowPassDrag:
      CopyLowPassFreq(s, t);
      CopyShape(*s.GetLPF(), *t.GetLPF());
      break;
    default: break;
  }
}

void CopyPlainValue(OutputLinkEdit edit, const CKTV_OutData& s, CKTV_OutData& t) {
  switch (edit) {
    case OutputLinkEdit::EffectRatio: t.SetEffectRatio(s.GetEffectRatio()); break;
    case OutputLinkEdit::Polarity: t.SetPolarity(s.GetPolarity()); break;
    case OutputLinkEdit::Delay: t.SetDelay(s.GetDelay()); break;
    case OutputLinkEdit::MicLevel: t.SetMicLevel(s.GetMicLevel()); break;
    case OutputLinkEdit::EffectLevel: t.SetEffectLevel(s.GetEffectLevel()); break;
    case OutputLinkEdit::MusicLevel: t.SetMusicLevel(s.GetMusicLevel()); break;
    case OutputLinkEdit::MicMute: t.SetMicMute(s.IsMicMuted()); break;
    case OutputLinkEdit::EffectMute: t.SetEffectMute(s.IsEffectMuted()); break;
    case OutputLinkEdit::MusicMute: t.SetMusicMute(s.IsMusicMuted()); break;
    case OutputLinkEdit::MicPolarity: t.SetMicPolarity(s.GetMicPolarity()); break;
    case OutputLinkEdit::EffectPolarity: t.SetEffectPolarity(s.GetEffectPolarity()); break;
    case OutputLinkEdit::MusicPolarity: t.SetMusicPolarity(s.GetMusicPolarity()); break;
    // Volume and mute travel as one edit, so a linked output takes both of them together.
    case OutputLinkEdit::VolumeAndMute:
      t.SetVolume(s.GetVolume());
      t.SetMute(s.IsMuted());
      break;
    case OutputLinkEdit::Threshold: t.SetThreshold(s.GetThreshold()); break;
    default: break;
  }
}

// The target filter an edit writes, which decides whether the subwoofer limit spares it.
const CFilter* TargetFilter(OutputLinkEdit edit, const CKTV_OutData& target) {
  // Any edit that is not a high-pass edit selects the low-pass filter, so this is meaningful only
  // for pass-filter edits.
  return IsHighPassEdit(edit) ? target.GetHPF() : target.GetLPF();
}

}  // namespace

// Returns false only when the filter is sub-limited and the limit is on. A sub-limited filter with
// the limit off still spreads.
bool PassFilterEditSpreads(BOOL subLimited, bool subLpfLimitOn) { return !(subLimited && subLpfLimitOn); }

// Takes a snapshot of the globals at the moment of the call. The edited output is g_nCurOutput[0].
OutputLinkGroups OutputLinkGroups::Current() {
  OutputLinkGroups link;
  for (int j = 0; j < OUTPUT_COUNT; ++j) {
    link.outputs[static_cast<size_t>(j)] = g_pOutData[j];
    link.groups[static_cast<size_t>(j)] = g_nOutLinkGroup[j];
  }
  link.source = g_nCurOutput[0];
  link.subLpfLimitOn = g_bSubLpfLimitOn != FALSE;
  return link;
}

std::vector<int> PropagateOutputEdit(OutputLinkEdit edit, const OutputLinkGroups& link) {
  std::vector<int> written;
  // An out-of-range or missing source writes nothing and returns an empty list.
  if (link.source < 0 || link.source >= OUTPUT_COUNT) return written;
  const CKTV_OutData* source = link.outputs[static_cast<size_t>(link.source)];
  if (source == nullptr) return written;
  const int group = link.groups[static_cast<size_t>(link.source)];
  for (int j = 0; j < OUTPUT_COUNT; ++j) {
    CKTV_OutData* target = link.outputs[static_cast<size_t>(j)];
    // Skips the source itself, missing outputs and outputs of any other group number.
    if (j == link.source || target == nullptr || link.groups[static_cast<size_t>(j)] != group) continue;
    if (IsPassFilterEdit(edit)) {
      // Only the subwoofer's filters are sub-limited and it is the last output, so sparing it
      // and ending the loop there come to the same.
      if (!PassFilterEditSpreads(TargetFilter(edit, *target)->IsSubLimited(), link.subLpfLimitOn)) continue;
      CopyPassFilter(edit, *source, *target);
    } else {
      CopyPlainValue(edit, *source, *target);
    }
    // An output is recorded only after a copy was made, so spared outputs are left out of the
    // list.
    written.push_back(j);
  }
  return written;
}
