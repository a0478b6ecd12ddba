#pragma once
// Exact bytes in tests: written and shown as hex ("01 ff 20").
#include <string>

std::string HexToBytes(const std::string& hex);
std::string BytesToHex(const std::string& bytes);
