#pragma once
// The main window's preset-file operations: the file dialogs in the preset folder, the extension
// rule, writing and reading the four kinds, and the steps after each load in their order.
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "presets/PresetFileBodies.h"
#include "presets/PresetHost.h"

class CPresetFiles {
public:
  static constexpr const char* kFolder = "MusicFile";
  static constexpr const char* kWriteError = "MusicFile Write Error";
  static constexpr const char* kOpenError = "MusicFile read Error";

  explicit CPresetFiles(CPresetHost& host) : m_host(host) {}

  void SaveDiaFile() { SaveFile(PresetKind::Program); }
  void SaveDatFile() { SaveFile(PresetKind::AllPrograms); }
  void SaveEffFile() { SaveFile(PresetKind::Effect); }
  void SaveEffeFile() { SaveFile(PresetKind::EffectGroups); }
  void LoadDiaFile() { LoadFile(PresetKind::Program); }
  void LoadDatFile() { LoadFile(PresetKind::AllPrograms); }
  void LoadEffFile() { LoadFile(PresetKind::Effect); }
  void LoadEffeFile() { LoadFile(PresetKind::EffectGroups); }

  // The program manager's eight PC operations. The two save-all operations read everything from
  // the processor first; the main window writes the file when the last reply is in. Without a
  // link they say so and write nothing.
  void PcLoadProgram() { LoadDiaFile(); }
  void PcSaveProgram() { SaveDiaFile(); }
  void PcLoadAllPrograms() { LoadDatFile(); }
  void PcSaveAllPrograms();
  void PcLoadEffect() { LoadEffFile(); }
  void PcSaveEffect() { SaveEffFile(); }
  void PcLoadAllEffects() { LoadEffeFile(); }
  void PcSaveAllEffects();

  // Lowers the microphone, effect, music and master levels to the stored maximum volumes.
  static void ClampToLimits(CKTV_Data& data, const KTV_SystemBlock& block);
  // The one-program file's name as the status fields show it.
  static CString DisplayNameOfFile(const CString& fileName);
  // The chosen path with the kind's extension appended unless it holds it somewhere already.
  static CString WithExtension(const CString& path, PresetKind kind);
  // The file name the dialogs propose: a wildcard in the preset folder.
  static CString InitialFileName(const CString& presetFolder, PresetKind kind);
  // Said when the preset folder cannot be made.
  static CString FolderErrorText(const CString& folder, BOOL chinese);
  static CString ReadErrorText(PresetKind kind, BOOL chinese);
  // Said when a save fails: the same text in both languages, followed on a line of its own by the
  // system's reason (an errno) in the interface's language when there is one.
  static CString WriteErrorText(int systemError, BOOL chinese);

private:
  void SaveFile(PresetKind kind);
  void LoadFile(PresetKind kind);
  // The preset folder under the start directory, made when missing.
  void MakePresetFolder() const;
  BOOL ChooseFile(BOOL open, PresetKind kind, CString& path, CString& fileName);
  void AfterProgramLoaded(const CString& fileName);
  void AfterAllProgramsLoaded();
  void AfterEffectLoaded();
  void AfterEffectGroupsLoaded();
  void TakeOverProgramLocks();
  void CapSubwooferLowPass();

  CPresetHost& m_host;
};
