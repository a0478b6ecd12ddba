// The save and load operations: the file dialogs in the preset folder, the extension rule, the
// messages, and the steps after each load in their order.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/unit/preset_files/RecordingPresetHost.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/PlatformTexts.h"
#include "presets/PresetFiles.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingMessageSink.h"

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class PresetFlows : public ::testing::Test {
protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("sabrel_preset_flows_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    FillDistinctive(d);
    g_bChinese = FALSE;
    g_bEffectFileLoaded = FALSE;
  }
  void TearDown() override {
    fs::remove_all(folder);
    g_bChinese = TRUE;
    g_bEffectFileLoaded = FALSE;
  }
  CString In(const char* name) const { return CString((folder / name).string()); }

  fs::path folder;
  PresetData d;
  RecordingMessageSink sink;
};

TEST_F(PresetFlows, SavingProposesThePresetFolderAndAppendsTheExtensionOnlyWhenItIsMissing) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  sink.QueueFileAnswer(In("party"));
  files.SaveDiaFile();
  sink.QueueFileAnswer(In("party.diazq.bak"));
  files.SaveDiaFile();

  EXPECT_TRUE(fs::is_directory(folder / "MusicFile"));
  EXPECT_TRUE(fs::exists(folder / "party.diazq"));
  EXPECT_TRUE(fs::exists(folder / "party.diazq.bak"));
  EXPECT_EQ(ReadFile(folder / "party.diazq"), d.Save(PresetKind::Program));
  const FileDialogRequest asked = sink.FileDialogs().front();
  EXPECT_FALSE(asked.open);
  EXPECT_EQ(asked.path, In("MusicFile/*.diazq"));
  EXPECT_EQ(asked.filter, "*.diazq");
  EXPECT_EQ(asked.flags & OFN_FILEMUSTEXIST, 0u) << "a save takes new names";
  EXPECT_TRUE(sink.Texts().empty());
}

// The dialog asked about "party", which does not exist; "party.diazq" does.
TEST_F(PresetFlows, ANameWithoutTheExtensionReplacesAnExistingFileOnlyWhenTheUserAgrees) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  std::ofstream(folder / "party.diazq") << "old";
  sink.SetAnswer(IDNO);
  sink.QueueFileAnswer(In("party"));
  files.SaveDiaFile();
  EXPECT_EQ(ReadFile(folder / "party.diazq"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no file beside it";

  sink.SetAnswer(IDYES);
  sink.QueueFileAnswer(In("party"));
  files.SaveDiaFile();
  EXPECT_EQ(ReadFile(folder / "party.diazq"), d.Save(PresetKind::Program));
  // Typed with the extension, the name is asked about as it stands.
  sink.QueueFileAnswer(In("party.diazq"));
  files.SaveDiaFile();

  const std::vector<MessageBoxRequest> boxes = sink.Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const MessageBoxRequest& box : boxes) {
    EXPECT_EQ(box.text, ReplaceFileQuestion("party.diazq"));
    EXPECT_EQ(box.type, UINT(MB_YESNO | MB_ICONWARNING));
  }
  EXPECT_TRUE(host.calls.empty());
}

// Typed with another kind's extension, the name gets its own: the question and the write name the
// same file, and the other kind's file is left alone.
TEST_F(PresetFlows, TheOverwriteQuestionNamesTheFileTheSaveWrites) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  std::ofstream(folder / "effect1.effzq") << "effect";
  sink.QueueFileAnswer(In("effect1.effzq"));
  files.SaveDiaFile();
  EXPECT_TRUE(sink.Boxes().empty()) << "the file written is new";
  EXPECT_EQ(ReadFile(folder / "effect1.effzq"), "effect");
  EXPECT_EQ(ReadFile(folder / "effect1.effzq.diazq"), d.Save(PresetKind::Program));

  // Saved again under that name: asked about the file written; "No" shows the dialog again with it.
  sink.SetAnswer(IDNO);
  sink.QueueFileAnswer(In("effect1.effzq"));
  files.SaveDiaFile();
  const std::vector<MessageBoxRequest> boxes = sink.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, ReplaceFileQuestion("effect1.effzq.diazq"));
  const std::vector<FileDialogRequest> dialogs = sink.FileDialogs();
  ASSERT_EQ(dialogs.size(), 3u);
  EXPECT_EQ(dialogs[2].path, In("effect1.effzq.diazq"));
  EXPECT_EQ(ReadFile(folder / "effect1.effzq"), "effect");
}

// A mask names no file: nothing is written, and the user is told the save failed.
TEST_F(PresetFlows, SavingUnderAWildcardNameWritesNothingAndSaysSo) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  sink.QueueFileAnswer(In("MusicFile/*.diazq"));
  files.SaveDiaFile();
  sink.QueueFileAnswer(In("MusicFile/party?.effzq"));
  files.SaveEffFile();
  EXPECT_EQ(sink.FileDialogs().size(), 2u);
  EXPECT_TRUE(fs::is_empty(folder / "MusicFile"));
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"MusicFile Write Error", "MusicFile Write Error"}));
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(PresetFlows, ACancelledDialogDoesNothingAndAFileThatCannotBeWrittenSaysSo) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  files.SaveEffFile();
  files.LoadEffFile();
  EXPECT_TRUE(sink.Texts().empty());

  std::ofstream(folder / "plain") << "a file, not a folder";
  sink.QueueFileAnswer(In("plain/inside.effzq"));
  files.SaveEffFile();
  sink.QueueFileAnswer(In("missing.effzq"));
  files.LoadEffFile();
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{CString("MusicFile Write Error\n") + std::strerror(ENOTDIR),
                                                "MusicFile read Error"}));
  EXPECT_TRUE(host.calls.empty());
}

// The system refuses a save part of the way through (the file grows past what the system allows,
// as on a full disk) or at once (a file where a folder should be): the message gives its reason
// on a line of its own, in the interface's language, and nothing is left behind.
TEST_F(PresetFlows, ASaveTheSystemRefusesSaysWhyInTheInterfacesLanguage) {
  std::ofstream(folder / "plain") << "a file, not a folder";
  struct Reasons {
    BOOL chinese;
    std::string tooLarge, notAFolder;
  };
  const Reasons languages[] = {{FALSE, std::strerror(EFBIG), std::strerror(ENOTDIR)},
                               {TRUE, "文件过大。", "路径中有一项不是文件夹。"}};
  for (const Reasons& language : languages) {
    SCOPED_TRACE(language.chinese ? "Chinese" : "English");
    g_bChinese = language.chinese;
    sink.Clear();
    RecordingPresetHost host(d, folder.string());
    CPresetFiles files(host);
    sink.QueueFileAnswer(In("party.diazq"));
    {
      const FileSizeLimit full(d.Save(PresetKind::Program).size() / 2);
      files.SaveDiaFile();
    }
    sink.QueueFileAnswer(In("plain/party.diazq"));
    files.SaveDiaFile();
    EXPECT_EQ(sink.Texts(), (std::vector<CString>{CString("MusicFile Write Error\n" + language.tooLarge),
                                                  CString("MusicFile Write Error\n" + language.notAFolder)}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "only plain and MusicFile";
  }
}

// Notes the subwoofer's low-pass frequency the pages are refreshed with.
class SubLowPassAtRefreshHost : public RecordingPresetHost {
public:
  using RecordingPresetHost::RecordingPresetHost;
  void RefreshPages() override {
    RecordingPresetHost::RefreshPages();
    shownSubLowPass = GetPresetStore().data.GetOutRoute().GetOutput(7)->GetLPF()->GetFreq();
  }
  int shownSubLowPass = 0;
};

TEST_F(PresetFlows, LoadingAProgramFileRunsTheAfterLoadStepsInOrder) {
  RecordingPresetHost saver(d, folder.string());
  PresetData target;
  g_bSubLpfLimitOn = TRUE;
  target.block->subLpfLimit = 500;
  target.block->volumeLimits[2] = 20;   // the microphone's maximum
  SubLowPassAtRefreshHost host(target, folder.string());
  // The file's own sub low-pass is what counts: make it high.
  d.data->GetOutRoute().GetOutput(7)->GetLPF()->SetFreq(2000);
  d.data->GetInRoute().GetMic(0)->SetMute(TRUE);
  sink.QueueFileAnswer(In("Party.diazq"));
  sink.QueueFileAnswer(In("Party.diazq"));
  CPresetFiles(saver).SaveDiaFile();
  CPresetFiles(host).LoadDiaFile();

  EXPECT_EQ(host.calls, (Calls{"SetStatusText(-1,Party,PC)", "InvalidateMainWindow", "SendSystemField(52,0,0)",
                               "SendSystemField(52,27,0)", "RefreshLinkCombos", "UpdateInputSourceControls",
                               "RefreshPages", "RefreshFromData", "PressFirstInputCurveButton", "SendProgram(0)"}));
  EXPECT_EQ(CharBufToString(reinterpret_cast<const char*>(target.block->programNames[0]), 16), "派对Party");
  EXPECT_EQ(target.data->GetInRoute().GetMic(0)->GetVolume(), 20) << "lowered to the maximum";
  EXPECT_TRUE(target.data->GetInRoute().GetMic(0)->IsMuted()) << "and still muted";
  EXPECT_EQ(target.data->GetOutRoute().GetOutput(7)->GetLPF()->GetFreq(), 500) << "capped";
  EXPECT_EQ(host.shownSubLowPass, 500) << "before the pages show it";
  // The file's function locks are live, in the fixed record and in the global copy.
  EXPECT_EQ(target.block->lockRecords[0].lockBits[0], 0x10);
  EXPECT_EQ(target.block->lockRecords[27].lockBits[0], 0x10);
  EXPECT_EQ(g_byLockBytes[8], 0x18);
}

// A processor that was never set up may report its maximums as 0 or past their range. The volume
// and limit settings dialog shows each inside its range (the totals in tens above 100); a loaded
// file's levels are held to what it shows, never to the raw byte (a 0 would silence the channel).
TEST_F(PresetFlows, ALoadedProgramIsHeldToTheMaximumsTheSettingsDialogShows) {
  d.data->GetInRoute().GetMic(0)->SetVolume(90);
  for (int mic : {1, 2}) d.data->GetInRoute().GetMic(mic)->SetVolume(90);
  d.data->SetEffectLevel(90);
  d.data->GetOutRoute().GetOutput(0)->SetMasterVolume(190);
  RecordingPresetHost saver(d, folder.string());
  sink.QueueFileAnswer(In("Loud.diazq"));
  CPresetFiles(saver).SaveDiaFile();
  struct Case {
    BYTE maximum;   // every maximum byte of the block
    int channel;    // the microphones', the music's and the effect's level after the load
    int master;
  };
  for (const Case c : {Case{0, 10, 10}, Case{5, 10, 10}, Case{60, 60, 60}, Case{155, 90, 150}, Case{255, 90, 190}}) {
    SCOPED_TRACE(static_cast<int>(c.maximum));
    PresetData target;
    for (int channel = 0; channel < KTV_SystemBlock::kVolumeChannels; ++channel)
      target.block->volumeLimits[2 * channel] = c.maximum;
    RecordingPresetHost host(target, folder.string());
    sink.QueueFileAnswer(In("Loud.diazq"));
    CPresetFiles(host).LoadDiaFile();
    const CKTV_InRoute& inputs = target.data->GetInRoute();
    for (int mic : {0, 1, 2}) {
      EXPECT_EQ(inputs.GetMic(mic)->GetVolume(), c.channel) << mic;
      EXPECT_FALSE(inputs.GetMic(mic)->IsMuted()) << mic;
    }
    EXPECT_EQ(target.data->GetEffectLevel(), c.channel);
    EXPECT_FALSE(target.data->IsEffectMuted());
    EXPECT_EQ(target.data->GetOutRoute().GetOutput(0)->GetMasterVolume(), c.master);
  }
  EXPECT_TRUE(sink.Texts().empty());
}

// A file from elsewhere may name its program past the 15 bytes the processor keeps (17 here, the
// last character beyond the cut): the live program takes the part kept, whole characters only, with
// no message, so the name the processor gets and the name a later save writes are one.
TEST_F(PresetFlows, AProgramNameLongerThanTheProcessorKeepsLoadsCutToWholeCharacters) {
  d.data->SetName("派对Party生日会们");
  RecordingPresetHost saver(d, folder.string());
  PresetData target;
  RecordingPresetHost host(target, folder.string());
  sink.QueueFileAnswer(In("Long.diazq"));
  sink.QueueFileAnswer(In("Long.diazq"));
  CPresetFiles(saver).SaveDiaFile();
  CPresetFiles(host).LoadDiaFile();

  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_EQ(CharBufToString(reinterpret_cast<const char*>(target.block->programNames[0]), 16), "派对Party生日会");
  EXPECT_EQ(target.data->GetName(), "派对Party生日会");
}

// The status names the file in any language. The lengths count the bytes the device's code page
// gives each character (two outside ASCII), and a cut keeps whole characters.
TEST_F(PresetFlows, TheStatusFieldsShowTheFileNameShortenedToWholeCharacters) {
  struct Case {
    const char* file;
    const char* shown;
  };
  for (const Case& c : {Case{"Party.diazq", "Party"}, Case{"MyVeryLongProgramName.diazq", "MyVeryLongPr"},
                        Case{"测试一.diazq", "测试一"}, Case{"派对.diazq", "派对"},
                        // 18 bytes is not yet long: the extension goes
                        Case{"卡拉OK派对啊.diazq", "卡拉OK派对啊"},
                        // 23 bytes: the first 12, where the 12th is the first half of 日
                        Case{"Party派对生日歌会.diazq", "Party派对生"},
                        // no extension to drop: the cut 6 bytes before the end falls inside 派
                        Case{"ab派对xyz", "ab"}, Case{"Bühne.diazq", "Bühne"},
                        Case{"x", ""}, Case{"", ""}})
    EXPECT_EQ(CPresetFiles::DisplayNameOfFile(c.file), CString(c.shown)) << c.file;
}

TEST_F(PresetFlows, AFileOfTheWrongKindShowsTheKindsReadErrorInTheLanguageAndChangesNothing) {
  RecordingPresetHost host(d, folder.string());
  sink.QueueFileAnswer(In("one.diazq"));
  CPresetFiles(host).SaveDiaFile();
  for (BOOL chinese : {FALSE, TRUE}) {
    g_bChinese = chinese;
    PresetData target;
    const auto before = target.Snapshot();
    RecordingPresetHost other(target, folder.string());
    sink.QueueFileAnswer(In("one.diazq"));
    CPresetFiles(other).LoadEffFile();
    sink.QueueFileAnswer(In("one.diazq"));
    CPresetFiles(other).LoadDatFile();
    EXPECT_TRUE(other.calls.empty());
    EXPECT_TRUE(target.Snapshot() == before);
  }
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"Effect read Error", "MusicFile read Error", "效果文件读错误",
                                                "音乐文件读错误"}));
}

TEST_F(PresetFlows, AnEffectFileIsSentAsTheLiveEffectShownAndHeldBelowTheEffectMaximum) {
  d.data->SetEffectMute(TRUE);
  RecordingPresetHost saver(d, folder.string());
  sink.QueueFileAnswer(In("warm"));
  CPresetFiles(saver).SaveEffFile();

  PresetData target;
  target.block->volumeLimits[4] = 60;
  RecordingPresetHost host(target, folder.string());
  sink.QueueFileAnswer(In("warm.effzq"));
  CPresetFiles(host).LoadEffFile();
  EXPECT_EQ(host.calls, (Calls{"SendEffectGroup(0)", "ShowEffectView", "ShowEffectOnButton(off)", "InvalidateMainWindow"}));
  EXPECT_EQ(target.data->GetEffectLevel(), 60);
  EXPECT_EQ(target.data->GetReverbTime(), 30);
}

TEST_F(PresetFlows, AllProgramsLoadedAreSentAndHandedToTheEngine) {
  RecordingPresetHost saver(d, folder.string());
  sink.QueueFileAnswer(In("all"));
  CPresetFiles(saver).SaveDatFile();
  PresetData target;
  RecordingPresetHost host(target, folder.string());
  sink.QueueFileAnswer(In("all.datzq"));
  CPresetFiles(host).LoadDatFile();
  EXPECT_EQ(host.calls, (Calls{"SendAllPrograms"}));
  EXPECT_EQ(std::memcmp(host.engineBlock.programNames, d.block->programNames, sizeof d.block->programNames), 0);
}

TEST_F(PresetFlows, LoadedEffectGroupsStandInForTheLiveEffectOnlyWhileTheirSendsAreQueued) {
  RecordingPresetHost saver(d, folder.string());
  sink.QueueFileAnswer(In("groups"));
  CPresetFiles(saver).SaveEffeFile();
  for (BOOL connected : {FALSE, TRUE}) {
    PresetData target;
    RecordingPresetHost host(target, folder.string());
    host.connected = connected;
    sink.QueueFileAnswer(In("groups.effezq"));
    CPresetFiles(host).LoadEffeFile();
    EXPECT_EQ(host.calls, (Calls{"SendAllEffectGroups"}));
    EXPECT_EQ(g_bEffectFileLoaded.load(), connected);
    EXPECT_EQ(target.names[3], "Hall3");
  }
}

TEST_F(PresetFlows, SaveAllReadsFromTheProcessorFirstAndWithoutALinkSaysSo) {
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  files.PcSaveAllPrograms();
  files.PcSaveAllEffects();
  host.connected = FALSE;
  files.PcSaveAllPrograms();
  files.PcSaveAllEffects();
  EXPECT_EQ(host.calls, (Calls{"ReadAllPrograms", "ReadAllEffectGroups", "ShowLinkNotOpenMessage", "ShowLinkNotOpenMessage"}));
  EXPECT_TRUE(sink.FileDialogs().empty());
}

// Leaves one file of each kind in the build folder, from a model with non-default values and
// names in both languages, for a look with other tools.
TEST_F(PresetFlows, LeavesASampleFileOfEachKindInTheBuildFolder) {
  // The preset folder the saves make is the test's scratch folder; only the samples stay.
  RecordingPresetHost host(d, folder.string());
  CPresetFiles files(host);
  const fs::path build(BuildOutputFolder().GetString());
  const auto sample = [&](const char* ext) { return build / (std::string("sample") + ext); };
  // The last run's samples go first, so no overwrite question is asked.
  for (const char* ext : {".diazq", ".datzq", ".effzq", ".effezq"}) {
    fs::remove(sample(ext));
    sink.QueueFileAnswer(CString(sample(ext).string()));
  }
  files.SaveDiaFile();
  files.SaveDatFile();
  files.SaveEffFile();
  files.SaveEffeFile();
  EXPECT_TRUE(sink.Texts().empty());
  EXPECT_EQ(fs::file_size(sample(".datzq")), 116989u);
  EXPECT_EQ(fs::file_size(sample(".effzq")), 375u);
  EXPECT_TRUE(fs::exists(sample(".diazq")));
  EXPECT_TRUE(fs::exists(sample(".effezq")));
}

}  // namespace
