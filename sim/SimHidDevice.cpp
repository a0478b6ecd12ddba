#include "sim/SimHidDevice.h"

#include <algorithm>
#include <chrono>

namespace sim {

HidLink::HidLink(Processor& processor, FakeHidBackend& backend, const std::string& path)
    : m_processor(processor), m_device(backend.AddProcessor(path)) {
  m_device->SetReportHandler([this](const BYTE* report, int length) { OnReport(report, length); });
  m_thread = std::thread([this] { Deliver(); });
}

HidLink::~HidLink() {
  m_device->SetReportHandler(nullptr);
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_queued.notify_all();
  m_thread.join();
}

int HidLink::MalformedReports() const {
  std::lock_guard lock(m_mutex);
  return m_malformed;
}

void HidLink::OnReport(const BYTE* report, int length) {
  if (length != kHidReportSize || report[0] != 0) {
    std::lock_guard lock(m_mutex);
    ++m_malformed;
    return;
  }
  std::vector<Output> out = m_processor.Receive(report + 1, kHidReportDataSize);
  {
    std::lock_guard lock(m_mutex);
    for (Output& o : out) m_pending.push_back(std::move(o));
  }
  m_queued.notify_all();
}

// Replies go out from our own thread so that a late one never holds up the writer.
void HidLink::Deliver() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_queued.wait(lock, [this] { return m_stop || !m_pending.empty(); });
    if (m_stop) return;
    Output o = std::move(m_pending.front());
    m_pending.pop_front();
    if (o.delayMs > 0 && m_queued.wait_for(lock, std::chrono::milliseconds(o.delayMs), [this] { return m_stop; })) return;
    lock.unlock();
    for (size_t at = 0; at < o.bytes.size(); at += kHidReportDataSize) {
      BYTE data[kHidReportDataSize] = {};
      std::copy_n(o.bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min<size_t>(kHidReportDataSize, o.bytes.size() - at), data);
      m_device->PushInputReport(data, kHidReportDataSize);
    }
    lock.lock();
  }
}

}  // namespace sim
