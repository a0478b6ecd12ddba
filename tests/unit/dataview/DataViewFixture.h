/*
 * MakeDistinctProgram allocates a new CKTV_Data and fills it through setters: the echo mode, the
 * first two microphones, the effect's reverb and echo, and all eight outputs. Each call returns
 * its own object, so a test may change its copy without touching another test's. The table, export
 * and print tests all start from this one program and read its values back by row and column.
 */
#pragma once
// A program whose channels all hold different values, so a text that lands in the wrong row or
// column shows.
#include <memory>

#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"

// The flag is passed through as 1 or 0. In the table tests, true gives 85 rows and false gives 80.
inline std::unique_ptr<CKTV_Data> MakeDistinctProgram(bool stereoEcho = true) {
  auto data = std::make_unique<CKTV_Data>();
  data->SetStereoEcho(stereoEcho ? 1 : 0);

  CMIC_InData& mic = *data->GetInRoute().GetMic(0);
  mic.SetDelay(5);
  mic.SetPolarity(1);
  mic.SetVolume(75);
  mic.SetFeedbackLevel(3);
  mic.SetLimiterThreshold(300);
  mic.SetNoiseGate(40);
  mic.GetFilter(0)->SetGainIndex(265);
  mic.GetFilter(0)->SetFreq(125);
  mic.GetLPF()->SetFreq(15000);
  mic.GetHPF()->SetFreq(80);
  mic.GetHPF()->SetKind(CFilter::KIND_LINKWITZ_RILEY);
  mic.GetHPF()->SetSlope(2);

  // The second microphone gets a different delay, volume and mute state from the first, so the mic
  // and music columns cannot be swapped unnoticed.
  CMIC_InData& second = *data->GetInRoute().GetMic(1);
  second.SetDelay(65535);
  second.SetVolume(60);
  second.SetMute(TRUE);

  data->SetEffectLevel(70);
  data->SetReverbTime(18);
  data->SetReverbDamp(5);
  data->SetReverbLevel(80);
  data->SetReverbPreDelay(15);
  data->SetLeftEchoDelay(84);
  data->SetRightEchoDelay(100);
  data->SetLeftEchoPreDelay(7);
  data->SetRightEchoPreDelay(9);
  data->SetLeftEchoRepeat(30);
  data->SetRightEchoRepeat(40);
  data->SetLeftEchoDamp(11);
  data->SetRightEchoDamp(12);
  data->SetLeftEchoPolarity(1);

  // Output k gets volume 10+k and delay 100+k, so all eight output columns differ. Output 0 lands
  // in column 4 and output 7 in column 11, which is why the table test expects "10%" and "17%"
  // there.
  for (int k = 0; k < 8; ++k) {
    CKTV_OutData& out = *data->GetOutRoute().GetOutput(k);
    out.SetVolume(static_cast<BYTE>(10 + k));
    out.SetDelay(static_cast<WORD>(100 + k));
  }
  // Only output 0 gets a master volume. The table shows that one value (33%) in every output
  // column of the master row.
  data->GetOutRoute().GetOutput(0)->SetMasterVolume(33);
  data->GetOutRoute().GetOutput(2)->SetThreshold(499);
  data->GetOutRoute().GetOutput(3)->SetPolarity(1);
  data->GetOutRoute().GetOutput(4)->SetMusicPolarity(1);
  // The three mix levels go on output 5, which is column 9, where the table test expects 45%, 55%
  // and 65% in rows 62 to 64.
  data->GetOutRoute().GetOutput(5)->SetMicLevel(45);
  data->GetOutRoute().GetOutput(5)->SetEffectLevel(55);
  data->GetOutRoute().GetOutput(5)->SetMusicLevel(65);
  data->GetOutRoute().GetOutput(6)->SetMute(TRUE);
  data->GetOutRoute().GetOutput(7)->SetEffectRatio(0);
  return data;
}
