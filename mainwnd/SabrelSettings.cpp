/*
 * Keeps the network address, network port, serial port and service code in a settings file, loaded
 * from a given folder or the default one. Load lets environment variables override the address,
 * port and serial port for this run only. Getters fall back when the stored value is bad: the
 * address falls back to NET_FACTORY_ADDRESS, a serial name that is too long falls back to empty.
 * The Remember and service-code setters save the file at once and return false on bad input or a
 * failed write. Call Load before the getters and before ApplyToLink, which copies the settings
 * into the link's globals.
 */
#include "mainwnd/SabrelSettings.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "link/LinkGlobals.h"
#include "platform/core/SaltedHash.h"

namespace {

constexpr int kMaxPort = 65535;
constexpr int kMaxPortNameBytes = 255;

// Decimal digits only: no sign, no blanks.
bool ParseNumber(std::string_view text, int& value) {
  // The first-character test rejects empty text, a sign or a blank. from_chars must then take
  // every character without overflowing, so "12a" and "99999999999" both fail.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

CString Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads the same as an empty one.
  return value ? value : "";
}

}  // namespace

SabrelSettings::SabrelSettings() : m_file(SettingsFile::DefaultFolder(kFolderName)) {}

SabrelSettings::SabrelSettings(const CString& folder) : m_file(folder.str()) {}

void SabrelSettings::Load() {
  m_file.Load();
  const CString address = Environment(kNetAddressVariable);
  // An address that is not dotted is dropped without notice, because OverrideNetAddress refuses it
  // and its result is ignored.
  if (!address.IsEmpty()) OverrideNetAddress(address);
  int port = 0;
  // The port must parse and lie in 1..65535: "8080" is taken, while "0", "70000" and "+80" leave
  // the override at 0, which ApplyToLink treats as none.
  if (ParseNumber(Environment(kNetPortVariable).str(), port) && port > 0 && port <= kMaxPort) m_netPortOverride = port;
  const CString serialPort = Environment(kSerialPortVariable);
  // An unset variable stores an empty override, which SerialPort skips in favour of the file.
  if (serialPort.GetLength() <= kMaxPortNameBytes) m_serialPortOverride = serialPort;
}

CString SabrelSettings::NetAddress() const {
  const CString address = m_file.Get(kNetAddressKey);
  return IsDottedAddress(address) ? address : CString(NET_FACTORY_ADDRESS);
}

bool SabrelSettings::OverrideNetAddress(const CString& address) {
  return IsDottedAddress(address) && m_file.SetRunOverride(kNetAddressKey, address.str());
}

bool SabrelSettings::RememberNetAddress(const CString& address) {
  if (!IsDottedAddress(address)) return false;
  if (m_file.HasRunOverride(kNetAddressKey)) {
    // The address is already the one NetAddress reports, so nothing is written.
    if (NetAddress() == address) return true;
    // The user chose another processor: from now on that one counts, in this run too.
    m_file.ClearRunOverride(kNetAddressKey);
  }
  return m_file.Set(kNetAddressKey, address.str()) && m_file.Save();
}

CString SabrelSettings::SerialPort() const {
  if (!m_serialPortOverride.IsEmpty()) return m_serialPortOverride;
  const CString port = m_file.Get(kSerialPortKey);
  return port.GetLength() <= kMaxPortNameBytes ? port : CString();
}

bool SabrelSettings::RememberSerialPort(const CString& port) {
  if (port.IsEmpty() || port.GetLength() > kMaxPortNameBytes) return false;
  // A port that came from the environment is not made permanent in the file.
  if (port == m_serialPortOverride) return true;
  return m_file.Set(kSerialPortKey, port.str()) && m_file.Save();
}

bool SabrelSettings::SetServiceCode(const CString& code) {
  if (code.IsEmpty()) return false;
  // Only the salted hash is stored, never the typed code.
  return m_file.Set(kServiceCodeKey, SaltedHash::Make(code.str())) && m_file.Save();
}

bool SabrelSettings::ClearServiceCode() {
  m_file.Remove(kServiceCodeKey);
  return m_file.Save();
}

// A missing or malformed entry counts as no code.
bool SabrelSettings::HasServiceCode() const { return SaltedHash::IsWellFormed(m_file.Get(kServiceCodeKey)); }

bool SabrelSettings::ServiceCodeMatches(const CString& typed) const {
  return SaltedHash::Matches(m_file.Get(kServiceCodeKey), typed.str());
}

void SabrelSettings::ApplyToLink() const {
  g_strNetAddress = NetAddress();
  // Without an override, g_nNetPort keeps whatever value it already had.
  if (m_netPortOverride) g_nNetPort = m_netPortOverride;
}

bool SabrelSettings::IsDottedAddress(const CString& text) {
  std::string_view rest = text.str();
  for (int part = 0; part < 4; ++part) {
    const std::size_t dot = rest.find('.');
    const std::string_view field = rest.substr(0, dot);
    int value = 0;
    // Each field is 1 to 3 digits worth at most 255; an empty field, as in "1..2.3", fails.
    // Leading zeros such as "010" pass.
    if (field.size() > 3 || !ParseNumber(field, value) || value > 255) return false;
    // A dot must follow each of the first three fields and none may follow the fourth: "1.2.3"
    // fails at its third field, "1.2.3.4.5" at its fourth.
    if ((dot == std::string_view::npos) != (part == 3)) return false;
    rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  }
  return true;
}
