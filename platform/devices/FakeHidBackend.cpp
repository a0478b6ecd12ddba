/*
 * In-process HID devices that a test drives from the far end. FakeHidBackend keeps the added
 * devices and hands out FakeHidHandle objects that forward to a shared FakeHidDevice. Write passes
 * each output report to the test's handler, and Read takes reports the test queued with
 * PushInputReport, waking through m_arrived. Unplug makes all handles of that device fail and
 * wakes any waiting reader.
 */
#include "platform/devices/FakeHidBackend.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Shares ownership of the device, so the handle keeps it alive and sees its Unplug.
class FakeHidHandle : public HidDevice {
public:
  explicit FakeHidHandle(std::shared_ptr<FakeHidDevice> device) : m_device(std::move(device)) {}
  int Write(const BYTE* report, int length) override { return m_device->Write(report, length); }
  int Read(BYTE* data, int capacity, int timeoutMs) override { return m_device->Read(data, capacity, timeoutMs); }

private:
  std::shared_ptr<FakeHidDevice> m_device;
};

}  // namespace

void FakeHidDevice::SetReportHandler(ReportHandler handler) {
  std::lock_guard lock(m_mutex);
  m_handler = std::move(handler);
}

void FakeHidDevice::PushInputReport(const BYTE* data, int length) {
  {
    std::lock_guard lock(m_mutex);
    // Longer data is cut and a negative length queues an empty report: 70 bytes keep 64, and -3
    // keeps 0.
    const int n = std::clamp(length, 0, kHidReportDataSize);
    m_input.emplace_back(data, data + n);
  }
  m_arrived.notify_all();
}

void FakeHidDevice::Unplug() {
  {
    std::lock_guard lock(m_mutex);
    m_plugged = false;
  }
  m_arrived.notify_all();
}

bool FakeHidDevice::IsPlugged() const {
  std::lock_guard lock(m_mutex);
  return m_plugged;
}

int FakeHidDevice::OpenCount() const {
  std::lock_guard lock(m_mutex);
  return m_openCount;
}

void FakeHidDevice::NoteOpened() {
  std::lock_guard lock(m_mutex);
  ++m_openCount;
}

int FakeHidDevice::Write(const BYTE* report, int length) {
  ReportHandler handler;
  {
    std::lock_guard lock(m_mutex);
    if (!m_plugged) return -1;
    handler = m_handler;
  }
  // The handler runs without our lock: it may push input reports straight back.
  if (handler) handler(report, length);
  return length;
}

int FakeHidDevice::Read(BYTE* data, int capacity, int timeoutMs) {
  std::unique_lock lock(m_mutex);
  // A negative timeout becomes 0, a single check. The wait ends early on a queued report or an
  // unplug.
  m_arrived.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                     [this] { return !m_plugged || !m_input.empty(); });
  // Unplug is tested first, so reports still queued after Unplug are never returned.
  if (!m_plugged) return -1;
  if (m_input.empty()) return 0;
  std::vector<BYTE> report = std::move(m_input.front());
  m_input.pop_front();
  // Each call takes one whole report; bytes past capacity are dropped, not kept for the next read.
  const int n = std::min(capacity, static_cast<int>(report.size()));
  std::memcpy(data, report.data(), static_cast<size_t>(n));
  return n;
}

std::shared_ptr<FakeHidDevice> FakeHidBackend::AddDevice(HidDeviceInfo info) {
  auto device = std::make_shared<FakeHidDevice>(std::move(info));
  std::lock_guard lock(m_mutex);
  m_devices.push_back(device);
  return device;
}

std::shared_ptr<FakeHidDevice> FakeHidBackend::AddProcessor(const std::string& path) {
  return AddDevice({path, kHidVendorId, kHidProductId, kHidReleaseNumber});
}

std::vector<HidDeviceInfo> FakeHidBackend::Enumerate() {
  std::lock_guard lock(m_mutex);
  std::vector<HidDeviceInfo> infos;
  // Locks the backend mutex, then each device's. Only plugged devices are listed, in the order
  // they were added.
  for (const auto& d : m_devices)
    if (d->IsPlugged()) infos.push_back(d->Info());
  return infos;
}

std::unique_ptr<HidDevice> FakeHidBackend::Open(const std::string& path) {
  std::lock_guard lock(m_mutex);
  for (const auto& d : m_devices) {
    if (d->Info().path == path && d->IsPlugged()) {
      // The first plugged device with that path is opened, and the count is kept for OpenCount.
      d->NoteOpened();
      return std::make_unique<FakeHidHandle>(d);
    }
  }
  return nullptr;
}
