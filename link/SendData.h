#pragma once
// One outgoing frame and the few marks that tell the link what to do around it: move the transfer
// progress bar, announce the end of a transfer, or take part in the device-ID search.
#include "model/DeviceFrame.h"
#include "platform/core/Types.h"

// The frames this program sends beyond what the processor has always been sent, which a processor
// may not know: the reads of the music inputs and the input route in a program read, and the
// whole music blocks of a live program write. Each kind fails soft (CKTVCommand::DropUnansweredHead).
enum class AddedFrameKind { None, MusicAndRouteRead, MusicBlockWrite };
constexpr int kAddedFrameKinds = 3;

class CSendData {
public:
  CSendData() = default;
  explicit CSendData(DeviceFrame frame) : m_frame(std::move(frame)) {}
  virtual ~CSendData() = default;
  CSendData(const CSendData&) = delete;
  CSendData& operator=(const CSendData&) = delete;

  void SetBytes(const BYTE* bytes, int length);
  void SetFrame(DeviceFrame frame) { m_frame = std::move(frame); }
  const BYTE* GetBytes() const { return m_frame.data(); }
  const DeviceFrame& GetFrame() const { return m_frame; }
  int GetLength() const { return static_cast<int>(m_frame.size()); }

  void SetTicks(int ticks) { m_nTicks = ticks; }
  int GetTicks() const { return m_nTicks; }
  void SetPending(BOOL pending) { m_bPending = pending; }
  BOOL IsPending() const { return m_bPending; }
  void SetShowProgress(BOOL show) { m_bShowProgress = show; }
  BOOL GetShowProgress() const { return m_bShowProgress; }
  void SetProgressPos(int pos) { m_nProgressPos = pos; }
  int GetProgressPos() const { return m_nProgressPos; }
  void SetReadEnd(BOOL end) { m_bReadEnd = end; }
  BOOL IsReadEnd() const { return m_bReadEnd; }
  void SetWriteEnd(BOOL end) { m_bWriteEnd = end; }
  BOOL IsWriteEnd() const { return m_bWriteEnd; }
  // What the end of the transfer announces, one of the TRANSFER_END_ values.
  void SetEndNotice(int notice) { m_nEndNotice = notice; }
  int GetEndNotice() const { return m_nEndNotice; }
  void SetQueryId(int id) { m_nQueryId = id; }
  int GetQueryId() const { return m_nQueryId; }

  void SetAddedKind(AddedFrameKind kind) { m_addedKind = kind; }
  AddedFrameKind GetAddedKind() const { return m_addedKind; }
  bool IsAdded() const { return m_addedKind != AddedFrameKind::None; }

  // A lock write that must carry the processor's own password of lock slot `slot` rather than
  // whatever the window holds: it may go out only after a lock reply for that slot has put the
  // password in (PutPassword); one still waiting when it reaches the head is dropped unsent.
  void AwaitDevicePassword(int slot) { m_nPasswordSlot = slot; }
  bool AwaitsPasswordOf(int slot) const { return AwaitsPassword() && m_nPasswordSlot == slot; }
  bool AwaitsPassword() const { return m_nPasswordSlot >= 0; }
  // Puts the record's password bytes into the frame's payload and renews its check byte.
  void PutPassword(const BYTE* password);

private:
  DeviceFrame m_frame;
  int m_nTicks = 0;
  BOOL m_bPending = TRUE;
  BOOL m_bShowProgress = FALSE;
  int m_nProgressPos = 0;
  BOOL m_bReadEnd = FALSE;
  BOOL m_bWriteEnd = FALSE;
  int m_nEndNotice = 0;
  int m_nQueryId = 0;
  int m_nPasswordSlot = -1;  // none awaited
  AddedFrameKind m_addedKind = AddedFrameKind::None;
};
