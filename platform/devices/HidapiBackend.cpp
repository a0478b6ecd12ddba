/*
 * Reaches the system's HID devices through hidapi. The backend initialises the library once, lists
 * all devices and opens one by path. The handle is wrapped in HidapiDevice, which passes reads and
 * writes straight to hidapi and closes the handle when destroyed.
 */
#include <hidapi/hidapi.h>

#include <mutex>

#include "platform/devices/HidBackend.h"

namespace {

class HidapiDevice : public HidDevice {
public:
  explicit HidapiDevice(hid_device* handle) : m_handle(handle) {}
  ~HidapiDevice() override { hid_close(m_handle); }

  int Write(const BYTE* report, int length) override { return hid_write(m_handle, report, static_cast<size_t>(length)); }
  int Read(BYTE* data, int capacity, int timeoutMs) override {
    return hid_read_timeout(m_handle, data, static_cast<size_t>(capacity), timeoutMs);
  }

private:
  hid_device* m_handle;
};

class HidapiBackend : public HidBackend {
public:
  std::vector<HidDeviceInfo> Enumerate() override {
    std::vector<HidDeviceInfo> devices;
    if (!Init()) return devices;
    // Vendor and product 0 ask hidapi for all devices; a null path is kept as an empty string.
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* d = list; d; d = d->next)
      devices.push_back({d->path ? d->path : "", d->vendor_id, d->product_id, d->release_number});
    hid_free_enumeration(list);
    return devices;
  }

  std::unique_ptr<HidDevice> Open(const std::string& path) override {
    if (!Init()) return nullptr;
    hid_device* handle = hid_open_path(path.c_str());
    if (!handle) return nullptr;
    return std::make_unique<HidapiDevice>(handle);
  }

private:
  bool Init() {
    // call_once runs hid_init only once per process. If it fails there is no retry, so Enumerate
    // stays empty and Open returns nullptr.
    std::call_once(m_once, [this] { m_ready = hid_init() == 0; });
    return m_ready;
  }

  std::once_flag m_once;
  bool m_ready = false;
};

}  // namespace

const HidDeviceInfo* FindProcessor(const std::vector<HidDeviceInfo>& devices) {
  for (const HidDeviceInfo& d : devices)
    if (d.vendorId == kHidVendorId && d.productId == kHidProductId && d.releaseNumber == kHidReleaseNumber) return &d;
  return nullptr;
}

HidBackend& SystemHidBackend() {
  static HidapiBackend backend;
  return backend;
}
