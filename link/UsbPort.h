#pragma once
// The USB link: finds the processor among the HID devices and runs the worker that sends each
// frame as 65-byte output reports, reads 65-byte input reports into the command engine and writes
// a frame again when its reply does not come.
#include <atomic>
#include <memory>

#include "link/LinkWorker.h"
#include "platform/core/EventSet.h"
#include "platform/devices/HidBackend.h"

class CUsbPort {
public:
  // backend: where devices are found; the system's HID devices unless a test gives a fake.
  explicit CUsbPort(HidBackend* backend = nullptr);
  virtual ~CUsbPort();
  CUsbPort(const CUsbPort&) = delete;
  CUsbPort& operator=(const CUsbPort&) = delete;

  void Attach(CKTVCommand* command, CMessageTarget* owner, NextChangeSource* nextChange) { m_worker.Attach(command, owner, nextChange); }
  void SetTiming(const LinkTiming& timing) { m_worker.SetTiming(timing); }
  unsigned Connection() const { return m_worker.Connection(); }
  // Where the next Open looks for the processor (a test's fake devices); nullptr is the system's.
  void SetBackend(HidBackend* backend) { m_backend = backend ? backend : &SystemHidBackend(); }

  BOOL Open();
  BOOL Reopen();
  BOOL StartThread();
  BOOL StopThread();
  void Close();
  void NotifyClosed();

  BOOL IsThreadAlive() const { return m_bThreadAlive; }

private:
  enum Event { kShutdown, kFetchNext, kWriteComplete, kStartRead, kReadComplete, kEventCount };
  static constexpr int kTimedOut = EventSet::kTimeout;
  static constexpr int kMaxTries = 3;  // a frame is written at most this often

  void ResetEvents();
  void WorkerThread();
  // The next event; while a read is pending, the input report counts as one.
  int WaitForEvent();
  void OnFetchNext();
  void OnWriteComplete();
  void OnStartRead();
  void OnReadComplete();
  void OnTimeout();
  void WriteNextReport();
  void DiscardStaleReports();

  HidBackend* m_backend;
  std::unique_ptr<HidDevice> m_device;
  EventSet m_events{kEventCount};
  std::atomic<BOOL> m_bThreadAlive{FALSE};
  bool m_readPending = false;
  int m_readLength = -1;
  BYTE m_inputReport[kHidReportSize] = {};
  LinkWorker m_worker;
};
