/*
 * Lists serial ports by scanning a sysfs tty class directory. An entry with a serial name prefix
 * is kept when its node exists under devRoot and a device link stands behind it; ttyS entries also
 * need a nonzero UART type. Each port is marked USB from its resolved device path, and the list is
 * sorted naturally.
 */
#include "platform/devices/SerialPortList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HasPrefix(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool IsSerialName(const std::string& name) {
  return HasPrefix(name, "ttyUSB") || HasPrefix(name, "ttyACM") || HasPrefix(name, "ttyS");
}

// A legacy ttyS node exists for every possible UART; only those whose UART type is known (not 0,
// "unknown") have a port behind them.
bool HasHardware(const fs::path& sysEntry, const std::string& name) {
  std::error_code ec;
  if (!fs::exists(sysEntry / "device", ec)) return false;
  if (!HasPrefix(name, "ttyS")) return true;
  std::ifstream typeFile(sysEntry / "type");
  int type = 0;
  // A missing or unreadable type file fails the read and counts as no hardware.
  return (typeFile >> type) && type != 0;
}

bool IsUsbDevice(const fs::path& sysEntry) {
  std::error_code ec;
  const fs::path device = fs::canonical(sysEntry / "device", ec);
  // A failed resolution gives false; otherwise a "/usb" component in the resolved path marks a USB
  // port.
  return !ec && device.string().find("/usb") != std::string::npos;
}

// Name order with numbers compared by value.
bool NaturalLess(const SerialPortInfo& a, const SerialPortInfo& b) {
  const std::string& x = a.name.str();
  const std::string& y = b.name.str();
  const size_t dx = x.find_first_of("0123456789"), dy = y.find_first_of("0123456789");
  const std::string px = x.substr(0, dx), py = y.substr(0, dy);
  if (px != py) return px < py;
  // After equal text before the first digit, the rest is compared by length, then by text. ttyS2
  // against ttyS10 compares "2" with "10", and the shorter sorts first.
  const std::string nx = dx == std::string::npos ? "" : x.substr(dx), ny = dy == std::string::npos ? "" : y.substr(dy);
  if (nx.size() != ny.size()) return nx.size() < ny.size();
  return nx < ny;
}

}  // namespace

std::vector<SerialPortInfo> EnumerateSerialPorts(const char* sysRoot, const char* devRoot) {
  std::vector<SerialPortInfo> ports;
  std::error_code ec;
  // An unreadable sysRoot sets ec and gives an empty list rather than throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(sysRoot, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsSerialName(name)) continue;
    const fs::path node = fs::path(devRoot) / name;
    std::error_code nodeError;
    if (!fs::exists(node, nodeError) || !HasHardware(entry.path(), name)) continue;
    ports.push_back({CString(name), CString(node.string()), IsUsbDevice(entry.path()) ? TRUE : FALSE});
  }
  std::sort(ports.begin(), ports.end(), NaturalLess);
  return ports;
}
