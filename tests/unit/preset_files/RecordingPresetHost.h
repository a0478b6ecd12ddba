/*
 * Stands in for the main window behind CPresetHost in preset tests. Preset data comes from a
 * PresetData fixture on each request. The link state and the engine's system block are public
 * fields a test sets or reads. Each send, read, refresh or show call is appended as text to
 * `calls`, so a test can compare the whole vector to check both which calls an operation made and
 * their order.
 */
#pragma once
// The main window as the preset operations see it, recording every call in order.
#include <string>
#include <vector>

#include "tests/unit/preset_files/PresetFixture.h"
#include "presets/PresetFiles.h"
#include "presets/PresetHost.h"
#include "tests/support/ScratchDir.h"

class RecordingPresetHost : public CPresetHost {
public:
  // Without a folder of its own the host keeps its preset folder in the run's scratch folder,
  // never in the folder the test program was started from.
  explicit RecordingPresetHost(PresetData& data, CString startDirectory = ScratchStart())
      : m_data(data), m_start(std::move(startDirectory)) {}

  // Asks the fixture on each call, so changes the test makes to the fixture after construction are
  // seen here.
  PresetStore GetPresetStore() override { return m_data.Store(); }
  BOOL IsLinkOpen() const override { return connected; }
  // ScratchStart has already dropped its trailing slash, so this join puts exactly one slash
  // before the folder name.
  CString GetPresetFolder() const override { return m_start + "/" + CPresetFiles::kFolder; }
  CWnd* GetDialogParent() override { return nullptr; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return engineBlock; }

  // Arguments are joined with commas and no spaces: item 52, index 0, extra 0 gives
  // "SendSystemField(52,0,0)".
  void SendSystemField(int item, int index, int extra) override {
    Record("SendSystemField(" + std::to_string(item) + "," + std::to_string(index) + "," + std::to_string(extra) + ")");
  }
  void SendProgram(int program) override { Record("SendProgram(" + std::to_string(program) + ")"); }
  void SendAllPrograms() override { Record("SendAllPrograms"); }
  void SendEffectGroup(int slot) override { Record("SendEffectGroup(" + std::to_string(slot) + ")"); }
  void SaveEffectGroup(int slot) override { Record("SaveEffectGroup(" + std::to_string(slot) + ")"); }
  void SendAllEffectGroups() override { Record("SendAllEffectGroups"); }
  void ReadAllPrograms() override { Record("ReadAllPrograms"); }
  void ReadAllEffectGroups() override { Record("ReadAllEffectGroups"); }
  void RequestProgram(int program) override { Record("RequestProgram(" + std::to_string(program) + ")"); }
  void RequestEffectGroup(int slot) override { Record("RequestEffectGroup(" + std::to_string(slot) + ")"); }
  void ResetTransferProgress() override { Record("ResetTransferProgress"); }
  void SetStatusText(int program, const CString& name, const CString& second) override {
    Record("SetStatusText(" + std::to_string(program) + "," + name.str() + "," + second.str() + ")");
  }
  void RefreshLinkCombos() override { Record("RefreshLinkCombos"); }
  void UpdateInputSourceControls() override { Record("UpdateInputSourceControls"); }
  void RefreshPages() override { Record("RefreshPages"); }
  void RefreshFromData() override { Record("RefreshFromData"); }
  void PressFirstInputCurveButton() override { Record("PressFirstInputCurveButton"); }
  void ShowEffectView() override { Record("ShowEffectView"); }
  // The BOOL becomes "on" or "off" text, so any non-zero value records as on.
  void ShowEffectOnButton(BOOL pressed) override { Record(pressed ? "ShowEffectOnButton(on)" : "ShowEffectOnButton(off)"); }
  void InvalidateMainWindow() override { Record("InvalidateMainWindow"); }
  void ShowLinkNotOpenMessage() override { Record("ShowLinkNotOpenMessage"); }

  // Being public, a test can also write its own markers into the same ordered sequence.
  void Record(std::string call) { calls.push_back(std::move(call)); }

  // Assumes ScratchDir returns a non-empty path ending in one slash; pop_back on an empty string
  // would be undefined.
  static CString ScratchStart() {
    std::string dir = ScratchDir();
    dir.pop_back();  // its trailing slash
    return CString(dir);
  }

  // Open by default; a test sets it to FALSE to drive the link-not-open paths.
  BOOL connected = TRUE;
  // Returned by reference from GetEngineSystemBlock, so writes an operation makes there stay here
  // for the test to check.
  KTV_SystemBlock engineBlock{};
  std::vector<std::string> calls;

private:
  // Held by reference, so the fixture must outlive the host.
  PresetData& m_data;
  CString m_start;
};
