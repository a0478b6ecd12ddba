// The user-interface thread edits the program while a link's worker thread scans it: run under
// ThreadSanitizer by scripts/extra-tests. Afterwards the last value of every edited record has
// reached a frame: an edit made while its record was being sent is sent again, never lost.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "link/KTVCommand.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"

namespace {

constexpr int kEdits = 3000;

bool IsMetersRequest(const DeviceFrame& frame) {
  return frame.size() == 22 && frame[FRAME_POS_COMMAND] == CMD_READ &&
         frame[FRAME_POS_CHANNEL] == SYS_ITEM_METERS;
}

// A new program holds every record pending: the most the scanner can find at once. Edits faster
// than the worker's scans leave most of these for the drain at the end.
int PendingFramesOfANewProgram() {
  const auto fresh = std::make_unique<CKTV_Data>();
  int pending = 0;
  while (!IsMetersRequest(fresh->BuildNextChangedFrame())) ++pending;
  return pending;
}

}  // namespace

TEST(ScannerThreads, EditsDuringScansAllReachTheDevice) {
  auto model = std::make_unique<CKTV_Data>();
  auto engine = std::make_unique<CKTVCommand>();
  CKTV_OutData& output = *model->GetOutRoute().GetOutput(2);
  CMIC_InData& mic = *model->GetInRoute().GetMic(1);
  std::atomic<bool> stop{false};

  std::thread worker([&] {
    while (!stop) {
      CSingleLock lock(&g_csLink);  // one pass of the link
      engine->QueueFrame(model->BuildNextChangedFrame());
      engine->RemoveQueueHead();
    }
  });

  for (int i = 1; i <= kEdits; ++i) {
    output.SetVolume(static_cast<BYTE>(i % 200));
    mic.GetFilter(4)->SetGainIndex(i % 450);
    model->SetLeftEchoDelay(static_cast<BYTE>(i % 100));
    if (i % 100 == 0) {
      model->SetPendingGroupName(4, CString::Formatted("Group %d", i));
      model->SetNameChanged(4, TRUE);
    }
  }
  stop = true;
  worker.join();

  // What is still pending goes out now; then only the meters are left. Beyond every record once,
  // a band's sent frequency may step a few octaves, and a record raised again while it went
  // out goes once more: twice the records bound it all.
  const int bound = 2 * PendingFramesOfANewProgram();
  int more = 0;
  while (!IsMetersRequest(model->BuildNextChangedFrame()) && more < bound) ++more;
  ASSERT_LT(more, bound);
  BYTE record[8];
  output.PackMainRecord(record);
  BYTE image[8];
  model->ReadDeviceImage(DeviceImage::OutputBlock(2) + 72, image, 8);
  EXPECT_EQ(std::vector<BYTE>(image, image + 8), std::vector<BYTE>(record, record + 8));
  mic.GetEQ().PackBandRecord(4, record);
  model->ReadDeviceImage(DeviceImage::MicBlock(1) + 32, image, 8);
  EXPECT_EQ(std::vector<BYTE>(image, image + 8), std::vector<BYTE>(record, record + 8));
  EXPECT_EQ(output.GetVolume(), kEdits % 200);
}
