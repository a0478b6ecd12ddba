#pragma once
// The whole application under the simulated processor's faults: what the user reads when a link
// gives up, programs the processor holds as the model's own builders pack them (so that what the
// window reads back packs to the same bytes), and what of the user's writes reached the processor.
#include <gtest/gtest.h>

#include <vector>

#include "link/LinkGlobals.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/support/AppHarness.h"
#include "tests/support/LinkFailureText.h"
#include "tests/support/ProgramBlocks.h"

// Gives a program slot of the processor a valid program of its own: a few values tell the slots
// apart.
inline void SeedProgram(sim::Processor& processor, int slot) {
  SeedProgram(processor, slot, [slot](CKTV_Data& program) {
    program.GetOutRoute().GetOutput(0)->SetMasterVolume(static_cast<BYTE>(20 + slot));
    program.GetOutRoute().GetOutput(slot % OUTPUT_COUNT)->SetDelay(static_cast<WORD>(10 + slot));
    program.GetInRoute().GetMic(0)->SetVolume(static_cast<BYTE>(30 + slot));
    program.SetLeftEchoDelay(static_cast<BYTE>(40 + slot));
  }, AppHarness::kDeviceId);
}

// Every program slot seeded, and the processor's log emptied of the seeding.
inline void SeedAllPrograms(sim::Processor& processor) {
  for (int slot = 0; slot <= sim::kPrograms; ++slot) SeedProgram(processor, slot);
  processor.ClearLog();
}

// The window's program is the processor's live one, byte for byte.
inline void ExpectModelHoldsLiveProgram(AppHarness& app) {
  ExpectSameBlocks(ModelBlocks(app.window->m_Data), ImageBlocks(app.processor.Image(0)));
}

// The payloads of the writes to one record (block type, channel, item) the processor accepted
// since a mark of its log, in order of arrival.
inline std::vector<std::vector<BYTE>> WritesTo(const sim::Processor& processor, size_t mark, BYTE type, BYTE channel,
                                               BYTE item) {
  const std::vector<sim::ReceivedFrame> received = processor.Received();
  std::vector<std::vector<BYTE>> writes;
  for (size_t i = mark; i < received.size(); ++i) {
    const sim::Frame& f = received[i].frame;
    if (f.cmd == CMD_WRITE && f.type == type && f.b8 == channel && f.b9 == item) writes.push_back(f.payload);
  }
  return writes;
}

// The writes with each resend taken out: a resent frame is the same bytes again, right after.
inline std::vector<std::vector<BYTE>> WithoutResends(const std::vector<std::vector<BYTE>>& writes, int& resends) {
  std::vector<std::vector<BYTE>> distinct;
  resends = 0;
  for (const std::vector<BYTE>& w : writes) {
    if (!distinct.empty() && distinct.back() == w) ++resends;
    else distinct.push_back(w);
  }
  return distinct;
}

// A click on a button of a window, by its control id.
inline void ClickControl(CWnd& window, int id) { window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// The controls the fault tests drive.
constexpr int kEffectViewButtonId = 1161;
constexpr int kSlotThreeButtonId = 3652;
constexpr int kLeftEchoDelayEditId = 1600;     // on the effect page
constexpr BYTE kEchoRecordItem = 9;            // byte 9 of the echo record's frames

// ---- What a fatal fault leaves (app_faults, app_send_faults) ----

// Gone: said once in the link's words, the window usable, the connection shown closed.
inline void ExpectToldOnceAndDisconnected(AppHarness& app) {
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{LinkFailureText(app.LinkType())});
  EXPECT_TRUE(app.window->IsWindowEnabled());
  EXPECT_FALSE(app.window->m_ConnectButton.GetCheck());
  EXPECT_EQ(g_nLinkType, LINK_NONE);
  EXPECT_EQ(app.window->m_Progress.GetPos(), 0);
}

// The frame that ends a bulk-mode bracket a fault cut: the only write a new connection may send.
inline bool EndsBulkMode(const sim::Frame& f) {
  return f.cmd == CMD_WRITE && f.type == BLOCK_SYSTEM && f.b8 == SYS_ITEM_BULK && !f.payload.empty() && f.payload[0] == 0;
}

// A new connection reads the processor afresh, and nothing edited before it goes out: once the
// link is idle no write has reached the processor (but the end of a bulk mode the fault left
// open), and the window holds the processor's program.
inline void ExpectReconnectReadsAfresh(AppHarness& app) {
  const size_t mark = app.processor.Received().size();
  app.sink.Clear();
  ASSERT_TRUE(app.Connect());
  ASSERT_TRUE(app.WaitForTransferEnd());
  ASSERT_TRUE(app.WaitForLinkIdle());
  EXPECT_EQ(app.sink.Texts(), std::vector<CString>{AppHarness::EndOfTransferText()});
  EXPECT_TRUE(app.window->m_ConnectButton.GetCheck());
  ExpectModelHoldsLiveProgram(app);
  const std::vector<sim::ReceivedFrame> received = app.processor.Received();
  for (size_t i = mark; i < received.size(); ++i) {
    if (EndsBulkMode(received[i].frame)) continue;
    EXPECT_NE(received[i].frame.cmd, CMD_WRITE) << "frame " << i - mark << " of the new connection";
  }
  EXPECT_FALSE(app.processor.BulkMode());
}
