// The command engine's own 9600-baud serial port, opened only while the connection dialog searches
// for device IDs. It runs on the user-interface thread: the port's listener posts its event to the
// owner window, whose handler calls PollSerialReceive.
#include <algorithm>

#include "link/KTVCommand.h"
#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"
#include "link/KTVSerialWnd.h"

namespace {

constexpr int kHeaderBytesAfterSync = FRAME_HEADER_SIZE - FRAME_POS_SENDER;  // bytes 3..11
constexpr int kPlaceholderLength = 255;

}  // namespace

BOOL CKTVCommand::OpenSerialPort(const CString& portName, CMessageTarget* owner) {
  if (m_pSerial == nullptr) return FALSE;
  if (m_pSerial->IsOpen()) m_pSerial->Close();
  if (!m_pSerial->Open(portName, owner)) {
    AfxMessageBox(g_bChinese ? "不能打开串口!" : "Unable to Open COM-Port", MB_ICONERROR);
    return FALSE;
  }
  const bool ready = m_pSerial->Purge() && m_pSerial->Setup(kIdPortBaud) &&
                     m_pSerial->SetupHandshakingOff() &&
                     m_pSerial->SetMask(CKTVSerialWnd::kAllEvents);
  if (!ready) {
    m_pSerial->Close();
    return FALSE;
  }
  CSingleLock lock(&g_csLink);
  m_pOwnerWnd = owner;
  m_nRecvCount = 0;
  m_nSyncCount = 0;
  m_bInFrame = FALSE;
  return TRUE;
}

BOOL CKTVCommand::CloseSerialPort() {
  if (m_pSerial == nullptr || !m_pSerial->IsOpen()) return FALSE;
  m_pSerial->Close();
  CSingleLock lock(&g_csLink);
  m_pOwnerWnd = nullptr;
  return TRUE;
}

BOOL CKTVCommand::WriteQueueHead() {
  DeviceFrame frame;
  {
    CSingleLock lock(&g_csLink);
    const CSendData* head = m_queue.GetHead();
    if (head == nullptr) return TRUE;
    frame = head->GetFrame();
    m_pLastWritten = head;
  }
  // The write waits on the port: never under the lock.
  if (m_pSerial != nullptr && m_pSerial->IsOpen()) {
    m_pSerial->Write(frame.data(), static_cast<int>(frame.size()), m_timing.idPortWriteTimeoutMs);
  }
  return TRUE;
}

BOOL CKTVCommand::PollSerialReceive() {
  if (m_pSerial == nullptr || !m_pSerial->IsOpen()) return TRUE;
  BYTE bytes[kSerialReadSize];
  const int count = std::min(m_pSerial->Read(bytes, kSerialReadSize, m_timing.idPortReadTimeoutMs),
                             kSerialReadSize);
  if (count <= 0) return TRUE;
  CSingleLock lock(&g_csLink);
  for (int i = 0; i < count; ++i) CollectSerialByte(bytes[i]);
  return TRUE;
}

void CKTVCommand::CollectSerialByte(BYTE byte) {
  if (!m_bInFrame) {
    if (byte == FRAME_SYNC) {
      ++m_nSyncCount;
      return;
    }
    if (byte != FRAME_SENDER && m_nSyncCount < FRAME_SYNC_COUNT) {
      m_nSyncCount = 0;
      return;
    }
    // This byte is frame byte 3; the length stays out of reach until its real value arrives.
    m_bInFrame = TRUE;
    m_nSyncCount = 0;
    m_nRecvCount = 0;
    m_rcvFrame.Clear();
    std::fill_n(m_rcvFrame.data(), FRAME_SYNC_COUNT, FRAME_SYNC);
    m_rcvFrame[FRAME_POS_LENGTH] = kPlaceholderLength;
  }
  m_rcvFrame[FRAME_POS_SENDER + m_nRecvCount] = byte;
  ++m_nRecvCount;
  const int length = m_rcvFrame.PayloadLength();
  if (m_nRecvCount == kHeaderBytesAfterSync && length > REPLY_MAX_PAYLOAD) {
    // No reply is that long: drop the header and look for the next frame.
    m_bInFrame = FALSE;
    m_nRecvCount = 0;
    return;
  }
  if (m_nRecvCount < length + kHeaderBytesAfterSync + 2) return;
  m_rcvFrame[LinkFrameBuffer::kCheckByte] = m_rcvFrame[FRAME_HEADER_SIZE + length];
  m_rcvFrame[LinkFrameBuffer::kEndByte] = m_rcvFrame[FRAME_HEADER_SIZE + length + 1];
  m_bInFrame = FALSE;
  m_nRecvCount = 0;
  CheckReceivedFrame();
}
