// The volume and limit settings inside the main window: what it loads, the limit handlers and
// their clamps, the subwoofer limit, the exact Apply frames, the data-lock panel's layouts and
// its password matrix leading into the next dialog, and a picture.
#include <QDir>
#include <QTimer>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "SettingsFixture.h"
#include "mainwnd/SabrelSettings.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "pages/PasswordDialogOpener.h"
#include "pages/SetVolDlg.h"
#include "presets/LockPassword.h"
#include "tests/support/BuildOutput.h"
#include "tests/support/DialogPlacement.h"

namespace {

// Each test opens the volume and limit dialog on the fixture's main window, with its own settings
// folder and with password-dialog requests recorded rather than shown.
class VolumeDialog : public SettingsTest {
protected:
  void SetUp() override {
    SettingsTest::SetUp();
    // Every request to open a password dialog is pushed onto `opened` with its flow state. The
    // previous opener is kept and put back in TearDown.
    previousOpener = SetPasswordDialogOpener([this](const PasswordFlowState& next, CSabrelDlg*, KTV_SystemBlock*) {
      opened.push_back(next);
    });
    // Each test process its own folder: the tests run in parallel.
    const std::string name = std::string("sabrel_volume_dialog_") +
                             testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(std::random_device{}());
    // The random number keeps the folders of repeated runs apart. The folder is emptied before use
    // and removed in TearDown.
    settingsFolder = (std::filesystem::path(testing::TempDir()) / name).string();
    std::filesystem::remove_all(settingsFolder);
    // Sets output 7's high-pass to 20, a low baseline, so the subwoofer limit starts above it
    // unless a test raises it.
    output(7).GetHPF()->SetFreq(20);
  }
  void TearDown() override {
    if (dialog && dialog->GetSafeHwnd()) dialog->DestroyWindow();
    SetPasswordDialogOpener(previousOpener);
    std::filesystem::remove_all(settingsFolder);
    SettingsTest::TearDown();
  }
  // The settings folder is set before Create, so a service code a test writes there is the one the
  // dialog sees.
  void Open() {
    dialog = std::make_unique<CSetVolDlg>(window.get());
    dialog->m_pMainDlg = window.get();
    dialog->m_pSystemBlock = &block();
    dialog->m_strSettingsFolder = settingsFolder.c_str();
    ASSERT_TRUE(dialog->Create(CSetVolDlg::IDD, window.get()));
    dialog->ShowWindow(SW_SHOW);
  }
  KTV_SystemBlock& block() { return window->m_SystemBlock; }
  CKTV_OutData& output(int i) { return *window->m_Data.GetOutRoute().GetOutput(i); }
  CMIC_InData& input(int i) { return *window->m_Data.GetInRoute().GetMic(i); }
  template <class T>
  T& Item(int id) { return *dynamic_cast<T*>(dialog->GetDlgItem(id)); }
  template <class T>
  T& Panel(int id) { return *dynamic_cast<T*>(window->GetDlgItem(id)); }
  bool Visible(int id) { return dialog->GetDlgItem(id)->IsWindowVisible(); }
  // Sets the spin, then sends its ID with notification code 0, the command the dialog's limit
  // handlers act on.
  void Commit(int spinId, int value) {
    Item<CNumSpin>(spinId).SetPos(value);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(spinId, 0), 0);
  }
  // The check state is set before BN_CLICKED, so the handler reads the new state.
  void Tick(int boxId, bool on) {
    Item<CButton>(boxId).SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(boxId, BN_CLICKED), 0);
  }
  void Click(int id) { dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  // Writes the password into lock record 0 of the block. Whether that record holds a password
  // decides the data-lock panel's layout.
  void SetDevicePassword(const char* password) { ASSERT_TRUE(StoreLockPassword(block().lockRecords[0], password)); }

  std::unique_ptr<CSetVolDlg> dialog;
  std::vector<PasswordFlowState> opened;
  PasswordDialogOpener previousOpener;
  std::string settingsFolder;
};

TEST_F(VolumeDialog, OpeningShowsTheBlockClampedAndResetsTheSubwooferGlobals) {
  // The spins clamp what they load: total maximum 0 shows 10, total power-on 250 shows 200,
  // microphone maximum 120 shows 100.
  const BYTE limits[8] = {0, 250, 120, 100, 60, 30, 100, 20};
  std::memcpy(block().volumeLimits, limits, 8);
  block().volumeEnables[3] = 1;
  block().subLpfLimit = 0xFFFF;
  block().subLpfLimitOn = 0;
  block().startupProgram = 5;
  // The globals are set to other values first, so the checks prove that Open resets them: the
  // out-of-range 0xFFFF becomes 500, and the flag follows the block's 0.
  g_nSubLpfLimit = 77;
  g_bSubLpfLimitOn = TRUE;
  Open();
  EXPECT_EQ(Item<CNumSpin>(1156).GetPos(), 10);
  EXPECT_EQ(Item<CNumSpin>(1158).GetPos(), 200);
  EXPECT_EQ(Item<CNumSpin>(1144).GetPos(), 100);
  EXPECT_EQ(dialog->m_nMax[0], 10);
  EXPECT_EQ(dialog->m_nMax[1], 100) << "the field is what the pair shows";
  EXPECT_EQ(g_nSubLpfLimit, 500);
  EXPECT_FALSE(g_bSubLpfLimitOn);
  EXPECT_FALSE(Item<CNumEdit>(1557).IsWindowEnabled());
  EXPECT_FALSE(Item<CNumEdit>(1145).IsWindowEnabled()) << "power-on microphone not enabled";
  EXPECT_TRUE(Item<CNumEdit>(1153).IsWindowEnabled());
  EXPECT_EQ(Item<CComboBox>(1163).GetCurSel(), 5);
  EXPECT_EQ(Item<CComboBox>(1163).GetCount(), 25);
  EXPECT_TRUE(sink.Texts().empty()) << "no refusal box while opening";
  EXPECT_EQ(dialog->GetDlgItem(1564)->GetWindowText(), "最  大  总  音  量:");
  EXPECT_EQ(dialog->GetWindowText(), g_strText[0]);
  EXPECT_FALSE(Visible(1615));
}

TEST_F(VolumeDialog, LoweringAMaximumClampsTheLevelOnTheModelThePanelAndThePageInView) {
  // Microphone 0 is at 70 and its page is in view. Lowering its maximum to 40 must lower the
  // model, panel spin 1180 and the page's spin; panel slider 1616 reads 60 at that level.
  input(0).SetVolume(70);
  window->OnMic1View();
  Open();
  Commit(1144, 40);
  EXPECT_EQ(input(0).GetVolume(), 40);
  EXPECT_EQ(Panel<CNumSpin>(1180).GetPos(), 40);
  EXPECT_EQ(Panel<CBitmapSlider>(1616).GetPos(), 60);
  EXPECT_EQ(dynamic_cast<CNumSpin*>(window->m_InputPage.GetDlgItem(1152))->GetPos(), 40);
  EXPECT_TRUE(sink.Texts().empty());

  // The total: the model's master level counts, also while the master is muted; a muted master
  // keeps showing 0 on the panel.
  output(0).SetMasterVolume(120);
  output(0).SetMasterMute(TRUE);
  window->RefreshFromData();
  // Positions are captured while the master is muted, to show that the clamp of 120 to 50 does not
  // move them.
  const int mutedSpin = Panel<CNumSpin>(1144).GetPos(), mutedSlider = Panel<CBitmapSlider>(1520).GetPos();
  Commit(1156, 50);
  EXPECT_EQ(output(0).GetMasterVolume(), 50);
  EXPECT_TRUE(output(0).IsMasterMuted());
  EXPECT_EQ(Panel<CNumSpin>(1144).GetPos(), mutedSpin);
  EXPECT_EQ(Panel<CBitmapSlider>(1520).GetPos(), mutedSlider);
  output(0).SetMasterMute(FALSE);
  output(0).SetMasterVolume(120);
  // Unmuted, the master at 120 is cut to 50, and the panel shows spin 50 and slider 150.
  Commit(1156, 50);
  EXPECT_EQ(Panel<CNumSpin>(1144).GetPos(), 50);
  EXPECT_EQ(Panel<CBitmapSlider>(1520).GetPos(), 150);
  output(0).SetMasterVolume(40);
  Commit(1156, 60);
  EXPECT_EQ(output(0).GetMasterVolume(), 40) << "a level under the maximum is left alone";

  // The music pair is set together; the microphone page in view does not follow it.
  input(1).SetVolume(90);
  input(2).SetVolume(90);
  // Maximum 1152 sets inputs 1 and 2 together to 30.
  Commit(1152, 30);
  EXPECT_EQ(input(1).GetVolume(), 30);
  EXPECT_EQ(input(2).GetVolume(), 30);
  EXPECT_EQ(Panel<CNumSpin>(1182).GetPos(), 30);
  EXPECT_EQ(dynamic_cast<CNumSpin*>(window->m_InputPage.GetDlgItem(1152))->GetPos(), 40);
}

TEST_F(VolumeDialog, MaximumAndPowerOnValuesKeepTheirOrderWithTheChannelsMessage) {
  // Microphone power-on 20 is enabled with maximum 100. Total maximum is 120. Power-on index 2 has
  // maximum 50 and power-on value 90.
  block().volumeLimits[3] = 20;
  block().volumeEnables[1] = 1;
  block().volumeLimits[0] = 120;
  block().volumeLimits[4] = 50;
  block().volumeLimits[5] = 90;
  Open();
  // A maximum of 15 below power-on 20 is raised to 20, with the first message.
  Commit(1144, 15);
  EXPECT_EQ(dialog->m_nMax[1], 20);
  EXPECT_EQ(Item<CNumSpin>(1144).GetPos(), 20);
  // Total power-on 150 above maximum 120 is lowered to 120, with the second message.
  Commit(1158, 150);
  EXPECT_EQ(dialog->m_nBoot[0], 120);
  EXPECT_EQ(Item<CNumSpin>(1158).GetPos(), 120);
  EXPECT_EQ(sink.Texts(), (std::vector<CString>{"最大话筒总音量不能小于开机话筒总音量!", "开机总音量不能大于最大总音量!"}));
  // Enabling a power-on value above its maximum lowers it without a word.
  Tick(1551, true);
  EXPECT_EQ(dialog->m_nBoot[2], 50);
  EXPECT_EQ(Item<CNumSpin>(1150).GetPos(), 50);
  EXPECT_TRUE(Item<CNumEdit>(1149).IsWindowEnabled());
  EXPECT_EQ(sink.Texts().size(), 2u);
}

TEST_F(VolumeDialog, TheSubwooferLimitStaysAboveTheHighPassAndCancelPutsTheGlobalsBack) {
  output(7).GetHPF()->SetFreq(120);
  Open();
  // 80 is below the high-pass of 120, so the global and the spin are raised to 120.
  Commit(1161, 80);
  EXPECT_EQ(g_nSubLpfLimit, 120);
  EXPECT_EQ(Item<CNumSpin>(1161).GetPos(), 120);
  Tick(1558, false);
  EXPECT_FALSE(g_bSubLpfLimitOn);
  // Cancel restores the globals to what Open set from the block, on and 500, discarding the edits.
  Click(IDCANCEL);
  EXPECT_FALSE(dialog->IsWindowVisible());
  EXPECT_TRUE(g_bSubLpfLimitOn);
  EXPECT_EQ(g_nSubLpfLimit, 500);
}

TEST_F(VolumeDialog, ApplySendsTheItemsInTheirOrderAsBytes) {
  Connect();
  Open();
  Commit(1144, 80);
  Commit(1146, 30);
  Tick(1550, true);
  Item<CComboBox>(1163).SetCurSel(3);
  Click(1138);
  // Items come in maximum, power-on and enable triples: 32/33/40, 34/35/41, 36/37/48, 38/39/49.
  // Then item 50, the limit, is sent low byte first (0x01f4 = 500), then its switch 51. Startup 24
  // with value 3 is sent because it changed.
  const std::vector<std::vector<BYTE>> expected = {
      SystemWrite(32, {200}), SystemWrite(33, {20}),  SystemWrite(40, {0}),  SystemWrite(34, {80}),
      SystemWrite(35, {30}),  SystemWrite(41, {1}),   SystemWrite(36, {100}), SystemWrite(37, {20}),
      SystemWrite(48, {0}),   SystemWrite(38, {100}), SystemWrite(39, {20}), SystemWrite(49, {0}),
      SystemWrite(50, {0xf4, 0x01}), SystemWrite(51, {1}), SystemWrite(24, {3})};
  EXPECT_EQ(TakeQueued(), expected);
  EXPECT_FALSE(dialog->IsWindowVisible());
  // After Apply, the block, the input page and the window's limit copy all hold the new microphone
  // maximum 80.
  EXPECT_EQ(block().volumeLimits[2], 80);
  EXPECT_EQ(block().startupProgram, 3);
  EXPECT_EQ(window->m_InputPage.m_nMicMaxVolume, 80);
  EXPECT_EQ(window->m_nVolumeLimit[2], 80);
}

// The totals' spins show only tens above 100; a device value between them goes back as shown.
TEST_F(VolumeDialog, ApplyUntouchedSendsTheTotalsAsTheirSpinsShowThem) {
  Connect();
  block().volumeLimits[0] = 155;
  block().volumeLimits[1] = 134;
  Open();
  // Above 100 the spins show only tens, so 155 shows 150 and 134 shows 130.
  const int shownMaximum = Item<CNumSpin>(1156).GetPos(), shownBoot = Item<CNumSpin>(1158).GetPos();
  EXPECT_EQ(shownMaximum, 150);
  EXPECT_EQ(shownBoot, 130);
  Click(1138);
  const std::vector<std::vector<BYTE>> frames = TakeQueued();
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0], SystemWrite(32, {static_cast<BYTE>(shownMaximum)}));
  EXPECT_EQ(frames[1], SystemWrite(33, {static_cast<BYTE>(shownBoot)}));
  EXPECT_EQ(window->m_nVolumeLimit[0], shownMaximum);
}

TEST_F(VolumeDialog, ApplyWithTheLimitOffSendsThirteenItemsAndNoStartupUnlessChanged) {
  Connect();
  block().startupProgram = 30;  // no entry of the list: nothing to send for it
  Open();
  Tick(1558, false);
  Click(1138);
  const std::vector<std::vector<BYTE>> frames = TakeQueued();
  // With the limit switched off, Apply sends thirteen frames ending with item 51 carrying 0, and
  // no item 24.
  ASSERT_EQ(frames.size(), 13u);
  EXPECT_EQ(frames.back(), SystemWrite(51, {0}));
  EXPECT_EQ(block().startupProgram, 30);
}

// A limit that came from the block below the subwoofer's high-pass is not sent as it stands.
TEST_F(VolumeDialog, ApplyNeverSetsTheSubwooferLimitBelowItsHighPass) {
  Connect();
  // The block's limit of 100 is below the high-pass of 300.
  block().subLpfLimit = 100;
  output(7).GetHPF()->SetFreq(300);
  output(7).GetLPF()->SetFreq(5000);
  Open();
  Click(1138);
  const std::vector<std::vector<BYTE>> frames = TakeQueued();
  ASSERT_EQ(frames.size(), 14u);
  // frames[12] is item 50 carrying 0x012c = 300, raised to the high-pass. Output 7's low-pass
  // drops from 5000 to 300. There are 14 frames because the startup program is unchanged.
  EXPECT_EQ(frames[12], SystemWrite(50, {0x2c, 0x01}));
  EXPECT_EQ(output(7).GetLPF()->GetFreq(), 300);
}

TEST_F(VolumeDialog, ApplyWhileOfflineSaysSoAndChangesNothing) {
  Open();
  Commit(1144, 80);
  Click(1138);
  EXPECT_EQ(sink.Texts(), std::vector<CString>{"请打开连接"});
  EXPECT_TRUE(dialog->IsWindowVisible());
  // Offline, the committed 80 reaches neither the block nor the page, and both keep 100.
  EXPECT_EQ(block().volumeLimits[2], 100);
  EXPECT_EQ(window->m_InputPage.m_nMicMaxVolume, 100);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(VolumeDialog, TheDataLockPanelHasOneLayoutWithAPasswordAndAnotherWithout) {
  Open();
  // Without a password, the lock and set-password entries show, while the entry edit, OK and
  // Cancel are hidden.
  for (int id : {1382, 1383, 1384, 1385, 1401}) EXPECT_TRUE(Visible(id)) << id;
  for (int id : {1334, 1337, int(IDOK), int(IDCANCEL), 1336, 1338, 1339, 1380, 1381}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_EQ(dialog->GetDlgItem(1384)->GetWindowText(), g_strText[76]);
  CRect place;
  dialog->GetDlgItem(1385)->GetWindowRect(&place);
  dialog->ScreenToClient(&place);
  // Client coordinates of control 1385 after converting from screen.
  EXPECT_EQ(place, CRect(650, 250, 765, 270));
  dialog->DestroyWindow();

  // Writes two blanks, two 0s and two blanks at bytes 12 to 17 of lock record 0.
  std::memcpy(block().lockRecords[0].WireBytes() + 12, "  \0\0  ", 6);
  Open();
  EXPECT_TRUE(Visible(1384)) << "blanks and NULs are no password";
  dialog->DestroyWindow();

  // With a real password, the layout flips to a masked entry with OK and Cancel.
  SetDevicePassword("aB3dE6");
  Open();
  for (int id : {1334, 1337, int(IDOK), int(IDCANCEL)}) EXPECT_TRUE(Visible(id)) << id;
  for (int id : {1382, 1383, 1384, 1385, 1401}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_TRUE(Item<CEdit>(1334).IsPasswordMasked());
}

TEST_F(VolumeDialog, TheDataLimitLockLeavesOnlyTheNoticeOnTheLeft) {
  // Lock flag 8, in English.
  g_bLockSystem[8] = 1;
  UseLanguage(false);
  Open();
  EXPECT_TRUE(Visible(1615));
  EXPECT_EQ(dialog->GetDlgItem(1615)->GetWindowText(), "Data limit has been locked");
  EXPECT_TRUE(Visible(1611));
  for (int id : {1155, 1144, 1559, 1557, 1002, 1163, 1138, 1553, 1574, 1401}) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_TRUE(Visible(1384));
}

TEST_F(VolumeDialog, ThePasswordEntryMatrixLeadsIntoTheNextDialog) {
  // The service code is stored in the test's own settings folder.
  ASSERT_TRUE(SabrelSettings(settingsFolder.c_str()).SetServiceCode("zz9999"));
  struct Case {
    const char* name;
    const char* typed;
    const char* model;
    bool connected;
    PasswordFlowState next;
    bool entryCleared;
  };
  const PasswordFlowState ok{PasswordDialog::PasswordOK, PWMODE_CHANGE};
  const PasswordFlowState error{PasswordDialog::PasswordError, PWERR_ENTRY};
  const Case cases[] = {
      {"the device's password", "aB3dE6", "SIM-DSP", true, ok, false},
      {"a wrong password", "aB3dE7", "SIM-DSP", true, error, true},
      {"nothing typed", "", "SIM-DSP", true, error, true},
      {"the service code on its model", "zz9999", "Q-DV7 88", true, ok, false},
      {"the service code on another model", "zz9999", "Q-DV8 88", true, error, true},
      // The entry is a client-side gate; every change after it still needs the link.
      {"no link, the device's password", "aB3dE6", "SIM-DSP", false, ok, false},
      {"no link, a wrong password", "zzzzzz", "SIM-DSP", false, error, true},
  };
  SetDevicePassword("aB3dE6");
  // Each case resets the model string, the connection and the recorder, then reopens. OK must
  // close the dialog and call the opener exactly once with the expected state.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(block().deviceModel, 0, sizeof block().deviceModel);
    std::memcpy(block().deviceModel, c.model, std::strlen(c.model));
    window->m_bConnected = c.connected ? TRUE : FALSE;
    opened.clear();
    Open();
    Item<CEdit>(1334).SetWindowText(c.typed);
    Click(IDOK);
    EXPECT_FALSE(dialog->IsWindowVisible());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], c.next);
    // The entry is empty when the case clears it or when nothing was typed.
    EXPECT_EQ(Item<CEdit>(1334).GetWindowText().IsEmpty(), c.entryCleared || CString(c.typed).IsEmpty());
    dialog->DestroyWindow();
  }
  // No case shows a message box.
  EXPECT_TRUE(sink.Texts().empty());
}

TEST_F(VolumeDialog, WithoutAPasswordTheTwoEntriesOpenTheLockAndTheSetPasswordDialogs) {
  Open();
  // Control 1384 closes the dialog. It is reopened so 1385 can be pressed, and both requests are
  // recorded in order.
  Click(1384);
  EXPECT_FALSE(dialog->IsWindowVisible());
  dialog->DestroyWindow();
  Open();
  Click(1385);
  EXPECT_EQ(opened, (std::vector<PasswordFlowState>{{PasswordDialog::Lock}, {PasswordDialog::SetPassword, PWMODE_SET}}));
}

// The password dialogs lead back here through the same opener.
TEST_F(VolumeDialog, TheFlowOpensANewSettingsDialogModally) {
  bool wasSettings = false;
  // The zero-delay timer runs inside the modal loop that OpenPasswordDialog starts. It checks that
  // the active modal widget is a settings dialog on the same block, then cancels it so the call
  // returns.
  QTimer::singleShot(0, [&] {
    auto* again = dynamic_cast<CSetVolDlg*>(CWnd::FromHandle(QApplication::activeModalWidget()));
    wasSettings = again != nullptr && again->m_pSystemBlock == &block();
    if (again) again->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  OpenPasswordDialog({PasswordDialog::Settings}, window.get(), &block());
  EXPECT_TRUE(wasSettings);
  // Opening the settings dialog recorded nothing through the installed opener.
  EXPECT_TRUE(opened.empty());
}

constexpr int kCheckBoxIndicator = 20;  // the box and the gap before its caption, in pixels

// The left panel in each language: every caption is whole (the check boxes sit close to their
// frames' edges) and every control lies inside the dialog.
TEST_F(VolumeDialog, TheLimitPanelsTextsFitInBothLanguages) {
  for (const BOOL chinese : {TRUE, FALSE}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    UseLanguage(chinese);
    Open();
    // Each label's text must fit its control whole.
    for (int id : {1564, 1565, 1566, 1567, 1568, 1569, 1570, 1571, 1573, 1572, 1613, 1614, 1583, 1607}) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(TextFitsControl(*dialog, *dialog->GetDlgItem(id), false));
    }
    for (int id : {1549, 1550, 1551, 1552, 1558}) {
      SCOPED_TRACE(id);
      // A check box's caption starts after its box.
      CWnd& box = *dialog->GetDlgItem(id);
      // Measures with the box's font, or the dialog's font when the box has none. The caption
      // width plus 20 must fit the box's width in dialog coordinates.
      CDC dc;
      dc.SelectObject(box.GetFont() ? box.GetFont() : dialog->GetFont());
      const int needed = dc.GetTextExtent(box.GetWindowText()).cx + kCheckBoxIndicator;
      EXPECT_LE(needed, PlaceInDialog(*dialog, box).Width()) << box.GetWindowText().GetString();
      EXPECT_TRUE(LiesInsideDialog(*dialog, box));
    }
    // Only the English layout is saved as a picture.
    if (!chinese) {
      PumpMessages();
      EXPECT_TRUE(dialog->SaveSnapshot(BuildOutputPath("dialog_volume_en.png")));
    }
    dialog->DestroyWindow();
  }
  // Puts Chinese back, the language the other tests expect.
  UseLanguage(true);
}

TEST_F(VolumeDialog, Picture) {
  // Messages are pumped so the dialog has painted before the snapshot is written.
  Open();
  PumpMessages();
  ASSERT_TRUE(dialog->SaveSnapshot(BuildOutputPath("dialog_volume.png")));
}

}  // namespace
