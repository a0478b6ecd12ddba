// The change scanner: the first pending change of the program, in one fixed order, becomes the
// next write frame; with nothing pending the processor's level meters are asked for, so an idle
// link keeps polling them.
//
// Each flag is cleared before its values are packed: an edit that lands while the frame is being
// built raises the flag again and goes out with a later scan. Pass filters are cleared through
// their sent-frequency step, which leaves them changed until the sent frequency reached the target.
#include "model/KTV_Data.h"

#include <utility>

#include "model/ChangeBell.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"

namespace {

// A change seen raised while the window holds its edit may be part of that edit: it is left for
// the scan after the edit is announced. The hold is set before the edit raises anything, so a
// raise seen here brings the hold with it.
bool Pending(bool raised) { return raised && !ChangeBell::EditsHeld(); }

bool Take(CChangeFlag& flag) { return Pending(flag.IsSet()) && flag.Clear(); }

// Takes a filter's pending change: true when it had one (its sent frequency has stepped).
bool TakeFilterChange(CFilter* filter) {
  if (filter == nullptr || !Pending(filter->IsChanged())) return false;
  filter->StepSentFreq(FALSE);
  return true;
}

// Hands a built frame out of a scan step, which then ends the scan.
bool Found(DeviceFrame& frame, DeviceFrame built) {
  frame = std::move(built);
  return true;
}

}  // namespace

DeviceFrame CKTV_Data::BuildNextChangedFrame() {
  DeviceFrame frame = BuildPendingChangeFrame();
  if (!frame.empty()) return frame;
  // A meters reply says that nothing is pending, which a held edit may belie.
  return ChangeBell::EditsHeld() ? DeviceFrame{} : BuildRequestFrame(0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0);
}

DeviceFrame CKTV_Data::BuildPendingChangeFrame() {
  CSingleLock lock(&g_csLink);
  DeviceFrame frame;
  if (ScanEffect(frame) || ScanRoute(frame)) return frame;
  for (int m = 0; m < m_InRoute.GetMusicCount(); ++m)
    if (ScanMusic(m, frame)) return frame;
  for (int i = 0; i < m_InRoute.GetMicCount(); ++i)
    if (ScanMic(i, frame)) return frame;
  for (int o = 0; o < m_OutRoute.GetCount(); ++o)
    if (ScanOutput(o, frame)) return frame;
  return {};
}

bool CKTV_Data::ScanEffect(DeviceFrame& frame) {
  for (int g = 0; g < GROUPS; ++g)
    if (Take(m_EffectBlockChanged[g]))
      return Found(frame, BuildEffectBlockFrame(static_cast<BYTE>(g), 0, 0));
  for (int g = 0; g < GROUPS; ++g)
    if (Take(m_NameChanged[g])) return Found(frame, BuildGroupNameFrame(g, 0));
  for (int g = 0; g < GROUPS; ++g)
    if (Take(m_EchoChanged[g])) return Found(frame, BuildEchoFrame(g));
  for (int g = 0; g < GROUPS; ++g)
    if (Take(m_ReverbChanged[g])) return Found(frame, BuildReverbFrame(g));
  if (TakeFilterChange(GetEffectHPF()) || TakeFilterChange(GetEffectLPF()))
    return Found(frame, BuildEffectFilterFrame(0));
  for (int b = 0; b < GetEffectBandCount(); ++b)
    if (TakeFilterChange(GetEffectBand(b))) return Found(frame, BuildEffectBandFrame(b));
  return false;
}

bool CKTV_Data::ScanRoute(DeviceFrame& frame) {
  if (Pending(m_InRoute.IsRouteChanged())) {
    m_InRoute.SetRouteChanged(FALSE);
    return Found(frame, BuildRouteBytesFrame());
  }
  if (Pending(m_InRoute.IsSelectChanged())) {
    m_InRoute.SetSelectChanged(FALSE);
    return Found(frame, BuildSelectorFrame());
  }
  return false;
}

bool CKTV_Data::ScanMusic(int m, DeviceFrame& frame) {
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return false;
  if (Pending(music->IsLevelChanged())) {
    music->SetLevelChanged(FALSE);
    return Found(frame, BuildMusicLevelFrame(m));
  }
  if (Pending(music->IsExtraChanged())) {
    music->SetExtraChanged(FALSE);
    return Found(frame, BuildMusicExtraFrame(m));
  }
  for (int b = 0; b < music->GetFilterCount(); ++b)
    if (TakeFilterChange(music->GetFilter(b))) return Found(frame, BuildMusicBandFrame(m, b));
  return false;
}

bool CKTV_Data::ScanMic(int i, DeviceFrame& frame) {
  CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return false;
  if (Pending(mic->IsLevelChanged())) {
    mic->SetLevelChanged(FALSE);
    return Found(frame, BuildMicLevelFrame(i));
  }
  if (Pending(mic->IsNoiseGateChanged())) {
    mic->SetNoiseGateChanged(FALSE);
    return Found(frame, BuildMicNoiseGateFrame(i));
  }
  if (Pending(mic->IsLimiterChanged())) {
    mic->SetLimiterChanged(FALSE);
    return Found(frame, BuildMicLimiterFrame(i));
  }
  if (TakeFilterChange(mic->GetHPF()) || TakeFilterChange(mic->GetLPF()))
    return Found(frame, BuildMicFilterFrame(i));
  for (int b = 0; b < mic->GetFilterCount() - 2; ++b)
    if (TakeFilterChange(mic->GetFilter(b))) return Found(frame, BuildMicBandFrame(i, b));
  return false;
}

bool CKTV_Data::ScanOutput(int o, DeviceFrame& frame) {
  CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return false;
  if (Pending(output->IsMainDirty())) {
    output->SetMainDirty(FALSE);
    return Found(frame, BuildOutputMainFrame(o));
  }
  if (TakeFilterChange(output->GetHPF()) || TakeFilterChange(output->GetLPF()))
    return Found(frame, BuildOutputCrossoverFrame(o));
  if (Pending(output->IsMixDirty())) {
    output->SetMixDirty(FALSE);
    return Found(frame, BuildOutputMixFrame(o));
  }
  if (Pending(output->IsLimiterDirty())) {
    output->SetLimiterDirty(FALSE);
    return Found(frame, BuildOutputLimiterFrame(o));
  }
  for (int b = 0; b < output->GetBandCount() - 2; ++b)
    if (TakeFilterChange(output->GetBand(b))) return Found(frame, BuildOutputBandFrame(o, b));
  return false;
}
