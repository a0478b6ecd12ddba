#include "mainwnd/LinkTransfers.h"

#include <algorithm>
#include <vector>

#include "link/KTVCommand.h"
#include "mainwnd/TransferDisplay.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"

namespace {

constexpr int kMicChannels = 3;
constexpr int kMusicChannels = 2;
constexpr int kOutputChannels = 8;
constexpr int kOutputsHiddenOnConnect = 6;  // outputs 7 and 8 are hidden when the program arrives
constexpr int kNoGroup = 0;                 // byte 8 of the whole effect blocks the transfers send
constexpr BYTE kProgramBlockItem = 0;       // byte 9 of a recall's block reads
constexpr int kNameSlots = KTV_SystemBlock::kNameEntries;
constexpr int kLockRecords = KTV_SystemBlock::kLockRecords;
constexpr int kLiveLockRecord = 0;
constexpr int kSecondLiveLockRecord = KTV_SystemBlock::kSecondLiveRecord;
constexpr int kRequestFieldBytes = static_cast<int>(sizeof(KTV_SystemBlock::requestField));
constexpr int kSkipInProgress = 1;  // counter steps of the unmarked frames in a write of all programs

// System items the window sends (byte 8 of a system frame).
constexpr int kItemProgramName = SYS_ITEM_PROGRAM_NAME;
constexpr int kItemSource = 2, kItemText = 16, kItemPassword = 18, kItemBacklight = 20, kItemStartupProgram = 24;
constexpr int kItemFirstLimit = 32, kItemLastLimit = 39;
constexpr int kItemFirstEnables = 40, kItemSecondEnables = 41, kItemThirdEnables = 48, kItemFourthEnables = 49;
constexpr int kItemSubLimit = 50, kItemSubLimitOn = 51, kItemLiveLock = 52, kItemProgramLock = 54;
constexpr int kItemCurrentProgram = SYS_ITEM_PROGRAM;

// The display text goes out with the byte that follows it.
constexpr int kTextFieldBytes = KTV_SystemBlock::kTextBytes + 1;
// The password and the panel-lock flag after it.
constexpr int kPasswordFieldBytes = static_cast<int>(sizeof(KTV_SystemBlock::devicePassword)) + 1;

// Item 52's extra: which record goes out to the slot of the frame.
constexpr int kSendLiveRecord = 0;
constexpr int kSendIndexRecord = 1;

BYTE MicBlockType(int mic) { return mic == 0 ? BLOCK_INPUT : BLOCK_MIC; }
// Music inputs travel as input blocks of channels 1 and 2 (the first microphone is channel 0).
BYTE MusicChannelByte(int music) { return static_cast<BYTE>(music + 1); }
bool IsProgramOrLive(int program) { return program >= 0 && program <= PROGRAM_SLOTS; }
bool IsStoredProgram(int program) { return program >= 1 && program <= PROGRAM_SLOTS; }
bool IsEffectSlot(int slot) { return slot >= 0 && slot <= LAST_GROUP_SLOT; }
bool IsNameSlot(int slot) { return slot >= 0 && slot < kNameSlots; }
bool IsLockRecord(int record) { return record >= 0 && record < kLockRecords; }
int GroupSlot(int group) { return group + FIRST_GROUP_SLOT - 1; }

// A lock write of a stored program's own record would carry the window's copy of that slot's
// password, which need not be the processor's: no file brings one, the slot may not have been read
// since the link opened, and the processor may have changed it since. (The live record that a
// store sends to a slot carries the live password the processor gave when the link opened.)
bool WritesStoredProgramsOwnLockRecord(int item, int index, int extra) {
  if (!IsStoredProgram(index)) return false;
  return item == kItemProgramLock || (item == kItemLiveLock && extra == kSendIndexRecord);
}

// The slot is read the way it is about to be written: slot-wide for the write of all programs.
BYTE LockReadItemFor(int item) { return item == kItemProgramLock ? LOCK_ITEM_READ_ALL : LOCK_ITEM_READ; }

}  // namespace

CLinkTransfers::CLinkTransfers(CKTV_Data& model, CKTVCommand& command, KTV_SystemBlock& systemBlock,
                               ProgramImageBank& programs, EffectGroupRecords& effectGroups, const BOOL& connected,
                               TransferDisplay& display)
    : m_model(model),
      m_command(command),
      m_systemBlock(systemBlock),
      m_programs(programs),
      m_effectGroups(effectGroups),
      m_connected(connected),
      m_display(display) {}

// ---------------------------------------------------------------------------------------------
// Queueing

std::unique_ptr<CSendData> CLinkTransfers::MakeUnit(DeviceFrame frame, bool progress, TransferEnd end) {
  if (frame.size() < static_cast<size_t>(FRAME_OVERHEAD)) return nullptr;
  auto unit = std::make_unique<CSendData>(std::move(frame));
  if (progress) {
    unit->SetShowProgress(TRUE);
    unit->SetProgressPos(m_nTransferCount++);
  }
  unit->SetReadEnd(end == TransferEnd::Read);
  unit->SetWriteEnd(end == TransferEnd::Write || end == TransferEnd::EffectGroupSaved);
  unit->SetEndNotice(end == TransferEnd::EffectGroupSaved ? TRANSFER_END_EFFECT_GROUP_SAVED : TRANSFER_END_DATA);
  return unit;
}

void CLinkTransfers::Queue(DeviceFrame frame, bool progress, TransferEnd end) {
  if (auto unit = MakeUnit(std::move(frame), progress, end)) m_command.QueueFrame(std::move(unit));
}

void CLinkTransfers::QueueAdded(DeviceFrame frame, AddedFrameKind kind) {
  auto unit = MakeUnit(std::move(frame), true);
  if (!unit) return;
  unit->SetAddedKind(kind);
  m_command.QueueFrame(std::move(unit));
}

DeviceFrame CLinkTransfers::LockReadFrame(int record, BYTE item) {
  return m_model.BuildPayloadFrame(CMD_LOCK_READ, record, item, m_systemBlock.requestField, kRequestFieldBytes);
}

void CLinkTransfers::QueueLockRead(int record, BYTE item, bool progress) { Queue(LockReadFrame(record, item), progress); }

void CLinkTransfers::QueueLockWriteKeepingDevicePassword(int item, int program, int extra) {
  DeviceFrame write = BuildSystemField(item, program, extra);
  if (write.size() < static_cast<size_t>(FRAME_OVERHEAD)) return;
  QueueLockRead(program, LockReadItemFor(item), false);
  auto unit = std::make_unique<CSendData>(std::move(write));
  unit->AwaitDevicePassword(program);
  m_command.QueueFrame(std::move(unit));
}

void CLinkTransfers::FinishTransfer() { m_display.SetProgressRange(0, m_nTransferCount - 1); }

// ---------------------------------------------------------------------------------------------
// Opening and closing

void CLinkTransfers::OnLinkOpened(int deviceId, CMessageTarget* owner) {
  m_nTransferCount = 0;
  g_nDeviceId = deviceId;
  m_model.SetDeviceID(static_cast<UINT>(deviceId));
  ForgetEditsBeforeConnecting();
  m_model.UpdateOutputLinkTable();
  m_model.SetCurveShown(FALSE);
  for (int i = 0; i < kMicChannels; ++i) m_model.GetInRoute().GetMic(i)->SetCurveShown(FALSE);
  for (int o = 0; o < kOutputsHiddenOnConnect; ++o) m_model.GetOutRoute().GetOutput(o)->SetShown(FALSE);
  m_command.SetOwnerWnd(owner);
  m_command.BeginConnection();
  if (m_bulkModeLeftOn) {
    CSingleLock lock(&g_csLink);
    Queue(m_model.BuildBulkModeFrame(FALSE), false);
    m_bulkModeLeftOn = false;
  }
  SendInitialRequests();
  RequestProgram(0);
}

bool CLinkTransfers::IsBulkModeFrame(const CSendData& unit, BOOL on) {
  const BYTE* bytes = unit.GetBytes();
  return unit.GetLength() > FRAME_HEADER_SIZE && bytes[FRAME_POS_COMMAND] == CMD_WRITE &&
         bytes[FRAME_POS_TYPE] == BLOCK_SYSTEM && bytes[FRAME_POS_CHANNEL] == SYS_ITEM_BULK &&
         (bytes[FRAME_HEADER_SIZE] != 0) == (on != FALSE);
}

void CLinkTransfers::ForgetEditsBeforeConnecting() {
  // An edit made while no link was open (or while the last one was failing) must not go out once
  // the program read has replaced the model's values: the processor would then hold the edit while
  // the window shows what the read brought. The effect groups are not read back, but what was
  // edited of them without a link is not sent either.
  m_model.ForgetLiveProgramChanges();
  for (int group = 0; group < CKTV_Data::GROUPS; ++group) {
    m_model.SetEchoChanged(group, FALSE);
    m_model.SetReverbChanged(group, FALSE);
    m_model.SetNameChanged(group, FALSE);
    m_model.SetEffectBlockChanged(group, FALSE);
  }
}

void CLinkTransfers::OnLinkClosed(int linkType) {
  m_command.ResetReceiveBuffer(linkType, TRUE);
  {
    CSingleLock lock(&g_csLink);
    // The closing frame still queued: its opening one may have gone out (it is never queued
    // without the other).
    m_bulkModeLeftOn = m_bulkModeLeftOn || m_command.AnyQueued([](const CSendData& unit) {
      return IsBulkModeFrame(unit, FALSE);
    });
  }
  {
    CSingleLock lock(&g_csLink);
    m_programReadPending = false;
  }
  m_command.ClearQueue();
  m_display.SetProgressPos(0);
  g_nCurProgram = 0;
  m_display.EnableMainWindow(TRUE);
}

// ---------------------------------------------------------------------------------------------
// Reads

void CLinkTransfers::SendInitialRequests() {
  if (!Connected()) return;
  CSingleLock lock(&g_csLink);
  Queue(m_model.BuildRequestFrame(0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0), false);
  Queue(m_model.BuildSystemRequestFrame(0, SYS_ITEM_DEVICE_ID), false);
  for (int record : {kLiveLockRecord, kSecondLiveLockRecord})
    Queue(m_model.BuildCommandFrame(CMD_LOCK_READ, record, LOCK_ITEM_READ, 0, m_systemBlock.requestField,
                                    kRequestFieldBytes),
          true);
  for (int slot = 0; slot < kNameSlots; ++slot)
    Queue(m_model.BuildSystemRequestFrame(slot, SYS_ITEM_PROGRAM_NAME), true);
  for (int slot = FIRST_GROUP_SLOT; slot <= LAST_GROUP_SLOT; ++slot)
    Queue(m_model.BuildSystemRequestFrame(slot, SYS_ITEM_GROUP_NAME), true);
  Queue(m_model.BuildSystemRequestFrame(0, kItemStartupProgram), true);
  // The group names were asked for above, slot by slot.
  for (int item : kSystemItems)
    if (item != SYS_ITEM_GROUP_NAME) Queue(m_model.BuildSystemRequestFrame(0, static_cast<BYTE>(item)), true);
}

void CLinkTransfers::RequestProgram(int program) {
  if (!Connected() || !IsProgramOrLive(program)) return;
  const bool recall = program != 0;
  // Both kinds of read land in the engine's live program; the sub-item is what the device expects
  // of each.
  const BYTE item = recall ? kProgramBlockItem : ITEM_SET_READ;
  if (recall) m_nTransferCount = 0;
  {
    CSingleLock lock(&g_csLink);
    // The program read replaces the live one: a change not yet sent (a band still stepping on its
    // way, a noise gate typed just before) must not follow the read and leave the processor
    // holding what the window no longer shows. Nothing is scanned until the window has taken
    // the read, which forgets those changes (EndProgramRead).
    m_programReadPending = true;
    if (recall) {
      Queue(m_model.BuildBulkModeFrame(TRUE), false);
      g_nCurProgram = program;
      SendSystemField(kItemCurrentProgram, 0, 0);
    }
    QueueLockRead(program, LOCK_ITEM_READ);
    QueueLockRead(kSecondLiveLockRecord, LOCK_ITEM_READ);
    for (int m = 0; m < kMicChannels; ++m)
      Queue(m_model.BuildRequestFrame(program, MicBlockType(m), static_cast<BYTE>(m), item), true);
    // The music inputs and the input route too, so that the window shows and saves what the
    // processor holds of them rather than what the window held before; a processor that does
    // not answer them keeps the window's.
    for (int m = 0; m < kMusicChannels; ++m)
      QueueAdded(m_model.BuildRequestFrame(program, BLOCK_INPUT, MusicChannelByte(m), item),
                 AddedFrameKind::MusicAndRouteRead);
    QueueAdded(m_model.BuildRequestFrame(program, BLOCK_ROUTE, 0, item), AddedFrameKind::MusicAndRouteRead);
    Queue(m_model.BuildRequestFrame(program, BLOCK_EFFECT, 0, item), true);
    for (int o = 0; o < kOutputChannels; ++o)
      Queue(m_model.BuildRequestFrame(program, BLOCK_OUTPUT, static_cast<BYTE>(o), item), true,
            o == kOutputChannels - 1 ? TransferEnd::Read : TransferEnd::None);
    if (recall) Queue(m_model.BuildBulkModeFrame(FALSE), false);
  }
  FinishTransfer();
  m_display.EnableMainWindow(FALSE);
}

void CLinkTransfers::RequestEffectGroup(int slot) {
  if (!Connected() || !IsEffectSlot(slot)) return;
  CSingleLock lock(&g_csLink);
  m_nTransferCount = 0;
  Queue(m_model.BuildRequestFrame(slot, BLOCK_EFFECT, 0, 0), false, TransferEnd::Read);
}

void CLinkTransfers::ReadAllPrograms() {
  if (!Connected()) return;
  m_nTransferCount = 0;
  // A program at a time, built before g_csLink is taken to queue it: the link reads the first
  // while the others are still being built. Each program's frames stay together; an edit can only
  // come between two programs, which the read does not mind. The bar (whose repaint takes a
  // while) is emptied once the first program is on its way; the worker's positions reach it only
  // after this returns.
  for (int n = 1; n <= GetProgramCount(); ++n) {
    std::vector<std::unique_ptr<CSendData>> program;
    const auto add = [&](DeviceFrame frame) {
      if (auto unit = MakeUnit(std::move(frame), true)) program.push_back(std::move(unit));
    };
    add(m_model.BuildRequestFrame(n, BLOCK_EFFECT, 0, ITEM_SET_READ));
    add(LockReadFrame(n, LOCK_ITEM_READ_ALL));
    for (int m = 0; m < kMicChannels; ++m)
      add(m_model.BuildRequestFrame(n, MicBlockType(m), static_cast<BYTE>(m), ITEM_SET_READ));
    for (int o = 0; o < kOutputChannels; ++o)
      add(m_model.BuildRequestFrame(n, BLOCK_OUTPUT, static_cast<BYTE>(o), ITEM_SET_READ));
    m_command.QueueFrames(std::move(program));
    if (n == 1) m_display.SetProgressPos(0);
  }
  FinishTransfer();
}

void CLinkTransfers::ReadAllEffectGroups() {
  if (!Connected()) return;
  {
    CSingleLock lock(&g_csLink);
    m_display.SetProgressPos(0);
    m_nTransferCount = 0;
    for (int slot = FIRST_GROUP_SLOT; slot <= LAST_GROUP_SLOT; ++slot)
      Queue(m_model.BuildRequestFrame(slot, BLOCK_EFFECT, 0, ITEM_SET_READ), true);
  }
  FinishTransfer();
}

// ---------------------------------------------------------------------------------------------
// Writes

void CLinkTransfers::SendProgram(int program) {
  if (!Connected() || !IsProgramOrLive(program)) return;
  const bool live = program == 0;
  {
    CSingleLock lock(&g_csLink);
    m_display.SetProgressPos(0);
    m_nTransferCount = 1;
    SendSystemField(kItemProgramName, program, 0);
    if (live) {
      Queue(m_model.BuildBulkModeFrame(TRUE), false);
      SendSystemField(kItemCurrentProgram, 0, 0);
    }
    for (int m = 0; m < kMicChannels; ++m) Queue(m_model.BuildMicBlockFrame(m, program), true);
    // The live program's music inputs come from a program file and the window shows them, so
    // the processor takes them with the rest. As whole blocks: a music input's level record and
    // its second band share one record address, so records could not carry both. A processor
    // that does not take them keeps its own.
    if (live)
      for (int m = 0; m < kMusicChannels; ++m)
        QueueAdded(m_model.BuildMusicBlockFrame(m, program), AddedFrameKind::MusicBlockWrite);
    Queue(m_model.BuildEffectBlockFrame(kNoGroup, program, 0), true);
    for (int o = 0; o < kOutputChannels; ++o)
      Queue(m_model.BuildOutputBlockFrame(o, program), true,
            o == kOutputChannels - 1 ? TransferEnd::Write : TransferEnd::None);
    if (live) Queue(m_model.BuildBulkModeFrame(FALSE), false);
  }
  FinishTransfer();
}

void CLinkTransfers::SendEffectGroup(int slot) { QueueEffectGroupWrite(slot, TransferEnd::None); }

void CLinkTransfers::SaveEffectGroup(int slot) { QueueEffectGroupWrite(slot, TransferEnd::EffectGroupSaved); }

void CLinkTransfers::QueueEffectGroupWrite(int slot, TransferEnd end) {
  if (!Connected()) return;
  CSingleLock lock(&g_csLink);
  Queue(m_model.BuildEffectBlockFrame(kNoGroup, slot, 0), false, end);
}

void CLinkTransfers::SendAllPrograms() {
  if (!Connected()) return;
  {
    CSingleLock lock(&g_csLink);
    m_nTransferCount = 0;
    for (int n = 1; n <= GetProgramCount(); ++n) {
      const BYTE* image = m_programs[static_cast<size_t>(n - 1)].data();
      SendSystemField(kItemProgramName, n, 0);
      m_nTransferCount += kSkipInProgress;
      SendSystemField(kItemProgramLock, n, 0);
      m_nTransferCount += kSkipInProgress;
      for (int m = 0; m < kMicChannels; ++m)
        Queue(m_model.BuildMicBlockFrame(m, n, image + DeviceImage::MicBlock(m)), true);
      for (int o = 0; o < kOutputChannels; ++o)
        Queue(m_model.BuildOutputBlockFrame(o, n, image + DeviceImage::OutputBlock(o)), true);
      Queue(m_model.BuildEffectBlockFrame(kNoGroup, n, 0, image + DeviceImage::EffectRecord(n)), true,
            n == GetProgramCount() ? TransferEnd::Write : TransferEnd::None);
    }
  }
  FinishTransfer();
}

void CLinkTransfers::SendAllEffectGroups() {
  if (!Connected()) return;
  {
    CSingleLock lock(&g_csLink);
    m_display.SetProgressPos(0);
    m_nTransferCount = 0;
    for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
      Queue(m_model.BuildGroupNameFrame(g, ITEM_SET_READ), true);
      Queue(m_model.BuildEffectBlockFrame(kNoGroup, GroupSlot(g), ITEM_SET_READ), true,
            g == DeviceImage::EFFECT_GROUPS ? TransferEnd::Write : TransferEnd::None);
    }
  }
  FinishTransfer();
}

// ---------------------------------------------------------------------------------------------
// System items

void CLinkTransfers::SendSystemField(int item, int index, int extra) {
  if (!Connected()) return;
  CSingleLock lock(&g_csLink);
  if (WritesStoredProgramsOwnLockRecord(item, index, extra))
    QueueLockWriteKeepingDevicePassword(item, index, extra);
  else
    Queue(BuildSystemField(item, index, extra), false);
}

DeviceFrame CLinkTransfers::BuildSystemByteField(int item, int index, const BYTE* field, int length) {
  return m_model.BuildSystemBytesFrame(index, static_cast<BYTE>(item), field, length);
}

DeviceFrame CLinkTransfers::BuildLockWrite(int index, BYTE item, int record) {
  // An index past the lock records names no record: nothing is read past the block.
  if (!IsLockRecord(record)) return {};
  return m_model.BuildPayloadFrame(CMD_LOCK_WRITE, index, item, m_systemBlock.lockRecords[record].WireBytes(),
                                   KTV_LockRecord::kWireBytes);
}

DeviceFrame CLinkTransfers::BuildSystemField(int item, int index, int extra) {
  KTV_SystemBlock& b = m_systemBlock;
  if (item >= kItemFirstLimit && item <= kItemLastLimit)
    return BuildSystemByteField(item, index, &b.volumeLimits[item - kItemFirstLimit], 1);
  switch (item) {
    case kItemProgramName:
      if (!IsNameSlot(index)) return {};
      return BuildSystemByteField(item, index, b.programNames[index], KTV_SystemBlock::kNameBytes);
    case kItemSource: return BuildSystemByteField(item, index, b.sourceSelect, static_cast<int>(sizeof b.sourceSelect));
    case kItemText: return BuildSystemByteField(item, index, b.displayText, kTextFieldBytes);
    case kItemPassword: return BuildSystemByteField(item, index, b.devicePassword, kPasswordFieldBytes);
    case kItemBacklight: return BuildSystemByteField(item, index, &b.backlight, 1);
    case kItemStartupProgram: return BuildSystemByteField(item, index, &b.startupProgram, 1);
    case kItemFirstEnables: return BuildSystemByteField(item, index, &b.volumeEnables[0], 1);
    case kItemSecondEnables: return BuildSystemByteField(item, index, &b.volumeEnables[1], 1);
    case kItemThirdEnables: return BuildSystemByteField(item, index, &b.volumeEnables[2], 1);
    case kItemFourthEnables: return BuildSystemByteField(item, index, &b.volumeEnables[3], 1);
    case kItemSubLimit: return m_model.BuildSystemWordFrame(index, kItemSubLimit, b.subLpfLimit);
    case kItemSubLimitOn: return BuildSystemByteField(item, index, &b.subLpfLimitOn, 1);
    case kItemLiveLock:
      if (extra == kSendLiveRecord) return BuildLockWrite(index, LOCK_ITEM_WRITE, kLiveLockRecord);
      if (extra == kSendIndexRecord) return BuildLockWrite(index, LOCK_ITEM_WRITE, index);
      return {};
    case kItemProgramLock: return BuildLockWrite(index, LOCK_ITEM_WRITE_ALL, index);
    // The builder puts in the current program itself.
    case kItemCurrentProgram: return BuildSystemByteField(item, index, nullptr, 1);
    default: return {};
  }
}

// ---------------------------------------------------------------------------------------------
// Worker entry

void CLinkTransfers::QueueNextChange() {
  CSingleLock lock(&g_csLink);
  // Until the window has taken a program read, only the meters: a change scanned now would carry
  // a value the read is about to replace.
  if (m_programReadPending) {
    Queue(m_model.BuildRequestFrame(0, BLOCK_SYSTEM, SYS_ITEM_METERS, 0), false);
    return;
  }
  Queue(m_model.BuildNextChangedFrame(), false);
}

void CLinkTransfers::QueuePendingChange() {
  CSingleLock lock(&g_csLink);
  if (m_programReadPending) return;
  Queue(m_model.BuildPendingChangeFrame(), false);  // an empty frame queues nothing
}

CKTVCommand::AddedBlocksRead CLinkTransfers::EndProgramRead(bool unpacked) {
  CSingleLock lock(&g_csLink);
  const CKTVCommand::AddedBlocksRead read = m_command.TakeAddedBlocksRead();
  if (unpacked) m_model.ForgetLiveProgramChanges(read);
  m_programReadPending = false;
  return read;
}

// ---------------------------------------------------------------------------------------------
// What bulk reads bring back

BOOL CLinkTransfers::KeepStoredProgram(int program) {
  if (!IsStoredProgram(program)) return FALSE;
  CSingleLock lock(&g_csLink);
  const BYTE* received = m_command.GetReceivedProgramImage(program);
  if (received == nullptr) return FALSE;
  std::copy_n(received, DeviceImage::SIZE, m_programs[static_cast<size_t>(program - 1)].begin());
  if (program == GetProgramCount()) TakeProgramNamesAndLocks();
  return TRUE;
}

void CLinkTransfers::TakeProgramNamesAndLocks() {
  // The device's names and program lock records arrive; the window's live and working records
  // and the live program's name stay as they are. The rest of the window's block stays too: the
  // engine's copy dates from the connection and knows nothing of the limits, texts, passwords or
  // recalls since.
  KTV_SystemBlock& device = *m_command.GetSystemBlock();
  device.lockRecords[kLiveLockRecord] = m_systemBlock.lockRecords[kLiveLockRecord];
  device.lockRecords[kSecondLiveLockRecord] = m_systemBlock.lockRecords[kSecondLiveLockRecord];
  std::copy(std::begin(m_systemBlock.programNames[0]), std::end(m_systemBlock.programNames[0]), device.programNames[0]);
  std::copy(std::begin(device.lockRecords), std::end(device.lockRecords), std::begin(m_systemBlock.lockRecords));
  std::copy_n(&device.programNames[0][0], sizeof device.programNames, &m_systemBlock.programNames[0][0]);
}

void CLinkTransfers::KeepEffectGroups() {
  CSingleLock lock(&g_csLink);
  const BYTE* image = m_command.GetDeviceImage();
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g)
    std::copy_n(image + DeviceImage::EffectRecord(g), DeviceImage::EFFECT_RECORD_SIZE,
                m_effectGroups[static_cast<size_t>(g - 1)].begin());
}
