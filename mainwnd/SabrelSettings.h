#pragma once
// What the application keeps between runs, in the user's settings file: the processor's network
// address, the serial port last connected to, and the service lock code, of which only a salted
// hash is kept. A missing or damaged file, or a value in it that makes no sense, means the
// default, silently; a damaged file is moved aside whole by the first save (SettingsFile). A save
// that fails leaves its reason for the caller to say.
#include "platform/core/CString.h"
#include "platform/core/SettingsFile.h"

class SabrelSettings {
public:
  static constexpr const char* kFolderName = "sabrel";
  static constexpr const char* kNetAddressKey = "NetAddress";
  static constexpr const char* kSerialPortKey = "SerialPort";
  static constexpr const char* kServiceCodeKey = "ServiceLockCode";
  // For this run only, never written back: the address and port of a simulated processor.
  static constexpr const char* kNetAddressVariable = "SABREL_NET_ADDRESS";
  static constexpr const char* kNetPortVariable = "SABREL_NET_PORT";
  // For this run only, never written back: the serial port of a simulated processor (the path of
  // its pseudo-terminal), which the system's port list does not show.
  static constexpr const char* kSerialPortVariable = "SABREL_SERIAL_PORT";

  // The user's settings folder (SettingsFile::DefaultFolder).
  SabrelSettings();
  explicit SabrelSettings(const CString& folder);

  // Reads the file and takes the run overrides from the environment.
  void Load();

  // The address the network link connects to: this run's override, else the stored address,
  // else the processor's factory address.
  CString NetAddress() const;
  // This run's network port override, or 0 for none.
  int NetPortOverride() const { return m_netPortOverride; }
  // Connects to `address` this run without storing it.
  bool OverrideNetAddress(const CString& address);
  // Stores and saves the address the user connected to. An address equal to this run's
  // override is not stored, so a run against a simulated processor leaves the user's address
  // alone. False for a text that is not a dotted IPv4 address, or when the file cannot be written.
  bool RememberNetAddress(const CString& address);

  // This run's override, else the serial port name last connected to; empty for none.
  CString SerialPort() const;
  // This run's serial port override, or empty for none.
  CString SerialPortOverride() const { return m_serialPortOverride; }
  // Stores and saves the port the user connected to; this run's override is not stored.
  bool RememberSerialPort(const CString& port);

  // The service lock code. Only its salted hash is stored; an empty code is refused.
  bool SetServiceCode(const CString& code);
  bool ClearServiceCode();
  bool HasServiceCode() const;
  // False whenever no code is set.
  bool ServiceCodeMatches(const CString& typed) const;

  // The system's reason (an errno) the last save failed, 0 when it did not, and the file's path.
  int SaveFailure() const { return m_file.SaveFailure(); }
  CString FilePath() const { return CString(m_file.Path()); }

  // g_strNetAddress (and g_nNetPort, when overridden) from these settings.
  void ApplyToLink() const;

  static bool IsDottedAddress(const CString& text);

private:
  SettingsFile m_file;
  int m_netPortOverride = 0;
  CString m_serialPortOverride;
};
