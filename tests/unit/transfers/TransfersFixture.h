#pragma once
// The transfers over a real program root and command engine, with the link left closed to the
// wire: a test runs a transfer and then takes the queued frames, with their marks, off the queue.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "mainwnd/LinkTransfers.h"
#include "mainwnd/TransferDisplay.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/UserMessages.h"
#include "tests/support/ByteText.h"

inline std::string Hex(const BYTE* bytes, size_t count) {
  return BytesToHex(std::string(reinterpret_cast<const char*>(bytes), count));
}
inline std::string Hex(const DeviceFrame& frame) { return Hex(frame.data(), frame.size()); }

// Records what the transfers ask of the main window, in order.
class RecordingDisplay : public TransferDisplay {
public:
  void SetProgressRange(int lower, int upper) override {
    calls.push_back("range " + std::to_string(lower) + ".." + std::to_string(upper));
  }
  void SetProgressPos(int pos) override { calls.push_back("pos " + std::to_string(pos)); }
  void EnableMainWindow(BOOL enable) override { calls.push_back(enable ? "enable" : "disable"); }

  std::vector<std::string> calls;
};

// One queued frame and its marks.
struct QueuedFrame {
  DeviceFrame frame;
  BOOL progress;
  int pos;
  BOOL readEnd;
  BOOL writeEnd;
  bool awaitsPassword;  // goes out only with the password of its slot's lock reply
  int endNotice;        // what its end announces

  const BYTE* Payload() const { return frame.data() + FRAME_HEADER_SIZE; }
  int Length() const { return frame[FRAME_POS_LENGTH]; }
};

// A frame as one line of an address and mark table:
// command slot type channel item, payload length, progress position ("-" unmarked), end mark.
inline std::string Row(int command, int slot, int type, int channel, int item, int length, int pos = -1,
                       const char* end = "-") {
  char row[64];
  std::snprintf(row, sizeof row, "%02x %02x %02x %02x %02x L%d p%s %s", command, slot, type, channel, item,
                length, pos < 0 ? "-" : std::to_string(pos).c_str(), end);
  return row;
}

inline std::string Row(const QueuedFrame& q) {
  const DeviceFrame& f = q.frame;
  const char* written = q.endNotice == static_cast<int>(TRANSFER_END_EFFECT_GROUP_SAVED) ? "saved" : "write";
  const char* end = q.readEnd ? "read" : q.writeEnd ? written : "-";
  return Row(f[FRAME_POS_COMMAND], f[FRAME_POS_SLOT], f[FRAME_POS_TYPE], f[FRAME_POS_CHANNEL], f[FRAME_POS_ITEM],
             f[FRAME_POS_LENGTH], q.progress ? q.pos : -1, end);
}

class TransfersTest : public ::testing::Test {
protected:
  void SetUp() override {
    InitLinkBuffers();
    g_nCurProgram = 0;
    g_bEffectFileLoaded = FALSE;
  }
  void TearDown() override {
    g_nCurProgram = 0;
    g_nDeviceId = 0;
    g_bEffectFileLoaded = FALSE;
    g_nLinkType = LINK_NONE;
  }

  // Takes every queued frame off the queue, oldest first.
  std::vector<QueuedFrame> TakeQueued() {
    std::vector<QueuedFrame> taken;
    CSingleLock lock(&g_csLink);
    while (const CSendData* head = command.GetQueueHead()) {
      taken.push_back({head->GetFrame(), head->GetShowProgress(), head->GetProgressPos(), head->IsReadEnd(),
                       head->IsWriteEnd(), head->AwaitsPassword(), head->GetEndNotice()});
      command.RemoveQueueHead();
    }
    return taken;
  }
  // Lets the worker's entry send every change pending in the model until it polls the meters.
  void SendPendingChanges() {
    const std::vector<std::string> meters = {Row(CMD_READ, 0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0, 8)};
    int guard = 0;
    do transfers.QueueNextChange();
    while (TakeRows() != meters && ++guard < 2000);
  }
  std::vector<std::string> TakeRows() {
    std::vector<std::string> rows;
    for (const QueuedFrame& q : TakeQueued()) rows.push_back(Row(q));
    return rows;
  }

  CKTV_Data model;
  CKTVCommand command;
  KTV_SystemBlock systemBlock{};
  std::unique_ptr<ProgramImageBank> programs = std::make_unique<ProgramImageBank>();
  CLinkTransfers::EffectGroupRecords effectGroups{};
  BOOL connected = TRUE;
  RecordingDisplay display;
  CLinkTransfers transfers{model, command, systemBlock, *programs, effectGroups, connected, display};
};
