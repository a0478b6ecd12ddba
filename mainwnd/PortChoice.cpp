/*
 * Builds the connection dialog's port list from the listed ports and picks the entry it starts on.
 * Ports with an empty name are left out. The choice goes to the remembered port, then to the first
 * USB port, then to entry 0.
 */
#include "mainwnd/PortChoice.h"

namespace {

// The remembered text may equal either the shown name or the device path, so both kinds of saved
// setting find their port.
int FindRemembered(const std::vector<SerialPortInfo>& listed, const CString& remembered) {
  if (remembered.IsEmpty()) return -1;
  for (size_t i = 0; i < listed.size(); ++i)
    if (listed[i].name == remembered || listed[i].path == remembered) return static_cast<int>(i);
  return -1;
}

int FindFirstUsb(const std::vector<SerialPortInfo>& listed) {
  for (size_t i = 0; i < listed.size(); ++i)
    if (listed[i].isUsb) return static_cast<int>(i);
  return -1;
}

}  // namespace

PortChoice PortChoice::Choose(const std::vector<SerialPortInfo>& ports, const CString& remembered) {
  std::vector<SerialPortInfo> listed;
  for (const SerialPortInfo& port : ports)
    if (!port.name.IsEmpty()) listed.push_back(port);

  PortChoice choice;
  if (listed.empty()) {
    choice.items.emplace_back(kNoPort);
    choice.paths.emplace_back(kNoPort);
    return choice;
  }
  for (const SerialPortInfo& port : listed) {
    choice.items.push_back(port.name);
    choice.paths.push_back(port.path);
  }
  int index = FindRemembered(listed, remembered);
  // Example: ttyS0 and then a USB ttyUSB0, with nothing remembered, gives -1 from the match and
  // then 1 from the USB search, so ttyUSB0 starts selected.
  if (index < 0) index = FindFirstUsb(listed);
  choice.selected = index < 0 ? 0 : index;
  return choice;
}
