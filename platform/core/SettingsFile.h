#pragma once
// A small per-user settings file of "key=value" lines in the user's configuration folder
// ($XDG_CONFIG_HOME/<application>, else ~/.config/<application>; $SABREL_CONFIG_DIR replaces the
// whole folder, for tests and for runs against a simulated processor).
//
// A missing or damaged file reads as no settings at all: the callers fall back to their defaults
// and nobody is bothered with an error. A damaged file is never overwritten: the first save moves
// it aside to settings.conf.damaged (replacing an older one), so whatever the user had in it can
// still be taken back by hand. Saving writes a temporary file readable by its owner only and
// renames it over the old one, so a failed save never leaves half a file; the comment and blank
// lines of the file read, and the keys this program does not know, are written back as they were.
#include <map>
#include <string>
#include <vector>

class SettingsFile {
public:
  static constexpr const char* kFolderVariable = "SABREL_CONFIG_DIR";
  static constexpr const char* kFileName = "settings.conf";
  // Appended to the name of a file that could not be read when it is moved aside.
  static constexpr const char* kDamagedSuffix = ".damaged";
  // Anything larger is not a settings file of ours.
  static constexpr long kMaxFileBytes = 64 * 1024;

  // The folder the settings of `application` live in; empty when neither the environment nor
  // the home directory names one.
  static std::string DefaultFolder(const std::string& application);

  explicit SettingsFile(std::string folder);

  const std::string& Folder() const { return m_folder; }
  std::string Path() const;
  std::string DamagedPath() const { return Path() + kDamagedSuffix; }

  // Reads the file, and makes it readable by its owner alone when others could read it. False
  // (and no settings) when it is missing, unreadable or damaged: too large, not UTF-8 text, or a
  // line that is neither blank, a "#" comment nor key=value. A file there that cannot be read is
  // moved aside by the next Save.
  bool Load();
  // Writes every stored setting (never a run override) among the lines read; creates the folder
  // (0700) when needed. False, and nothing written, when a damaged file cannot be moved aside.
  bool Save();

  // The run override of the key if there is one, else its stored value, else `fallback`.
  std::string Get(const std::string& key, const std::string& fallback = {}) const;
  bool Has(const std::string& key) const;
  // Stores a value for the next Save. Refused (false, nothing changes) for a key that is not
  // letters, digits, '.', '-' or '_', and for a value that would not read back the same: control
  // characters, blanks at either end, or bytes that are not UTF-8.
  bool Set(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

  // A value that Get returns for this run only; Save never writes it.
  bool SetRunOverride(const std::string& key, const std::string& value);
  bool HasRunOverride(const std::string& key) const { return m_overrides.count(key) != 0; }
  void ClearRunOverride(const std::string& key) { m_overrides.erase(key); }

  static bool IsValidKey(const std::string& key);
  static bool IsStorableValue(const std::string& value);

  // One line of the file as read (without its line feed); key is empty for a blank or comment
  // line, value is what the line said.
  struct Line {
    std::string text, key, value;
  };

private:
  bool ReadFile();
  bool MoveDamagedFileAside();
  std::string Text() const;

  std::string m_folder;
  std::vector<Line> m_lines;
  // A file is there that could not be read; it is moved aside before anything is written.
  bool m_damaged = false;
  std::map<std::string, std::string> m_values;
  std::map<std::string, std::string> m_overrides;
};
