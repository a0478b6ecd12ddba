/*
 * Drives the serial link on its own thread. InitPort opens the port, StartMonitoring starts
 * CommThread, and CommThread waits on the shutdown, fetch and write events or on readable bytes; a
 * wait that ends with none of these is a time-out. A fetched frame is written whole and its reply
 * is fed to the engine a byte at a time until it is accepted, the deadline passes or the port
 * stays empty; then the frame is resent or the link is reported. The retry count and the
 * reply-awaited mark live in the receive buffer's control bytes, and port opens, closes, purges,
 * reads and writes hold m_portLock.
 */
#include "link/SerialPort.h"

#include <algorithm>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"
#include "platform/core/SystemReasonText.h"

namespace {

constexpr int kMaxRetryCount = 3;    // the retry count grows by 2 per time-out: three writes
// Read errors add one to the same retry count that time-outs and empty looks raise.
constexpr int kMaxReadErrors = 4;

// The names the port's set-up steps go by in the warning the user sees.
const char* SetupCallName(TermiosPort::SetupStep step) {
  switch (step) {
    case TermiosPort::SetupStep::ReadSettings: return "GetCommState()";
    case TermiosPort::SetupStep::BuildSettings: return "BuildCommDCB()";
    case TermiosPort::SetupStep::ApplySettings: return "SetCommState()";
  }
  return "SetCommState()";  // not reached: every step is named above
}

// These are shorthands for the serial link's global receive and send buffers, whose control bytes
// hold the link's state.
LinkFrameBuffer& Rx() { return g_SerialRxFrame; }
LinkFrameBuffer& Tx() { return g_SerialTxFrame; }

}  // namespace

CSerialPort::CSerialPort() : m_worker(LINK_SERIAL, g_SerialTxFrame) {}

CSerialPort::~CSerialPort() { ClosePort(); }

// Any running worker is stopped and its events cleared before the port is reopened. Only a failed
// open answers FALSE: a failed configure shows a warning and still returns TRUE with the port
// open. A null owner keeps the previous one, and the last parameter is unused.
BOOL CSerialPort::InitPort(CMessageTarget* owner, const CString& portName, UINT baud, char parity, UINT dataBits,
                           UINT stopBits, DWORD eventMask, UINT) {
  ShutdownThread();
  m_events.ResetAll();
  if (owner) m_worker.SetOwner(owner);
  m_strPortName = portName;
  m_dwEventMask = eventMask;
  std::lock_guard lock(m_portLock);
  m_port.Close();
  if (!m_port.Open(portName.str())) return FALSE;
  if (!m_port.Configure(static_cast<int>(baud), parity, static_cast<int>(dataBits), static_cast<int>(stopBits))) {
    ProcessErrorMessage(SetupCallName(m_port.FailedSetupStep()));
  } else {
    m_port.SetRts(true);  // a pseudo-terminal has no RTS line; that is not a failure
  }
  // The purge runs on both branches and drops whatever the port had buffered.
  m_port.Purge();
  return TRUE;
}

void CSerialPort::ProcessErrorMessage(const char* callName) {
  CString text;
  const CString reason = SystemReasonText(m_port.LastError(), g_bChinese);
  text.Format("WARNING:  %s Failed with the following error: \n%s\nPort: %s\n", callName, reason.GetString(),
              m_strPortName.GetString());
  CString caption("Application Error");
  GetMessageSink()->ShowMessage(text, caption, MB_ICONERROR);
}

// Answers FALSE only when the port is closed; a call while the thread runs starts nothing.
// m_bThreadAlive is set before the start so that IsThreadAlive reports the thread at once.
BOOL CSerialPort::StartMonitoring() {
  if (!m_port.IsOpen()) return FALSE;
  if (m_worker.ThreadRunning()) return TRUE;
  m_bThreadAlive = TRUE;
  m_worker.StartThread(m_events, kShutdown, kFetchNext, [this] { CommThread(); });
  return TRUE;
}

BOOL CSerialPort::ShutdownThread() {
  m_worker.StopThread(m_events, kShutdown);
  return TRUE;
}

// The thread stops before the port closes, so the worker never uses a closed port; Reset then
// forgets any frame in flight.
BOOL CSerialPort::ClosePort() {
  ShutdownThread();
  m_events.ResetAll();
  std::lock_guard lock(m_portLock);
  m_port.Close();
  m_worker.Reset();
  return TRUE;
}

void CSerialPort::ReportLinkFailure() {
  // m_bStop ends CommThread's loop after the current handler, without the shutdown event.
  m_bStop = TRUE;
  m_worker.PostLinkError();
}

void CSerialPort::CommThread() {
  m_bStop = FALSE;
  {
    std::lock_guard lock(m_portLock);
    // Bytes that came before the thread ran are dropped, so the first bytes read answer the first
    // frame.
    m_port.Purge();
  }
  for (;;) {
    if (m_bStop) break;
    switch (WaitForEvent(m_worker.NextWaitMs(ChooseWait()))) {
      case kShutdown: m_bThreadAlive = FALSE; return;
      case kFetchNext: OnFetchNext(); break;
      case kWrite:
        WriteChar();
        m_worker.PauseAfterBulkModeFrame([this](int ms) { Pause(ms); });
        break;
      case kCommEvent: OnCommEvent(); break;
      default: OnTimeout(); break;
    }
  }
  m_bThreadAlive = FALSE;
}

// Without the progress bar the wait depends on whether a reply is arriving (kSynced set). With the
// bar it is the progress wait, unless a reply is awaited and none has started.
int CSerialPort::ChooseWait() const {
  const LinkTiming& t = m_worker.Timing();
  const bool receiving = Rx()[LinkFrameBuffer::kSynced] != 0;
  if (!Tx()[LinkFrameBuffer::kShowProgress]) return receiving ? t.serialReceivingWaitMs : t.serialIdleWaitMs;
  if (!Rx()[LinkFrameBuffer::kReplyAwaited] || receiving) return t.serialProgressWaitMs;
  return t.serialProgressReplyWaitMs;
}

int CSerialPort::ReplyWaitMs() const {
  const LinkTiming& t = m_worker.Timing();
  return Tx()[LinkFrameBuffer::kShowProgress] ? t.serialProgressReplyWaitMs : t.serialIdleWaitMs;
}

// Events are checked without blocking, then the port is watched for at most one slice, so a set
// event is noticed within shutdownCheckMs. For example, a time-out of 250 with a slice of 100
// gives port waits of 100, 100 and 50, then kTimedOut. A set event wins over readable bytes, and a
// time-out of zero or less checks the events once.
int CSerialPort::WaitForEvent(int timeoutMs) {
  const int slice = std::max(1, m_worker.Timing().shutdownCheckMs);
  for (int waited = 0;;) {
    const int event = m_events.WaitAny(0);
    if (event != kTimedOut) return event;
    if (waited >= timeoutMs) return kTimedOut;
    const int step = std::min(slice, timeoutMs - waited);
    if (m_port.WaitReadable(step)) return kCommEvent;
    waited += step;
  }
}

void CSerialPort::OnFetchNext() {
  if (m_worker.FetchOrWait()) m_events.Set(kWrite);
}

// Bytes that come while no reply is awaited are read and thrown away, so they cannot answer a
// later frame. An empty engine queue sets the fetch event again.
void CSerialPort::OnCommEvent() {
  if (Rx()[LinkFrameBuffer::kReplyAwaited]) {
    ReceiveChar();
    Pause(m_worker.Timing().serialReceivePauseMs);
  } else {
    DiscardUnaskedBytes();
  }
  if (m_worker.Command()->GetQueueCount() == 0) m_events.Set(kFetchNext);
}

// When no drop applies, ending the reply wait gives the following waits their own length again.
void CSerialPort::OnTimeout() {
  if (Rx()[LinkFrameBuffer::kReplyAwaited] &&
      m_worker.DropUnanswered([this](int ms) { Pause(ms); }, [this] { DiscardUnaskedBytes(); })) {
    m_events.Set(kFetchNext);
    return;
  }
  m_worker.EndReplyWait();
  if (!Rx()[LinkFrameBuffer::kReplyAwaited]) return;
  // The count rises by two per time-out: 0 stores 2, 2 stores 4, and then 5 exceeds
  // kMaxRetryCount, so the link is reported.
  const int next = Rx()[LinkFrameBuffer::kRetryCount] + 1;
  if (next > kMaxRetryCount) {
    ReportLinkFailure();
    return;
  }
  // Clear wipes the control bytes, so the count and the awaited mark are written back after it.
  Rx().Clear();
  Rx()[LinkFrameBuffer::kRetryCount] = static_cast<BYTE>(next + 1);
  Rx()[LinkFrameBuffer::kReplyAwaited] = 1;
  WriteChar();
}

void CSerialPort::WriteChar() {
  // The event is cleared first, so a failed write is not repeated on the next pass.
  m_events.Reset(kWrite);
  bool written = false;
  {
    std::lock_guard lock(m_portLock);
    // Bytes still waiting belong to an earlier exchange (a reply after its time-out): they must
    // not be taken for the answer to this frame.
    m_port.Purge();
    written = m_port.Write(Tx().data(), Tx().FrameLength(), m_worker.Timing().serialWriteTimeoutMs);
  }
  if (!written) {
    ReportLinkFailure();
    return;
  }
  // Only a complete write marks the reply awaited and starts its deadline.
  Rx()[LinkFrameBuffer::kReplyAwaited] = 1;
  m_worker.FrameWritten(ReplyWaitMs());
}

void CSerialPort::ReceiveChar() {
  // A peer that keeps sending bytes which make no frame ends here at the reply's deadline: the
  // wait that follows times out at once.
  while (!m_worker.ReplyOverdue()) {
    int waiting = 0;
    {
      std::lock_guard lock(m_portLock);
      waiting = m_port.BytesWaiting();
    }
    if (waiting <= 0) {
      // Empty looks count across calls, and any byte read resets the count; a resend follows only
      // once the count passes serialEmptyCheckLimit.
      const WORD empty = static_cast<WORD>(Rx().GetWord(LinkFrameBuffer::kEmptyChecks) + 1);
      Rx().SetWord(LinkFrameBuffer::kEmptyChecks, empty);
      if (empty <= m_worker.Timing().serialEmptyCheckLimit) return;
      // Still before the deadline: even a frame the processor may not know is resent, as any other.
      const BYTE tries = static_cast<BYTE>(Rx()[LinkFrameBuffer::kRetryCount] + 1);
      if (tries > kMaxRetryCount) {
        m_worker.Command()->ResetReceiveBuffer(LINK_SERIAL, TRUE);
        ReportLinkFailure();
        return;
      }
      Rx().Clear();
      Rx()[LinkFrameBuffer::kRetryCount] = tries;
      m_events.Set(kWrite);
      return;
    }
    Rx().SetWord(LinkFrameBuffer::kEmptyChecks, 0);
    BYTE byte = 0;
    int got = 0;
    {
      std::lock_guard lock(m_portLock);
      got = m_port.Read(&byte, 1);
    }
    if (got < 0) {
      // A read error counts as a try, so a port that keeps failing ends in the link error
      // instead of resending for ever.
      const BYTE tries = static_cast<BYTE>(Rx()[LinkFrameBuffer::kRetryCount] + 1);
      m_worker.Command()->ResetReceiveBuffer(LINK_SERIAL, FALSE);
      Rx()[LinkFrameBuffer::kRetryCount] = tries;
      // Starting from a count of 0, read errors one to three resend the frame and the fourth
      // reports the link.
      if (tries < kMaxReadErrors) m_events.Set(kWrite);
      else ReportLinkFailure();
      return;
    }
    if (got == 0) return;
    // Once the reply is accepted the loop ends; the next WriteChar purges any bytes that came
    // after it.
    if (m_worker.FeedReply(&byte, 1)) {
      m_worker.ReplyAccepted([this](int ms) { Pause(ms); });
      m_events.Set(kFetchNext);
      return;
    }
  }
}

// Reads 64 bytes at a time until a read returns nothing or fails.
void CSerialPort::DiscardUnaskedBytes() {
  std::lock_guard lock(m_portLock);
  BYTE scrap[64];
  while (m_port.Read(scrap, sizeof scrap) > 0) {
  }
}
