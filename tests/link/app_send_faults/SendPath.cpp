#include "SendPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/AppFaults.h"
#include "presets/EffSaveDlg.h"
#include "tests/support/AppJourneys.h"

using namespace journeys;

namespace {

constexpr const char* kStoredProgramName = "Kept Nine";
constexpr const char* kStoredGroupName = "Kept Four";
constexpr const char* kSavedGroupName = "Saved4";
constexpr int kEffectGroups = DeviceImage::EFFECT_GROUPS;

// The program manager's effect side (dialog 130).
constexpr int kRecallEffectRadio = 1339, kStoreEffectRadio = 1340, kEffectDeviceButton = 1344;
constexpr int kPcEffectRadios[4] = {1541, 1542, 1543, 1544};
constexpr int kPcLoadAllEffectsRadio = 1543, kPcEffectButton = 1138;
constexpr int kPcLoadProgramRadio = 2100;
constexpr int kSaveGroupButton = 1530;

// What the processor holds where the sends go, so that a send that never came shows.
constexpr BYTE kSpoiltProgram = 0xE7, kSpoiltGroup = 0x3C;

std::vector<BYTE> EffectOf(const std::vector<BYTE>& image) {
  const auto at = image.begin() + DeviceImage::EffectRecord(0);
  return std::vector<BYTE>(at, at + DeviceImage::EFFECT_RECORD_SIZE);
}

// A name the processor holds, without the padding of its field.
std::string Trimmed(const std::vector<BYTE>& field) {
  std::string text(field.begin(), std::find(field.begin(), field.end(), BYTE{0}));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

void SelectEffectRow(CProgramDlg& manager, int group) {
  NM_GRIDVIEW note{};
  note.hdr.idFrom = static_cast<UINT_PTR>(CProgramDlg::kEffectGrid);
  note.hdr.code = GVN_SELCHANGED;
  note.iRow = group;
  note.iColumn = CProgramDlg::kEffectNameColumn;
  manager.SendMessage(WM_NOTIFY, static_cast<WPARAM>(CProgramDlg::kEffectGrid), reinterpret_cast<LPARAM>(&note));
}

// The live effect stored as a group through the program manager's device side: the store radio,
// the group's row, its name typed into the grid, the device button. The manager stays open after a
// store; the user closes it.
bool StoreEffectGroupThroughManager(AppHarness& app, int group, const char* name) {
  return PressWithDialogs(*app.window, kProgramButton, {[group, name](CDialog& d) {
    CProgramDlg* manager = AsProgramManager(d);
    if (manager == nullptr) return;
    CheckOnly(d, {kRecallEffectRadio, kStoreEffectRadio}, kStoreEffectRadio);
    Click(d, kStoreEffectRadio);
    SelectEffectRow(*manager, group);
    manager->m_EffectGrid.SetItemText(group, CProgramDlg::kEffectNameColumn, name);
    Click(d, kEffectDeviceButton);
    d.EndDialog(IDOK);
  }});
}

// The live effect saved as a group through the right-hand column: its save button, then the save
// dialog with the group and name chosen, and its question answered. The question is taken off the
// record once asked, so that what the window says afterwards stands alone.
bool SaveEffectGroupThroughManager(AppHarness& app, int group, const char* name) {
  return PressWithDialogs(*app.window, kProgramButton,
                          {[](CDialog& d) {
                             if (AsProgramManager(d) == nullptr) return;
                             Click(d, kSaveGroupButton);
                             d.EndDialog(IDOK);
                           },
                           ModalScript::On<CEffSaveDlg>([&app, group, name](CEffSaveDlg& save) {
                             dynamic_cast<CComboBox*>(save.GetDlgItem(CEffSaveDlg::kGroupList))->SetCurSel(group - 1);
                             save.GetDlgItem(CEffSaveDlg::kNameEdit)->SetWindowText(name);
                             Click(save, IDOK);
                             EXPECT_EQ(app.sink.Texts(), std::vector<CString>{CEffSaveDlg::kConfirmText});
                             app.sink.Clear();
                           })});
}

bool LoadAllEffectGroupsThroughManager(AppHarness& app) {
  return PressWithDialogs(*app.window, kProgramButton, {[](CDialog& d) {
    if (AsProgramManager(d) == nullptr) return;
    CheckOnly(d, {kPcEffectRadios[0], kPcEffectRadios[1], kPcEffectRadios[2], kPcEffectRadios[3]},
              kPcLoadAllEffectsRadio);
    Click(d, kPcEffectButton);
  }});
}

}  // namespace

const char* SendPathName(SendPath path) {
  switch (path) {
    case SendPath::LoadedProgram: return "LoadedProgramFile";
    case SendPath::StoredProgram: return "StoredProgram";
    case SendPath::StoredEffectGroup: return "StoredEffectGroup";
    case SendPath::SavedEffectGroup: return "SavedEffectGroup";
    case SendPath::AllPrograms: return "AllProgramsFile";
    case SendPath::AllEffectGroups: return "AllEffectGroupsFile";
  }
  return "";
}

namespace {

// The extension a save gives a file of the path's kind.
std::string FileExtension(SendPath path) {
  switch (path) {
    case SendPath::LoadedProgram: return g_strDiaExt.str();
    case SendPath::AllPrograms: return g_strDatExt.str();
    case SendPath::AllEffectGroups: return g_strEffeExt.str();
    default: return "";
  }
}

}  // namespace

SendPathRun::SendPathRun(AppHarness& app, SendPath path, const std::string& fileStem)
    : m_app(app), m_path(path), m_file(fileStem + FileExtension(path)) {}

SendPathRun::~SendPathRun() { std::filesystem::remove(m_file); }

CString SendPathRun::EndText() const {
  switch (m_path) {
    case SendPath::StoredEffectGroup: return CString();
    case SendPath::SavedEffectGroup: return " 保存效果数据完成! ";
    default: return AppHarness::EndOfTransferText();
  }
}

void SendPathRun::PrepareOffline() {
  if (m_path != SendPath::LoadedProgram) return;
  // A program of its own, saved while no link is open: the initial read then replaces the window's
  // program with the processor's, and loading the file brings this one back and sends it.
  ShapeWindowProgram();
  m_sent = ModelBlocks(m_app.window->m_Data);
  ASSERT_TRUE(SaveFile(&CSabrelDlg::SaveDiaFile));
}

void SendPathRun::ShapeWindowProgram() {
  CKTV_Data& data = m_app.window->m_Data;
  data.GetOutRoute().GetOutput(0)->SetMasterVolume(77);
  data.GetOutRoute().GetOutput(4)->SetDelay(121);   // within the delay control, as a file keeps what is shown
  data.GetInRoute().GetMic(0)->SetVolume(66);
  data.SetLeftEchoDelay(88);
}

void SendPathRun::PrepareOnline() {
  switch (m_path) {
    case SendPath::LoadedProgram:
      ASSERT_FALSE(m_sent == ModelBlocks(m_app.window->m_Data)) << "the file must differ from the processor's program";
      break;
    case SendPath::StoredProgram:
    case SendPath::StoredEffectGroup:
    case SendPath::SavedEffectGroup: m_sent = ModelBlocks(m_app.window->m_Data); break;
    case SendPath::AllPrograms:
      KeepProcessorProgramsInWindow();
      ASSERT_TRUE(SaveFile(&CSabrelDlg::SaveDatFile));
      break;
    case SendPath::AllEffectGroups:
      KeepProcessorEffectsInWindow();
      ASSERT_TRUE(SaveFile(&CSabrelDlg::SaveEffeFile));
      break;
  }
}

// The window's stored programs become the processor's, as a read of all programs leaves them
// (a program's effect in its own record), without the read.
void SendPathRun::KeepProcessorProgramsInWindow() {
  for (int n = 1; n <= sim::kPrograms; ++n) {
    const std::vector<BYTE> image = m_app.processor.Image(n);
    CLinkTransfers::ProgramImage& kept = (*m_app.window->m_ProgramImages)[static_cast<size_t>(n - 1)];
    std::copy(image.begin(), image.end(), kept.begin());
    const std::vector<BYTE> effect = EffectOf(image);
    std::copy(effect.begin(), effect.end(), kept.begin() + DeviceImage::EffectRecord(n));
  }
}

// Ten effect groups of their own: the effects of the processor's programs 1..10, packed by the
// model as every program there was, under names of their own.
void SendPathRun::KeepProcessorEffectsInWindow() {
  for (int g = 1; g <= kEffectGroups; ++g) {
    const std::vector<BYTE> effect = EffectOf(m_app.processor.Image(g));
    std::copy(effect.begin(), effect.end(), (*m_app.window->m_EffectGroups)[static_cast<size_t>(g - 1)].begin());
    m_app.window->m_strEffectGroupName[g] = CString(("Group " + std::to_string(g)).c_str());
  }
}

bool SendPathRun::SaveFile(void (CSabrelDlg::*save)()) {
  std::filesystem::remove(m_file);
  m_app.sink.QueueFileAnswer(CString(m_file.c_str()));
  (m_app.window.get()->*save)();
  return std::filesystem::exists(m_file);
}

void SendPathRun::SpoilProcessor() {
  sim::Processor& processor = m_app.processor;
  switch (m_path) {
    case SendPath::LoadedProgram:
      // The live program is read back after a reconnect: it must be one the window can hold.
      SeedProgram(processor, 0, [](CKTV_Data& data) { data.GetOutRoute().GetOutput(4)->SetDelay(123); });
      break;
    case SendPath::StoredProgram:
      processor.FillProgram(kStoredProgram, kSpoiltProgram);
      processor.SetProgramName(kStoredProgram, "Spoilt");
      break;
    case SendPath::StoredEffectGroup:
    case SendPath::SavedEffectGroup:
      processor.FillGroup(kStoredGroup, kSpoiltGroup);
      processor.SetGroupName(kStoredGroup, "Spoilt");
      break;
    case SendPath::AllPrograms:
      for (int n = 1; n <= sim::kPrograms; ++n) {
        processor.FillProgram(n, kSpoiltProgram);
        processor.SetProgramName(n, "Spoilt");
      }
      break;
    case SendPath::AllEffectGroups:
      for (int g = 1; g <= kEffectGroups; ++g) {
        processor.FillGroup(g, kSpoiltGroup);
        processor.SetGroupName(g, "Spoilt");
      }
      break;
  }
}

bool SendPathRun::Start() {
  switch (m_path) {
    case SendPath::LoadedProgram:
      m_app.sink.QueueFileAnswer(CString(m_file.c_str()));
      return PcProgramOperation(m_app, kPcLoadProgramRadio);
    case SendPath::StoredProgram: return StoreProgramThroughManager(m_app, kStoredProgram, kStoredProgramName);
    case SendPath::StoredEffectGroup: return StoreEffectGroupThroughManager(m_app, kStoredGroup, kStoredGroupName);
    case SendPath::SavedEffectGroup: return SaveEffectGroupThroughManager(m_app, kStoredGroup, kSavedGroupName);
    case SendPath::AllPrograms:
      m_app.sink.QueueFileAnswer(CString(m_file.c_str()));
      return PcProgramOperation(m_app, kPcLoadAllRadio);
    case SendPath::AllEffectGroups:
      m_app.sink.QueueFileAnswer(CString(m_file.c_str()));
      return LoadAllEffectGroupsThroughManager(m_app);
  }
  return false;
}

std::string SendPathRun::Situation() const {
  std::string text = std::string("connected ") + (m_app.window->IsConnected() ? "yes" : "no") + ", window " +
                     (m_app.window->IsWindowEnabled() ? "enabled" : "disabled") + ", said:";
  for (const CString& said : m_app.sink.Texts()) text += " \"" + said.str() + "\"";
  const std::vector<sim::ReceivedFrame> received = m_app.processor.Received();
  text += "; the processor took " + std::to_string(received.size()) + " frames, replied " +
          std::to_string(m_app.processor.RepliesSent()) + " times, " + std::to_string(m_app.processor.PendingFaults()) +
          " faults pending; " + std::to_string(m_app.window->GetCommand().GetQueueCount()) + " frames queued";
  if (!received.empty()) {
    const sim::Frame& last = received.back().frame;
    text += "; last frame cmd " + std::to_string(last.cmd) + " slot " + std::to_string(last.slot) + " type " +
            std::to_string(last.type) + " item " + std::to_string(last.b8) + "/" + std::to_string(last.b9);
  }
  return text;
}

bool SendPathRun::WaitForEnd() {
  constexpr int kWholeFileBoundMs = 300000;
  const CString said = EndText();
  if (!said.IsEmpty() &&
      !PumpUntil([&] { return m_app.window->IsWindowEnabled() && m_app.CountText(said) > 0; }, kWholeFileBoundMs))
    return false;
  return m_app.WaitForLinkIdle();
}

void SendPathRun::ExpectProcessorHoldsWhatWasSent() {
  sim::Processor& processor = m_app.processor;
  switch (m_path) {
    case SendPath::LoadedProgram:
      ExpectSameBlocks(ImageBlocks(processor.Image(0)), m_sent);
      ExpectSameBlocks(ModelBlocks(m_app.window->m_Data), m_sent);
      break;
    case SendPath::StoredProgram:
      ExpectSameBlocks(ImageBlocks(processor.Image(kStoredProgram)), m_sent);
      EXPECT_EQ(Trimmed(processor.ProgramName(kStoredProgram)), kStoredProgramName);
      break;
    case SendPath::StoredEffectGroup:
    case SendPath::SavedEffectGroup:
      EXPECT_TRUE(processor.GroupRecord(kStoredGroup) == m_sent.effect)
          << FirstDifference(processor.GroupRecord(kStoredGroup), m_sent.effect);
      EXPECT_EQ(Trimmed(processor.GroupName(kStoredGroup)),
                m_path == SendPath::SavedEffectGroup ? kSavedGroupName : kStoredGroupName);
      break;
    case SendPath::AllPrograms:
      for (int n = 1; n <= sim::kPrograms; ++n) {
        SCOPED_TRACE("program " + std::to_string(n));
        const CLinkTransfers::ProgramImage& kept = (*m_app.window->m_ProgramImages)[static_cast<size_t>(n - 1)];
        ExpectSameBlocks(ImageBlocks(processor.Image(n)), ImageBlocks(kept.data(), n));
        EXPECT_EQ(Trimmed(processor.ProgramName(n)), "Program " + std::to_string(n)) << "the name the file holds";
      }
      break;
    case SendPath::AllEffectGroups:
      for (int g = 1; g <= kEffectGroups; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const CLinkTransfers::EffectGroupRecord& kept = (*m_app.window->m_EffectGroups)[static_cast<size_t>(g - 1)];
        EXPECT_TRUE(processor.GroupRecord(g) == std::vector<BYTE>(kept.begin(), kept.end()));
        EXPECT_EQ(Trimmed(processor.GroupName(g)), "Group " + std::to_string(g));
      }
      break;
  }
}
