#pragma once
// Serves a simulated processor as a device of the fake HID backend: every output report's 64 data
// bytes go to the processor, and its replies come back cut into 64-byte input reports.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/devices/FakeHidBackend.h"
#include "sim/SimProcessor.h"

namespace sim {

class HidLink {
public:
  HidLink(Processor& processor, FakeHidBackend& backend, const std::string& path = "/dev/hidraw-sim0");
  ~HidLink();

  std::shared_ptr<FakeHidDevice> Device() const { return m_device; }
  // Output reports whose first byte (the report ID) was not 0, or that were not 65 bytes long.
  int MalformedReports() const;
  // The last output reports received (up to a few hundred), whole.
  std::vector<std::vector<BYTE>> Reports() const;

private:
  void OnReport(const BYTE* report, int length);
  void Deliver();
  void PushReports(const std::vector<BYTE>& bytes);
  // Under the lock: pushes a repeated output's bytes again at its pace until the program writes
  // again; false when the link is stopping.
  bool Repeat(std::unique_lock<std::mutex>& lock, const Output& o);

  Processor& m_processor;
  std::shared_ptr<FakeHidDevice> m_device;
  mutable std::mutex m_mutex;
  std::condition_variable m_queued;
  std::deque<std::vector<Output>> m_pending;  // one batch per report received
  int m_malformed = 0;
  std::deque<std::vector<BYTE>> m_reports;
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace sim
