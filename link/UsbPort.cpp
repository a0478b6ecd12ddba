/*
 * Runs the USB link's worker as an event loop. A fetched frame is written one report at a time:
 * each successful write sets the write-complete event again, until the frame's last chunk arms a
 * read. While a read is pending, WaitForEvent polls the device in short slices and turns a
 * received report into the read-complete event. OnReadComplete feeds that report to the worker's
 * parser. It then moves to the next frame once the reply is accepted, or arms another read. A
 * time-out either drops the frame or rewinds its chunk position in g_UsbTxFrame and writes it
 * again, counting tries there until the link is reported closed.
 */
#include "link/UsbPort.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"

// A null backend means the system's HID devices. The worker is bound to LINK_USB and to the shared
// frame buffer g_UsbTxFrame.
CUsbPort::CUsbPort(HidBackend* backend)
    : m_backend(backend ? backend : &SystemHidBackend()), m_worker(LINK_USB, g_UsbTxFrame) {}

CUsbPort::~CUsbPort() { Close(); }

BOOL CUsbPort::Reopen() {
  // The device and g_bUsbOpen are cleared before the search, so a failed reopen leaves the link
  // reported closed.
  m_device.reset();
  g_bUsbOpen = 0;
  // The first device with the processor's identity is the one: another match listed later is
  // never tried, as the device list is walked once.
  const std::vector<HidDeviceInfo> devices = m_backend->Enumerate();
  const HidDeviceInfo* processor = FindProcessor(devices);
  if (!processor) return FALSE;
  m_device = m_backend->Open(processor->path);
  if (!m_device) return FALSE;
  g_bUsbOpen = 1;
  return TRUE;
}

BOOL CUsbPort::Open() {
  m_events.Reset(kStartRead);
  if (!Reopen()) return FALSE;
  // Only a successful open clears every event; a failed one has cleared kStartRead alone.
  ResetEvents();
  return TRUE;
}

BOOL CUsbPort::StartThread() {
  // A second start while the thread runs does nothing and still reports success.
  if (m_worker.ThreadRunning()) return TRUE;
  m_readPending = false;
  m_bThreadAlive = TRUE;
  m_worker.StartThread(m_events, kShutdown, kFetchNext, [this] { WorkerThread(); });
  return TRUE;
}

BOOL CUsbPort::StopThread() {
  m_worker.StopThread(m_events, kShutdown);
  return TRUE;
}

void CUsbPort::Close() {
  // The paced resets belong to closing a link; a port that never opened has nothing to pace.
  const bool wasOpen = m_worker.ThreadRunning() || m_device != nullptr;
  StopThread();
  if (wasOpen) ResetEvents();
  else m_events.ResetAll();
  m_device.reset();
  g_bUsbOpen = 0;
  m_worker.Reset();
}

void CUsbPort::NotifyClosed() { m_worker.PostLinkError(); }

void CUsbPort::ResetEvents() {
  // The pause falls between resets, not after the last: five events give four pauses of
  // eventResetPauseMs each.
  for (int e = 0; e < kEventCount; ++e) {
    m_events.Reset(e);
    if (e + 1 < kEventCount) std::this_thread::sleep_for(std::chrono::milliseconds(m_worker.Timing().eventResetPauseMs));
  }
}

void CUsbPort::WorkerThread() {
  for (;;) {
    switch (WaitForEvent()) {
      case kShutdown:
        m_bThreadAlive = FALSE;
        return;
      case kFetchNext: OnFetchNext(); break;
      case kWriteComplete: OnWriteComplete(); break;
      case kStartRead: OnStartRead(); break;
      case kReadComplete: OnReadComplete(); break;
      default: OnTimeout(); break;
    }
    // The pause waits on the shutdown event, so a shutdown cuts it short.
    m_events.WaitFor(kShutdown, m_worker.Timing().usbPassPauseMs);
  }
}

int CUsbPort::WaitForEvent() {
  const LinkTiming& t = m_worker.Timing();
  const int waitMs = m_worker.NextWaitMs(t.usbWaitMs);
  // With no read pending, or no device, the events alone are waited on.
  if (!m_readPending || !m_device) return m_events.WaitAny(waitMs);
  for (int waited = 0; waited < waitMs;) {
    // Set events are checked before each slice, so a shutdown or write is not held up behind a
    // read; with waitMs 100 and shutdownCheckMs 30 the reads last 30, 30, 30 and 10 ms.
    const int event = m_events.WaitAny(0);
    if (event != kTimedOut) return event;
    const int slice = std::min(t.shutdownCheckMs, waitMs - waited);
    const int n = m_device->Read(m_inputReport + 1, kHidReportDataSize, slice);
    if (n != 0) {
      // A failed read completes too; its handler does nothing and the time-out recovers.
      m_readPending = false;
      m_readLength = n;
      m_events.Set(kReadComplete);
      return m_events.WaitAny(0);
    }
    waited += slice;
  }
  return kTimedOut;
}

void CUsbPort::OnFetchNext() {
  if (!m_worker.FetchOrWait()) return;
  // Input reports left from earlier exchanges are read away, so that none is taken as this frame's
  // reply.
  DiscardStaleReports();
  // The write-complete event drives the writing: each pass writes one report until the last chunk
  // is flagged.
  m_events.Set(kWriteComplete);
}

void CUsbPort::OnWriteComplete() {
  if (g_UsbTxFrame[LinkFrameBuffer::kLastChunk]) {
    m_events.Reset(kWriteComplete);
    m_events.Set(kStartRead);
    m_worker.FrameWritten(m_worker.Timing().usbWaitMs);
    return;
  }
  WriteNextReport();
  m_worker.PauseAfterBulkModeFrame([this](int ms) { m_events.WaitFor(kShutdown, ms); });
}

void CUsbPort::WriteNextReport() {
  m_events.Reset(kWriteComplete);
  NextHidChunk();
  // A failed write completes nothing: the time-out writes the frame again.
  if (m_device && m_device->Write(g_HidReport, HID_REPORT_SIZE) == HID_REPORT_SIZE) m_events.Set(kWriteComplete);
  else m_worker.ReleaseHeldPosts();
}

void CUsbPort::OnStartRead() {
  m_events.Reset(kStartRead);
  // Clearing read-complete here keeps a completion from an earlier read from being handled as this
  // frame's reply.
  m_events.Reset(kReadComplete);
  m_readPending = true;
}

void CUsbPort::OnReadComplete() {
  m_events.Reset(kReadComplete);
  if (m_readLength <= 0) return;
  // A short report carries fewer bytes; only those reach the parser.
  const int length = std::min(m_readLength, HID_CHUNK_SIZE);
  // The read fills the buffer from its second byte, so the data are copied from there.
  std::copy_n(m_inputReport + 1, length, g_UsbReadBuffer);
  if (m_worker.FeedReply(g_UsbReadBuffer, length)) {
    m_worker.ReplyAccepted([this](int ms) { m_events.WaitFor(kShutdown, ms); });
    m_events.Set(kFetchNext);
  } else {
    // The reply is not complete yet, so another report is awaited.
    m_events.Set(kStartRead);
  }
}

void CUsbPort::OnTimeout() {
  m_readPending = false;
  if (m_worker.DropUnanswered([this](int ms) { m_events.WaitFor(kShutdown, ms); }, [this] { DiscardStaleReports(); })) {
    m_events.Set(kFetchNext);
    return;
  }
  m_worker.EndReplyWait();
  m_worker.Command()->ResetReceiveBuffer(LINK_USB, FALSE);
  // The last-chunk flag and chunk offset go back to zero, so the frame is written again from its
  // first report.
  g_UsbTxFrame[LinkFrameBuffer::kLastChunk] = 0;
  g_UsbTxFrame[LinkFrameBuffer::kChunkOffset] = 0;
  BYTE& tries = g_UsbTxFrame[LinkFrameBuffer::kRetryCount];
  // The count is capped at 255 so it cannot wrap. Starting from 0, the first two time-outs raise
  // it to 1 and 2 and write again; the third reaches kMaxTries and reports the link closed.
  tries = static_cast<BYTE>(std::min(tries + 1, 255));
  if (tries < kMaxTries) {
    DiscardStaleReports();
    m_events.Set(kWriteComplete);
  } else {
    NotifyClosed();
  }
}

void CUsbPort::DiscardStaleReports() {
  if (!m_device) return;
  BYTE scrap[kHidReportDataSize];
  // Zero-timeout reads drain whatever reports are already queued and stop at the first read that
  // returns nothing.
  while (m_device->Read(scrap, sizeof scrap, 0) > 0) {
  }
}
