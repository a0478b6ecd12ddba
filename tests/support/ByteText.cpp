/*
 * Turns hex text into raw bytes, pairing digits and skipping every other character, and raw bytes
 * into lowercase hex pairs separated by single spaces.
 */
#include "tests/support/ByteText.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

std::string HexToBytes(const std::string& hex) {
  std::string bytes;
  std::string digits;
  for (char c : hex) {
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() == 2) {
      bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
      digits.clear();
    }
  }
  // A digit left unpaired, as in "abc", throws instead of being dropped.
  if (!digits.empty()) throw std::invalid_argument("odd number of hex digits");
  return bytes;
}

std::string BytesToHex(const std::string& bytes) {
  std::string hex;
  char cell[4];
  for (unsigned char c : bytes) {
    // Only cells after the first get a leading space, so bytes 01 and ff give "01 ff".
    std::snprintf(cell, sizeof cell, hex.empty() ? "%02x" : " %02x", c);
    hex += cell;
  }
  return hex;
}
