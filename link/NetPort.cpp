#include "link/NetPort.h"

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "platform/devices/IcmpProbe.h"

CNetPort::CNetPort() : m_worker(LINK_NET, g_NetTxFrame) {}

CNetPort::~CNetPort() { Close(); }

int CNetPort::Ping(const CString& address) {
  const LinkTiming& t = m_worker.Timing();
  IcmpProbeTiming timing;
  timing.tries = t.probeTries;
  timing.socketTimeoutMs = t.probeTimeoutMs;
  timing.badReplyPauseMs = t.probeBadReplyPauseMs;
  timing.abandoned = [this] { return Exiting(); };
  return IcmpEchoProbe(address.str(), timing);
}

BOOL CNetPort::Connect() {
  m_socket.Close();
  // Only a probe that ran and heard nothing stops the connection; without the right to send raw
  // packets the connection is simply tried. Both give up as soon as the link is closed: a
  // reconnection runs on the worker, which the closing window waits for.
  if (Ping(g_strNetAddress) == kProbeNoReply) return FALSE;
  return m_socket.Connect(g_strNetAddress.str(), g_nNetPort, m_worker.Timing().netConnectTimeoutMs,
                          [this] { return Exiting(); })
             ? TRUE
             : FALSE;
}

BOOL CNetPort::Open() { return Connect(); }

BOOL CNetPort::Reconnect() {
  if (!Connect()) return FALSE;
  // The exit event is left alone: a close requested meanwhile must still end the worker.
  for (int e : {kDequeue, kSend, kReceive}) {
    m_events.Reset(e);
    Pause(m_worker.Timing().eventResetPauseMs);
  }
  return TRUE;
}

BOOL CNetPort::StartThread() {
  if (m_worker.ThreadRunning()) return TRUE;
  m_bThreadAlive = TRUE;
  m_worker.StartThread(m_events, kExit, kDequeue, [this] { ThreadLoop(); });
  return TRUE;
}

BOOL CNetPort::Close() {
  // The paced resets belong to closing a link; a port that never opened (the main window owns
  // one of each kind and closes all three when it goes) has nothing to pace.
  const bool wasOpen = m_worker.ThreadRunning() || m_socket.IsOpen();
  m_worker.StopThread(m_events, kExit);
  if (wasOpen) ResetEvents();
  else m_events.ResetAll();
  m_socket.Close();
  m_worker.Reset();
  return TRUE;
}

void CNetPort::ResetEvents() {
  for (int e = 0; e < kEventCount; ++e) {
    m_events.Reset(e);
    if (e + 1 < kEventCount) std::this_thread::sleep_for(std::chrono::milliseconds(m_worker.Timing().eventResetPauseMs));
  }
}

void CNetPort::ThreadLoop() {
  for (;;) {
    switch (m_events.WaitAny(m_worker.Timing().netWaitMs)) {
      case kExit:
        m_bThreadAlive = FALSE;
        return;
      case kDequeue: OnDequeue(); break;
      case kSend: OnSend(); break;
      case kReceive: OnReceive(); break;
      default: break;
    }
  }
}

void CNetPort::OnDequeue() {
  if (m_worker.FetchOrWait()) m_events.Set(kSend);
}

void CNetPort::OnSend() {
  if (!SendFrame()) {
    RetryOrFail(true);
    return;
  }
  m_events.Reset(kSend);
  m_worker.FrameWritten(m_worker.Timing().netReceiveTimeoutMs);
  m_worker.PauseAfterBulkModeFrame([this](int ms) { Pause(ms); });
}

void CNetPort::OnReceive() {
  if (ReceiveReply()) {
    m_worker.ReplyAccepted([this](int ms) { Pause(ms); });
    m_events.Set(kDequeue);
    return;
  }
  if (Exiting()) return;
  m_events.Reset(kReceive);
  if (m_worker.DropUnanswered([this](int ms) { Pause(ms); }, [this] { m_socket.DiscardPending(); })) {
    m_events.Set(kDequeue);
    return;
  }
  m_worker.Command()->ResetReceiveBuffer(LINK_NET, FALSE);
  RetryOrFail(false);
}

void CNetPort::RetryOrFail(bool resetSendOnFailure) {
  m_worker.ReleaseHeldPosts();  // a reconnection can take a while
  m_staleSends = 2;  // the resend and the frame after it
  BYTE& tries = g_NetTxFrame[LinkFrameBuffer::kRetryCount];
  tries = static_cast<BYTE>(tries + 1);
  if (tries < kMaxTries && !Exiting() && Reconnect()) {
    m_events.Set(kSend);
    return;
  }
  if (resetSendOnFailure) m_events.Reset(kSend);
  if (!Exiting()) m_worker.PostLinkError();
}

BOOL CNetPort::SendFrame() {
  // After a failed exchange, a reply that came after its time-out may still wait on the socket:
  // it must not answer this frame or the next.
  if (m_staleSends > 0) {
    --m_staleSends;
    if (!m_socket.DiscardPending()) return FALSE;
  }
  if (!m_socket.SendAll(g_NetTxFrame.data(), g_NetTxFrame.FrameLength())) return FALSE;
  m_events.Set(kReceive);
  return TRUE;
}

BOOL CNetPort::ReceiveReply() {
  const LinkTiming& t = m_worker.Timing();
  while (!Exiting()) {
    // Until the reply's deadline, counted from the frame's send: bytes that make no accepted frame
    // do not put it off.
    const int left = m_worker.ReplyWaitLeftMs(t.netReceiveTimeoutMs);
    if (left <= 0) return FALSE;
    const int n = m_socket.Receive(g_NetRecvBuffer, NET_RECV_SIZE, std::min(t.shutdownCheckMs, left));
    if (n == TcpClient::kReceiveTimedOut) continue;
    if (n <= 0) return FALSE;
    if (m_worker.FeedReply(g_NetRecvBuffer, n)) {
      m_events.Reset(kReceive);
      return TRUE;
    }
  }
  return FALSE;
}
