#pragma once
// A small per-user settings file of "key=value" lines in the user's configuration folder
// ($XDG_CONFIG_HOME/<application>, else ~/.config/<application>; $SABREL_CONFIG_DIR replaces the
// whole folder, for tests and for runs against a simulated processor).
//
// A missing or damaged file reads as no settings at all: the callers fall back to their defaults.
// Only what the file holds makes it damaged (too large, not UTF-8 text, a line that is neither
// blank, a "#" comment nor key=value). A damaged file is never overwritten: the first save moves
// it aside to settings.conf.damaged (replacing an older one), so whatever the user had in it can
// still be taken back by hand. A file that is there but cannot be read (the system is out of
// descriptors or memory, a read fails, no permission) may be whole: no save writes over it or
// moves it, each says why instead. Saving writes a temporary file readable by its owner only and
// renames it over the old one, so a failed save never leaves half a file; the comment and blank
// lines of the file read, and the keys this program does not know, are written back as they were.
//
// Nothing is changed through a link: a settings.conf that is a symbolic link is read through it,
// and what it names is left as it was, bytes and mode; the save puts a file of the program's own
// in the link's place. Only that file of its own is made owner-only as it is read.
#include <map>
#include <string>
#include <vector>

class SettingsFile {
public:
  static constexpr const char* kFolderVariable = "SABREL_CONFIG_DIR";
  static constexpr const char* kFileName = "settings.conf";
  // Appended to the name of a damaged file when it is moved aside.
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

  // Reads the file, and makes a file of the program's own readable by its owner alone when others
  // could read it. False (and no settings) when it is missing, cannot be read, or is damaged; a
  // damaged file is moved aside by the next Save.
  bool Load();
  // Writes every stored setting (never a run override) among the lines read; creates the folder
  // (0700) when needed. False, and nothing written, when the file there could not be read or a
  // damaged one cannot be moved aside; SaveFailure() says why.
  bool Save();
  // The system's reason (an errno) the last Save failed; 0 when it did not.
  int SaveFailure() const { return m_saveFailure; }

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
  // These two: 0, or the errno of what failed.
  int WriteFile();
  int MoveDamagedFileAside();
  std::string Text() const;

  std::string m_folder;
  std::vector<Line> m_lines;
  // A damaged file is there; it is moved aside before anything is written.
  bool m_damaged = false;
  // A file is there that could not be read (an errno); nothing is written over it.
  int m_readFailure = 0;
  int m_saveFailure = 0;
  std::map<std::string, std::string> m_values;
  std::map<std::string, std::string> m_overrides;
};
