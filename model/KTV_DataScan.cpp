// The change scanner: the first pending change of the program, in one fixed order, becomes the
// next write frame; with nothing pending the processor's level meters are asked for, so an idle
// link keeps polling them.
//
// Each flag is cleared before its values are packed: an edit that lands while the frame is being
// built raises the flag again and goes out with a later scan. Pass filters are cleared through
// their sent-frequency step, which leaves them changed until the sent frequency reached the target.
#include "model/KTV_Data.h"

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"

namespace {

// Takes a filter's pending change: true when it had one (its sent frequency has stepped).
bool TakeFilterChange(CFilter* filter) {
  if (filter == nullptr || !filter->IsChanged()) return false;
  filter->StepSentFreq(FALSE);
  return true;
}

}  // namespace

DeviceFrame CKTV_Data::BuildNextChangedFrame() {
  CSingleLock lock(&g_csLink);
  DeviceFrame frame;
  if (ScanEffect(frame) || ScanRoute(frame)) return frame;
  for (int m = 0; m < m_InRoute.GetMusicCount(); ++m)
    if (ScanMusic(m, frame)) return frame;
  for (int i = 0; i < m_InRoute.GetMicCount(); ++i)
    if (ScanMic(i, frame)) return frame;
  for (int o = 0; o < m_OutRoute.GetCount(); ++o)
    if (ScanOutput(o, frame)) return frame;
  return BuildRequestFrame(0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0);
}

bool CKTV_Data::ScanEffect(DeviceFrame& frame) {
  for (int g = 0; g < GROUPS; ++g)
    if (m_EffectBlockChanged[g].Clear()) return (frame = BuildEffectBlockFrame(static_cast<BYTE>(g), 0, 0)), true;
  for (int g = 0; g < GROUPS; ++g)
    if (m_NameChanged[g].Clear()) return (frame = BuildGroupNameFrame(g, 0)), true;
  for (int g = 0; g < GROUPS; ++g)
    if (m_EchoChanged[g].Clear()) return (frame = BuildEchoFrame(g)), true;
  for (int g = 0; g < GROUPS; ++g)
    if (m_ReverbChanged[g].Clear()) return (frame = BuildReverbFrame(g)), true;
  if (TakeFilterChange(GetEffectHPF()) || TakeFilterChange(GetEffectLPF()))
    return (frame = BuildEffectFilterFrame(0)), true;
  for (int b = 0; b < GetEffectBandCount(); ++b)
    if (TakeFilterChange(GetEffectBand(b))) return (frame = BuildEffectBandFrame(b)), true;
  return false;
}

bool CKTV_Data::ScanRoute(DeviceFrame& frame) {
  if (m_InRoute.IsRouteChanged()) {
    m_InRoute.SetRouteChanged(FALSE);
    frame = BuildRouteBytesFrame();
    return true;
  }
  if (m_InRoute.IsSelectChanged()) {
    m_InRoute.SetSelectChanged(FALSE);
    frame = BuildSelectorFrame();
    return true;
  }
  return false;
}

bool CKTV_Data::ScanMusic(int m, DeviceFrame& frame) {
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return false;
  if (music->IsLevelChanged()) {
    music->SetLevelChanged(FALSE);
    frame = BuildMusicLevelFrame(m);
    return true;
  }
  if (music->IsExtraChanged()) {
    music->SetExtraChanged(FALSE);
    frame = BuildMusicExtraFrame(m);
    return true;
  }
  for (int b = 0; b < music->GetFilterCount(); ++b)
    if (TakeFilterChange(music->GetFilter(b))) return (frame = BuildMusicBandFrame(m, b)), true;
  return false;
}

bool CKTV_Data::ScanMic(int i, DeviceFrame& frame) {
  CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return false;
  if (mic->IsLevelChanged()) {
    mic->SetLevelChanged(FALSE);
    frame = BuildMicLevelFrame(i);
    return true;
  }
  if (mic->IsNoiseGateChanged()) {
    mic->SetNoiseGateChanged(FALSE);
    frame = BuildMicNoiseGateFrame(i);
    return true;
  }
  if (mic->IsLimiterChanged()) {
    mic->SetLimiterChanged(FALSE);
    frame = BuildMicLimiterFrame(i);
    return true;
  }
  if (TakeFilterChange(mic->GetHPF()) || TakeFilterChange(mic->GetLPF()))
    return (frame = BuildMicFilterFrame(i)), true;
  for (int b = 0; b < mic->GetFilterCount() - 2; ++b)
    if (TakeFilterChange(mic->GetFilter(b))) return (frame = BuildMicBandFrame(i, b)), true;
  return false;
}

bool CKTV_Data::ScanOutput(int o, DeviceFrame& frame) {
  CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return false;
  if (output->IsMainDirty()) {
    output->SetMainDirty(FALSE);
    frame = BuildOutputMainFrame(o);
    return true;
  }
  if (TakeFilterChange(output->GetHPF()) || TakeFilterChange(output->GetLPF()))
    return (frame = BuildOutputCrossoverFrame(o)), true;
  if (output->IsMixDirty()) {
    output->SetMixDirty(FALSE);
    frame = BuildOutputMixFrame(o);
    return true;
  }
  if (output->IsLimiterDirty()) {
    output->SetLimiterDirty(FALSE);
    frame = BuildOutputLimiterFrame(o);
    return true;
  }
  for (int b = 0; b < output->GetBandCount() - 2; ++b)
    if (TakeFilterChange(output->GetBand(b))) return (frame = BuildOutputBandFrame(o, b)), true;
  return false;
}
