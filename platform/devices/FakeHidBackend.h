#pragma once
// An in-process stand-in for the system's HID devices. A test (or the simulated processor) adds
// devices and plays their far end: it receives every output report and queues input reports.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/devices/HidBackend.h"

class FakeHidDevice {
public:
  // Called on the writer's thread with the whole 65-byte report.
  using ReportHandler = std::function<void(const BYTE* report, int length)>;

  explicit FakeHidDevice(HidDeviceInfo info) : m_info(std::move(info)) {}

  const HidDeviceInfo& Info() const { return m_info; }
  void SetReportHandler(ReportHandler handler);
  // Queues one input report's data bytes (at most 64) for the reader.
  void PushInputReport(const BYTE* data, int length);
  // Unplugs the device: reads and writes fail from now on.
  void Unplug();
  bool IsPlugged() const;
  int OpenCount() const;

  // Used by the handle the backend hands out.
  int Write(const BYTE* report, int length);
  int Read(BYTE* data, int capacity, int timeoutMs);
  void NoteOpened();

private:
  HidDeviceInfo m_info;
  mutable std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::deque<std::vector<BYTE>> m_input;
  ReportHandler m_handler;
  bool m_plugged = true;
  int m_openCount = 0;
};

class FakeHidBackend : public HidBackend {
public:
  std::shared_ptr<FakeHidDevice> AddDevice(HidDeviceInfo info);
  // A device with the processor's identity at the given path.
  std::shared_ptr<FakeHidDevice> AddProcessor(const std::string& path = "/dev/hidraw-fake0");

  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidDevice> Open(const std::string& path) override;

private:
  std::mutex m_mutex;
  std::vector<std::shared_ptr<FakeHidDevice>> m_devices;
};
