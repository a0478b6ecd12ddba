// The main window offscreen, through its controls by id.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/MainPanelSkins.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelDlg.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/core/ProgramFolder.h"
#include "platform/docs/PrintSettings.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UiPlatform.h"
#include "presets/ProgramDlg.h"
#include "res/SabrelResources.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/EditTextArea.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/OffscreenMainWindow.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/UseLanguage.h"

namespace {

// A checked face of 0 shows the matching unchecked face.
std::array<UINT, 6> Shown(const MainPanelSkins::Faces& faces) {
  // Indices 3 to 5 hold the checked faces and 0 to 2 the unchecked ones, so a zero at index 4
  // takes the face at index 1. The tests expect a button's GetBitmaps to equal this filled array,
  // not the raw row.
  std::array<UINT, 6> shown = faces;
  for (int i = 3; i < 6; ++i)
    if (shown[i] == 0) shown[i] = shown[i - 3];
  return shown;
}

// Each test gets a freshly opened offscreen main window in Chinese. Its controls are reached
// through the window's own control ids, so the helpers below only look them up.
class MainWindow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
  }
  // Posted messages are delivered while the window still exists. g_bChinese is a global, so
  // resetting it keeps a test that ended in English from starting the next one in English.
  void TearDown() override {
    PumpMessages();
    window->DestroyWindow();
    g_bChinese = TRUE;
  }
  CString Text(int id) { return window->GetDlgItem(id)->GetWindowText(); }
  bool Visible(int id) { return window->GetDlgItem(id)->IsWindowVisible(); }
  // A dynamic_cast on a pointer, so an id whose control is not a CBitButton yields nullptr rather
  // than a bad reference.
  CBitButton* Button(int id) { return dynamic_cast<CBitButton*>(window->GetDlgItem(id)); }

  std::unique_ptr<CSabrelDlg> window;
};

// With no device data the three status fields read NULL, and the window registers itself and its
// progress bar in the globals other code reaches it through.
TEST_F(MainWindow, StartsWithNoProgramTheDefaultLevelsAndTheHiddenButtonsHidden) {
  EXPECT_EQ(Text(1147), "NULL");
  EXPECT_EQ(Text(1146), "NULL");
  EXPECT_EQ(Text(1145), "NULL");
  EXPECT_EQ(g_pMainDlg, window.get());
  EXPECT_EQ(g_pProgressCtrl, &window->m_Progress);
  EXPECT_FALSE(window->IsConnected());
  // Controls 1527 and 1169 exist but start hidden.
  for (int hidden : {1527, 1169}) EXPECT_FALSE(Visible(hidden)) << hidden;
  // Only the build that follows the locale offers the other language.
  EXPECT_EQ(Visible(1528), kLanguageMode == 0);
  EXPECT_TRUE(Visible(1138));
  // The master level of the default program, on the slider upside down.
  const int master = window->m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume();
  EXPECT_EQ(window->m_MasterSpin.GetPos(), master);
  // The slider runs upside down against the spin. For example, a master of 150 puts the slider at
  // 50, and a master of 0 puts it at its bottom position of 200.
  EXPECT_EQ(window->m_MasterSlider.GetPos(), 200 - master);
  // The system block copy's defaults.
  const KTV_SystemBlock& block = window->m_SystemBlock;
  EXPECT_EQ(std::vector<BYTE>(block.volumeLimits, block.volumeLimits + 8),
            (std::vector<BYTE>{200, 20, 100, 20, 100, 20, 100, 20}));
  EXPECT_EQ(block.subLpfLimitOn, 1);
  EXPECT_EQ(block.subLpfLimit, 500);
  // An unnamed program slot holds fifteen spaces, not an empty string.
  EXPECT_EQ(CString(reinterpret_cast<const char*>(block.programNames[24])), CString("               "));
  // GetPath takes an index: 1 and 6 give preset-file patterns in the preset folder, and 10 gives a
  // document beside the program.
  EXPECT_EQ(window->GetPath(1), window->GetPresetFolder() + "/*.diazq");
  EXPECT_EQ(window->GetPath(6), window->GetPresetFolder() + "/*.datzq");
  EXPECT_EQ(window->GetPath(10), GetProgramFolder() + "/Flow_chart_EN.pdf");
}

TEST_F(MainWindow, EveryPanelButtonWearsTheSkinOfTheLanguageAndTwoTogglesRestoreIt) {
  // Collects the faces of every skinned button in row order, so the faces after two toggles can be
  // compared with the first Chinese set as a whole.
  auto skins = [&] {
    std::vector<std::array<UINT, 6>> faces;
    for (const MainPanelSkins::Row& row : MainPanelSkins::Rows()) faces.push_back(Button(row.controlId)->GetBitmaps());
    return faces;
  };
  ASSERT_TRUE(g_bChinese);
  for (const MainPanelSkins::Row& row : MainPanelSkins::Rows()) {
    SCOPED_TRACE(row.controlId);
    ASSERT_NE(Button(row.controlId), nullptr);
    EXPECT_EQ(Button(row.controlId)->GetBitmaps(), Shown(row.chinese));
  }
  const auto chinese = skins();
  const CString chineseTitle = window->GetWindowText();
  EXPECT_EQ(chineseTitle, "家庭影院  Version:W-SV1.00");

  // A toggle changes more than the skins. It also swaps the title, the shared text table g_strText
  // and the entries of the link combo.
  window->OnToggleLanguage();
  EXPECT_FALSE(g_bChinese);
  for (const MainPanelSkins::Row& row : MainPanelSkins::Rows())
    EXPECT_EQ(Button(row.controlId)->GetBitmaps(), Shown(row.english)) << row.controlId;
  EXPECT_EQ(window->GetWindowText(), "Home Theater  Version:W-SV1.00");
  EXPECT_EQ(g_strText[1], LanguageTexts::Text(1, false));
  CString entry;
  // The combo index is zero-based while the group label is numbered from 1, so entry 2 carries
  // group 3's label.
  window->m_LinkCombo[0].GetLBText(2, entry);
  EXPECT_EQ(entry, LanguageTexts::LinkGroupLabel(3, false));
  // The pages of the view (here the input view) are shown afresh in the language: a band's type
  // list reads in it.
  CString type;
  // The input view is the one shown, and its pages are rebuilt in English, so the band type list
  // reads PEQ.
  window->m_InputEqPage.m_TypeCombo[1].GetLBText(0, type);
  EXPECT_EQ(type, "PEQ");

  window->OnToggleLanguage();
  EXPECT_EQ(skins(), chinese);
  EXPECT_EQ(window->GetWindowText(), chineseTitle);
  EXPECT_EQ(g_strText[1], LanguageTexts::Text(1, true));
}

// Return and Escape usually end a dialog. Here each key must leave the window visible and move the
// focus out of the edit.
TEST_F(MainWindow, ReturnAndEscapeInAnEditTakeTheFocusAndNeverCloseTheWindow) {
  QWidget* edit = window->m_MasterEdit.GetSafeHwnd();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    window->m_MasterEdit.SetFocus();
    QTest::keyClick(edit, key);
    PumpMessages();
    EXPECT_TRUE(window->IsWindowVisible()) << key;
    EXPECT_NE(CWnd::GetFocus(), &window->m_MasterEdit) << key;
  }
  // Tab does not move between controls either.
  window->m_MasterEdit.SetFocus();
  // Tab is the contrast: it does not move the focus between controls, so the edit keeps it.
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(CWnd::GetFocus(), &window->m_MasterEdit);
}

TEST_F(MainWindow, TheSystemMenuEndsWithASeparatorAndOffersNoAboutItem) {
  CMenu* menu = window->GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  const int count = menu->GetMenuItemCount();
  ASSERT_GE(count, 2);
  EXPECT_TRUE(menu->GetMenuState(count - 1, MF_BYPOSITION) & MF_SEPARATOR);
  // Masking off the low four bits makes any item whose id lies from 0x0010 through 0x001F fail the
  // test.
  for (int i = 0; i < count; ++i) EXPECT_NE(menu->GetMenuItemID(i) & 0xFFF0, 0x0010u);
}

// Each field receives the widest text it can show, and the check compares the text's pixel width
// with the edit's text area.
TEST_F(MainWindow, LevelAndProgramNumberFieldsShowTheirWidestTextsWhole) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {{1619, "100%"}, {155, "100%"}, {1620, "100%"}, {1143, "200%"}, {1147, "NULL"}};
  for (const Case& c : cases) {
    CWnd* edit = window->GetDlgItem(c.id);
    edit->SetWindowText(c.text);
    EXPECT_TRUE(EditShowsItsTextWhole(edit))
        << c.id << ": " << EditTextWidth(edit) << " px of text in " << EditTextAreaWidth(edit) << " px";
  }
}

TEST_F(MainWindow, PicturesInBothLanguages) {
  ASSERT_TRUE(window->SaveSnapshot(BuildOutputPath("main_window_zh.png")));
  window->OnToggleLanguage();
  PumpMessages();
  ASSERT_TRUE(window->SaveSnapshot(BuildOutputPath("main_window_en.png")));
  CRect client;
  window->GetClientRect(&client);
  // The panel is laid out at a fixed client width of 1280; only a floor is set on the height.
  EXPECT_EQ(client.Width(), 1280);
  EXPECT_GE(client.Height(), 700);
}

}  // namespace

namespace {

// Each case sets a program number and checks the number, name and preset fields along with
// g_nCurProgram. Numbers 0 and 200 both leave no current program.
TEST_F(MainWindow, StatusFieldsFollowTheProgramNumber) {
  struct Case {
    int program;
    const char* deviceName;
    const char* number;
    const char* name;
    const char* preset;
    int current;
  };
  // The stored name has spaces on both sides, and program 9's name field is expected to read just
  // "Ballads", trimmed.
  StringToCharBuf(reinterpret_cast<char*>(window->m_SystemBlock.programNames[9]), KTV_SystemBlock::kNameBytes, "  Ballads ");
  const Case cases[] = {
      {3, "", "NULL", "", "NULL", 3},
      {9, "", "3", "Ballads", "", 9},
      {0, "", "NULL", "NULL", "NULL", 0},
      {200, "", "NULL", "NULL", "NULL", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    window->OnProgramNumber(static_cast<WPARAM>(c.program), 0);
    EXPECT_EQ(Text(1147), c.number);
    // Program 3's name field comes from the preset name table, one index lower (2), while its
    // number field reads NULL.
    if (c.program == 3) EXPECT_EQ(Text(1146), g_strPresetName[2]);
    else EXPECT_EQ(Text(1146), c.name);
    if (c.program == 9) EXPECT_EQ(Text(1145), g_strPresetName[8]);
    else EXPECT_EQ(Text(1145), c.preset);
    EXPECT_EQ(g_nCurProgram.load(), c.current);
  }
  // A program number of -1 marks a file loaded on the PC: the number and preset fields read PC,
  // and g_nCurProgram drops to 0.
  window->SetStatusText(-1, "My Preset", CString());
  EXPECT_EQ(Text(1147), "PC");
  EXPECT_EQ(Text(1146), "My Preset");
  EXPECT_EQ(Text(1145), "PC");
  EXPECT_EQ(g_nCurProgram.load(), 0);
}

TEST_F(MainWindow, TheStatusKeepsItsNamesThroughLanguageSwitches) {
  auto shown = [&] { return std::vector<CString>{Text(1147), Text(1146), Text(1145)}; };
  // Returns what the fields showed in English and leaves the window back in Chinese. Each case
  // therefore checks both languages: the program number and name stay put, and only the preset
  // name is translated.
  auto switchTwice = [&] {
    window->OnToggleLanguage();
    const std::vector<CString> other = shown();
    window->OnToggleLanguage();
    return other;
  };
  StringToCharBuf(reinterpret_cast<char*>(window->m_SystemBlock.programNames[9]), KTV_SystemBlock::kNameBytes, "Party");
  window->OnProgramNumber(9, 0);
  EXPECT_EQ(switchTwice(), (std::vector<CString>{"3", "Party", "Karaoke 3(KA3)"}));
  EXPECT_EQ(shown(), (std::vector<CString>{"3", "Party", "卡拉OK 三(KA3)"}));

  window->SetStatusText(-1, "mytest", "PC");
  EXPECT_EQ(switchTwice(), (std::vector<CString>{"PC", "mytest", "PC"}));
  EXPECT_EQ(shown(), (std::vector<CString>{"PC", "mytest", "PC"}));
}

TEST_F(MainWindow, APanelShowsSilentChannelsAsMutedAndHidesTheOpticalInputsLevels) {
  // A volume of 0 on output 2, or a master of 0, counts as muted, so the matching mute buttons
  // show checked. The upside-down slider sits at 200.
  window->m_Data.GetOutRoute().GetOutput(2)->SetVolume(0);
  window->m_Data.GetOutRoute().GetOutput(0)->SetMasterVolume(0);
  window->RefreshFromData();
  EXPECT_TRUE(Button(3612)->GetCheck());
  EXPECT_TRUE(Button(1152)->GetCheck());
  EXPECT_EQ(window->m_MasterSlider.GetPos(), 200);

  // Signal source 4 hides the five level controls of the second microphone group, and source 1
  // shows them again. The return value reports which of the two was applied.
  window->m_Data.GetInRoute().GetMic(1)->SetSignalSource(4);
  EXPECT_EQ(window->UpdateInputSourceControls(), SW_HIDE);
  for (int id : {3621, 3625, 1618, 155, 1182}) EXPECT_FALSE(Visible(id)) << id;
  window->m_Data.GetInRoute().GetMic(1)->SetSignalSource(1);
  EXPECT_EQ(window->UpdateInputSourceControls(), SW_SHOW);
  for (int id : {3621, 3625, 1618, 155, 1182}) EXPECT_TRUE(Visible(id)) << id;

  // Under the music volume lock the level edit and spin go and come back with the others.
  g_bLockMusic[6] = TRUE;
  window->m_Data.GetInRoute().GetMic(1)->SetSignalSource(4);
  window->UpdateInputSourceControls();
  for (int id : {3621, 3625, 1618, 155, 1182}) EXPECT_FALSE(Visible(id)) << id;
  window->m_Data.GetInRoute().GetMic(1)->SetSignalSource(1);
  window->UpdateInputSourceControls();
  for (int id : {155, 1182}) EXPECT_TRUE(Visible(id)) << id;
  g_bLockMusic[6] = FALSE;
}

}  // namespace

namespace {

// Each way into a view sets the page selection, the global g_nCurView and the graph mode, and
// leaves only its own button checked. For outputs the view number is the channel plus 5: output
// index 3 gives view 8, and 7 gives 12.
TEST_F(MainWindow, EachViewSetsTheSelectionRecordTheCurrentViewTheGraphAndLightsOnlyItsButton) {
  struct Selection {
    int kind, channel, pair;
  };
  struct Case {
    const char* what;
    std::function<void()> choose;
    Selection selection;
    int view, graphMode, button;
  };
  const Case cases[] = {
      {"effect", [&] { window->SendMessage(WM_COMMAND, 1161, 0); }, {PageSelection::kEffect, PageSelection::kEffect, 0}, 3,
       CKTVStatic::GRAPH_VIEW_EFFECT, 1161},
      {"output 4", [&] { window->ShowOutputView(3); }, {PageSelection::kOutput, 3, 3}, 8, CKTVStatic::GRAPH_VIEW_OUTPUT,
       3643},
      {"subwoofer", [&] { window->ShowOutputView(7); }, {PageSelection::kOutput, 7, 7}, 12, CKTVStatic::GRAPH_VIEW_OUTPUT,
       3647},
      {"microphones 2 and 3", [&] { window->SendMessage(WM_COMMAND, 1162, 0); }, {PageSelection::kInput, 1, 1}, 2,
       CKTVStatic::GRAPH_VIEW_INPUT, 1162},
      {"microphone 1", [&] { window->SendMessage(WM_COMMAND, 1160, 0); }, {PageSelection::kInput, 0, 0}, 1,
       CKTVStatic::GRAPH_VIEW_INPUT, 1160},
  };
  // Every view button, so each case also proves the others went dark.
  const int viewButtons[] = {1160, 1161, 1162, 3640, 3641, 3642, 3643, 3644, 3645, 3646, 3647};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.choose();
    EXPECT_EQ(window->m_PageSelection.kind, c.selection.kind);
    EXPECT_EQ(window->m_PageSelection.channel, c.selection.channel);
    EXPECT_EQ(window->m_PageSelection.pair, c.selection.pair);
    EXPECT_EQ(g_nCurView, c.view);
    EXPECT_EQ(window->m_Graph.GetViewMode(), c.graphMode);
    for (int id : viewButtons) EXPECT_EQ(Button(id)->GetCheck(), id == c.button) << id;
  }
  // A page group that does not exist changes nothing: the microphone pages stay shown.
  window->ShowPageGroup(0);
  EXPECT_TRUE(window->m_InputPage.IsWindowVisible());
}

TEST_F(MainWindow, TheProgramManagerOpenedASecondTimeStartsOnTheEffectGroupChosenTheFirstTime) {
  constexpr int kProgramButton = 1166, kGroupList = 1002;
  const auto groupList = [](CProgramDlg& d) { return dynamic_cast<CComboBox*>(d.GetDlgItem(kGroupList)); };
  int shownOnReopening = -1;
  // ModalScript answers each modal CProgramDlg in turn. The first run picks group 6 and sends the
  // change notice by hand, so the dialog handles the choice as a user's would. The second run
  // records what is shown on reopening.
  ModalScript script({ModalScript::On<CProgramDlg>([&](CProgramDlg& d) {
                        groupList(d)->SetCurSel(6);
                        d.SendMessage(WM_COMMAND, MAKEWPARAM(kGroupList, CBN_SELCHANGE), 0);
                        d.EndDialog(IDCANCEL);
                      }),
                      ModalScript::On<CProgramDlg>([&](CProgramDlg& d) {
                        shownOnReopening = groupList(d)->GetCurSel();
                        d.EndDialog(IDCANCEL);
                      })});
  window->SendMessage(WM_COMMAND, MAKEWPARAM(kProgramButton, BN_CLICKED), 0);
  window->SendMessage(WM_COMMAND, MAKEWPARAM(kProgramButton, BN_CLICKED), 0);
  // Both handlers must have run, which proves the button opened the dialog twice.
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(shownOnReopening, 6);
}

// The preset folder lives in the user's data folder, whatever folder the program started from; it
// is made when a preset operation first needs it, and a folder that cannot be made is said.
TEST_F(MainWindow, ThePresetFolderIsMadeInTheUsersDataFolderOnFirstUse) {
  namespace fs = std::filesystem;
  // A plain file is created so that, used as the data home, no folder can be made beneath it.
  const fs::path scratch = fs::path(ScratchDir()) / "preset_folder";
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  std::FILE* plain = std::fopen((scratch / "plain").string().c_str(), "w");
  ASSERT_NE(plain, nullptr);
  std::fclose(plain);
  // The caller's XDG_DATA_HOME is saved here and put back or unset at the end, so the variable
  // does not leak into later tests.
  const char* previous = std::getenv("XDG_DATA_HOME");
  const std::string restore = previous ? previous : "";
  struct Case {
    fs::path dataHome;
    bool made;
  };
  // The window is recreated for each case so it reads the new data home. The preset folder must
  // not exist until a save asks for it.
  for (const Case& c : {Case{scratch / "data", true}, Case{scratch / "plain", false}}) {
    SCOPED_TRACE(c.dataHome.string());
    setenv("XDG_DATA_HOME", c.dataHome.c_str(), 1);
    window->DestroyWindow();
    ASSERT_TRUE(OpenOffscreenMainWindow(window));
    UseLanguage(*window, true);
    const CString folder((c.dataHome / "sabrel/MusicFile").string());
    EXPECT_EQ(window->GetPresetFolder(), folder);
    EXPECT_EQ(CurrentPrintSettings().pdfFolder, folder) << "a PDF printout is proposed there too";
    EXPECT_FALSE(fs::exists(folder.str())) << "nothing is made before it is needed";
    RecordingMessageSink sink;
    sink.QueueFileAnswer("");
    window->SaveDiaFile();
    EXPECT_EQ(fs::is_directory(folder.str()), c.made);
    ASSERT_EQ(sink.FileDialogs().size(), 1u) << "the file dialog opens all the same";
    EXPECT_EQ(sink.FileDialogs()[0].path, folder + "/*.diazq");
    const std::vector<CString> said =
        c.made ? std::vector<CString>{} : std::vector<CString>{"无法创建预设文件夹 " + folder + "。"};
    EXPECT_EQ(sink.Texts(), said);
  }
  if (previous) setenv("XDG_DATA_HOME", restore.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  fs::remove_all(scratch);
}

// A loaded program presses the first microphone's curve button; the graph then draws that curve,
// so the button's next press hides it instead of doing nothing the user can see.
TEST_F(MainWindow, AProgramLoadedFromAFilePressesTheFirstMicrophonesCurveButtonAndDrawsItsCurve) {
  // The curve is hidden before saving, so the file carries a hidden curve. Loading must still
  // press the first microphone's curve button and show the curve.
  constexpr int kMic1CurveButton = 3620;
  const std::string path = ScratchDir() + "first_curve_button.diazq";
  std::filesystem::remove(path);
  window->ShowOutputView(2);
  CMIC_InData& mic1 = *window->m_Data.GetInRoute().GetMic(0);
  mic1.SetCurveShown(FALSE);
  RecordingMessageSink sink;
  // The sink gives the queued answers in order: the first goes to the save dialog and the second
  // to the load dialog.
  sink.QueueFileAnswer(CString(path.c_str()));
  window->SaveDiaFile();
  sink.QueueFileAnswer(CString(path.c_str()));
  window->LoadDiaFile();
  ASSERT_TRUE(sink.Texts().empty()) << sink.Texts()[0].str();
  EXPECT_TRUE(Button(kMic1CurveButton)->GetCheck());
  EXPECT_TRUE(mic1.IsCurveShown());
  // The next press turns the curve off, because the load left the button and the data in
  // agreement.
  window->SendMessage(WM_COMMAND, MAKEWPARAM(kMic1CurveButton, BN_CLICKED), 0);
  EXPECT_FALSE(Button(kMic1CurveButton)->GetCheck());
  EXPECT_FALSE(mic1.IsCurveShown());
  std::filesystem::remove(path);
}

TEST_F(MainWindow, AMissingHelpDocumentIsReportedInTheLanguage) {
  RecordingMessageSink sink;
  // Commands 1102 and 1168 each look for a help document, and each failure is said once.
  window->SendMessage(WM_COMMAND, 1102, 0);
  window->SendMessage(WM_COMMAND, 1168, 0);
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"没有发现帮助文件!", "没有发现帮助文件!"}));
}

// Started inside a folder of someone else's files, the program does not take their documents for
// its own: it looks beside itself only (where this test program has none).
TEST_F(MainWindow, DocumentsOfTheSameNamesInTheCurrentDirectoryAreNotOpened) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::string folder = ScratchDir() + "SomeoneElsesFiles-XXXXXX";
  // mkdtemp rewrites the XXXXXX in place, so it needs the string's writable buffer.
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const char* names[] = {"W-HelpEN.pdf", "W-HelpCHS.pdf", "W-HelpEN.chm", "W-HelpCHS.chm", "Flow_chart_EN.pdf",
                         "Flow_chart_CHS.pdf"};
  // Each decoy starts with a PDF header, so only the folder it lies in tells it apart from a real
  // document.
  for (const char* name : names) std::ofstream(std::filesystem::path(folder) / name) << "%PDF-";
  std::filesystem::current_path(folder);
  // The window is reopened after the working directory changes, so whatever it looks up at start
  // sees the decoys' folder.
  window->DestroyWindow();
  ASSERT_TRUE(OpenOffscreenMainWindow(window));
  for (bool chinese : {false, true}) {
    UseLanguage(*window, chinese);
    RecordingMessageSink sink;
    window->SendMessage(WM_COMMAND, 1102, 0);
    window->SendMessage(WM_COMMAND, 1168, 0);
    const CString missing = chinese ? "没有发现帮助文件!" : "Not Find Help File";
    EXPECT_EQ(sink.Texts(), (std::vector<CString>{missing, missing}));
    // No document was opened in either language; the failure message prints the first one that
    // was.
    EXPECT_TRUE(sink.Documents().empty()) << sink.Documents()[0].str();
  }
  std::filesystem::current_path(before);
  std::filesystem::remove_all(folder);
}

// Started from another folder, and with no home folder to keep preset files in, the program keeps
// to its own folder: the first path names it, and the preset files go beside it.
TEST_F(MainWindow, WithoutAHomeThePresetFolderIsBesideTheProgramFromAnyFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::string folder = ScratchDir() + "StartedElsewhere-XXXXXX";
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const char* homes[] = {"HOME", "XDG_DATA_HOME"};
  std::string saved[2];
  // With both HOME and XDG_DATA_HOME unset, the program falls back to its own folder. Only values
  // that were non-empty are restored afterwards, so one that was unset or empty stays unset.
  for (int i = 0; i < 2; ++i) {
    saved[i] = std::getenv(homes[i]) ? std::getenv(homes[i]) : "";
    ::unsetenv(homes[i]);
  }
  std::filesystem::current_path(folder);
  window->DestroyWindow();
  ASSERT_TRUE(OpenOffscreenMainWindow(window));
  EXPECT_EQ(window->GetPath(0), GetProgramFolder());
  EXPECT_EQ(window->GetPresetFolder(), GetProgramFolder() + "/MusicFile");
  EXPECT_EQ(window->GetPath(5), GetProgramFolder() + "/MusicFile/*.datzq");
  std::filesystem::current_path(before);
  for (int i = 0; i < 2; ++i)
    if (!saved[i].empty()) ::setenv(homes[i], saved[i].c_str(), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST_F(MainWindow, AReceivedProgramBringsItsOwnLocksOnlyWhenItIsAStoredOne) {
  // The engine's block holds the stored lock records; the window's own m_SystemBlock holds the
  // live program's record at index 0.
  KTV_SystemBlock& engine = *window->m_Command.GetSystemBlock();
  BYTE* stored = engine.lockRecords[5].WireBytes();
  stored[0] = 0x03;  // microphone flags 0 and 1
  stored[7] = 0x01;  // output flag 5
  BYTE* live = window->m_SystemBlock.lockRecords[0].WireBytes();
  live[5] = 0x80;  // music flag 7

  // Program 0 reads the live copy, so only the music flag from byte 5 is set and the microphone
  // flags stay clear.
  window->OnDeviceData(0, 0);
  EXPECT_EQ(g_bLockMusic[7], 1);  // the live program keeps its own lock bytes
  EXPECT_EQ(g_bLockMic[0], 0);

  // Stored program 5 replaces every lock flag from its own record. The live music lock is dropped
  // and byte 0 is copied raw into g_byLockBytes.
  window->OnDeviceData(5, 0);
  EXPECT_EQ(g_bLockMic[0], 1);
  EXPECT_EQ(g_bLockMic[1], 1);
  EXPECT_EQ(g_bLockOutput[5], 1);
  EXPECT_EQ(g_bLockMusic[7], 0);
  EXPECT_EQ(g_byLockBytes[0], 0x03);

  // A program number the device cannot have changes nothing.
  window->OnDeviceData(77, 0);
  EXPECT_EQ(g_byLockBytes[0], 0x03);
  // The lock flags are globals, cleared so the next test starts unlocked.
  window->ClearLockFlags();
}

// The subwoofer limit the window enforces comes from the device's block; a value no limit can be
// (an unset field reads 0xFFFF) must not pull the subwoofer's low-pass to the bottom.
TEST_F(MainWindow, AReceivedSubwooferLimitOutsideTheFrequencyRangeBecomesTheDefault) {
  // Case by case, 150 and 20000 are kept, while 0, 20001 and the unset 0xFFFF all give the default
  // of 500. In every case the limit stays switched on.
  KTV_SystemBlock& engine = *window->m_Command.GetSystemBlock();
  engine.subLpfLimitOn = 1;
  const struct {
    WORD raw;
    int taken;
  } cases[] = {{0xFFFF, 500}, {0, 500}, {150, 150}, {20000, 20000}, {20001, 500}};
  for (const auto& c : cases) {
    engine.subLpfLimit = c.raw;
    window->OnSystemBlock(0, 0);
    EXPECT_EQ(g_nSubLpfLimit, c.taken) << c.raw;
    EXPECT_TRUE(g_bSubLpfLimitOn);
  }
  // These are globals read elsewhere, so they are put back to the fixture's defaults.
  g_bSubLpfLimitOn = FALSE;
  g_nSubLpfLimit = 500;
}

}  // namespace
