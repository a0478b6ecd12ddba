/*
 * Runs the processor's main window. It binds the panel controls, places the input, effect and
 * output pages and shows one group of them, and keeps the buttons, levels and lamps in step with
 * the model m_Data and the system block m_SystemBlock. User handlers write the model and then
 * refresh the page of the current view, found through g_nCurView and m_PageSelection. Device
 * messages posted by the link copy the engine's buffers under g_csLink before they refresh pages
 * and panel. OnConnect opens a link through ConnectWith, and Disconnect closes it and empties the
 * status, lamps and progress bar.
 */
#include "mainwnd/SabrelDlg.h"
#include "controls/LevelControls.h"
#include "controls/KeyFilter.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/LevelRules.h"
#include "mainwnd/LinkGroupRule.h"
#include "mainwnd/MainPanelLockView.h"
#include "mainwnd/MainPanelLocks.h"
#include "mainwnd/MainPanelSkins.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/SabrelSettings.h"
#include "pages/PasswordDialogOpener.h"
#include "pages/SetVolDlg.h"
#include "presets/PasswordFlowRunner.h"
#include "pages/PasswordDlg.h"
#include "pages/SystemDlg.h"
#include "pages/VolumeLimitRules.h"
#include "mainwnd/SabrelPresetHost.h"
#include "mainwnd/StatusText.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTVEQ.h"
#include "model/KTV_OutData.h"
#include "model/KTV_OutRoute.h"
#include "model/KTV_InRoute.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "presets/PresetFiles.h"
#include "presets/ProgramDlg.h"
#include "mainwnd/AboutDlg.h"
#include "mainwnd/ConnectDlg.h"
#include "presets/DataViewDlg.h"
#include "platform/core/AppName.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserDataFolder.h"
#include "platform/docs/PrintSettings.h"
#include "platform/core/SystemLocale.h"
#include "platform/devices/CSerialWnd.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/CDC.h"

namespace {

// Control ids of dialog 102, in the order of the members they bind to.
constexpr int kLampIds[3] = {1691, 1687, 1686};
// The seventh id, 1528, is the language button, so m_SlotButton[6] is the language toggle and not
// a program slot.
constexpr int kSlotButtonIds[7] = {3650, 3651, 3652, 3653, 3654, 3655, 1528};
// In these three level arrays, index 0 is the microphone pair, 1 is microphone 1 and 2 is the
// effect. This matches kLevelChannelView and the lock calls in RefreshLinkCombos.
constexpr int kLevelEditIds[3] = {155, 1619, 1620};
constexpr int kLevelSpinIds[3] = {1182, 1180, 1181};
constexpr int kLevelSliderIds[3] = {1618, 1616, 1617};
// One combo per output, ids 3630 to 3637, given out in order by DoDataExchange and OnLinkCombo.
constexpr int kFirstLinkComboId = 3630;
// Places 0 to 7 are the output curve buttons, 8 is microphone 1's curve, 9 the effect's, 10
// microphone 2's, 11 the master mute and 12 the feedback button. RefreshFromData indexes
// m_PanelButton by these places.
constexpr int kPanelButtonIds[13] = {3600, 3601, 3602, 3603, 3604, 3605, 3606, 3607, 3620, 3622, 3621, 1152, 1151};
// SetStatusText writes the program number into field 0, its name into field 1 and the preset text
// into field 2.
constexpr int kStatusFieldIds[3] = {1147, 1146, 1145};
constexpr int kProgressId = 1532;
constexpr int kConnectId = 1138;
constexpr int kMasterSpinId = 1144;
constexpr int kMasterSliderId = 1520;
constexpr int kMasterEditId = 1143;
// This table holds the output view buttons 3640 to 3647, the view and command buttons, the output
// mutes 3610 to 3617 and the three on/off buttons. ButtonById finds all of them here.
constexpr int kMoreButtonIds[28] = {3640, 3641, 3642, 3643, 3644, 3645, 3646, 3647, 1160, 1161,
                                    1162, 1169, 1168, 1167, 1170, 1166, 1102, 3610, 3611, 3612,
                                    3613, 3614, 3615, 3616, 3617, 3624, 3625, 3623};
constexpr int kGraphId = 1101;
constexpr int kPasswordButtonId = 1527;
constexpr int kLanguageButtonId = 1528;
constexpr int kFeedbackButtonId = 1151;
constexpr int kMasterMuteId = 1152;
constexpr int kFirstOutputMuteId = 3610;
// Index 0 is microphone 1's on/off button, 1 the effect's and 2 microphone 2's, as the named ids
// further down confirm.
constexpr int kOnOffIds[3] = {3623, 3624, 3625};
constexpr int kHelpId = 1102, kFlowChartId = 1168, kProgramButtonId = 1166;
constexpr int kVolumeLimitsButtonId = 1170, kSystemButtonId = 1169;
// The three first ids start ranges of eight: output n has curve button 3600+n, view button 3640+n
// and mute 3610+n.
constexpr int kFirstOutputCurveId = 3600, kFirstOutputViewId = 3640, kFirstSlotId = 3650;
constexpr int kMic1CurveId = 3620, kMic2CurveId = 3621, kEffectCurveId = 3622;
// Slot 5 is button 3655 and slot 6 button 3654, in screen order.
constexpr int kSlotButtonOfProgram[6] = {3650, 3651, 3652, 3653, 3655, 3654};
constexpr int kMic1ViewId = 1160, kEffectViewId = 1161, kMic2ViewId = 1162;
// The level and limiting lamps of the pages that the meters light.
constexpr int kInputLamp = 1523, kInputLimiter = 1139, kEffectLamp = 1522, kOutputLamp = 1524, kOutputLimiter = 1141;
// The document paths among the window's paths.
constexpr int kHelpChinese = 7, kHelpEnglish = 8, kFlowChartChinese = 9, kFlowChartEnglish = 10;

// Copied into m_nSystemItems when the window starts.
constexpr int kSystemItemList[CSabrelDlg::kSystemItems] = {0,  1,  2,  3,  18, 20, 16, 32, 33, 34, 35,
                                                           36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 128};
// Copied into the block's volume limits by SetSystemBlockDefaults; a block received from the
// device replaces them.
constexpr BYTE kDefaultVolumeLimits[CSabrelDlg::kVolumeLimits] = {200, 20, 100, 20, 100, 20, 100, 20};
constexpr WORD kDefaultSubLpfLimit = 500;
// g_nCurView of output 0; the subwoofer output 7 is SUB_OUTPUT_VIEW.
constexpr int kFirstOutputView = SUB_OUTPUT_VIEW - (OUTPUT_COUNT - 1);

// Bitmaps of the window itself.
constexpr UINT kBackgroundChinese = 164;
constexpr UINT kBackgroundEnglish = 457;
constexpr UINT kFeedbackMasterDisabled = 712;
constexpr UINT kOnOffSkin[7] = {3173, 3174, 3175, 3170, 3171, 3172, 3176};
constexpr UINT kLevelChannel = 696, kLevelThumb = 697, kLevelThumbActive = 698;
constexpr UINT kMasterChannel = 230, kMasterThumb = 231, kMasterThumbActive = 277;
constexpr COLORREF kThumbKey = 0xFF000000;

// Value kinds of the level edits (see the numeric edit's kinds).
constexpr int kLevelKind = 13;
constexpr int kMasterKind = 27;
constexpr int kLevelTextLimit = 6;
constexpr int kMasterStepMode = 27;
constexpr int kLevelMax = 100;
constexpr int kEffectLevelIndex = 2;  // of the panel's level sliders and spins

// String resources.
constexpr unsigned kSystemMenuTextChinese = 101, kSystemMenuTextEnglish = 103;
constexpr unsigned kTitleChinese = 1582, kTitleEnglish = 1583;
constexpr UINT kIconId = 128;
constexpr UINT kAboutCommand = 0x0010;
constexpr UINT kCommandMask = 0xFFF0;

// The microphones' and the effect's pass filters start at 24 dB/oct Butterworth.
void SetStandardPassFilters(CFilter* highPass, CFilter* lowPass) {
  constexpr int kSlope24 = 2;
  // A null filter is skipped, so a channel without one of the two filters still gets the other
  // set.
  for (CFilter* filter : {highPass, lowPass}) {
    if (!filter) continue;
    filter->SetSlope(kSlope24);
    filter->SetKind(CFilter::KIND_BUTTERWORTH);
  }
}

CString LoadText(unsigned id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The ten file paths: the program's folder, the preset files in the preset folder, and the
// documents shipped with the program (the help as PDF, which every desktop can show).
constexpr int kFirstPresetPath = 1, kLastPresetPath = 6, kFirstDocumentPath = 7;
// Index 0 is the program folder itself. Indexes 1 to 6 add a file pattern to the preset folder.
// Indexes 7 to 10 are document names that FindProgramDocument looks up. Some patterns repeat, so
// that two path slots can share one file kind.
constexpr const char* kPathSuffix[CSabrelDlg::kPaths] = {
    "",
    "/*.diazq",
    "/*.effzq",
    "/*.effezq",
    "/*.diazq",
    "/*.datzq",
    "/*.datzq",
    "W-HelpCHS.pdf",
    "W-HelpEN.pdf",
    "Flow_chart_CHS.pdf",
    "Flow_chart_EN.pdf",
};

// Page positions in the main window's client area, in pixels.
struct PagePlace {
  int x, y;
};
// All three equaliser pages share one place; ShowPageGroup shows only one of them at a time.
constexpr PagePlace kEqualiserPlace{5, 360};
constexpr PagePlace kEffectPlace{451, 360};
constexpr PagePlace kOutput1Place{595, 360};
constexpr PagePlace kOutput2Place{595, 524};
constexpr PagePlace kInputPlace{746, 525};

// The document's whole path on a line of its own: the user can copy it and open it another way.
CString DocumentNotOpenedText(const CString& path) {
  // The path comes after a line break, whatever the language of the first line.
  return CString(g_bChinese ? "没有能打开此文档的程序。文档位于：" : "No program could open the document. It is at:") + "\n" +
         path;
}

// An output that is muted or at volume 0 is silent: its mute button shows it muted wherever the
// button is drawn, and a click on it brings the output back.
bool IsOutputSilent(const CKTV_OutData& output) {
  // Both the mute flag and a volume of 0 count as silent, because ChannelFaceOf reports both as
  // muted.
  return LevelRules::ChannelFaceOf(output.GetVolume(), output.IsMuted() != FALSE).muted;
}

}  // namespace

namespace {
// The serial-port kit's registered message, as this program numbers it.
const UINT WM_SERIAL_EVENT = CSerialWnd::DefaultComMessage();
}  // namespace

// The control ranges are inclusive, and each handler turns the id into an index by taking away the
// first id. For example, mute 3613 is output 3, and slot button 3654 is found through
// kSlotButtonOfProgram as program 6.
BEGIN_MESSAGE_MAP(CSabrelDlg, CDialog)
  ON_BN_CLICKED(kLanguageButtonId, &CSabrelDlg::OnToggleLanguage)
  ON_BN_CLICKED(kConnectId, &CSabrelDlg::OnConnect)
  ON_BN_CLICKED(kHelpId, &CSabrelDlg::OnHelp)
  ON_BN_CLICKED(kFlowChartId, &CSabrelDlg::OnFlowChart)
  ON_BN_CLICKED(kMic1ViewId, &CSabrelDlg::OnMic1View)
  ON_BN_CLICKED(kEffectViewId, &CSabrelDlg::OnEffectView)
  ON_BN_CLICKED(kMic2ViewId, &CSabrelDlg::OnMic2View)
  ON_MESSAGE(WM_TRANSFER_END, &CSabrelDlg::OnTransferEnd)
  ON_MESSAGE(WM_TRANSFER_PROGRESS, &CSabrelDlg::OnTransferProgress)
  ON_MESSAGE(WM_BLOCK_RECEIVED, &CSabrelDlg::OnDeviceData)
  ON_MESSAGE(WM_STORED_PROGRAM_RECEIVED, &CSabrelDlg::OnStoredProgram)
  ON_MESSAGE(WM_SYSTEM_BLOCK_RECEIVED, &CSabrelDlg::OnSystemBlock)
  ON_MESSAGE(WM_DEVICE_STATUS_RECEIVED, &CSabrelDlg::OnDeviceStatus)
  ON_MESSAGE(WM_EFFECT_RECEIVED, &CSabrelDlg::OnEffectRead)
  ON_MESSAGE(WM_EFFECTS_RECEIVED, &CSabrelDlg::OnAllEffectsRead)
  ON_MESSAGE(WM_PROGRAM_NUMBER_RECEIVED, &CSabrelDlg::OnProgramNumber)
  ON_MESSAGE(WM_VERSION_MISMATCH, &CSabrelDlg::OnVersionMismatch)
  ON_MESSAGE(WM_LINK_ERROR, &CSabrelDlg::OnLinkError)
  ON_MESSAGE(WM_EDITS_MADE, &CSabrelDlg::OnEditsMade)
  ON_REGISTERED_MESSAGE(WM_SERIAL_EVENT, &CSabrelDlg::OnSerialEvent)
  ON_BN_CLICKED(CSabrelDlg::kDataViewButtonId, &CSabrelDlg::OnDataView)
  ON_BN_CLICKED(kProgramButtonId, &CSabrelDlg::OnProgram)
  ON_BN_CLICKED(kVolumeLimitsButtonId, &CSabrelDlg::OnSetVolume)
  ON_BN_CLICKED(kSystemButtonId, &CSabrelDlg::OnSystem)
  ON_BN_CLICKED(kPasswordButtonId, &CSabrelDlg::OnPassword)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstOutputMuteId, kFirstOutputMuteId + 7, &CSabrelDlg::OnOutputMuteButton)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstOutputCurveId, kFirstOutputCurveId + 7, &CSabrelDlg::OnOutputCurveButton)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstOutputViewId, kFirstOutputViewId + 7, &CSabrelDlg::OnOutputViewButton)
  ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstLinkComboId, kFirstLinkComboId + 7, &CSabrelDlg::OnLinkCombo)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstSlotId, kFirstSlotId + 5, &CSabrelDlg::OnSlotButton)
  ON_CONTROL_RANGE(BN_CLICKED, kMic1CurveId, kMic2CurveId, &CSabrelDlg::OnInputCurveButton)
  ON_BN_CLICKED(kEffectCurveId, &CSabrelDlg::ToggleEffectCurve)
  ON_BN_CLICKED(kOnOffIds[0], &CSabrelDlg::OnMic1OnOff)
  ON_BN_CLICKED(kOnOffIds[2], &CSabrelDlg::OnMic2OnOff)
  ON_BN_CLICKED(kOnOffIds[1], &CSabrelDlg::ToggleEffectMute)
  ON_BN_CLICKED(kMasterMuteId, &CSabrelDlg::OnMasterMute)
  ON_BN_CLICKED(kFeedbackButtonId, &CSabrelDlg::OnFeedbackButton)
  ON_BN_CLICKED(kMasterEditId, &CSabrelDlg::OnMasterLevelEdited)
  ON_BN_CLICKED(kMasterSpinId, &CSabrelDlg::OnMasterLevelEdited)
  ON_BN_CLICKED(1619, &CSabrelDlg::OnMic1LevelEdited)
  ON_BN_CLICKED(1180, &CSabrelDlg::OnMic1LevelEdited)
  ON_BN_CLICKED(155, &CSabrelDlg::OnMic2LevelEdited)
  ON_BN_CLICKED(1182, &CSabrelDlg::OnMic2LevelEdited)
  ON_BN_CLICKED(1620, &CSabrelDlg::ApplyEffectLevel)
  ON_BN_CLICKED(1181, &CSabrelDlg::ApplyEffectLevel)
  ON_MESSAGE(WM_SLIDER_MOVED, &CSabrelDlg::OnSliderMoved)
  ON_MESSAGE(WM_SLIDER_MOVING, &CSabrelDlg::OnSliderMoving)
END_MESSAGE_MAP()

CSabrelDlg::CSabrelDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_ProgramImages(std::make_unique<ProgramImageBank>()),
      m_EffectGroups(std::make_unique<CLinkTransfers::EffectGroupRecords>()),
      m_hIcon(LoadIcon(kIconId)),
      m_Transfers(m_Data, m_Command, m_SystemBlock, *m_ProgramImages, *m_EffectGroups, m_bConnected, *this) {}

// Each global is cleared only while it still points at this window, so a later window's
// registration is kept.
CSabrelDlg::~CSabrelDlg() {
  if (g_pMainDlg == this) g_pMainDlg = nullptr;
  if (g_pProgressCtrl == &m_Progress) g_pProgressCtrl = nullptr;
}

// Each array member is bound to the id at the same place in its id table; reordering one table
// without the other swaps controls.
void CSabrelDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, kLampIds[i], m_Lamp[i]);
  for (int i = 0; i < 7; ++i) DDX_Control(dx, kSlotButtonIds[i], m_SlotButton[i]);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, kLevelEditIds[i], m_LevelEdit[i]);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, kLevelSpinIds[i], m_LevelSpin[i]);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, kLevelSliderIds[i], m_LevelSlider[i]);
  for (int i = 0; i < OUTPUT_COUNT; ++i) DDX_Control(dx, kFirstLinkComboId + i, m_LinkCombo[i]);
  for (int i = 0; i < 13; ++i) DDX_Control(dx, kPanelButtonIds[i], m_PanelButton[i]);
  for (int i = 0; i < 3; ++i) DDX_Control(dx, kStatusFieldIds[i], m_StatusField[i]);
  DDX_Control(dx, kProgressId, m_Progress);
  DDX_Control(dx, kConnectId, m_ConnectButton);
  DDX_Control(dx, kMasterSpinId, m_MasterSpin);
  DDX_Control(dx, kMasterSliderId, m_MasterSlider);
  DDX_Control(dx, kMasterEditId, m_MasterEdit);
  for (int i = 0; i < 28; ++i) DDX_Control(dx, kMoreButtonIds[i], m_MoreButton[i]);
  DDX_Control(dx, kGraphId, m_Graph);
}

// The order matters here. Globals and defaults come first. Volume limits are read before the pages
// exist. The graph gets its data before the pages are set up. Microphone 1's view opens last, once
// every page exists.
BOOL CSabrelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The engine starts with the id-search port; OpenLink attaches the link the user chooses later.
  m_Command.SetSerialPort(&m_IdSearchPort);
  RegisterPasswordChain();
  SetupSystemMenu();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_bConnected = FALSE;
  // These two globals let other code reach this window and its progress bar; the destructor clears
  // them again.
  g_pMainDlg = this;
  g_pProgressCtrl = &m_Progress;
  m_EditNotice.Start(this, WM_EDITS_MADE, m_Command);
  std::copy(std::begin(kSystemItemList), std::end(kSystemItemList), m_nSystemItems.begin());
  // Entries 1 to PROGRAM_SLOTS are emptied here; entry 0 is the live program's name, written by
  // TakeLiveProgramName.
  for (int n = 1; n <= PROGRAM_SLOTS; ++n)
    StringToCharBuf(reinterpret_cast<char*>(m_SystemBlock.programNames[n]), KTV_SystemBlock::kNameBytes, CString());
  // Group names start at index 1, as in OnSystemBlock.
  for (int g = 1; g < kEffectGroupNames; ++g) m_strEffectGroupName[g].Empty();
  // The defaults must be in place before TakeVolumeLimits reads the maximums and boot volumes out
  // of the block.
  SetSystemBlockDefaults();
  ClearLockFlags();
  TakeVolumeLimits();
  // The global sub low-pass switch starts from the default block, where it is 1.
  g_bSubLpfLimitOn = m_SystemBlock.subLpfLimitOn;
  m_nTransferCount = 0;
  BuildPaths();
  // The link table is built before the graph and the pages read it.
  m_Data.UpdateOutputLinkTable();
  m_Graph.SetData(&m_Data);
  m_Graph.InitGraph();
  g_nCurOutput[0] = 0;
  m_nCurveChannel = 0;
  SetupPages();
  SetWindowText(LoadText(g_bChinese ? kTitleChinese : kTitleEnglish));
  ClearLamps();
  ClearLockFlags();
  // Microphone 1's view is the first view shown. It sets the page selection, the view number and
  // the checked view button.
  OnMic1View();
  // ForceCurveButton has just lit microphone 1's curve button for its view. With the flag off, the
  // button goes back to unchecked once another view is chosen.
  m_Data.GetInRoute().GetMic(0)->SetCurveShown(FALSE);
  return TRUE;
}

void CSabrelDlg::RegisterPasswordChain() {
  // The settings dialog leads into the lock and password dialogs and some of them lead back: the
  // chain runs as one loop of modal dialogs, and the settings dialog opens what follows it itself.
  SetPasswordDialogOpener([](const PasswordFlowState& next, CSabrelDlg* window, KTV_SystemBlock* block) {
    // With no window or no block, no chain runs.
    if (window == nullptr || block == nullptr) return;
    // The runner works on the block it is given and calls back for the settings dialog. The
    // callback opens that dialog on the block copy it receives and returns an empty state.
    CPasswordFlowRunner runner(*window, *block, [window](CLockFlowHost&, KTV_SystemBlock& copy) {
      OpenPasswordDialog({PasswordDialog::Settings}, window, &copy);
      return PasswordFlowState{};
    });
    runner.Run(next);
  });
}

void CSabrelDlg::SetupSystemMenu() {
  // Only a separator: the about box is reached by its system command alone.
  const CString text = LoadText(g_bChinese ? kSystemMenuTextChinese : kSystemMenuTextEnglish);
  CMenu* menu = GetSystemMenu(FALSE);
  // The separator is appended only when the language's menu text loads, and only if the system
  // menu exists.
  if (menu && !text.IsEmpty()) menu->AppendMenu(MF_SEPARATOR);
}

void CSabrelDlg::OnSysCommand(UINT id, LPARAM lParam) {
  // System command ids keep their low four bits for the system's own use, so they are masked away
  // first. For example, 0x0013 becomes 0x0010 and opens the about box.
  if ((id & kCommandMask) == kAboutCommand) {
    CAboutDlg about;
    about.DoModal();
    return;
  }
  CDialog::OnSysCommand(id, lParam);
}

HCURSOR CSabrelDlg::OnQueryDragIcon() { return m_hIcon; }

// These are the block's values before any device block arrives: the sub low-pass limit is switched
// on at 500, the startup program is 0, and the wire bytes of lock record 0 are zeroed.
void CSabrelDlg::SetSystemBlockDefaults() {
  KTV_SystemBlock& b = m_SystemBlock;
  b.backlight = 0;
  std::fill(std::begin(b.sourceSelect), std::end(b.sourceSelect), BYTE{0});
  b.cleared8092 = 0;
  std::copy(std::begin(kDefaultVolumeLimits), std::end(kDefaultVolumeLimits), b.volumeLimits);
  std::fill(std::begin(b.volumeEnables), std::end(b.volumeEnables), BYTE{0});
  b.subLpfLimitOn = 1;
  b.subLpfLimit = kDefaultSubLpfLimit;
  b.startupProgram = 0;
  std::fill(std::begin(b.requestField), std::end(b.requestField), BYTE{0});
  BYTE* lock0 = b.lockRecords[0].WireBytes();
  std::fill(lock0, lock0 + KTV_LockRecord::kWireBytes, BYTE{0});
}

// The preset folder and the ten paths are set once at start; the file commands and the data view
// read them.
void CSabrelDlg::BuildPaths() {
  const CString programFolder = GetProgramFolder();
  const CString userData = UserDataFolder(SabrelSettings::kFolderName);
  // Without a home directory the folder beside the program is all there is.
  m_strPresetFolder = (userData.IsEmpty() ? programFolder : userData) + "/" + CPresetFiles::kFolder;
  // A printout to a PDF file is proposed beside the preset files.
  CurrentPrintSettings().pdfFolder = m_strPresetFolder;
  for (int i = 0; i < kPaths; ++i) {
    const bool preset = i >= kFirstPresetPath && i <= kLastPresetPath;
    if (i >= kFirstDocumentPath)
      m_strPath[i] = FindProgramDocument(kPathSuffix[i]);
    else
      m_strPath[i] = (preset ? m_strPresetFolder : programFolder) + kPathSuffix[i];
  }
}

// The lamps are laid out before the controls and pages. The panel is refreshed from data after the
// pages exist. The pass filters are set last, after that refresh.
void CSabrelDlg::SetupPages() {
  for (CSLamp& lamp : m_Lamp) lamp.Layout();
  SetupControls();
  CreatePages();
  // Group 4 is the output pages; OnInitDialog switches to microphone 1's view right after this.
  ShowPageGroup(4);
  RefreshFromData();
  // Every microphone's equaliser gets the standard high-pass and low-pass filters.
  for (int m = 0; m < m_Data.GetInRoute().GetMicCount(); ++m) {
    CKTVEQ& bands = m_Data.GetInRoute().GetMic(m)->GetEQ();
    SetStandardPassFilters(bands.GetHPF(), bands.GetLPF());
  }
  SetStandardPassFilters(m_Data.GetEffectHPF(), m_Data.GetEffectLPF());
  // Program 0 with no name empties the status fields.
  SetStatusText(0, CString(), CString());
}

void CSabrelDlg::SetupControls() {
  // The language is chosen before any skin or text is applied, because both read g_bChinese.
  switch (kLanguageMode) {
    case 1: g_bChinese = FALSE; break;
    case 2: g_bChinese = TRUE; break;
    default: g_bChinese = IsSimplifiedChineseLocale(SystemLocaleName()) ? TRUE : FALSE; break;
  }
  // Index 0 holds the Chinese background and index 1 the English one, as OnPaint expects.
  m_Background[1].LoadBitmap(kBackgroundEnglish);
  m_Background[0].LoadBitmap(kBackgroundChinese);
  ApplyLanguageTexts();
  // The feedback and master mute buttons use one bitmap for both disabled faces, checked and
  // unchecked.
  for (int id : {kFeedbackButtonId, kMasterMuteId}) ButtonById(id)->SetDisabledBitmaps(kFeedbackMasterDisabled, kFeedbackMasterDisabled);
  // The output mutes carry their caption, so their faces follow the language with the others'.
  for (int i = 0; i < OUTPUT_COUNT; ++i) m_LinkCombo[i].SetFont(&g_fontMain);
  // The three on/off buttons share one set of faces in both languages, so ApplyButtonSkins does
  // not need to touch them.
  for (int id : kOnOffIds) {
    CBitButton* button = ButtonById(id);
    button->SetBitmaps(kOnOffSkin[0], kOnOffSkin[1], kOnOffSkin[2], kOnOffSkin[3], kOnOffSkin[4], kOnOffSkin[5]);
    button->SetDisabledBitmaps(kOnOffSkin[6], kOnOffSkin[6]);
  }
  SetupLevelControls();
  // The bar starts at 0 to 40; SetProgressRange lets a transfer set another range.
  m_Progress.SetRange(0, 40);
  m_Progress.SetStartColor(RGB(0, 255, 0));
  m_Progress.SetEndColor(RGB(0, 0, 255));
  m_Progress.SetPos(0);
  m_StatusField[0].SetWindowText("NULL");
  m_StatusField[1].SetWindowText("NULL");
  SetupMasterControls();
  // The template creates the language button hidden; only the two-language build shows it.
  m_SlotButton[6].ShowWindow(kLanguageMode == 0 ? SW_SHOW : SW_HIDE);
  if (CWnd* password = GetDlgItem(kPasswordButtonId)) password->ShowWindow(SW_HIDE);
}

// All three level pairs take values from 0 to kLevelMax, with at most kLevelTextLimit characters
// in the edit.
void CSabrelDlg::SetupLevelControls() {
  for (int i = 0; i < 3; ++i) {
    SetupLevelPair(m_LevelSpin[i], m_LevelEdit[i], kLevelKind, kLevelMax, kLevelTextLimit);
    SetupLevelSlider(m_LevelSlider[i], {kLevelChannel, kLevelThumb, kLevelThumbActive, 18}, kLevelMax);
  }
}

// The master slider runs upside down: level L sits at position kMasterMax - L, so level 0 is the
// position kMasterMax.
void CSabrelDlg::SetupMasterControls() {
  SetupLevelPair(m_MasterSpin, m_MasterEdit, kMasterKind, LevelRules::kMasterMax, kLevelTextLimit);
  m_MasterSlider.SetChannelBitmap(kMasterChannel);
  m_MasterSlider.SetThumbBitmap(kMasterThumb, kMasterThumbActive, TRUE, kThumbKey);
  m_MasterSlider.SetMargin(27, 1, 0, 3);
  m_MasterSlider.SetVertical(TRUE);
  m_MasterSlider.SetRange(0, LevelRules::kMasterMax);
  m_MasterSlider.SetStepMode(kMasterStepMode);
  // The master volume is kept on output 0, so its shown value sets both the slider and the spin.
  const int level = m_Data.GetOutRoute().GetOutput(0)->GetShownMasterVolume();
  m_MasterSlider.SetPos(LevelRules::kMasterMax - level);
  m_MasterSpin.SetPos(level);
}

// Each page is created from its own template and moved to its place at its own size.
void CSabrelDlg::CreatePages() {
  struct Placement {
    CDialog* page;
    PagePlace place;
  };
  const Placement placements[] = {
      {&m_EffectEqPage, kEqualiserPlace}, {&m_InputEqPage, kEqualiserPlace}, {&m_OutputEqPage, kEqualiserPlace},
      {&m_EffectPage, kEffectPlace},      {&m_OutputPage1, kOutput1Place},   {&m_OutputPage2, kOutput2Place},
      {&m_InputPage, kInputPlace},
  };
  for (const Placement& p : placements) {
    // A page that fails to create is left out. ShowPageGroup checks for a window before it shows
    // or hides one.
    if (!p.page->Create(p.page->GetTemplateId(), this)) continue;
    CRect rect;
    p.page->GetWindowRect(&rect);
    p.page->MoveWindow(p.place.x, p.place.y, rect.Width(), rect.Height());
  }
}

// For example, group 2 shows the two input pages and hides the effect and output pages. Output
// views pass 4, not their view number.
void CSabrelDlg::ShowPageGroup(int group) {
  // Views 1 and 2 show the input pages, 3 the effect pages, 4 the output pages.
  const bool input = group == 1 || group == 2, effect = group == 3, output = group == 4;
  if (!input && !effect && !output) return;  // no group: the pages stay as they are
  auto show = [](CDialog& page, bool visible) {
    if (page.GetSafeHwnd()) page.ShowWindow(visible ? SW_SHOW : SW_HIDE);
  };
  show(m_InputEqPage, input);
  show(m_InputPage, input);
  show(m_EffectEqPage, effect);
  show(m_EffectPage, effect);
  show(m_OutputEqPage, output);
  show(m_OutputPage1, output);
  show(m_OutputPage2, output);
}

// Slot, panel and other buttons are searched in that order, then the connect button. Any other id,
// such as a lamp or an edit, gives null.
CBitButton* CSabrelDlg::ButtonById(int id) {
  for (int i = 0; i < 7; ++i)
    if (kSlotButtonIds[i] == id) return &m_SlotButton[i];
  for (int i = 0; i < 13; ++i)
    if (kPanelButtonIds[i] == id) return &m_PanelButton[i];
  for (int i = 0; i < 28; ++i)
    if (kMoreButtonIds[i] == id) return &m_MoreButton[i];
  if (id == kConnectId) return &m_ConnectButton;
  return nullptr;
}

// Texts come before skins, and skins before the combos and status, so the later steps work in the
// new language.
void CSabrelDlg::ApplyLanguageTexts() {
  const bool chinese = g_bChinese;
  // The language button shows checked while the interface is Chinese.
  m_SlotButton[6].SetCheck(chinese ? TRUE : FALSE);
  LanguageTexts::FillTexts(chinese);
  LanguageTexts::FillPresetNames(chinese);
  // The window layer's own messages and the standard dialogs speak the same language.
  SetPlatformTextsChinese(chinese ? TRUE : FALSE);
  ApplyButtonSkins();
  RefreshLinkCombos();
  RefreshStatusText();
  const CString title = LoadText(chinese ? kTitleChinese : kTitleEnglish);
  SetWindowText(title);
  // The title also becomes the application's name.
  AfxSetAppName(title);
}

// For example, a row whose two face sets are equal gets the same bitmaps in either language.
void CSabrelDlg::ApplyButtonSkins() {
  const bool chinese = g_bChinese;
  for (const MainPanelSkins::Row& row : MainPanelSkins::Rows()) {
    CBitButton* button = ButtonById(row.controlId);
    // A row whose control is not bound in this window is skipped.
    if (!button) continue;
    const MainPanelSkins::Faces& f = row.In(chinese);
    button->SetBitmaps(f[0], f[1], f[2], f[3], f[4], f[5]);
    // A row with no disabled faces leaves the button's earlier disabled look as it was.
    if (row.HasDisabledFaces()) button->SetDisabledBitmaps(row.disabled, row.disabledChecked);
  }
}

// The flag is flipped first, then the panel, the pages and the combos are refilled in the new
// language before the repaint.
void CSabrelDlg::OnToggleLanguage() {
  g_bChinese = !g_bChinese;
  ApplyLanguageTexts();
  RefreshPages();
  RefreshLinkCombos();
  // Only these three pages have skins that change with the language.
  m_InputPage.ApplyLanguageSkin();
  m_EffectPage.ApplyLanguageSkin();
  m_OutputPage2.ApplyLanguageSkin();
  Invalidate(TRUE);
  // Each page keeps its own painted picture: its labels are in its background, which is drawn in
  // the language at paint time, so every page (also those of the other views) paints afresh.
  for (CWnd* page : std::initializer_list<CWnd*>{&m_InputEqPage, &m_InputPage, &m_EffectEqPage, &m_EffectPage,
                                                  &m_OutputEqPage, &m_OutputPage1, &m_OutputPage2})
    page->Invalidate(TRUE);
}

// Brings the whole main panel in line with the model: output mutes and curves, link groups, on/off
// buttons, levels, the feedback button and the master.
void CSabrelDlg::RefreshFromData() {
  CKTV_OutRoute& outputs = m_Data.GetOutRoute();
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    const CKTV_OutData* output = outputs.GetOutput(i);
    ButtonById(kFirstOutputMuteId + i)->SetCheck(IsOutputSilent(*output));
    m_PanelButton[i].SetCheck(output->IsShown());
    // The global group table is filled before the combos read it; the table is rebuilt again at
    // the end of this method.
    g_nOutLinkGroup[i] = output->GetLinkTableEntry();
    m_nLinkSelection[i] = output->GetShownLinkGroup();
    // A disabled combo keeps the entry 0 that RefreshLinkCombos set while the combos are locked.
    if (m_LinkCombo[i].IsWindowEnabled()) m_LinkCombo[i].SetCurSel(m_nLinkSelection[i]);
  }
  const CMIC_InData* mic1 = m_Data.GetInRoute().GetMic(0);
  const CMIC_InData* mic2 = m_Data.GetInRoute().GetMic(1);
  // An on/off button is checked while its channel is not muted.
  ButtonById(kOnOffIds[0])->SetCheck(!mic1->IsMuted());
  ButtonById(kOnOffIds[2])->SetCheck(!mic2->IsMuted());
  ButtonById(kOnOffIds[1])->SetCheck(!m_Data.IsEffectMuted());
  ShowLevel(kMic1Level, mic1->GetVolume(), mic1->IsMuted());
  ShowEffectLevelOnPanel();
  ShowLevel(kMicPairLevel, mic2->GetVolume(), mic2->IsMuted());
  ButtonById(kFeedbackButtonId)->SetCheck(mic1->IsShownFeedbackOff());
  // Place 0 is the master maximum that OnMasterMute and the master handlers clamp to.
  m_nVolumeLimit[0] = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeTotal);
  const CKTV_OutData* first = outputs.GetOutput(0);
  const int master = first->GetShownMasterVolume();
  // A muted master and a master at 0 show alike: spin at 0 and slider at kMasterMax, its position
  // for level 0.
  const bool masterOff = first->IsMasterMuted() || master == 0;
  m_MasterSpin.SetPos(masterOff ? 0 : master);
  m_MasterSlider.SetPos(masterOff ? LevelRules::kMasterMax : LevelRules::kMasterMax - master);
  ButtonById(kMasterMuteId)->SetCheck(masterOff);
  m_PanelButton[8].SetCheck(mic1->IsCurveShown());
  m_PanelButton[10].SetCheck(mic2->IsCurveShown());
  m_PanelButton[9].SetCheck(m_Data.IsCurveShown());
  // The curve button of the view in front is always shown lit, whatever the channel's own flag
  // says.
  if (g_nCurView == 1) m_PanelButton[8].SetCheck(TRUE);
  if (g_nCurView == 2) m_PanelButton[10].SetCheck(TRUE);
  if (g_nCurView == 3) m_PanelButton[9].SetCheck(TRUE);
  // For example, the view kFirstOutputView + 5 checks m_PanelButton[5], the curve button of output
  // 5.
  if (g_nCurView >= kFirstOutputView && g_nCurView <= SUB_OUTPUT_VIEW) m_PanelButton[g_nCurView - kFirstOutputView].SetCheck(TRUE);
  m_Data.UpdateOutputLinkTable();
}

void CSabrelDlg::ShowEffectLevelOnPanel() {
  ShowLevel(kEffectLevelIndex, m_Data.GetEffectLevel(), m_Data.IsEffectMuted());
}

// ChannelFaceOf gives the thumb position and the spin value for a level and its mute flag.
void CSabrelDlg::ShowLevel(int index, int level, BOOL muted) {
  const LevelRules::ChannelFace face = LevelRules::ChannelFaceOf(level, muted != FALSE);
  m_LevelSlider[index].SetPos(face.thumb);
  m_LevelSpin[index].SetPos(face.spin);
}

// A locked channel cannot be toggled and its spin is locked. Whether the slider shows is set on
// its own by sliderShown.
void CSabrelDlg::ApplyLevelLock(int onOffId, CBitmapSlider& slider, CNumSpin& spin, bool locked, bool sliderShown) {
  ButtonById(onOffId)->EnableWindow(!locked);
  slider.ShowWindow(sliderShown ? SW_SHOW : SW_HIDE);
  spin.SetLock(locked);
}

// The lock state depends on microphone 2's signal source. The combos are refilled each time,
// because their entries change with the lock and with the language.
void CSabrelDlg::RefreshLinkCombos() {
  const MainPanelLockView::State locks = MainPanelLockView::Current(m_Data.GetInRoute().GetMic(1)->GetSignalSource());
  ButtonById(kFeedbackButtonId)->EnableWindow(locks.feedbackEnabled);
  ApplyLevelLock(kOnOffIds[0], m_LevelSlider[1], m_LevelSpin[1], locks.mic1.locked, locks.mic1.sliderShown);
  ApplyLevelLock(kOnOffIds[1], m_LevelSlider[2], m_LevelSpin[2], locks.effect.locked, locks.effect.sliderShown);
  ApplyLevelLock(kOnOffIds[2], m_LevelSlider[0], m_LevelSpin[0], locks.mic2.locked, locks.mic2.sliderShown);
  ApplyLevelLock(kMasterMuteId, m_MasterSlider, m_MasterSpin, locks.master.locked, locks.master.sliderShown);
  // With no value in outputMutesEnabled, the output mutes keep their enabled state as it is.
  if (locks.outputMutesEnabled)
    for (int i = 0; i < OUTPUT_COUNT; ++i) ButtonById(kFirstOutputMuteId + i)->EnableWindow(*locks.outputMutesEnabled);
  const std::vector<CString> entries = MainPanelLockView::LinkComboEntries(locks.linkCombosLocked, g_bChinese);
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    CComboBox& combo = m_LinkCombo[i];
    combo.ResetContent();
    for (const CString& entry : entries) combo.AddString(entry);
    // A locked combo shows entry 0 and cannot be changed; an unlocked one shows the output's
    // stored group.
    combo.SetCurSel(locks.linkCombosLocked ? 0 : m_nLinkSelection[i]);
    combo.EnableWindow(!locks.linkCombosLocked);
  }
}

// Shows or hides microphone 2's curve button, on/off button and level controls, depending on its
// signal source. It returns SW_SHOW or SW_HIDE.
int CSabrelDlg::UpdateInputSourceControls() {
  const int source = m_Data.GetInRoute().GetMic(1)->GetSignalSource();
  const int show = MainPanelLockView::ShowsMic2Group(source) ? SW_SHOW : SW_HIDE;
  m_PanelButton[10].ShowWindow(show);
  ButtonById(kOnOffIds[2])->ShowWindow(show);
  // The edit and spin show the lock word under the volume lock; the slider stays hidden by it.
  m_LevelEdit[0].ShowWindow(show);
  m_LevelSpin[0].ShowWindow(show);
  // When the group is hidden the slider is always hidden; when it is shown, the slider appears
  // only if g_bLockMusic[6] is clear.
  if (show == SW_HIDE || !g_bLockMusic[6]) m_LevelSlider[0].ShowWindow(show);
  m_Graph.Redraw();
  return show;
}

// StatusText::For works out the fields and the slot buttons from the new program and the current
// one. The third parameter is not read.
void CSabrelDlg::SetStatusText(int program, const CString& name, const CString&) {
  const StatusText::Display d = StatusText::For(program, name, g_nCurProgram);
  m_StatusField[0].SetWindowText(d.number);
  m_StatusField[1].SetWindowText(d.name);
  m_StatusField[2].SetWindowText(d.preset);
  // The old slot is unchecked before the new one is checked, so if both name the same slot it ends
  // up checked.
  if (d.slotToUncheck) SetSlotButtonCheck(d.slotToUncheck, FALSE);
  if (d.slotToCheck) SetSlotButtonCheck(d.slotToCheck, TRUE);
  g_nCurProgram = d.currentProgram;
  // A program loaded from the PC is remembered with its title, so RefreshStatusText can show it
  // again in another language.
  m_bStatusShowsPcProgram = program == StatusText::kFromPc;
  m_strStatusPcTitle = m_bStatusShowsPcProgram ? name : CString();
  // The program the device now runs lends the live program its name; with none current (a
  // disconnect, a deleted program) the live program keeps the name it had.
  if (d.currentProgram != StatusText::kNone) TakeLiveProgramName(d.programName);
}

// Shows the same status again, so a language change redraws it in the new language.
void CSabrelDlg::RefreshStatusText() {
  if (m_bStatusShowsPcProgram) SetStatusText(StatusText::kFromPc, m_strStatusPcTitle, CString());
  else SetStatusText(g_nCurProgram, ProgramNameOf(g_nCurProgram), CString());
}

CString CSabrelDlg::ProgramNameOf(int program) const {
  // A program outside the name table gives an empty name; program 0 is the live program's entry.
  if (program < 0 || program >= KTV_SystemBlock::kNameEntries) return CString();
  return CharBufToString(reinterpret_cast<const char*>(m_SystemBlock.programNames[program]), KTV_SystemBlock::kNameBytes);
}

void CSabrelDlg::TakeLiveProgramName(const CString& name) {
  m_Data.SetName(name);
  StringToCharBuf(reinterpret_cast<char*>(m_SystemBlock.programNames[0]), KTV_SystemBlock::kNameBytes, name);
}

// Programs 1 to 6 have slot buttons; others are ignored. For example, program 5 checks button
// 3655.
void CSabrelDlg::SetSlotButtonCheck(int program, BOOL checked) {
  if (program < 1 || program > 6) return;
  if (CBitButton* button = ButtonById(kSlotButtonOfProgram[program - 1])) button->SetCheck(checked);
}

void CSabrelDlg::OnOutputMuteButton(UINT id) { ToggleOutputMute(static_cast<int>(id) - kFirstOutputMuteId); }

void CSabrelDlg::OnOutputCurveButton(UINT id) { ToggleOutputCurve(static_cast<int>(id) - kFirstOutputCurveId); }

void CSabrelDlg::OnOutputViewButton(UINT id) { ShowOutputView(static_cast<int>(id) - kFirstOutputViewId); }

void CSabrelDlg::OnLinkCombo(UINT id) { OnLinkGroupChanged(static_cast<int>(id) - kFirstLinkComboId); }

void CSabrelDlg::OnInputCurveButton(UINT id) { ToggleInputCurve(static_cast<int>(id) - kMic1CurveId); }

// Each slot button leads to one program: button 3654 leads to slot 6.
void CSabrelDlg::OnSlotButton(UINT id) {
  for (int slot = 1; slot <= 6; ++slot)
    if (kSlotButtonOfProgram[slot - 1] == static_cast<int>(id)) RecallProgram(slot);
}

void CSabrelDlg::RecallProgram(int slot) {
  // With no link, the user is told and nothing is requested.
  if (!m_bConnected) {
    ShowLinkNotOpenMessage();
    return;
  }
  // The status shows the slot before the request is sent.
  SetStatusText(slot, CString(), CString());
  RequestProgram(slot);
}

// The curve of the channel a view shows is always drawn: its button does nothing.
void CSabrelDlg::ToggleOutputCurve(int output) {
  // For example, while output 2 is in view, output 2's curve button does nothing.
  if (output < 0 || output >= OUTPUT_COUNT || g_nCurView == kFirstOutputView + output) return;
  CBitButton& button = m_PanelButton[output];
  const BOOL shown = !button.GetCheck();
  button.SetCheck(shown);
  m_Data.GetOutRoute().GetOutput(output)->SetShown(shown);
  m_Graph.Redraw();
}

void CSabrelDlg::ToggleInputCurve(int input) {
  // Only inputs 0 and 1 have curve buttons, and the one in view stays lit.
  if (input < 0 || input > 1 || g_nCurView == 1 + input) return;
  CBitButton* button = ButtonById(kMic1CurveId + input);
  const BOOL shown = !button->GetCheck();
  button->SetCheck(shown);
  m_Data.GetInRoute().GetMic(input)->SetCurveShown(shown);
  m_Graph.Redraw();
}

void CSabrelDlg::ToggleEffectCurve() {
  // View 3 is the effect view, whose curve is always drawn.
  if (g_nCurView == 3) return;
  CBitButton* button = ButtonById(kEffectCurveId);
  const BOOL shown = !button->GetCheck();
  button->SetCheck(shown);
  m_Data.SetCurveShown(shown);
  m_Graph.Redraw();
}

// Sets every curve button from its channel's own shown flag.
void CSabrelDlg::RefreshCurveButtons() {
  ButtonById(kMic1CurveId)->SetCheck(m_Data.GetInRoute().GetMic(0)->IsCurveShown());
  ButtonById(kMic2CurveId)->SetCheck(m_Data.GetInRoute().GetMic(1)->IsCurveShown());
  ButtonById(kEffectCurveId)->SetCheck(m_Data.IsCurveShown());
  for (int i = 0; i < OUTPUT_COUNT; ++i) m_PanelButton[i].SetCheck(m_Data.GetOutRoute().GetOutput(i)->IsShown());
}

void CSabrelDlg::ForceCurveButton(int buttonId) {
  // The button of the channel the old view showed goes back to that channel's own flag.
  RefreshCurveButtons();
  // The new view's button is then lit over that flag.
  ButtonById(buttonId)->SetCheck(TRUE);
}

void CSabrelDlg::LeaveView() {
  // A drag's last changes still waiting for the graph's timer belong to the channel in view now:
  // delivered later, the next view's page would take them for its own channel.
  m_Graph.DeliverPendingChanges();
}

void CSabrelDlg::CheckViewButton(int view) {
  // Only the button of the view in front shows its lit face.
  for (int v = 1; v <= SUB_OUTPUT_VIEW; ++v)
    if (CBitButton* button = ButtonById(ViewButtonId(v))) button->SetCheck(v == view);
}

// Views 1 to 3 are the input and effect views. Any other view is an output: view kFirstOutputView
// + 3 maps to button 3643.
int CSabrelDlg::ViewButtonId(int view) {
  switch (view) {
    case 1: return kMic1ViewId;
    case 2: return kMic2ViewId;
    case 3: return kEffectViewId;
    default: return kFirstOutputViewId + view - kFirstOutputView;
  }
}

void CSabrelDlg::ClearLamps() {
  for (CSLamp& lamp : m_Lamp) lamp.Clear();
  // The shown page's meter would otherwise stand at its last level with no link to move it.
  for (CSLamp* lamp : {&m_InputPage.m_LevelLamp, &m_EffectPage.m_Lamp, &m_OutputPage2.m_Lamp}) lamp->Clear();
  // So would a page's limiting lamp, which the meters light as well, also on a page out of view.
  ShowLimiterState(m_InputPage, kInputLimiter, kInputLamp, 0, 0);
  // Both limiter calls get meter 0 and threshold 0, so the lamps read zero and the indicators turn
  // off.
  ShowLimiterState(m_OutputPage2, kOutputLimiter, kOutputLamp, 0, 0);
}

// Clears the live lock flags kept in the system block.
void CSabrelDlg::ClearLockFlags() { MainPanelLocks::ClearLive(m_SystemBlock); }

void CSabrelDlg::QueueNextChange() { m_Transfers.QueueNextChange(); }

void CSabrelDlg::QueuePendingChange() { m_Transfers.QueuePendingChange(); }

// Tells m_EditNotice that its message has been handled.
LRESULT CSabrelDlg::OnEditsMade(WPARAM, LPARAM) {
  m_EditNotice.Delivered();
  return 0;
}

void CSabrelDlg::SetProgressRange(int lower, int upper) { m_Progress.SetRange(lower, upper); }

void CSabrelDlg::SetProgressPos(int pos) { m_Progress.SetPos(pos); }

void CSabrelDlg::EnableMainWindow(BOOL enable) { EnableWindow(enable); }

void CSabrelDlg::OnMic1View() {
  LeaveView();
  ForceCurveButton(kMic1CurveId);
  // The input page gets the microphone maximum before ShowInputView refreshes it.
  m_InputPage.m_nMicMaxVolume = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeMic);
  ShowInputView(0);
  // The output curves are laid out too, so that they can be drawn beside the input curves.
  m_Graph.InitMicGraph();
  // The graph selects output 0 and then microphone 0, so microphone 1's curve is the one chosen at
  // the end.
  m_Graph.InitOutputGraph();
  m_Graph.SelectOutput(0);
  m_Graph.SelectMic(0);
}

void CSabrelDlg::OnMic2View() {
  LeaveView();
  ForceCurveButton(kMic2CurveId);
  // The input page reads the system block in this view, so it gets the pointer before the view is
  // shown.
  m_InputPage.m_pSystemBlock = &m_SystemBlock;
  m_InputPage.m_nMusicMaxVolume = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeMusic);
  ShowInputView(1);
}

void CSabrelDlg::ShowInputView(int input) {
  // The second input view edits microphones 2 and 3 together.
  m_PageSelection = PageSelection{PageSelection::kInput, input, input, {}, {}};
  // The pages get the window, the selection and the input route before they refresh from data.
  m_InputEqPage.m_pMainDlg = m_InputPage.m_pMainDlg = this;
  m_InputEqPage.m_pViewSelection = m_InputPage.m_pViewSelection = &m_PageSelection;
  m_InputEqPage.m_pInRoute = m_InputPage.m_pInRoute = &m_Data.GetInRoute();
  // Microphone 1 is view 1 and the pair is view 2; the button and page group follow this number.
  g_nCurView = 1 + input;
  CheckViewButton(g_nCurView);
  ShowPageGroup(g_nCurView);
  m_InputEqPage.RefreshFromData();
  m_InputPage.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_INPUT);
  m_Graph.SetInRoute(&m_Data.GetInRoute());
  m_Graph.SelectMic(input);
}

void CSabrelDlg::OnEffectView() {
  LeaveView();
  m_Lamp[0].Clear();  // the effect's meter starts afresh in its view
  ForceCurveButton(kEffectCurveId);
  // The effect view uses kEffect both as kind and as channel.
  m_PageSelection = PageSelection{PageSelection::kEffect, PageSelection::kEffect, 0, {}, {}};
  m_EffectEqPage.m_pMainDlg = m_EffectPage.m_pMainDlg = this;
  m_EffectEqPage.m_pViewSelection = m_EffectPage.m_pViewSelection = &m_PageSelection;
  m_EffectEqPage.m_pData = m_EffectPage.m_pData = &m_Data;
  // The effect maximum is taken before the effect page refreshes.
  m_EffectPage.m_nMaxEffectLevel = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeEffect);
  g_nCurView = 3;
  CheckViewButton(g_nCurView);
  ShowPageGroup(3);
  m_EffectEqPage.RefreshFromData();
  m_EffectPage.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_EFFECT);
  m_Graph.SelectEffectEQ(0);
}

void CSabrelDlg::ShowOutputView(int output) {
  // An output out of range changes nothing, not even the view being left.
  if (output < 0 || output >= OUTPUT_COUNT) return;
  LeaveView();
  ForceCurveButton(kFirstOutputCurveId + output);
  m_PageSelection = PageSelection{PageSelection::kOutput, output, output, {}, {}};
  m_OutputEqPage.m_pMainDlg = m_OutputPage1.m_pMainDlg = m_OutputPage2.m_pMainDlg = this;
  m_OutputEqPage.m_pViewSelection = m_OutputPage1.m_pViewSelection = m_OutputPage2.m_pViewSelection = &m_PageSelection;
  // All three output pages share the output route; the second page also reads the input route.
  m_OutputEqPage.m_pOutRoute = m_OutputPage1.m_pOutRoute = m_OutputPage2.m_pOutRoute = &m_Data.GetOutRoute();
  m_OutputPage2.m_pInRoute = &m_Data.GetInRoute();
  g_nCurOutput[0] = output;
  // For example, output 7 gives SUB_OUTPUT_VIEW.
  g_nCurView = kFirstOutputView + output;
  CheckViewButton(g_nCurView);
  ShowPageGroup(4);
  m_OutputEqPage.RefreshFromData();
  m_OutputPage1.RefreshFromData();
  m_OutputPage2.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_OUTPUT);
  m_Graph.SetOutRoute(&m_Data.GetOutRoute());
  m_Graph.SelectOutput(output);
}

// Refreshes only the pages of the view in front. Any view number other than 1 to 3 is taken as an
// output view.
void CSabrelDlg::RefreshPages() {
  switch (g_nCurView) {
    case 1:
    case 2:
      m_InputEqPage.RefreshFromData();
      m_InputPage.RefreshFromData();
      break;
    case 3:
      m_EffectEqPage.RefreshFromData();
      m_EffectPage.RefreshFromData();
      break;
    default:
      m_OutputEqPage.RefreshFromData();
      m_OutputPage1.RefreshFromData();
      m_OutputPage2.RefreshFromData();
      break;
  }
  m_Graph.Redraw();
}

void CSabrelDlg::OnPaint() {
  CPaintDC dc(this);
  // Index 0 is the Chinese background, as SetupControls loads it.
  CBitmap& background = m_Background[g_bChinese ? 0 : 1];
  DrawBitmap(dc, background);
}

BOOL CSabrelDlg::PreTranslateMessage(MSG* msg) {
  // A key kept from the dialog manager returns FALSE, so it is dispatched to its control without
  // the dialog's own key handling.
  if (KeepKeyFromDialogManager(*this, *msg)) return FALSE;
  return CDialog::PreTranslateMessage(msg);
}

void CSabrelDlg::OnClose() {
  // The link goes before the window does.
  if (m_bConnected) Disconnect();
  CDialog::OnClose();
}

// ---------------------------------------------------------------------------------------------
// Commands

void CSabrelDlg::OnHelp() { OpenDocumentOrSay(kHelpChinese, kHelpEnglish); }

void CSabrelDlg::OnFlowChart() { OpenDocumentOrSay(kFlowChartChinese, kFlowChartEnglish); }

// Picks the path for the interface language. The text for a document that will not open is built
// now, because the desktop may answer after the language has changed.
void CSabrelDlg::OpenDocumentOrSay(int chinesePath, int englishPath) {
  // The path belongs to m_strPath, which is set once by BuildPaths.
  const CString& path = m_strPath[g_bChinese ? chinesePath : englishPath];
  // The desktop may answer long after the click, in the language of the click; the window need
  // not be there to hear it.
  const CString notOpened = DocumentNotOpenedText(path);
  // Both documents report a missing file with the help file's text.
  if (!OpenDocument(path, [notOpened] { AfxMessageBox(notOpened); }))
    MessageBox(g_bChinese ? "没有发现帮助文件!" : "Not Find Help File");
}

// ---------------------------------------------------------------------------------------------
// Link control

void CSabrelDlg::OnConnect() {
  // The button toggles: a click while connected closes the link.
  if (m_bConnected) {
    Disconnect();
    return;
  }
  CConnectDlg dialog;
  SabrelSettings settings;
  settings.Load();
  // The dialog starts on the port this run last used, or else on the saved one.
  dialog.m_strRunPort = settings.SerialPortOverride();
  dialog.m_strPortName = m_strPortPath.IsEmpty() ? settings.SerialPort() : m_strPortPath;
  dialog.m_pCommand = &m_Command;
  dialog.m_pData = &m_Data;
  dialog.m_pMainWnd = this;
  // Only OK connects; the link kind, port path and device id come from the dialog.
  if (dialog.DoModal() != IDOK) return;
  ConnectWith(dialog.GetLinkResult(), dialog.GetPortPath(), dialog.GetDeviceId());
}

BOOL CSabrelDlg::ConnectWith(int linkType, const CString& portPath, int deviceId) {
  // A second link is never opened over an open one.
  if (m_bConnected) return FALSE;
  m_strPortPath = portPath;
  // OpenLink chooses the port by g_nLinkType, so the type is set before it is called and reset if
  // opening fails.
  g_nLinkType = linkType;
  if (!OpenLink()) {
    ShowLinkOpenFailedMessage(linkType);
    g_nLinkType = LINK_NONE;
    return FALSE;
  }
  m_nDeviceId = deviceId;
  // The transfers learn the device id before the worker starts, so its first messages find them
  // ready.
  m_Transfers.OnLinkOpened(deviceId, this);
  m_ConnectButton.SetCheck(TRUE);
  BOOL started = FALSE;
  switch (linkType) {
    case LINK_SERIAL: started = m_SerialPort.StartMonitoring(); break;
    case LINK_USB: started = m_UsbPort.StartThread(); break;
    case LINK_NET: started = m_NetPort.StartThread(); break;
    default: break;
  }
  if (!started) {
    // A link without its worker would queue forever: close it again and say so.
    Disconnect();
    ShowLinkOpenFailedMessage(linkType);
    return FALSE;
  }
  // Only a link whose worker started is saved as the one to use next time.
  RememberLink(linkType);
  return TRUE;
}

// A network link remembers its address and a serial link its port; a USB link saves nothing new.
// The settings are saved whatever the link type.
void CSabrelDlg::RememberLink(int linkType) {
  SabrelSettings settings;
  settings.Load();
  if (linkType == LINK_NET) settings.RememberNetAddress(g_strNetAddress);
  if (linkType == LINK_SERIAL) settings.RememberSerialPort(m_strPortPath);
  if (settings.SaveFailure() != 0) SaySettingsNotSaved(settings);
}

void CSabrelDlg::SaySettingsNotSaved(const SabrelSettings& settings) {
  // A failed save is reported once per run, not at every connect.
  if (m_bSettingsFailureSaid) return;
  m_bSettingsFailureSaid = true;
  MessageBox(FileNotWrittenText(settings.FilePath(), g_bChinese, settings.SaveFailure()));
}

// Each link is attached to the engine and this window, then opened. m_bConnected is set only when
// the open succeeds, and an unknown link type returns FALSE untouched.
BOOL CSabrelDlg::OpenLink() {
  BOOL opened = FALSE;
  switch (g_nLinkType) {
    case LINK_SERIAL:
      m_SerialPort.Attach(&m_Command, this, this);
      opened = m_SerialPort.InitPort(this, m_strPortPath);
      break;
    case LINK_USB:
      m_UsbPort.Attach(&m_Command, this, this);
      opened = m_UsbPort.Open();
      break;
    case LINK_NET:
      m_NetPort.Attach(&m_Command, this, this);
      opened = m_NetPort.Open();
      break;
    default: return FALSE;
  }
  if (opened) m_bConnected = TRUE;
  return opened;
}

BOOL CSabrelDlg::Disconnect() {
  // FALSE when nothing is connected, which lets OnLinkError report a failing link once.
  if (!m_bConnected) return FALSE;
  // The type is read before g_nLinkType is reset at the end, because the transfers are told which
  // link closed.
  const int linkType = g_nLinkType;
  switch (linkType) {
    case LINK_SERIAL: m_SerialPort.ClosePort(); break;
    case LINK_USB: m_UsbPort.Close(); break;
    case LINK_NET: m_NetPort.Close(); break;
    default: break;
  }
  // The flag falls before the status, the transfers and the lamps are reset. Progress and meter
  // messages that arrive later see no link and are ignored.
  m_bConnected = FALSE;
  // The status display goes first: it unchecks the slot of the program that was current.
  SetStatusText(0, CString(), CString());
  m_Transfers.OnLinkClosed(linkType);
  ClearLamps();
  m_Progress.SetPos(0);
  // No program is current without a link.
  g_nCurProgram = 0;
  m_ConnectButton.SetCheck(FALSE);
  // A transfer may have disabled the window; closing the link enables it again.
  EnableWindow(TRUE);
  g_nLinkType = LINK_NONE;
  return TRUE;
}

LRESULT CSabrelDlg::OnLinkError(WPARAM linkType, LPARAM connection) {
  // The user may have closed the failing link and opened another before this arrived.
  if (!IsCurrentConnection(static_cast<int>(linkType), static_cast<unsigned>(connection))) return 0;
  // A link that keeps failing repeats its message until it is closed: say it once.
  if (Disconnect()) ShowLinkOpenFailedMessage(static_cast<int>(linkType));
  return 0;
}

// A message belongs to the open link only when both its type and its connection number match the
// current port's.
bool CSabrelDlg::IsCurrentConnection(int linkType, unsigned connection) const {
  if (linkType != g_nLinkType) return false;
  switch (linkType) {
    case LINK_SERIAL: return m_SerialPort.Connection() == connection;
    case LINK_USB: return m_UsbPort.Connection() == connection;
    case LINK_NET: return m_NetPort.Connection() == connection;
    default: return false;
  }
}

LRESULT CSabrelDlg::OnSerialEvent(WPARAM events, LPARAM) {
  // Only the low 16 bits carry event flags; only a receive event makes the engine read the port.
  if ((events & 0xFFFF) & CSerialWnd::EEventRecv) m_Command.PollSerialReceive();
  return 0;
}

LRESULT CSabrelDlg::OnTransferProgress(WPARAM position, LPARAM) {
  // The newest position may be delivered a moment after the link has closed and emptied the bar.
  if (!m_bConnected) return 0;
  m_Progress.SetPos(static_cast<int>(position));
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Device messages

LRESULT CSabrelDlg::OnTransferEnd(WPARAM ended, LPARAM) {
  // The save confirmation reads in Chinese in both languages.
  if (ended == TRANSFER_END_EFFECT_GROUP_SAVED) AfxMessageBox(" 保存效果数据完成! ");
  else AfxMessageBox(g_bChinese ? "数据传输结束" : "End of data transfer");
  return 0;
}

LRESULT CSabrelDlg::OnDeviceData(WPARAM program, LPARAM) {
  // The window is enabled again when a program read arrives, in case a transfer disabled it.
  EnableWindow(TRUE);
  {
    // The engine's system block and device image are read under the link lock. The early return
    // releases the lock as it leaves.
    CSingleLock lock(&g_csLink);
    // A program number the device cannot hold names nothing.
    const bool taken =
        MainPanelLocks::TakeProgram(m_SystemBlock, *m_Command.GetSystemBlock(), static_cast<int>(program));
    // The transfers end the read whether or not the program was taken, and report which extra
    // blocks came.
    const CKTVCommand::AddedBlocksRead added = m_Transfers.EndProgramRead(taken);
    if (!taken) return 0;
    UnpackReceivedProgram(added);
  }
  // The read takes over what a drag had not yet told its page: told now, the page would copy the
  // read band onto its linked channels.
  m_Graph.ForgetPendingChanges();
  RefreshPages();
  RefreshFromData();
  m_Data.GetInRoute().GetMic(0)->SetCurveShown(FALSE);
  RefreshLinkCombos();
  UpdateInputSourceControls();
  return 0;
}

// Each microphone and output record is read from its block in the device image. For example,
// microphone m starts at MIC_BLOCK + m * MIC_BLOCK_SIZE. Every curve is hidden after the read.
void CSabrelDlg::UnpackReceivedProgram(const CKTVCommand::AddedBlocksRead& added) {
  const BYTE* image = m_Command.GetDeviceImage();
  for (int m = 0; m < m_Data.GetInRoute().GetMicCount(); ++m) {
    m_Data.GetInRoute().SetMicRecord(image + DeviceImage::MIC_BLOCK + DeviceImage::MIC_BLOCK_SIZE * m, m);
    m_Data.GetInRoute().GetMic(m)->SetCurveShown(FALSE);
  }
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    m_Data.GetOutRoute().SetOutputRecord(image + DeviceImage::OUTPUT_BLOCK + DeviceImage::OUTPUT_BLOCK_SIZE * o, o);
    m_Data.GetOutRoute().GetOutput(o)->SetShown(FALSE);
  }
  // A processor that left the reads of the music inputs or the route unanswered: the window
  // keeps its own.
  for (int m = 0; m < m_Data.GetInRoute().GetMusicCount() && m < CKTVCommand::kMusicInputs; ++m)
    if (added.music[static_cast<size_t>(m)]) m_Data.GetInRoute().SetMusicRecord(image + DeviceImage::MusicBlock(m), m);
  if (added.route) m_Data.GetInRoute().SetRouteRecord(image + DeviceImage::ROUTE_BLOCK);
  // The effect record is always taken, from effect record 0.
  m_Data.SetEffectRecord(image + DeviceImage::EffectRecord(0));
  m_Data.SetCurveShown(FALSE);
}

// A program kept by the transfers is checked against the program count. The last one saves the
// whole file, after the lock is released.
LRESULT CSabrelDlg::OnStoredProgram(WPARAM program, LPARAM) {
  bool last = false;
  {
    CSingleLock lock(&g_csLink);
    if (!m_Transfers.KeepStoredProgram(static_cast<int>(program))) return 0;
    // For example, with GetProgramCount() at N, only the message for program N saves.
    last = static_cast<int>(program) == GetProgramCount();
  }
  if (last) SaveDatFile();
  return 0;
}

LRESULT CSabrelDlg::OnSystemBlock(WPARAM, LPARAM) {
  {
    CSingleLock lock(&g_csLink);
    // The whole block is copied under the link lock; everything after this reads the window's own
    // copy.
    m_SystemBlock = *m_Command.GetSystemBlock();
  }
  // Entry 0 of the name table is the live program's name.
  m_Data.SetName(ProgramNameOf(0));
  const char* password = reinterpret_cast<const char*>(m_SystemBlock.devicePassword);
  // The password is read up to its first zero byte, or to the full size of the field if it has
  // none.
  m_strDevicePassword = CString(std::string(password, strnlen(password, sizeof m_SystemBlock.devicePassword)).c_str());
  m_nPanelLock = m_SystemBlock.panelLock;
  // The engine keeps the group names the device sent in a table of its own; the window takes a copy.
  for (int g = 1; g < kEffectGroupNames; ++g) m_strEffectGroupName[g] = m_Command.GetEffectGroupName(g);
  // The block's sub limit code is turned into the value the window keeps globally.
  g_nSubLpfLimit = VolumeLimitRules::SubLimitFromBlock(m_SystemBlock.subLpfLimit);
  g_bSubLpfLimitOn = m_SystemBlock.subLpfLimitOn;
  // The new limits go to the panel and pages before the panel locks are taken from the block.
  TakeVolumeLimits();
  MainPanelLocks::TakeSystemBlock(m_SystemBlock);
  return 0;
}

void CSabrelDlg::TakeVolumeLimits() {
  // The main panel's maximums follow the block, and so do the pages', which otherwise take them
  // only when their view is chosen: a page shown since then would cap at the old ones. Each is
  // the maximum the settings dialog shows, so that no level is held to a value the user never sees.
  for (int c = 0; c < KTV_SystemBlock::kVolumeChannels; ++c) {
    // Channel c keeps its maximum at place 2c and its boot volume at 2c + 1. For example, channel
    // 1 fills places 2 and 3, and place 2 is kMicLimit.
    m_nVolumeLimit[2 * c] = m_SystemBlock.ShownMaximumVolume(c);
    m_nVolumeLimit[2 * c + 1] = m_SystemBlock.ShownBootVolume(c);
  }
  m_InputPage.m_nMicMaxVolume = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeMic);
  m_InputPage.m_nMusicMaxVolume = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeMusic);
  m_EffectPage.m_nMaxEffectLevel = m_SystemBlock.ShownMaximumVolume(KTV_SystemBlock::kVolumeEffect);
}

LRESULT CSabrelDlg::OnDeviceStatus(WPARAM, LPARAM) {
  // Meters posted before a disconnect arrive after it: the lamps stay dark without a link.
  if (!m_bConnected) return 0;
  int meters[CKTVCommand::kMeterCount] = {};
  for (int i = 0; i < CKTVCommand::kMeterCount; ++i) meters[i] = m_Command.GetLevelMeter(i);
  // The three panel lamps are fed meters 2, 1 and 0 in that order: lamp 0 gets meter 2, lamp 1
  // meter 0, lamp 2 meter 1.
  m_Lamp[2].SetLevel(meters[1]);
  m_Lamp[1].SetLevel(meters[0]);
  m_Lamp[0].SetLevel(meters[2]);
  if (g_nCurView == 1 || g_nCurView == 2) {
    const int input = g_nCurView - 1;
    // Microphone 1's view reads meter 1 and the pair's view reads meter 0.
    const int meter = meters[input == 0 ? 1 : 0];
    ShowLimiterState(m_InputPage, kInputLimiter, kInputLamp, meter,
                     m_Data.GetInRoute().GetMic(input)->GetShownLimiterThreshold());
  } else if (g_nCurView == 3) {
    // The effect page's lamp, found by id, shows meter 3; a control that is not a CSLamp is left
    // alone.
    if (auto* lamp = dynamic_cast<CSLamp*>(m_EffectPage.GetDlgItem(kEffectLamp))) lamp->SetLevel(meters[3]);
  } else if (g_nCurView >= kFirstOutputView && g_nCurView <= SUB_OUTPUT_VIEW) {
    const int output = g_nCurView - kFirstOutputView;
    // Output n reads meter 4 + n, so output 7 reads meter 11.
    ShowLimiterState(m_OutputPage2, kOutputLimiter, kOutputLamp, meters[4 + output],
                     m_Data.GetOutRoute().GetOutput(output)->GetShownThreshold());
  }
  return 0;
}

void CSabrelDlg::ShowLimiterState(CDialog& page, int indicatorId, int lampId, int meter, int threshold) {
  // The limiter works when it is set (a threshold other than "off") and the signal reaches it.
  // The threshold is the one the page shows: a code past the off code reads "OFF" there, and an
  // "OFF" limiter never lights the lamp.
  constexpr int kLimiterOff = 500, kLimitingMeter = 16;
  if (auto* lamp = dynamic_cast<CSLamp*>(page.GetDlgItem(lampId))) lamp->SetLevel(meter);
  // The meters come twenty times a second on an idle link and mostly change nothing: an indicator
  // is repainted (its face decoded afresh) only when it turns on or off.
  const BOOL limiting = threshold != kLimiterOff && meter >= kLimitingMeter;
  // For example, threshold 300 with meter 16 lights the indicator, while meter 15 or threshold 500
  // turns it off. The check is written only when it changes.
  if (auto* indicator = dynamic_cast<CBitButton*>(page.GetDlgItem(indicatorId)))
    if (indicator->GetCheck() != limiting) indicator->SetCheck(limiting);
}

// The read effect record replaces the model's under the lock. The effect view is then shown, the
// panel's effect on/off and level are updated, and the user is told.
LRESULT CSabrelDlg::OnEffectRead(WPARAM, LPARAM) {
  {
    CSingleLock lock(&g_csLink);
    m_Data.SetEffectRecord(m_Command.GetDeviceImage() + DeviceImage::EffectRecord(0));
  }
  OnEffectView();
  if (CBitButton* on = ButtonById(kOnOffIds[1])) on->SetCheck(m_Data.IsEffectMuted() ? FALSE : TRUE);
  ShowEffectLevelOnPanel();
  MessageBox(g_bChinese ? "效果数据读取完毕!" : "Effect data read finished!");
  return 0;
}

// Each effect group message keeps the groups read so far. Only the last group slot writes the
// file.
LRESULT CSabrelDlg::OnAllEffectsRead(WPARAM slot, LPARAM) {
  {
    CSingleLock lock(&g_csLink);
    m_Transfers.KeepEffectGroups();
  }
  // The connected flag is the link's alone: a late message must not claim a closed link.
  if (static_cast<int>(slot) == LAST_GROUP_SLOT) SaveEffeFile();
  return 0;
}

// Programs 0 to 6 show with no name, programs up to PROGRAM_SLOTS with the name from the table,
// and higher numbers show as program 0.
LRESULT CSabrelDlg::OnProgramNumber(WPARAM program, LPARAM) {
  const int n = static_cast<int>(program);
  constexpr int kLastPresetSlot = 6;
  if (n >= 0 && n <= kLastPresetSlot) {
    SetStatusText(n, CString(), CString());
  } else if (n <= PROGRAM_SLOTS) {
    SetStatusText(n, ProgramNameOf(n), CString());
  } else {
    SetStatusText(0, CString(), CString());
  }
  return 0;
}

LRESULT CSabrelDlg::OnVersionMismatch(WPARAM version, LPARAM) {
  // The link is always closed first; a device at this software's version 6 then gets no message.
  Disconnect();
  constexpr int kSoftwareVersion = 6;
  const int device = static_cast<int>(version);
  if (device == kSoftwareVersion) return 0;  // nothing to explain
  // For example, a device at 5 gets the first text, where the software is higher, and a device at
  // 7 the second.
  const bool softwareHigher = kSoftwareVersion > device;
  CString text;
  if (g_bChinese) {
    text = softwareHigher ? "机器版本比PC软件版本号低，只有版本号为“W-DV1.00到W-DV1.99”之间的机器才能和该版本的PC软件连接."
                          : "PC软件版本比机器版本号低，只有版本号为“W-SV1.00到W-SV1.99”之间的PC软件才能和该版本的机器连接.";
    text += "\n机器版本查询方法：按前面板的系统键，旋转编码器，选择第四项。";
  } else {
    text = softwareHigher ? "If device version is lower than the software version, only the device at version, W-DV1.00 to "
                            "W-DV1.99, can be connected with this software."
                          : "If software version is lower than the device version, only the software at version, W-SV1.00 "
                            "to W-SV1.99, can be connected with this device.";
    text += "\nDevice Version Query Way: press the SYSTEM key on the front panel, turn the encoder and choose the fourth item.";
  }
  MessageBox(text);
  return 0;
}


// ---- Main panel: mutes, link groups and levels (issue 14) ----
// Every handler writes the model, whose change flags send the values; only a link-group join
// queues a frame itself. A toggle brings a channel stored at 0 back at 50, never above its limit.

namespace {
constexpr int kOutputLevelMax = LevelRules::kChannelMax;
// Places in m_nVolumeLimit, two per channel as TakeVolumeLimits fills it; only the maximums are
// used here.
constexpr int kMasterLimit = 0;  // places of the maximum volumes in m_nVolumeLimit
constexpr int kMicLimit = 2, kEffectLimit = 4, kMic2Limit = 6;
constexpr int kMic1OnOffId = 3623, kMic2OnOffId = 3625, kEffectOnOffId = 3624;
// View of each level channel (microphones 2 and 3, microphone 1, the effect).
constexpr int kLevelChannelView[3] = {2, 1, 3};
// By level channel: channel 0, the microphone pair, uses button 3625, channel 1 uses 3623 and the
// effect uses 3624.
constexpr int kLevelOnOffId[3] = {kMic2OnOffId, kMic1OnOffId, kEffectOnOffId};
}  // namespace

// Turns an output's mute over and carries the result to the outputs linked with it.
void CSabrelDlg::ToggleOutputMute(int output) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  CKTV_OutData* out = m_Data.GetOutRoute().GetOutput(output);
  // A click on a silent output brings it back, as the master's does, instead of muting what is
  // already silent.
  const BOOL mute = IsOutputSilent(*out) ? FALSE : TRUE;
  // The output's level goes through ToggleLevel with the output maximum, so an output stored at 0
  // comes back with a level.
  const int level = LevelRules::ToggleLevel(out->GetVolume(), kOutputLevelMax);
  // The mute button shows checked while the output is muted.
  ButtonById(kFirstOutputMuteId + output)->SetCheck(mute);
  out->SetVolume(static_cast<BYTE>(level));
  out->SetMute(mute);
  RefreshOutputPageMute(output);
  CopyMuteToLinkedOutputs(output);
}

void CSabrelDlg::RefreshOutputPageMute(int output) {
  // The page toggles from the model: a page left showing the old state would undo the next click.
  if (m_PageSelection.kind == PageSelection::kOutput && m_PageSelection.channel == output) m_OutputPage2.RefreshMute(output);
}

// The global groups are copied into an array for LinkGroupRule. Every output it marks as linked
// takes the source's volume and mute, and its button and page are refreshed.
void CSabrelDlg::CopyMuteToLinkedOutputs(int output) {
  std::array<int, OUTPUT_COUNT> groups{};
  for (int i = 0; i < OUTPUT_COUNT; ++i) groups[static_cast<size_t>(i)] = g_nOutLinkGroup[i];
  const std::array<bool, OUTPUT_COUNT> linked = LinkGroupRule::LinkedOutputs(output, groups);
  const CKTV_OutData* source = m_Data.GetOutRoute().GetOutput(output);
  for (int j = 0; j < OUTPUT_COUNT; ++j) {
    if (!linked[static_cast<size_t>(j)]) continue;
    CKTV_OutData* out = m_Data.GetOutRoute().GetOutput(j);
    out->SetVolume(source->GetVolume());
    out->SetMute(source->IsMuted());
    RefreshOutputMuteButton(j);
    RefreshOutputPageMute(j);
  }
}

// Out-of-range outputs are ignored.
void CSabrelDlg::RefreshOutputMuteButton(int output) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  ButtonById(kFirstOutputMuteId + output)->SetCheck(IsOutputSilent(*m_Data.GetOutRoute().GetOutput(output)));
}

// Input 0 is microphone 1 and input 1 the pair. The new state is read from the channel's first
// microphone; SetChannelLevel writes every microphone of the channel.
void CSabrelDlg::ToggleMicMute(int which) {
  if (which != 0 && which != 1) return;
  const int channel = which == 0 ? kMic1Level : kMicPairLevel;
  const CMIC_InData* first = m_Data.GetInRoute().GetMic(which);
  const BOOL mute = first->IsMuted() ? FALSE : TRUE;
  const int level = LevelRules::ToggleLevel(first->GetVolume(), ChannelLimit(channel));
  SetChannelLevel(channel, level, mute);
  ShowChannelLevel(channel, level, mute);
  RefreshChannelPage(channel);
}

void CSabrelDlg::ToggleEffectMute() {
  const BOOL mute = m_Data.IsEffectMuted() ? FALSE : TRUE;
  const int level = LevelRules::ToggleLevel(m_Data.GetEffectLevel(), ChannelLimit(kEffectLevel));
  // The level is written only when ToggleLevel changed it.
  if (level != m_Data.GetEffectLevel()) m_Data.SetEffectLevel(static_cast<BYTE>(level));
  m_Data.SetEffectMute(mute);
  ShowChannelLevel(kEffectLevel, level, mute);
  RefreshChannelPage(kEffectLevel);
}

// A master at 0 counts as off even without the mute, so the click turns it on with the level that
// ToggleLevel gives, held under the master maximum.
void CSabrelDlg::OnMasterMute() {
  CKTV_OutData* out = m_Data.GetOutRoute().GetOutput(0);
  BOOL wasOff = out->IsMasterMuted();
  int level = out->GetMasterVolume();
  if (level == 0) {
    level = LevelRules::ToggleLevel(0, m_nVolumeLimit[kMasterLimit]);
    wasOff = TRUE;
  }
  out->SetMasterVolume(static_cast<BYTE>(level));
  out->SetMasterMute(wasOff ? FALSE : TRUE);
  // The slider and spin are clamped to kMasterMax. The slider is inverted, and a muted master
  // shows as level 0.
  m_MasterSlider.SetPos(wasOff ? LevelRules::kMasterMax - std::min(level, LevelRules::kMasterMax) : LevelRules::kMasterMax);
  m_MasterSpin.SetPos(wasOff ? std::min(level, LevelRules::kMasterMax) : 0);
  ButtonById(kMasterMuteId)->SetCheck(wasOff ? FALSE : TRUE);
}

// A feedback level of 0 is raised to 1 and counts as off, so that click turns the feedback
// function on. The button shows the new off state.
void CSabrelDlg::OnFeedbackButton() {
  CMIC_InData* mic = m_Data.GetInRoute().GetMic(0);
  BOOL off = mic->IsFeedbackOff();
  if (mic->GetFeedbackLevel() == 0) {
    mic->SetFeedbackLevel(1);
    off = TRUE;
  }
  mic->SetFeedbackOff(off ? FALSE : TRUE);
  ButtonById(kFeedbackButtonId)->SetCheck(off ? FALSE : TRUE);
  // Only microphone 1's view has a page that shows this setting.
  if (g_nCurView == kLevelChannelView[kMic1Level]) m_InputPage.RefreshFromData();
}

void CSabrelDlg::OnLinkGroupChanged(int output) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  // A selection outside 0 to OUTPUT_COUNT - 1, such as none (-1), changes nothing.
  const int group = m_LinkCombo[output].GetCurSel();
  if (group < 0 || group >= OUTPUT_COUNT) return;
  m_nLinkSelection[output] = group;
  ApplyLinkGroup(group, output);
  // Only an output view refreshes its pages here.
  if (g_nCurView >= kFirstOutputView) {
    m_OutputEqPage.RefreshFromData();
    m_OutputPage1.RefreshFromData();
    m_OutputPage2.RefreshFromData();
  }
  RefreshOutputMuteButton(output);
}

// LinkGroupRule decides which output, if any, to copy settings from, and whether to queue the
// output's block itself.
void CSabrelDlg::ApplyLinkGroup(int group, int output) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  std::array<int, OUTPUT_COUNT> groups{};
  for (int i = 0; i < OUTPUT_COUNT; ++i) groups[static_cast<size_t>(i)] = g_nOutLinkGroup[i];
  const LinkGroupJoin join = LinkGroupRule::Join(group, output, groups, m_bConnected);
  if (join.source != LinkGroupJoin::kNone) {
    CKTV_OutData* out = m_Data.GetOutRoute().GetOutput(output);
    // The joining output takes the source's settings, and its curve is worked out again from them.
    out->CopySettings(*m_Data.GetOutRoute().GetOutput(join.source));
    out->CalcCurve();
  }
  SetOutputLinkGroup(output, group);
  if (join.queueOutputBlock) {
    CSingleLock lock(&g_csLink);
    // The frame is queued under the link lock, as the engine's other users do.
    m_Command.QueueFrame(m_Data.BuildOutputBlockFrame(output, 0));
  }
  m_Graph.Redraw();
}

// The global table and the output's model record always get the same group.
void CSabrelDlg::SetOutputLinkGroup(int output, int group) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  g_nOutLinkGroup[output] = group;
  m_Data.GetOutRoute().GetOutput(output)->SetLinkGroup(static_cast<BYTE>(group));
}

// Released and dragging sliders share one handler; only the drag flag differs.
LRESULT CSabrelDlg::OnSliderMoved(WPARAM id, LPARAM) { return OnLevelSlider(id, FALSE); }

LRESULT CSabrelDlg::OnSliderMoving(WPARAM id, LPARAM) { return OnLevelSlider(id, TRUE); }

// Reads the named slider's position and works out the level with LevelRules. It then updates the
// model, the spin, the on/off button and, when the rule moves it, the thumb.
LRESULT CSabrelDlg::OnLevelSlider(WPARAM id, BOOL dragging) {
  // The slider's own position counts, not the message's.
  if (static_cast<int>(id) == kMasterSliderId) {
    // The master is held under place 0's maximum. The rule may move the thumb back when the
    // position passes that limit.
    const LevelChange change = LevelRules::MasterFromSlider(m_MasterSlider.GetPos(), m_nVolumeLimit[kMasterLimit], dragging);
    SetMasterLevel(change.level);
    m_MasterSpin.SetPos(change.level);
    if (change.moveThumb) m_MasterSlider.SetPos(change.thumb);
    return 0;
  }
  // The three level sliders are matched by id; their index is the level channel.
  for (int channel = 0; channel < 3; ++channel) {
    if (static_cast<int>(id) != kLevelSliderIds[channel]) continue;
    const LevelChange change = LevelRules::ChannelFromSlider(m_LevelSlider[channel].GetPos(), ChannelLimit(channel));
    if (change.moveThumb) m_LevelSlider[channel].SetPos(change.thumb);
    SetChannelLevel(channel, change.level, change.muted);
    ButtonById(kLevelOnOffId[channel])->SetCheck(change.muted ? FALSE : TRUE);
    m_LevelSpin[channel].SetPos(change.level);
    RefreshChannelPage(channel);
  }
  return 0;
}

// The typed value is checked against the master maximum. The spin is rewritten only when the value
// changed, and the slider follows.
void CSabrelDlg::OnMasterLevelEdited() {
  const int value = m_MasterSpin.GetPos();
  const LevelChange change = LevelRules::MasterFromValue(value, m_nVolumeLimit[kMasterLimit]);
  if (change.level != value) m_MasterSpin.SetPos(change.level);
  SetMasterLevel(change.level);
  m_MasterSlider.SetPos(change.thumb);
}

// Input 0 is microphone 1 and input 1 the pair; the level goes through the same rule as its
// slider.
void CSabrelDlg::ApplyMicLevel(int which) {
  if (which != 0 && which != 1) return;
  const int channel = which == 0 ? kMic1Level : kMicPairLevel;
  const int value = m_LevelSpin[channel].GetPos();
  const LevelChange change = LevelRules::ChannelFromValue(value, ChannelLimit(channel));
  if (change.level != value) m_LevelSpin[channel].SetPos(change.level);
  SetChannelLevel(channel, change.level, change.muted);
  ButtonById(kLevelOnOffId[channel])->SetCheck(change.muted ? FALSE : TRUE);
  m_LevelSlider[channel].SetPos(change.thumb);
  RefreshChannelPage(channel);
}

// As ApplyMicLevel, but for the effect channel and its own limit.
void CSabrelDlg::ApplyEffectLevel() {
  const int value = m_LevelSpin[kEffectLevel].GetPos();
  const LevelChange change = LevelRules::ChannelFromValue(value, ChannelLimit(kEffectLevel));
  if (change.level != value) m_LevelSpin[kEffectLevel].SetPos(change.level);
  SetChannelLevel(kEffectLevel, change.level, change.muted);
  ButtonById(kEffectOnOffId)->SetCheck(change.muted ? FALSE : TRUE);
  m_LevelSlider[kEffectLevel].SetPos(change.thumb);
  RefreshChannelPage(kEffectLevel);
}

void CSabrelDlg::SetMasterLevel(int level) {
  CKTV_OutData* out = m_Data.GetOutRoute().GetOutput(0);
  // Level 0 turns the master mute on, and any other level turns it off.
  const BOOL off = level == 0 ? TRUE : FALSE;
  ButtonById(kMasterMuteId)->SetCheck(off);
  out->SetMasterMute(off);
  out->SetMasterVolume(static_cast<BYTE>(level));
}

// The effect writes its level and mute. Microphone 1 writes microphone 0 only. The pair writes
// microphones 1 and 2.
void CSabrelDlg::SetChannelLevel(int channel, int level, BOOL muted) {
  const BYTE value = static_cast<BYTE>(level);
  if (channel == kEffectLevel) {
    m_Data.SetEffectLevel(value);
    m_Data.SetEffectMute(muted);
    return;
  }
  // Microphones 2 and 3 are set alike.
  const int first = channel == kMic1Level ? 0 : 1, last = channel == kMic1Level ? 0 : 2;
  for (int mic = first; mic <= last; ++mic) {
    m_Data.GetInRoute().GetMic(mic)->SetVolume(value);
    m_Data.GetInRoute().GetMic(mic)->SetMute(muted);
  }
}

// The pair, channel 0, falls to the default and takes the limit at place 6.
int CSabrelDlg::ChannelLimit(int channel) const {
  switch (channel) {
    case kMic1Level: return m_nVolumeLimit[kMicLimit];
    case kEffectLevel: return m_nVolumeLimit[kEffectLimit];
    default: return m_nVolumeLimit[kMic2Limit];
  }
}

// The on/off button shows the channel's state before the slider and spin are set.
void CSabrelDlg::ShowChannelLevel(int channel, int level, BOOL muted) {
  ButtonById(kLevelOnOffId[channel])->SetCheck(muted ? FALSE : TRUE);
  ShowLevel(channel, level, muted);
}

void CSabrelDlg::RefreshChannelPage(int channel) {
  // The page shows the model; it follows only while its view is shown, and every view change
  // refreshes it anyway.
  if (g_nCurView != kLevelChannelView[channel]) return;
  // Microphone channels refresh the input page and the effect refreshes the effect page.
  if (channel == kEffectLevel) m_EffectPage.RefreshFromData();
  else m_InputPage.RefreshFromData();
}

// ---------------------------------------------------------------------------------------------
// Preset files and the program manager (presets/)

void CSabrelDlg::SaveDiaFile() { CSabrelPresetHost host(*this); CPresetFiles(host).SaveDiaFile(); }
// Each preset command builds a host over this window and a CPresetFiles on it for that one call;
// both go when the call returns.
void CSabrelDlg::LoadDiaFile() { CSabrelPresetHost host(*this); CPresetFiles(host).LoadDiaFile(); }
void CSabrelDlg::LoadDatFile() { CSabrelPresetHost host(*this); CPresetFiles(host).LoadDatFile(); }
void CSabrelDlg::SaveDatFile() { CSabrelPresetHost host(*this); CPresetFiles(host).SaveDatFile(); }
void CSabrelDlg::SaveEffFile() { CSabrelPresetHost host(*this); CPresetFiles(host).SaveEffFile(); }
void CSabrelDlg::LoadEffFile() { CSabrelPresetHost host(*this); CPresetFiles(host).LoadEffFile(); }
void CSabrelDlg::SaveEffeFile() { CSabrelPresetHost host(*this); CPresetFiles(host).SaveEffeFile(); }
void CSabrelDlg::LoadEffeFile() { CSabrelPresetHost host(*this); CPresetFiles(host).LoadEffeFile(); }
void CSabrelDlg::PcLoadProgram() { CSabrelPresetHost host(*this); CPresetFiles(host).PcLoadProgram(); }
void CSabrelDlg::PcSaveProgram() { CSabrelPresetHost host(*this); CPresetFiles(host).PcSaveProgram(); }
void CSabrelDlg::PcLoadAllPrograms() { CSabrelPresetHost host(*this); CPresetFiles(host).PcLoadAllPrograms(); }
void CSabrelDlg::PcSaveAllPrograms() { CSabrelPresetHost host(*this); CPresetFiles(host).PcSaveAllPrograms(); }
void CSabrelDlg::PcLoadEffect() { CSabrelPresetHost host(*this); CPresetFiles(host).PcLoadEffect(); }
void CSabrelDlg::PcSaveEffect() { CSabrelPresetHost host(*this); CPresetFiles(host).PcSaveEffect(); }
void CSabrelDlg::PcLoadAllEffects() { CSabrelPresetHost host(*this); CPresetFiles(host).PcLoadAllEffects(); }
void CSabrelDlg::PcSaveAllEffects() { CSabrelPresetHost host(*this); CPresetFiles(host).PcSaveAllEffects(); }

// The program button (1166): the program manager, modal, on this handler's stack.
void CSabrelDlg::OnProgram() {
  // The host lives on this stack for as long as the modal dialog runs, which is as long as the
  // dialog holds its pointer.
  CSabrelPresetHost host(*this);
  CProgramDlg dialog;
  dialog.m_pMainDlg = &host;
  dialog.m_pEffectGroupSelection = &m_nEffectGroupSelection;
  dialog.DoModal();
}

// Forwards to the global function of the same name.
void CSabrelDlg::ShowLinkNotOpenMessage() { ::ShowLinkNotOpenMessage(); }

// Data view.

void CSabrelDlg::OnDataView() {
  CDataViewDlg dialog;
  dialog.m_pData = &m_Data;
  // The dialog gets the model, its stereo echo flag as a BOOL and the preset folder.
  dialog.m_bStereoEcho = m_Data.GetStereoEcho() ? TRUE : FALSE;
  dialog.m_strFolder = m_strPresetFolder;
  dialog.DoModal();
}

// Input page, signal-source dialog, volume limits and display settings.

void CSabrelDlg::OnSetVolume() {
  // The volume limits dialog edits the window's own system block through the pointer.
  CSetVolDlg dialog(this);
  dialog.m_pMainDlg = this;
  dialog.m_pSystemBlock = &m_SystemBlock;
  dialog.DoModal();
}

void CSabrelDlg::OnPassword() {
  CPasswordDlg dialog;
  dialog.m_pMainDlg = this;
  dialog.m_pSystemBlock = &m_SystemBlock;
  // The dialog gets the device password cut to its length limit and the current panel lock.
  dialog.m_strPassword = m_strDevicePassword.Left(CPasswordDlg::kPasswordLength);
  dialog.m_nPanelLock = m_nPanelLock;
  dialog.DoModal();
}

void CSabrelDlg::OnSystem() {
  // The system dialog works on the window's system block, like the volume and password dialogs.
  CSystemDlg dialog(this);
  dialog.m_pMainDlg = this;
  dialog.m_pSystemBlock = &m_SystemBlock;
  dialog.DoModal();
}

