#pragma once
// What a user does with the whole application window, step by step, for tests built on
// AppHarness: modal dialogs worked by a script, the program manager's operations, edits through
// the pages' controls, and the checks that compare what the window holds with what the processor
// holds. Header only, like AppHarness.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/ui/CButton.h"
#include "presets/ProgramDlg.h"
#include "tests/support/AppHarness.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ProgramBlocks.h"

namespace journeys {

// ---------------------------------------------------------------------------------------------
// Controls

// A button pressed as the user presses it: a real click where the control is a Qt button (check
// boxes toggle), its command otherwise.
inline void Click(CWnd& owner, int id) {
  CWnd* control = owner.GetDlgItem(id);
  ASSERT_NE(control, nullptr) << id;
  if (auto* button = qobject_cast<QAbstractButton*>(control->m_hWnd)) {
    button->click();
    return;
  }
  owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// A value set on a spin and committed, as its arrows or a typed value with Enter commit it.
inline void CommitSpin(CWnd& page, CWnd& spin, int value) {
  dynamic_cast<CNumSpin&>(spin).SetPos(value);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(spin.GetDlgCtrlID(), 0), 0);
}
inline void CommitSpin(CWnd& page, int spinId, int value) { CommitSpin(page, *page.GetDlgItem(spinId), value); }

// Text typed into an edit of a page over its whole content; leaving the edit commits it.
inline void Type(CWnd& page, int editId, const char* text) {
  CWnd* edit = page.GetDlgItem(editId);
  ASSERT_NE(edit, nullptr) << editId;
  edit->SetFocus();
  auto* line = qobject_cast<QLineEdit*>(edit->GetSafeHwnd());
  ASSERT_NE(line, nullptr) << editId;
  line->selectAll();
  for (QChar c : QString::fromUtf8(text)) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(line, &press);
  }
  page.SetFocus();
}

// Press at `from`, move through `path`, release at its end: a drag on the response graph.
inline void DragOnGraph(CWnd& graph, CPoint from, std::initializer_list<CPoint> path) {
  auto mouse = [&](UINT message, CPoint p, UINT flags) { graph.SendMessage(message, flags, MAKELPARAM(p.x, p.y)); };
  mouse(WM_MOUSEMOVE, from, 0);
  mouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
  CPoint last = from;
  for (CPoint p : path) mouse(WM_MOUSEMOVE, last = p, MK_LBUTTON);
  mouse(WM_LBUTTONUP, last, 0);
}

// ---------------------------------------------------------------------------------------------
// Modal dialogs

// One modal dialog's worth of user action; it should end the dialog.
using ModalStep = ModalScript::Step;

// Presses a main-window button whose handler runs modal dialogs, working them with the steps.
// TRUE when every step was used.
inline bool PressWithDialogs(CWnd& window, int buttonId, std::vector<ModalStep> steps) {
  ModalScript script(std::deque<ModalStep>(steps.begin(), steps.end()));
  window.SendMessage(WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), 0);
  return script.Finished();
}

inline ModalStep Press(int id) {
  return [id](CDialog& d) { Click(d, id); };
}

// ---------------------------------------------------------------------------------------------
// The program manager (button 1166, dialog 130)

constexpr int kProgramButton = 1166;
constexpr int kLoadProgramRadio = 1337, kSaveProgramRadio = 1338, kDeviceButton = 1343;
// The PC radios in the order the dialog numbers them.
constexpr int kPcRadios[4] = {2100, 2101, 2103, 2102};
constexpr int kPcSaveAllRadio = 2103, kPcLoadAllRadio = 2102, kPcButton = 1355;

// The program manager the step was given, or nullptr (a failure; the dialog is cancelled).
inline CProgramDlg* AsProgramManager(CDialog& d) {
  auto* manager = dynamic_cast<CProgramDlg*>(&d);
  if (manager != nullptr) return manager;
  ADD_FAILURE() << "\"" << d.GetWindowText().str() << "\" opened instead of the program manager";
  d.EndDialog(IDCANCEL);
  return nullptr;
}

inline void CheckOnly(CDialog& d, std::initializer_list<int> group, int chosen) {
  for (int id : group) dynamic_cast<CButton*>(d.GetDlgItem(id))->SetCheck(id == chosen ? BST_CHECKED : BST_UNCHECKED);
}

inline void SelectProgramRow(CProgramDlg& manager, int program) {
  NM_GRIDVIEW note{};
  note.hdr.idFrom = static_cast<UINT_PTR>(CProgramDlg::kProgramGrid);
  note.hdr.code = GVN_SELCHANGED;
  note.iRow = program - CProgramDlg::kProgramRowOffset;
  note.iColumn = CProgramDlg::kProgramNameColumn;
  manager.SendMessage(WM_NOTIFY, static_cast<WPARAM>(CProgramDlg::kProgramGrid), reinterpret_cast<LPARAM>(&note));
}

// Stores the live program in user slot `program` (7..24) under `name`: the store radio, the
// program's row, its name typed into the grid, and the device button.
inline bool StoreProgramThroughManager(AppHarness& app, int program, const char* name) {
  return PressWithDialogs(*app.window, kProgramButton, {[program, name](CDialog& d) {
    CProgramDlg* manager = AsProgramManager(d);
    if (manager == nullptr) return;
    CheckOnly(d, {kLoadProgramRadio, kSaveProgramRadio}, kSaveProgramRadio);
    Click(d, kSaveProgramRadio);
    SelectProgramRow(*manager, program);
    manager->m_ProgramGrid.SetItemText(program - CProgramDlg::kProgramRowOffset, CProgramDlg::kProgramNameColumn, name);
    Click(d, kDeviceButton);
  }});
}

// Recalls user slot `program` (7..24) from the processor: the recall radio, the row, the button.
inline bool RecallProgramThroughManager(AppHarness& app, int program) {
  return PressWithDialogs(*app.window, kProgramButton, {[program](CDialog& d) {
    CProgramDlg* manager = AsProgramManager(d);
    if (manager == nullptr) return;
    CheckOnly(d, {kLoadProgramRadio, kSaveProgramRadio}, kLoadProgramRadio);
    Click(d, kLoadProgramRadio);
    SelectProgramRow(*manager, program);
    Click(d, kDeviceButton);
  }});
}

// The effect side's PC radios (load one, save one, load all, save all) and its button.
constexpr int kPcEffectRadios[4] = {1541, 1542, 1543, 1544};
constexpr int kPcEffectButton = 1138;

// One of the program manager's PC operations: `radio` of its panel's four checked and the panel's
// button pressed. Without a link the manager stays open, and the user closes it.
inline bool PcOperation(AppHarness& app, const int (&radios)[4], int radio, int button) {
  return PressWithDialogs(*app.window, kProgramButton, {[&radios, radio, button](CDialog& d) {
    if (AsProgramManager(d) == nullptr) return;
    CheckOnly(d, {radios[0], radios[1], radios[2], radios[3]}, radio);
    Click(d, button);
    if (d.IsWindowVisible()) d.EndDialog(IDCANCEL);
  }});
}
inline bool PcProgramOperation(AppHarness& app, int radio) { return PcOperation(app, kPcRadios, radio, kPcButton); }

// A file an earlier run left under the name a save is about to take: gone, so the save writes a
// new file and no overwrite question is asked.
inline void ForgetFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// "Save (load) a program (an effect) to (from) PC" with the file dialog answered with `path`:
// TRUE once the dialog ran. A save first forgets a file of that name.
inline bool PcFileOperation(AppHarness& app, bool effect, bool load, const std::string& path) {
  if (!load) ForgetFile(path);
  app.sink.QueueFileAnswer(CString(path.c_str()));
  const int choice = load ? 0 : 1;
  return effect ? PcOperation(app, kPcEffectRadios, kPcEffectRadios[choice], kPcEffectButton)
                : PcProgramOperation(app, kPcRadios[choice]);
}
inline bool SaveProgramFile(AppHarness& app, const std::string& path) { return PcFileOperation(app, false, false, path); }

// "Load a program from PC" with the file dialog answered with `path`: TRUE once what the load
// sent has gone out and the link is idle again.
inline bool LoadProgramFileAndSend(AppHarness& app, const std::string& path) {
  return PcFileOperation(app, false, true, path) && app.WaitForTransferEnd() && app.WaitForLinkIdle();
}

// "Save all programs to PC": every program is read from the processor, then the file dialog
// (answered with `path`) and the file. TRUE once the file was asked for and the window is usable.
inline bool ReadAllAndSaveFile(AppHarness& app, const std::string& path, int boundMs = 300000) {
  const size_t asked = app.sink.FileDialogs().size();
  ForgetFile(path);
  app.sink.QueueFileAnswer(CString(path.c_str()));
  if (!PcProgramOperation(app, kPcSaveAllRadio)) return false;
  return PumpUntil([&] { return app.sink.FileDialogs().size() > asked && app.window->IsWindowEnabled(); }, boundMs);
}

// "Load all programs from PC" with the file dialog answered with `path`: the file is read and
// every program sent; TRUE once the end of the transfer was announced.
inline bool LoadFileAndSendAll(AppHarness& app, const std::string& path, int boundMs = 300000) {
  app.sink.QueueFileAnswer(CString(path.c_str()));
  if (!PcProgramOperation(app, kPcLoadAllRadio)) return false;
  return app.WaitForTransferEnd(boundMs);
}

// ---------------------------------------------------------------------------------------------
// Comparisons

using Bytes = std::vector<BYTE>;

inline Bytes Slice(const BYTE* bytes, int offset, int count) { return Bytes(bytes + offset, bytes + offset + count); }
inline Bytes Slice(const Bytes& bytes, int offset, int count) { return Slice(bytes.data(), offset, count); }

// A 24-program file as it lies on disk: the title, then per program its name, an image-sized
// window on the run of all images, its lock bytes and a password field. The run starts a few
// bytes into program 1, so program n's image is the run from (n - 1) image sizes on.
struct AllProgramsFile {
  std::string title;
  std::vector<std::string> names;   // programs 1..24 at 0..23, 16 bytes each
  Bytes run;                        // every image back to back, the first few bytes zero
  std::vector<Bytes> locks;         // 18 bytes each: 12 lock bytes and 6 password bytes
  Bytes Image(int program) const { return Slice(run, (program - 1) * DeviceImage::SIZE, DeviceImage::SIZE); }
};

inline bool ReadAllProgramsFile(const std::string& path, AllProgramsFile& file, int runOffset) {
  std::ifstream in(path, std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr int kName = 16, kLock = 12, kPassword = 6;
  if (bytes.empty()) return false;
  const size_t titleLength = bytes[0];
  const size_t perProgram = kName + DeviceImage::SIZE + kLock + kPassword;
  if (bytes.size() != 1 + titleLength + PROGRAM_SLOTS * perProgram) return false;
  file.title.assign(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(titleLength));
  file.run.assign(static_cast<size_t>(runOffset), 0);
  size_t at = 1 + titleLength;
  for (int p = 0; p < PROGRAM_SLOTS; ++p) {
    file.names.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + kName));
    at += kName;
    file.run.insert(file.run.end(), bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + DeviceImage::SIZE));
    at += DeviceImage::SIZE;
    file.locks.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + kLock + kPassword));
    at += kLock + kPassword;
  }
  return true;
}

}  // namespace journeys
