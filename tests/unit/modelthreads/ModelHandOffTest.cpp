// The model shared between the user-interface thread, which edits, and a link worker, which
// clears a change flag and then packs the record (under g_csLink). Run under ThreadSanitizer by
// the extra tests: no race, and the last edit of every record always reaches a packed frame.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstring>
#include <iterator>
#include <thread>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/core/CCriticalSection.h"

namespace {

constexpr int kEdits = 20000;

// What the worker last sent of each record.
struct Sent {
  BYTE micLevel[8] = {};
  BYTE outputMix[8] = {};
  BYTE reverb[8] = {};
  BYTE band[8] = {};
};

// One pass of a worker: the first pending change of each kind, cleared before it is packed.
bool SendPending(CKTV_Data& data, Sent& sent) {
  CSingleLock lock(&g_csLink);
  bool any = false;
  CMIC_InData* mic = data.GetInRoute().GetMic(1);
  if (mic->IsLevelChanged()) {
    mic->SetLevelChanged(FALSE);
    std::memcpy(sent.micLevel, mic->BuildLevelRecord(), 8);
    any = true;
  }
  CKTV_OutData* out = data.GetOutRoute().GetOutput(3);
  if (out->IsMixDirty()) {
    out->SetMixDirty(FALSE);
    std::memcpy(sent.outputMix, out->PackMixRecord(), 8);
    any = true;
  }
  if (data.IsReverbChanged(0)) {
    data.SetReverbChanged(0, FALSE);
    data.WriteDeviceImage(DeviceImage::EffectRecord(0) + CKTV_Data::REVERB_OFFSET, data.BuildReverbRecord(), 8);
    data.ReadDeviceImage(DeviceImage::EffectRecord(0) + CKTV_Data::REVERB_OFFSET, sent.reverb, 8);
    any = true;
  }
  CFilter* band = data.GetEffectBand(2);
  if (band->IsChanged()) {
    band->StepSentFreq(FALSE);
    std::memcpy(sent.band, data.GetEffectEQ().GetBandRecord(2), 8);
    any = true;
  }
  data.GetPendingGroupName(4);
  return any;
}

TEST(ModelHandOff, EditsWhileAWorkerSendsLoseNothing) {
  CKTV_Data data;
  data.SetAllChanged(FALSE);
  Sent sent;
  std::atomic<bool> editing{true};
  std::thread worker([&] {
    while (editing.load()) SendPending(data, sent);
    while (SendPending(data, sent)) {
    }
  });

  CMIC_InData* mic = data.GetInRoute().GetMic(1);
  CKTV_OutData* out = data.GetOutRoute().GetOutput(3);
  for (int i = 0; i < kEdits; ++i) {
    mic->SetVolume(static_cast<BYTE>(i % 100 + 1));
    mic->SetDelay(static_cast<WORD>(i % 300));
    out->SetEffectLevel(static_cast<BYTE>(i % 90 + 1));
    out->SetLinkGroup(static_cast<BYTE>(i % 8));
    data.SetReverbTime(static_cast<BYTE>(i % 50));
    data.SetEffectLevel(static_cast<BYTE>(i % 100 + 1));
    data.GetEffectBand(2)->SetGainIndex(i % 451);
    if (i % 1000 == 0) data.SetPendingGroupName(4, i % 2000 ? "Hall" : "Room");
  }
  editing = false;
  worker.join();

  BYTE expected[8];
  mic->PackLevelRecord(expected);
  EXPECT_EQ(std::memcmp(sent.micLevel, expected, 8), 0);
  out->PackMixRecord(expected);
  EXPECT_EQ(std::memcmp(sent.outputMix, expected, 8), 0);
  data.PackReverbRecord(expected);
  EXPECT_EQ(std::memcmp(sent.reverb, expected, 8), 0);
  data.GetEffectEQ().PackBandRecord(2, expected);
  EXPECT_EQ(std::memcmp(sent.band, expected, 8), 0);
}

// A worker's pass over the bands it watches: each changed band's sent frequency steps (and its
// change is cleared when it has arrived), and what it would send is noted.
bool StepPending(CFilter* const* bands, int* sent, int count) {
  CSingleLock lock(&g_csLink);
  bool any = false;
  for (int i = 0; i < count; ++i) {
    if (!bands[i]->IsChanged()) continue;
    bands[i]->StepSentFreq(FALSE);
    sent[i] = bands[i]->GetSentFreq();
    any = true;
  }
  return any;
}

// Frequencies set while the worker steps: a band sent at once and a pass filter whose sent
// frequency climbs octave by octave both end where the last edit put them, and no step of the
// climb is lost to an edit made at the same moment.
TEST(ModelHandOff, FrequencyEditsWhileAWorkerStepsLoseNothing) {
  CKTV_Data data;
  data.SetAllChanged(FALSE);
  CFilter* bands[] = {data.GetEffectBand(2), data.GetOutRoute().GetOutput(3)->GetLPF()};
  constexpr int kBands = 2;
  int sent[kBands] = {};
  std::atomic<bool> editing{true};
  std::thread worker([&] {
    while (editing.load()) StepPending(bands, sent, kBands);
    while (StepPending(bands, sent, kBands)) {
    }
  });

  constexpr int kFreqs[] = {40, 10000, 125, 20000, 63, 2500, 30};
  for (int i = 0; i < kEdits; ++i)
    for (CFilter* band : bands) band->SetFreq(kFreqs[i % std::size(kFreqs)] + i % 3);
  editing = false;
  worker.join();

  for (int i = 0; i < kBands; ++i) {
    EXPECT_EQ(sent[i], bands[i]->GetFreq()) << "band " << i;
    EXPECT_FALSE(bands[i]->IsChanged()) << "band " << i;
  }
}
}  // namespace

namespace {

// Files loaded while the worker steps: each file holds a pass filter saved on its way (its sent
// frequency short of its frequency), taken whole as a load takes it, between edits. However the
// take and a step fall together, every band keeps stepping; and a file taken once the worker has
// nothing left to step is stepped by it to the file's frequency.
TEST(ModelHandOff, BandsLoadedOnTheirWayWhileAWorkerStepsEndWhereTheLastFileSays) {
  CKTV_Data data;
  data.SetAllChanged(FALSE);
  CFilter* bands[] = {data.GetOutRoute().GetOutput(3)->GetHPF(), data.GetEffectLPF()};
  constexpr int kBands = 2;
  int sent[kBands] = {};
  std::atomic<bool> loading{true};
  std::mutex idleLock;
  std::condition_variable idleSignal;
  bool idleSeen = false;
  std::thread worker([&] {
    while (loading.load()) {
      if (StepPending(bands, sent, kBands)) continue;
      std::lock_guard lock(idleLock);
      idleSeen = true;
      idleSignal.notify_all();
    }
    while (StepPending(bands, sent, kBands)) {
    }
  });
  auto takeSaved = [](CFilter& band, int freq, int sentFreq) {
    CFilter::Record record = band.GetRecord();
    record.freq = freq;
    record.sent = sentFreq;
    band.TakeRecord(record);
  };

  constexpr int kSaved[][2] = {{2000, 20}, {63, 20000}, {10000, 40}, {125, 1000}, {20000, 20}};
  for (int i = 0; i < kEdits; ++i) {
    const int* saved = kSaved[i % std::size(kSaved)];
    for (CFilter* band : bands) {
      if (i % 7 == 3)
        band->SetFreq(saved[1]);
      else
        takeSaved(*band, saved[0] - i % 3, saved[1]);
    }
  }
  {
    std::unique_lock lock(idleLock);
    idleSeen = false;
    idleSignal.wait(lock, [&] { return idleSeen; });
  }
  for (CFilter* band : bands) takeSaved(*band, 3000, 30);
  loading = false;
  worker.join();

  for (int i = 0; i < kBands; ++i) {
    EXPECT_EQ(sent[i], 3000) << "band " << i;
    EXPECT_EQ(bands[i]->GetSentFreq(), 3000) << "band " << i;
    EXPECT_FALSE(bands[i]->IsChanged()) << "band " << i;
  }
}

}  // namespace
