#include "mainwnd/SabrelDlg.h"

#include <algorithm>

#include "link/LinkGlobals.h"
#include "mainwnd/LanguageTexts.h"
#include "mainwnd/MainPanelLockView.h"
#include "mainwnd/MainPanelLocks.h"
#include "mainwnd/MainPanelSkins.h"
#include "mainwnd/Sabrel.h"
#include "mainwnd/StatusText.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/UserMessages.h"
#include "mainwnd/AboutDlg.h"
#include "platform/core/AppName.h"
#include "platform/core/CurrentDirectory.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CDC.h"

namespace {

// Control ids of dialog 102, in the order of the members they bind to.
constexpr int kLampIds[3] = {1691, 1687, 1686};
constexpr int kSlotButtonIds[7] = {3650, 3651, 3652, 3653, 3654, 3655, 1528};
constexpr int kLevelEditIds[3] = {155, 1619, 1620};
constexpr int kLevelSpinIds[3] = {1182, 1180, 1181};
constexpr int kLevelSliderIds[3] = {1618, 1616, 1617};
constexpr int kFirstLinkComboId = 3630;
constexpr int kPanelButtonIds[13] = {3600, 3601, 3602, 3603, 3604, 3605, 3606, 3607, 3620, 3622, 3621, 1152, 1151};
constexpr int kStatusFieldIds[3] = {1147, 1146, 1145};
constexpr int kProgressId = 1532;
constexpr int kConnectId = 1138;
constexpr int kMasterSpinId = 1144;
constexpr int kMasterSliderId = 1520;
constexpr int kMasterEditId = 1143;
constexpr int kMoreButtonIds[28] = {3640, 3641, 3642, 3643, 3644, 3645, 3646, 3647, 1160, 1161,
                                    1162, 1169, 1168, 1167, 1170, 1166, 1102, 3610, 3611, 3612,
                                    3613, 3614, 3615, 3616, 3617, 3624, 3625, 3623};
constexpr int kGraphId = 1101;
constexpr int kPasswordButtonId = 1527;
constexpr int kLanguageButtonId = 1528;
constexpr int kFeedbackButtonId = 1151;
constexpr int kMasterMuteId = 1152;
constexpr int kFirstOutputMuteId = 3610;
constexpr int kOnOffIds[3] = {3623, 3624, 3625};

constexpr int kSystemItemList[CSabrelDlg::kSystemItems] = {0,  1,  2,  3,  18, 20, 16, 32, 33, 34, 35,
                                                           36, 37, 38, 39, 40, 41, 48, 49, 50, 51, 128};
constexpr BYTE kDefaultVolumeLimits[CSabrelDlg::kVolumeLimits] = {200, 20, 100, 20, 100, 20, 100, 20};
constexpr WORD kDefaultSubLpfLimit = 500;
// Places of the maximum volumes in the volume-limit bytes (items 32, 34, 36, 38).
constexpr int kMicMaximum = 2, kEffectMaximum = 4, kMic2Maximum = 6;
// g_nCurView of output 0; the subwoofer output 7 is SUB_OUTPUT_VIEW.
constexpr int kFirstOutputView = SUB_OUTPUT_VIEW - (OUTPUT_COUNT - 1);

// Bitmaps of the window itself.
constexpr UINT kBackgroundChinese = 164;
constexpr UINT kBackgroundEnglish = 457;
constexpr UINT kFeedbackMasterDisabled = 712;
constexpr UINT kOutputMuteSkin[7] = {3160, 3161, 3162, 3163, 3164, 3165, 3166};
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
constexpr int kMasterMax = 200;

// String resources.
constexpr unsigned kSystemMenuTextChinese = 101, kSystemMenuTextEnglish = 103;
constexpr unsigned kTitleChinese = 1582, kTitleEnglish = 1583;
constexpr UINT kIconId = 128;
constexpr UINT kAboutCommand = 0x0010;
constexpr UINT kCommandMask = 0xFFF0;

CString LoadText(unsigned id) {
  CString text;
  text.LoadString(id);
  return text;
}

// The ten file paths under the application directory: preset files and documents.
constexpr const char* kPathSuffix[CSabrelDlg::kPaths] = {
    "",
    "/MusicFile/*.diazq",
    "/MusicFile/*.effzq",
    "/MusicFile/*.effezq",
    "/MusicFile/*.diazq",
    "/MusicFile/*.datzq",
    "/MusicFile/*.datzq",
    "/W-HelpCHS.chm",
    "/W-HelpEN.chm",
    "/Flow_chart_CHS.pdf",
    "/Flow_chart_EN.pdf",
};

// Page positions in the main window's client area, in pixels.
struct PagePlace {
  int x, y;
};
constexpr PagePlace kEqualiserPlace{5, 360};
constexpr PagePlace kEffectPlace{451, 360};
constexpr PagePlace kOutput1Place{595, 360};
constexpr PagePlace kOutput2Place{595, 524};
constexpr PagePlace kInputPlace{746, 525};

}  // namespace

BEGIN_MESSAGE_MAP(CSabrelDlg, CDialog)
  ON_BN_CLICKED(kLanguageButtonId, &CSabrelDlg::OnToggleLanguage)
END_MESSAGE_MAP()

CSabrelDlg::CSabrelDlg(CWnd* parent)
    : CDialog(IDD, parent),
      m_ProgramImages(std::make_unique<CLinkTransfers::ProgramImages>()),
      m_EffectGroups(std::make_unique<CLinkTransfers::EffectGroupRecords>()),
      m_hIcon(LoadIcon(kIconId)),
      m_Transfers(m_Data, m_Command, m_SystemBlock, *m_ProgramImages, *m_EffectGroups, m_bConnected, *this) {}

CSabrelDlg::~CSabrelDlg() {
  if (g_pMainDlg == this) g_pMainDlg = nullptr;
  if (g_pProgressCtrl == &m_Progress) g_pProgressCtrl = nullptr;
}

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

BOOL CSabrelDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetupSystemMenu();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  m_bConnected = FALSE;
  g_pMainDlg = this;
  g_pProgressCtrl = &m_Progress;
  std::copy(std::begin(kSystemItemList), std::end(kSystemItemList), m_nSystemItems.begin());
  for (int n = 1; n <= PROGRAM_SLOTS; ++n)
    StringToCharBuf(reinterpret_cast<char*>(m_SystemBlock.programNames[n]), KTV_SystemBlock::kNameBytes, CString());
  for (int g = 1; g < kEffectGroupNames; ++g) m_strEffectGroupName[g].Empty();
  SetSystemBlockDefaults();
  ClearLockFlags();
  for (int i = 0; i < kVolumeLimits; ++i) m_nVolumeLimit[i] = m_SystemBlock.volumeLimits[i];
  g_bSubLpfLimitOn = m_SystemBlock.subLpfLimitOn;
  m_nTransferCount = 0;
  BuildPaths();
  m_Data.UpdateOutputLinkTable();
  m_Graph.SetData(&m_Data);
  m_Graph.InitGraph();
  g_nCurOutput[0] = 0;
  m_nCurveChannel = 0;
  SetupPages();
  SetWindowText(LoadText(g_bChinese ? kTitleChinese : kTitleEnglish));
  ClearLamps();
  ClearLockFlags();
  OnMic1View();
  m_Data.GetInRoute().GetMic(0)->SetCurveShown(FALSE);
  return TRUE;
}

void CSabrelDlg::SetupSystemMenu() {
  // Only a separator: the about box is reached by its system command alone.
  const CString text = LoadText(g_bChinese ? kSystemMenuTextChinese : kSystemMenuTextEnglish);
  CMenu* menu = GetSystemMenu(FALSE);
  if (menu && !text.IsEmpty()) menu->AppendMenu(MF_SEPARATOR);
}

void CSabrelDlg::OnSysCommand(UINT id, LPARAM lParam) {
  if ((id & kCommandMask) == kAboutCommand) {
    CAboutDlg about;
    about.DoModal();
    return;
  }
  CDialog::OnSysCommand(id, lParam);
}

HCURSOR CSabrelDlg::OnQueryDragIcon() { return m_hIcon; }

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

void CSabrelDlg::BuildPaths() {
  const CString directory = GetCurrentDirectory();
  for (int i = 0; i < kPaths; ++i) m_strPath[i] = directory + kPathSuffix[i];
}

void CSabrelDlg::SetupPages() {
  for (CSLamp& lamp : m_Lamp) lamp.Layout();
  SetupControls();
  CreatePages();
  ShowPageGroup(4);
  SetStatusText(0, CString(), CString());
}

void CSabrelDlg::SetupControls() {
  switch (kLanguageMode) {
    case 1: g_bChinese = FALSE; break;
    case 2: g_bChinese = TRUE; break;
    default: break;  // mode 0: the caller's choice from the locale stands
  }
  m_Background[1].LoadBitmap(kBackgroundEnglish);
  m_Background[0].LoadBitmap(kBackgroundChinese);
  ApplyLanguageTexts();
  for (int id : {kFeedbackButtonId, kMasterMuteId}) ButtonById(id)->SetDisabledBitmaps(kFeedbackMasterDisabled, kFeedbackMasterDisabled);
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    CBitButton* mute = ButtonById(kFirstOutputMuteId + i);
    mute->SetBitmaps(kOutputMuteSkin[0], kOutputMuteSkin[1], kOutputMuteSkin[2], kOutputMuteSkin[3], kOutputMuteSkin[4],
                     kOutputMuteSkin[5]);
    mute->SetDisabledBitmaps(kOutputMuteSkin[6], kOutputMuteSkin[6]);
    m_LinkCombo[i].SetFont(&g_fontMain);
  }
  for (int id : kOnOffIds) {
    CBitButton* button = ButtonById(id);
    button->SetBitmaps(kOnOffSkin[0], kOnOffSkin[1], kOnOffSkin[2], kOnOffSkin[3], kOnOffSkin[4], kOnOffSkin[5]);
    button->SetDisabledBitmaps(kOnOffSkin[6], kOnOffSkin[6]);
  }
  SetupLevelControls();
  m_Progress.SetRange(0, 40);
  m_Progress.SetStartColor(RGB(0, 255, 0));
  m_Progress.SetEndColor(RGB(0, 0, 255));
  m_Progress.SetPos(0);
  m_StatusField[0].SetWindowText("NULL");
  m_StatusField[1].SetWindowText("NULL");
  SetupMasterControls();
  if (kLanguageMode != 0) m_SlotButton[6].ShowWindow(SW_HIDE);
  if (CWnd* password = GetDlgItem(kPasswordButtonId)) password->ShowWindow(SW_HIDE);
}

void CSabrelDlg::SetupLevelControls() {
  for (int i = 0; i < 3; ++i) {
    m_LevelSpin[i].SetBuddy(&m_LevelEdit[i]);
    m_LevelEdit[i].SetScale(1.0);
    m_LevelEdit[i].SetValueKind(kLevelKind);
    m_LevelSpin[i].SetRange32(0, kLevelMax);
    m_LevelEdit[i].SetLimitText(kLevelTextLimit);
    CBitmapSlider& slider = m_LevelSlider[i];
    slider.SetChannelBitmap(kLevelChannel);
    slider.SetThumbBitmap(kLevelThumb, kLevelThumbActive, TRUE, kThumbKey);
    slider.SetMargin(18, 0, 0, 0);
    slider.SetVertical(TRUE);
    slider.SetRange(0, kLevelMax);
    slider.SetPos(0);
  }
}

void CSabrelDlg::SetupMasterControls() {
  m_MasterSpin.SetBuddy(&m_MasterEdit);
  m_MasterEdit.SetScale(1.0);
  m_MasterEdit.SetValueKind(kMasterKind);
  m_MasterSpin.SetRange32(0, kMasterMax);
  m_MasterEdit.SetLimitText(kLevelTextLimit);
  m_MasterSlider.SetChannelBitmap(kMasterChannel);
  m_MasterSlider.SetThumbBitmap(kMasterThumb, kMasterThumbActive, TRUE, kThumbKey);
  m_MasterSlider.SetMargin(27, 1, 0, 3);
  m_MasterSlider.SetVertical(TRUE);
  m_MasterSlider.SetRange(0, kMasterMax);
  m_MasterSlider.SetStepMode(kMasterStepMode);
  const int level = m_Data.GetOutRoute().GetOutput(0)->GetMasterVolume();
  m_MasterSlider.SetPos(kMasterMax - level);
  m_MasterSpin.SetPos(std::clamp(level, 0, kMasterMax));
}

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
    if (!p.page->Create(p.page->GetTemplateId(), this)) continue;
    CRect rect;
    p.page->GetWindowRect(&rect);
    p.page->MoveWindow(p.place.x, p.place.y, rect.Width(), rect.Height());
  }
}

void CSabrelDlg::ShowPageGroup(int group) {
  // Views 1 and 2 show the input pages, 3 the effect pages, 4 the output pages.
  const bool input = group == 1 || group == 2, effect = group == 3, output = group == 4;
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

void CSabrelDlg::ApplyLanguageTexts() {
  const bool chinese = g_bChinese;
  m_SlotButton[6].SetCheck(chinese ? TRUE : FALSE);
  LanguageTexts::FillTexts(chinese);
  LanguageTexts::FillPresetNames(chinese);
  ApplyButtonSkins();
  RefreshLinkCombos();
  SetStatusText(g_nCurProgram, CString(), CString());
  const CString title = LoadText(chinese ? kTitleChinese : kTitleEnglish);
  SetWindowText(title);
  AfxSetAppName(title);
}

void CSabrelDlg::ApplyButtonSkins() {
  const bool chinese = g_bChinese;
  for (const MainPanelSkins::Row& row : MainPanelSkins::Rows()) {
    CBitButton* button = ButtonById(row.controlId);
    if (!button) continue;
    const MainPanelSkins::Faces& f = row.In(chinese);
    button->SetBitmaps(f[0], f[1], f[2], f[3], f[4], f[5]);
    if (row.HasDisabledFaces()) button->SetDisabledBitmaps(row.disabled, row.disabledChecked);
  }
}

void CSabrelDlg::OnToggleLanguage() {
  g_bChinese = !g_bChinese;
  ApplyLanguageTexts();
  RefreshLinkCombos();
  m_InputPage.ApplyLanguageSkin();
  m_EffectPage.ApplyLanguageSkin();
  m_OutputPage2.ApplyLanguageSkin();
  Invalidate(TRUE);
}

void CSabrelDlg::RefreshLinkCombos() {
  const MainPanelLockView::State locks = MainPanelLockView::Current(m_Data.GetInRoute().GetMic(1)->GetSignalSource());
  const std::vector<CString> entries = MainPanelLockView::LinkComboEntries(locks.linkCombosLocked, g_bChinese);
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    CComboBox& combo = m_LinkCombo[i];
    combo.ResetContent();
    for (const CString& entry : entries) combo.AddString(entry);
    m_nLinkSelection[i] = m_Data.GetOutRoute().GetOutput(i)->GetLinkGroup();
    combo.SetCurSel(locks.linkCombosLocked ? 0 : m_nLinkSelection[i]);
    combo.EnableWindow(locks.linkCombosLocked ? FALSE : TRUE);
  }
}

void CSabrelDlg::SetStatusText(int program, const CString& name, const CString& second) {
  const StatusText::Display d = StatusText::For(program, program == StatusText::kFromPc ? name : name, g_nCurProgram);
  m_StatusField[0].SetWindowText(d.number);
  m_StatusField[1].SetWindowText(d.name);
  m_StatusField[2].SetWindowText(d.preset);
  if (d.slotToUncheck) SetSlotButtonCheck(d.slotToUncheck, FALSE);
  if (d.slotToCheck) SetSlotButtonCheck(d.slotToCheck, TRUE);
  g_nCurProgram = d.currentProgram;
}

void CSabrelDlg::SetSlotButtonCheck(int program, BOOL checked) {
  // Slot 5 is button 3655 and slot 6 button 3654.
  static constexpr int kSlotIds[6] = {3650, 3651, 3652, 3653, 3655, 3654};
  if (program < 1 || program > 6) return;
  if (CBitButton* button = ButtonById(kSlotIds[program - 1])) button->SetCheck(checked);
}

void CSabrelDlg::ClearLamps() {
  for (CSLamp& lamp : m_Lamp) lamp.Clear();
}

void CSabrelDlg::ClearLockFlags() { MainPanelLocks::ClearLive(m_SystemBlock); }

void CSabrelDlg::QueueNextChange() { m_Transfers.QueueNextChange(); }

void CSabrelDlg::SetProgressRange(int lower, int upper) { m_Progress.SetRange(lower, upper); }

void CSabrelDlg::SetProgressPos(int pos) { m_Progress.SetPos(pos); }

void CSabrelDlg::EnableMainWindow(BOOL enable) { EnableWindow(enable); }

void CSabrelDlg::OnMic1View() {
  m_PageSelection = PageSelection{PageSelection::kInput, 0, 0};
  m_InputEqPage.m_pMainDlg = m_InputPage.m_pMainDlg = this;
  m_InputEqPage.m_pViewSelection = m_InputPage.m_pViewSelection = &m_PageSelection;
  m_InputEqPage.m_pInRoute = m_InputPage.m_pInRoute = &m_Data.GetInRoute();
  m_InputPage.m_nMicMaxVolume = m_SystemBlock.volumeLimits[kMicMaximum];
  g_nCurView = 1;
  ShowPageGroup(1);
  m_InputEqPage.RefreshFromData();
  m_InputPage.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_INPUT);
  m_Graph.SetInRoute(&m_Data.GetInRoute());
  m_Graph.InitMicGraph();
  m_Graph.InitOutputGraph();
  m_Graph.SelectMic(0);
}

void CSabrelDlg::OnMic2View() {
  m_PageSelection = PageSelection{PageSelection::kInput, 1, 1};
  m_InputEqPage.m_pMainDlg = m_InputPage.m_pMainDlg = this;
  m_InputEqPage.m_pViewSelection = m_InputPage.m_pViewSelection = &m_PageSelection;
  m_InputEqPage.m_pInRoute = m_InputPage.m_pInRoute = &m_Data.GetInRoute();
  m_InputPage.m_pSystemBlock = &m_SystemBlock;
  m_InputPage.m_nMusicMaxVolume = m_SystemBlock.volumeLimits[kMic2Maximum];
  g_nCurView = 2;
  ShowPageGroup(2);
  m_InputEqPage.RefreshFromData();
  m_InputPage.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_INPUT);
  m_Graph.SetInRoute(&m_Data.GetInRoute());
  m_Graph.SelectMic(1);
}

void CSabrelDlg::OnEffectView() {
  m_PageSelection = PageSelection{PageSelection::kEffect, PageSelection::kEffect, 0};
  m_EffectEqPage.m_pMainDlg = m_EffectPage.m_pMainDlg = this;
  m_EffectEqPage.m_pViewSelection = m_EffectPage.m_pViewSelection = &m_PageSelection;
  m_EffectEqPage.m_pData = m_EffectPage.m_pData = &m_Data;
  m_EffectPage.m_nMaxEffectLevel = m_SystemBlock.volumeLimits[kEffectMaximum];
  g_nCurView = 3;
  ShowPageGroup(3);
  m_EffectEqPage.RefreshFromData();
  m_EffectPage.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_EFFECT);
  m_Graph.SelectEffectEQ(0);
}

void CSabrelDlg::ShowOutputView(int output) {
  if (output < 0 || output >= OUTPUT_COUNT) return;
  m_PageSelection = PageSelection{PageSelection::kOutput, output, output};
  m_OutputEqPage.m_pMainDlg = m_OutputPage1.m_pMainDlg = m_OutputPage2.m_pMainDlg = this;
  m_OutputEqPage.m_pViewSelection = m_OutputPage1.m_pViewSelection = m_OutputPage2.m_pViewSelection = &m_PageSelection;
  m_OutputEqPage.m_pOutRoute = m_OutputPage1.m_pOutRoute = m_OutputPage2.m_pOutRoute = &m_Data.GetOutRoute();
  m_OutputPage2.m_pInRoute = &m_Data.GetInRoute();
  g_nCurOutput[0] = output;
  g_nCurView = kFirstOutputView + output;
  ShowPageGroup(4);
  m_OutputEqPage.RefreshFromData();
  m_OutputPage1.RefreshFromData();
  m_OutputPage2.RefreshFromData();
  m_Graph.SetViewMode(CKTVStatic::GRAPH_VIEW_OUTPUT);
  m_Graph.SetOutRoute(&m_Data.GetOutRoute());
  m_Graph.SelectOutput(output);
}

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
  CBitmap& background = m_Background[g_bChinese ? 0 : 1];
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap* old = memory.SelectObject(&background);
  BITMAP info{};
  background.GetBitmap(&info);
  dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

BOOL CSabrelDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    // Return and Escape never end the main window; no key reaches the dialog manager, so Tab and
    // the arrows do not move between controls either. The key still reaches its control.
    if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) SetFocus();
    return FALSE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CSabrelDlg::OnClose() { CDialog::OnClose(); }

// Input page, signal-source dialog, volume limits and display settings.
#include "pages/SetVolDlg.h"
#include "pages/SystemDlg.h"

void CSabrelDlg::OnSetVolume() {
  CSetVolDlg dialog(this);
  dialog.m_pMainDlg = this;
  dialog.m_pSystemBlock = &m_SystemBlock;
  dialog.DoModal();
}

void CSabrelDlg::OnSystem() {
  CSystemDlg dialog(this);
  dialog.m_pMainDlg = this;
  dialog.m_pSystemBlock = &m_SystemBlock;
  dialog.DoModal();
}

void CSabrelDlg::UpdateInputSourceControls() {
  constexpr int kSource71 = 4;
  const bool hidden = m_Data.GetInRoute().GetMic(1)->GetSignalSource() == kSource71;
  const int command = hidden ? SW_HIDE : SW_SHOW;
  // The music level set: on button, edit and spin; the slider only while its lock is clear.
  m_MoreButton[26].ShowWindow(command);
  m_LevelEdit[0].ShowWindow(command);
  m_LevelSpin[0].ShowWindow(command);
  m_LevelSlider[0].ShowWindow(!hidden && !g_bLockMusic[LOCK_MUSIC_VOLUME] ? SW_SHOW : SW_HIDE);
  m_Graph.Redraw();
}
