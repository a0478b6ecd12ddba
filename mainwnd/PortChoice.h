#pragma once
// The connection dialog's port list and the port it starts on. The remembered port (a name such as
// ttyUSB0, or the device path the main window connected to last) is matched exactly, so what the
// list shows is always the port that is opened; without a match the first USB port is chosen,
// else the first port. With no port at all the list holds "NULL", which no link can open.
#include <vector>

#include "platform/core/CString.h"
#include "platform/devices/SerialPortList.h"

struct PortChoice {
  static constexpr const char* kNoPort = "NULL";

  std::vector<CString> items;  // what the list shows
  std::vector<CString> paths;  // the device path of each item
  int selected = 0;

  CString SelectedName() const { return items[static_cast<size_t>(selected)]; }
  CString SelectedPath() const { return paths[static_cast<size_t>(selected)]; }

  static PortChoice Choose(const std::vector<SerialPortInfo>& ports, const CString& remembered);
};
