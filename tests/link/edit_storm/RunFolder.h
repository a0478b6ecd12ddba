#pragma once
// A folder of one storm run's own under the test's scratch folder: its settings and the program
// file it saves and loads. Two runs of one seed at once (a scale run of two processors side by
// side, a replay beside the test) must never share them: one run's save would replace or delete
// the file the other is about to load. It is removed when it goes, unless the test has failed by
// then: a failed run's folder is kept for a look (so is that of any later run of the same test).
#include <string>

class RunFolder {
public:
  // `prefix` starts the folder's name; the rest is made unique.
  explicit RunFolder(const std::string& prefix);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  bool Made() const { return !m_name.empty(); }
  // The folder's name under the scratch folder, and its whole path ending in a slash.
  const std::string& Name() const { return m_name; }
  std::string Path() const;

private:
  std::string m_name;
};
