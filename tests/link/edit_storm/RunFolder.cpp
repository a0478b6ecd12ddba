/*
 * Makes a uniquely named folder under the scratch folder with mkdtemp, and removes it with
 * everything in it when the object goes, unless the test has failed.
 */
#include "RunFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "tests/support/ScratchDir.h"

RunFolder::RunFolder(const std::string& prefix) {
  std::string pattern = ScratchDir() + prefix + "-XXXXXX";
  if (::mkdtemp(pattern.data()) != nullptr) m_name = std::filesystem::path(pattern).filename().string();
}

RunFolder::~RunFolder() {
  if (!Made() || ::testing::Test::HasFailure()) return;
  std::error_code ignored;
  std::filesystem::remove_all(ScratchDir() + m_name, ignored);
}

std::string RunFolder::Path() const { return ScratchDir() + m_name + "/"; }
