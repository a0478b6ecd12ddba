#pragma once
// Access to HID devices: the system's devices through hidapi, or an in-process fake for tests
// (no virtual HID device exists on the machines the tests run on).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// The processor's identity and report size.
constexpr WORD kHidVendorId = 0x0483;
constexpr WORD kHidProductId = 0x5750;
constexpr WORD kHidReleaseNumber = 0x0200;
constexpr int kHidReportSize = 65;        // report ID 0, then 64 data bytes
constexpr int kHidReportDataSize = 64;

struct HidDeviceInfo {
  std::string path;
  WORD vendorId = 0;
  WORD productId = 0;
  WORD releaseNumber = 0;
};

class HidDevice {
public:
  virtual ~HidDevice() = default;
  // Writes one output report; report[0] is the report ID. Returns the bytes written or -1.
  virtual int Write(const BYTE* report, int length) = 0;
  // Reads one input report's data bytes (without the report ID) into data. Returns the number of
  // bytes, 0 when nothing came within timeoutMs, -1 on an error (device gone).
  virtual int Read(BYTE* data, int capacity, int timeoutMs) = 0;
};

class HidBackend {
public:
  virtual ~HidBackend() = default;
  // Every present HID device, in the order the system lists them.
  virtual std::vector<HidDeviceInfo> Enumerate() = 0;
  // Opens a device for reading and writing; nullptr when it cannot be opened.
  virtual std::unique_ptr<HidDevice> Open(const std::string& path) = 0;
};

// The first listed device with the processor's vendor, product and release number, or nullptr.
const HidDeviceInfo* FindProcessor(const std::vector<HidDeviceInfo>& devices);

// The system's HID devices (hidapi over hidraw). One process-wide instance.
HidBackend& SystemHidBackend();
