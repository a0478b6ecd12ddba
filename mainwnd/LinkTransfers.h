#pragma once
// The main window's side of the device link without the window: which frames go to the processor
// after a connection and in each whole-program and effect-group transfer, in which order, with
// which progress and end-of-transfer marks, and the single system items sent from the window's
// copy of the system block. It also takes over what the bulk reads bring back: the stored program
// images and the ten effect groups, which are kept apart from the programs.
//
// Every operation runs on the user-interface thread, except QueueNextChange, which the link's
// worker calls inside its pass. Each one holds g_csLink while it builds and queues, a transfer for
// all of its frames, so that a worker pass never sees half a transfer; only the read of all
// programs queues a program at a time. Nothing is queued while the link is closed.
#include <array>
#include <memory>

#include "link/KTVCommand.h"
#include "link/KTV_SystemBlock.h"
#include "link/NextChangeSource.h"
#include "link/SendData.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/ProgramImageBank.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

class CKTV_Data;
class TransferDisplay;

class CLinkTransfers : public NextChangeSource {
public:
  using ProgramImage = ProgramImageBank::Image;
  using EffectGroupRecord = std::array<BYTE, DeviceImage::EFFECT_RECORD_SIZE>;
  // Effect group g (1..10) at index g - 1.
  using EffectGroupRecords = std::array<EffectGroupRecord, DeviceImage::EFFECT_GROUPS>;

  // The system items read after connecting, in the order they are asked for.
  static constexpr std::array<int, 22> kSystemItems = {0,  1,  2,  3,  18, 20, 16, 32, 33, 34, 35,
                                                       36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 128};

  // The window keeps what is referenced here; `connected` is its link flag.
  CLinkTransfers(CKTV_Data& model, CKTVCommand& command, KTV_SystemBlock& systemBlock, ProgramImageBank& programs,
                 EffectGroupRecords& effectGroups, const BOOL& connected, TransferDisplay& display);

  // A link has just opened: addresses the processor `deviceId`, forgets edits made while nothing
  // was connected, hides the response curves, makes `owner` the window the engine posts to, and
  // queues the initial requests and the read of the device's current program. The link's worker
  // is started afterwards and sends them.
  void OnLinkOpened(int deviceId, CMessageTarget* owner);
  // The link of `linkType` has been closed: drops its buffers and every queued frame, returns the
  // bar to 0, forgets the current program and enables the main window again. A transfer cut
  // inside its bulk-mode bracket has its closing frame sent first on the next connection.
  void OnLinkClosed(int linkType);

  void SendInitialRequests();
  // 0 reads the device's current state; 1..24 recalls that program and reads it. The main window
  // stays disabled until the program has arrived.
  void RequestProgram(int program);
  // The window takes the program a read brought (under g_csLink, with its unpack): every change
  // of the live program not yet sent is forgotten when `unpacked`, as the read replaced it, and
  // the change scanner goes on. Until then the link only polls the meters. A music input or the
  // route whose read the processor left unanswered was not replaced: its changes still go out.
  // Answers which of those blocks the read brought, for the unpack; they are taken from the
  // engine whether or not the window unpacks, so that a later read never passes them for its own.
  CKTVCommand::AddedBlocksRead EndProgramRead(bool unpacked);
  void RequestEffectGroup(int slot);
  void ReadAllPrograms();
  void ReadAllEffectGroups();
  // 0 writes the model as the live program, 1..24 stores it in that slot.
  void SendProgram(int program);
  void SendEffectGroup(int slot);
  // The same write, whose acknowledgement is announced as the effect group saved: the user is told
  // so only once the processor holds it.
  void SaveEffectGroup(int slot);
  // Each program's lock bytes go out with the processor's own password of its slot (see
  // SendSystemField): passwords are neither kept in preset files nor taken from them.
  void SendAllPrograms();
  void SendAllEffectGroups();
  // One system item from the window's copy of the system block; `index` is the slot byte (and the
  // record or name entry for items 0, 52 and 54), `extra` chooses the record of item 52. A stored
  // program's own lock record (item 52 with extra 1, item 54) goes out with the processor's own
  // password of its slot: a lock read of the slot goes first, and a write whose read brought no
  // password is dropped unsent.
  void SendSystemField(int item, int index, int extra);
  int GetProgramCount() const { return PROGRAM_SLOTS; }
  int GetTransferCount() const { return m_nTransferCount; }
  // Under g_csLink: a program read is on its way or not yet taken, and the link scans nothing.
  bool ProgramReadPending() const { return m_programReadPending; }

  // Worker thread: queues the frame of the next pending change, or the meters request.
  void QueueNextChange() override;
  // Worker thread: queues the frame of the next pending change, if any.
  void QueuePendingChange() override;

  // What a bulk program read announced for `program`: its image becomes stored image `program`;
  // after the last one the device's program names and lock records join the window's copy, whose
  // own live and working lock records (0 and 27) stay. FALSE, and nothing changes, for a program
  // number outside 1..24.
  BOOL KeepStoredProgram(int program);
  // What a bulk effect-group read brought: the ten groups, taken into the effect-group store.
  void KeepEffectGroups();

private:
  void TakeProgramNamesAndLocks();
  enum class TransferEnd { None, Read, Write, EffectGroupSaved };

  bool Connected() const { return m_connected != FALSE; }
  // Queues a frame with its marks; a progress-marked frame takes the transfer counter's value as
  // its position and advances it. A frame the builder refused is not queued and not counted.
  void Queue(DeviceFrame frame, bool progress, TransferEnd end = TransferEnd::None);
  // The unit Queue would queue, counted alike; nullptr for a refused frame.
  std::unique_ptr<CSendData> MakeUnit(DeviceFrame frame, bool progress, TransferEnd end = TransferEnd::None);
  // A progress-marked frame that the processor may not know (SendData.h), of that kind.
  void QueueAdded(DeviceFrame frame, AddedFrameKind kind);
  DeviceFrame LockReadFrame(int record, BYTE item);
  void QueueLockRead(int record, BYTE item, bool progress = true);
  // The live effect written whole to effect slot `slot`.
  void QueueEffectGroupWrite(int slot, TransferEnd end);
  // The lock write of system item `item` to stored program slot `program`, carrying the
  // processor's own password of that slot: its lock read goes first, and the engine puts the
  // reply's password into the write.
  void QueueLockWriteKeepingDevicePassword(int item, int program, int extra);
  // Lowers every change flag of the model, also the effect groups' echo, reverb, name and block
  // flags that SetAllChanged leaves raised.
  void ForgetEditsBeforeConnecting();
  void QueueProgramBlockRequests(int program, BYTE item, TransferEnd lastEnd);
  void FinishTransfer();
  DeviceFrame BuildSystemField(int item, int index, int extra);
  DeviceFrame BuildSystemByteField(int item, int index, const BYTE* field, int length);
  DeviceFrame BuildLockWrite(int index, BYTE item, int record);
  static bool IsBulkModeFrame(const CSendData& unit, BOOL on);

  CKTV_Data& m_model;
  CKTVCommand& m_command;
  KTV_SystemBlock& m_systemBlock;
  ProgramImageBank& m_programs;
  EffectGroupRecords& m_effectGroups;
  const BOOL& m_connected;
  TransferDisplay& m_display;
  int m_nTransferCount = 0;
  // A link closed between the two bulk-mode frames of a transfer: the processor may still be in
  // bulk mode, and the next connection ends it first.
  bool m_bulkModeLeftOn = false;
  // A program read is queued or on its way and the window has not yet taken it (under g_csLink).
  bool m_programReadPending = false;
};
