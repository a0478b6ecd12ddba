#include "sim/SimHidDevice.h"

#include <algorithm>
#include <chrono>

namespace sim {

namespace {
constexpr size_t kKeptReports = 256;
}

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

std::vector<std::vector<BYTE>> HidLink::Reports() const {
  std::lock_guard lock(m_mutex);
  return {m_reports.begin(), m_reports.end()};
}

void HidLink::OnReport(const BYTE* report, int length) {
  {
    std::lock_guard lock(m_mutex);
    m_reports.emplace_back(report, report + std::max(length, 0));
    if (m_reports.size() > kKeptReports) m_reports.pop_front();
  }
  if (length != kHidReportSize || report[0] != 0) {
    std::lock_guard lock(m_mutex);
    ++m_malformed;
    return;
  }
  // Even a report that gets no answer goes on the list: it ends a stream being sent.
  std::vector<Output> out = m_processor.Receive(report + 1, kHidReportDataSize);
  {
    std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(out));
  }
  m_queued.notify_all();
}

// Replies go out from our own thread so that a late one never holds up the writer. The bytes of
// one batch travel as a stream, as the device's reports do: a report leaves when it is full or the
// batch has ended, so pieces of a reply that come apart in time still share their report.
void HidLink::Deliver() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_queued.wait(lock, [this] { return m_stop || !m_pending.empty(); });
    if (m_stop) return;
    std::vector<Output> batch = std::move(m_pending.front());
    m_pending.pop_front();
    std::vector<BYTE> stream;
    const Output* repeated = nullptr;
    for (const Output& o : batch) {
      if (o.delayMs > 0 && m_queued.wait_for(lock, std::chrono::milliseconds(o.delayMs), [this] { return m_stop; })) return;
      stream.insert(stream.end(), o.bytes.begin(), o.bytes.end());
      const size_t whole = stream.size() / kHidReportDataSize * kHidReportDataSize;
      lock.unlock();
      PushReports(std::vector<BYTE>(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole)));
      lock.lock();
      stream.erase(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
      if (o.repeatMs > 0) {
        repeated = &o;  // what follows a stream is never sent
        break;
      }
    }
    lock.unlock();
    PushReports(stream);
    lock.lock();
    if (repeated && !Repeat(lock, *repeated)) return;
  }
}

bool HidLink::Repeat(std::unique_lock<std::mutex>& lock, const Output& o) {
  // The next report the program writes, or a stop, ends the stream.
  while (!m_queued.wait_for(lock, std::chrono::milliseconds(o.repeatMs), [this] { return m_stop || !m_pending.empty(); })) {
    lock.unlock();
    PushReports(o.bytes);
    lock.lock();
  }
  return !m_stop;
}

void HidLink::PushReports(const std::vector<BYTE>& bytes) {
  for (size_t at = 0; at < bytes.size(); at += kHidReportDataSize) {
    BYTE data[kHidReportDataSize] = {};
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min<size_t>(kHidReportDataSize, bytes.size() - at), data);
    m_device->PushInputReport(data, kHidReportDataSize);
  }
}

}  // namespace sim
