#pragma once
// The ways the user makes the main window write whole programs and effect groups to the processor,
// each driven through the window's own dialogs: a program file loaded and sent as the live program,
// the live program stored in a user slot, the live effect stored as an effect group (two ways), the
// 24-program and ten-group files loaded and sent whole. Each path knows what it sends, how to make
// the processor hold something else first (so that a send that never arrived shows), how its end
// shows, and what the processor must hold afterwards.
#include <string>
#include <vector>

#include "tests/support/AppHarness.h"
#include "tests/support/ProgramBlocks.h"

// StoredEffectGroup stores through the program manager's grid, SavedEffectGroup through the save
// button of its right-hand column and the save dialog.
enum class SendPath { LoadedProgram, StoredProgram, StoredEffectGroup, SavedEffectGroup, AllPrograms, AllEffectGroups };

class SendPathRun {
public:
  // `fileStem`: where the path keeps its preset file, without the extension of its kind.
  SendPathRun(AppHarness& app, SendPath path, const std::string& fileStem);
  ~SendPathRun();
  SendPathRun(const SendPathRun&) = delete;
  SendPathRun& operator=(const SendPathRun&) = delete;

  // Before connecting: what the path sends that only a window without a link can set up.
  void PrepareOffline();
  // After the initial read: the files to load are written and what the send carries is noted.
  void PrepareOnline();
  // The processor's targets of the send hold something else.
  void SpoilProcessor();
  // The user starts the send; TRUE when every dialog it opened was worked and closed.
  bool Start();
  // The send ended: its end announced (where the path announces one) and the link idle again.
  bool WaitForEnd();
  // Where a send that did not end stands: the link, the window, what it said, the processor's
  // frames and faults, and the frames still queued.
  std::string Situation() const;
  // What the window says when the send has ended; empty where it says nothing.
  CString EndText() const;
  // The processor holds exactly what the window sent, byte for byte.
  void ExpectProcessorHoldsWhatWasSent();

  // Where the send goes: the first and last user slot, and the effect group stored.
  static constexpr int kStoredProgram = 9;
  static constexpr int kStoredGroup = 4;

private:
  void StartLoadedProgram();
  void ShapeWindowProgram();
  void KeepProcessorProgramsInWindow();
  void KeepProcessorEffectsInWindow();
  bool SaveFile(void (CSabrelDlg::*save)());

  AppHarness& m_app;
  SendPath m_path;
  std::string m_file;
  ProgramBlocks m_sent;  // the single-program paths: what goes out
};

const char* SendPathName(SendPath path);
