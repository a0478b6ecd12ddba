#pragma once
// The serial ports present on this machine, for the connection dialog's port list.
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

struct SerialPortInfo {
  CString name;   // "ttyUSB0"
  CString path;   // "/dev/ttyUSB0"
  BOOL isUsb = FALSE;
};

// /dev/ttyUSB*, /dev/ttyACM* and /dev/ttyS* ports that exist and have a device behind them,
// sorted by name (ttyS2 before ttyS10). sysRoot and devRoot are for tests.
std::vector<SerialPortInfo> EnumerateSerialPorts(const char* sysRoot = "/sys/class/tty", const char* devRoot = "/dev");
