/*
 * Scans the command line for a registration switch, checking the unregister word first.
 */
#include "mainwnd/RegistrationSwitch.h"

RegistrationSwitch FindRegistrationSwitch(const CString& commandLine) {
  const int length = commandLine.GetLength();
  for (int i = 0; i < length; ++i) {
    const char c = commandLine.GetAt(i);
    if (c != '-' && c != '/') continue;
    // The token runs to the end of the line, so only a switch that ends the line can match.
    const CString token = commandLine.Mid(i + 1);
    if (token.CompareNoCase("UnregServer") == 0) return RegistrationSwitch::Unregister;
    if (token.CompareNoCase("RegServer") == 0) return RegistrationSwitch::Register;
  }
  return RegistrationSwitch::None;
}
