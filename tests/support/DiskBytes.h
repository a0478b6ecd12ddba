#pragma once
// A file's bytes and a folder's names as the disk holds them: names are bytes, whatever their
// encoding, so a name that is not UTF-8 is found (and its file read) as surely as any other.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// The bytes of a file ("" when it cannot be read).
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The names in a folder, in byte order.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// File names in several encodings, without their extension: ASCII, Chinese in UTF-8, and two that
// are not UTF-8 at all (Latin-1, and Chinese in GBK) as an older system or a copied disk has them.
inline const std::vector<std::string>& NamesInEveryEncoding() {
  static const std::vector<std::string> names{"report", "报告", "r\xE9sum\xE9", "\xB1\xA8\xB8\xE6"};
  return names;
}
