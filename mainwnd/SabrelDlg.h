#pragma once
// The one main window (dialog 102): it owns everything that lives while the application runs —
// the main-panel controls, the response graph, the three transports, the parameter model, the
// seven parameter pages, the command engine, the copy of the device's system block, the 24 stored
// program images, the effect-group names and the file paths.
#include <array>
#include <memory>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SLamp.h"
#include "eq/3EQDlg.h"
#include "eq/79EQDlg.h"
#include "eq/7EQDlg.h"
#include "eq/KTVStatic.h"
#include "link/KTVCommand.h"
#include "link/KTV_SystemBlock.h"
#include "link/NetPort.h"
#include "link/NextChangeSource.h"
#include "link/SerialPort.h"
#include "link/UsbPort.h"
#include "link/KTVSerialWndPort.h"
#include "mainwnd/ConnectDlgHost.h"
#include "mainwnd/EditNotice.h"
#include "mainwnd/LinkTransfers.h"
#include "mainwnd/PageSelection.h"
#include "mainwnd/TransferDisplay.h"
#include "model/DeviceImage.h"
#include "model/KTV_Data.h"
#include "pages/EffectDlg.h"
#include "pages/MicMusicDlg.h"
#include "pages/OutPut1Dlg.h"
#include "pages/OutPut2Dlg.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/Cursor.h"
#include "presets/LockFlowHost.h"

class SabrelSettings;

class CSabrelDlg : public CDialog,
                   public NextChangeSource,
                   public TransferDisplay,
                   public CLockFlowHost,
                   public ConnectDlgHost {
public:
  static constexpr UINT IDD = 102;
  static constexpr int kSystemItems = 22;
  static constexpr int kPaths = 11;
  static constexpr int kVolumeLimits = 8;
  static constexpr int kEffectGroupNames = 11;

  explicit CSabrelDlg(CWnd* parent = nullptr);
  ~CSabrelDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Start-up.
  void SetupPages();
  void SetupControls();
  void CreatePages();
  void ShowPageGroup(int group);

  // Language.
  void ApplyLanguageTexts();
  void OnToggleLanguage();

  // Main panel refresh and status.
  void SetStatusText(int program, const CString& name, const CString& second);
  // The status display again, in the language now in force, with the names it showed.
  void RefreshStatusText();
  // The name of program 0..24 in the system block copy, trimmed; empty for any other number.
  CString ProgramNameOf(int program) const;
  void SetSlotButtonCheck(int program, BOOL checked);
  void ClearLamps();
  void ClearLockFlags();
  void RefreshLinkCombos();
  void RefreshFromData();
  // Shows or hides the second microphone group's controls by its signal source; SW_SHOW or SW_HIDE.
  int UpdateInputSourceControls();

  // Worker side: the next changed parameter as a frame, or the meters request.
  void QueueNextChange() override;
  void QueuePendingChange() override;

  // Transfers with the processor (nothing is queued while no link is open).
  void SendInitialRequests() { m_Transfers.SendInitialRequests(); }
  void RequestProgram(int program) { m_Transfers.RequestProgram(program); }
  void RequestEffectGroup(int slot) { m_Transfers.RequestEffectGroup(slot); }
  void ReadAllPrograms() { m_Transfers.ReadAllPrograms(); }
  void ReadAllEffectGroups() { m_Transfers.ReadAllEffectGroups(); }
  void SendProgram(int program) { m_Transfers.SendProgram(program); }
  void SendEffectGroup(int slot) { m_Transfers.SendEffectGroup(slot); }
  // Confirmed to the user by the end of its transfer, once the processor has acknowledged it.
  void SaveEffectGroup(int slot) { m_Transfers.SaveEffectGroup(slot); }
  void SendAllPrograms() { m_Transfers.SendAllPrograms(); }
  void SendAllEffectGroups() { m_Transfers.SendAllEffectGroups(); }
  void SendSystemField(int item, int index = 0, int extra = 0) { m_Transfers.SendSystemField(item, index, extra); }
  int GetProgramCount() const { return m_Transfers.GetProgramCount(); }

  // Link control. OnConnect asks for the link with the connection dialog; ConnectWith opens the
  // chosen one (1 serial with its port path, 2 USB, 3 network) and starts the initial reads.
  void OnConnect();
  BOOL ConnectWith(int linkType, const CString& portPath, int deviceId);
  BOOL OpenLink();
  BOOL Disconnect() override;
  CMessageTarget* SerialEventOwner() override { return this; }

  // Commands.
  void OnHelp();
  void OnFlowChart();

  // Device messages.
  LRESULT OnTransferEnd(WPARAM, LPARAM);
  LRESULT OnTransferProgress(WPARAM position, LPARAM);
  LRESULT OnDeviceData(WPARAM program, LPARAM);
  LRESULT OnStoredProgram(WPARAM program, LPARAM);
  LRESULT OnSystemBlock(WPARAM, LPARAM);
  LRESULT OnDeviceStatus(WPARAM, LPARAM);
  LRESULT OnEffectRead(WPARAM slot, LPARAM);
  LRESULT OnAllEffectsRead(WPARAM slot, LPARAM);
  LRESULT OnProgramNumber(WPARAM program, LPARAM);
  LRESULT OnVersionMismatch(WPARAM version, LPARAM);
  LRESULT OnLinkError(WPARAM linkType, LPARAM connection);
  LRESULT OnEditsMade(WPARAM, LPARAM);
  // Whether a link failure was posted by the connection open now.
  bool IsCurrentConnection(int linkType, unsigned connection) const;
  // The command engine's own serial port (the device-ID search) has bytes for it.
  LRESULT OnSerialEvent(WPARAM events, LPARAM);

  // Curve buttons and program slots.
  void ToggleOutputCurve(int output);
  void ToggleInputCurve(int input);
  void ToggleEffectCurve();
  void RefreshCurveButtons();
  void RecallProgram(int slot);

  // Views: the page selection record, g_nCurView, the pages and the graph.
  void OnMic1View();
  void OnEffectView();
  void OnMic2View();
  void ShowOutputView(int output);
  // Refreshes the pages of the current view and redraws the graph.
  void RefreshPages();
  // The display settings' refresh of every page; the same as RefreshPages.
  void RefreshAll() { RefreshPages(); }

  // TransferDisplay.
  void SetProgressRange(int lower, int upper) override;
  void SetProgressPos(int pos) override;
  void EnableMainWindow(BOOL enable) override;

  // What the pages and dialogs reach.
  CKTV_Data& GetData() { return m_Data; }
  CKTVCommand& GetCommand() { return m_Command; }
  KTV_SystemBlock& GetSystemBlock() { return m_SystemBlock; }
  BOOL IsConnected() const { return m_bConnected; }
  const CString& GetPath(int index) const { return m_strPath[static_cast<size_t>(index)]; }
  // The preset files' folder in the user's data folder; the preset operations make it.
  const CString& GetPresetFolder() const { return m_strPresetFolder; }

  // Members, in the order of their construction.
  CSLamp m_Lamp[3];                    // 1691 effect, 1687 microphones 2 and 3, 1686 microphone 1
  CBitButton m_SlotButton[7];          // 3650..3655 slots 1..6 (3654 is slot 6), 1528 language
  CNumEdit m_LevelEdit[3];             // 155, 1619, 1620
  CNumSpin m_LevelSpin[3];             // 1182, 1180, 1181
  CBitmapSlider m_LevelSlider[3];      // 1618, 1616, 1617
  CComboBox m_LinkCombo[8];            // 3630..3637
  CBitButton m_PanelButton[13];        // 3600..3607, 3620, 3622, 3621, 1152, 1151
  CEdit m_StatusField[3];              // 1147, 1146, 1145
  CGradientProgressCtrl m_Progress;    // 1532
  CBitButton m_ConnectButton;          // 1138
  CNumSpin m_MasterSpin;               // 1144
  CBitmapSlider m_MasterSlider;        // 1520
  CNumEdit m_MasterEdit;               // 1143
  CBitButton m_MoreButton[28];         // views, commands, output mutes, on/off buttons
  CKTVStatic m_Graph;                  // 1101
  CSerialPort m_SerialPort;
  CUsbPort m_UsbPort;
  CNetPort m_NetPort;
  CKTV_Data m_Data;
  C3EQDlg m_EffectEqPage;
  C79EQDlg m_InputEqPage;
  C7EQDlg m_OutputEqPage;
  CEffectDlg m_EffectPage;
  CMicMusicDlg m_InputPage;
  COutPut1Dlg m_OutputPage1;
  COutPut2Dlg m_OutputPage2;
  CKTV_OutData* m_pCurOutput = nullptr;
  CMIC_InData* m_pCurMic = nullptr;
  CBitmap m_Background[2];             // 164 Chinese, 457 English
  PageSelection m_PageSelection;
  int m_nCurveChannel = 0;
  int m_nEffectGroupSelection = 0;
  CString m_strEffectGroupName[kEffectGroupNames];
  CKTVCommand m_Command;
  CKTVSerialWndPort m_IdSearchPort;  // the engine's own 9600-baud port of the device-ID search
  BOOL m_bConnected = FALSE;
  CString m_strPortPath;
  int m_nDeviceId = 1;
  int m_nTransferCount = 0;
  int m_nTransferTotal = 0;
  std::array<int, kSystemItems> m_nSystemItems{};
  KTV_SystemBlock m_SystemBlock{};
  // Image of program slot n at index n - 1, and the ten effect groups apart from them; zeroed, so
  // nothing undefined is ever sent or saved.
  std::unique_ptr<ProgramImageBank> m_ProgramImages;
  std::unique_ptr<CLinkTransfers::EffectGroupRecords> m_EffectGroups;
  CString m_strPath[kPaths];
  CString m_strPresetFolder;
  int m_nProgramMode = 0;
  CString m_strDevicePassword;
  int m_nPanelLock = 0;
  int m_nVolumeLimit[kVolumeLimits] = {};
  int m_nLinkSelection[OUTPUT_COUNT] = {};
  HICON m_hIcon = nullptr;
  CLinkTransfers m_Transfers;
  EditNotice m_EditNotice;  // the link hears of edits once their handler ended
  // A program from the PC is named in the status by its file, which nothing else keeps.
  bool m_bStatusShowsPcProgram = false;
  CString m_strStatusPcTitle;
  // A settings file that cannot be written is said once a run, not at every connect.
  bool m_bSettingsFailureSaid = false;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaint() override;
  void OnClose() override;
  void OnSysCommand(UINT id, LPARAM lParam) override;
  HCURSOR OnQueryDragIcon() override;

  DECLARE_MESSAGE_MAP()

private:
  void SetupSystemMenu();
  void RegisterPasswordChain();
  // Adapters from a control id of a range to its handler.
  void OnOutputMuteButton(UINT id);
  void OnOutputCurveButton(UINT id);
  void OnOutputViewButton(UINT id);
  void OnLinkCombo(UINT id);
  void OnSlotButton(UINT id);
  void OnInputCurveButton(UINT id);
  void OnMic1OnOff() { ToggleMicMute(0); }
  void OnMic2OnOff() { ToggleMicMute(1); }
  void OnMic1LevelEdited() { ApplyMicLevel(0); }
  void OnMic2LevelEdited() { ApplyMicLevel(1); }
  void ForceCurveButton(int buttonId);
  void LeaveView();
  void CheckViewButton(int view);
  static int ViewButtonId(int view);
  void ShowInputView(int input);
  void RememberLink(int linkType);
  void SaySettingsNotSaved(const SabrelSettings& settings);
  void OpenDocumentOrSay(int chinesePath, int englishPath);
  // A channel's level on the panel's spin and slider, as every path shows it (LevelRules).
  void ShowLevel(int index, int level, BOOL muted);
  void ApplyLevelLock(int onOffId, CBitmapSlider& slider, CNumSpin& spin, bool locked, bool sliderShown);
  // The live program a read brought; of the music inputs and the route only what it brought.
  void UnpackReceivedProgram(const CKTVCommand::AddedBlocksRead& added);
  void ShowLimiterState(CDialog& page, int indicatorId, int lampId, int meter, int threshold);
  // The maximums the panel and the pages hold levels to, from the block copy as the volume and
  // limit settings dialog shows them.
  void TakeVolumeLimits();
  void SetSystemBlockDefaults();
  void BuildPaths();
  void SetupLevelControls();
  void SetupMasterControls();
  void ApplyButtonSkins();
  CBitButton* ButtonById(int id);
  // The live program goes by `name`: the model (and so a saved program file) and the live
  // program's name field (the volume limits dialog's "current" entry) both take it.
  void TakeLiveProgramName(const CString& name);

  // ---- Main panel: mutes, link groups and levels (issue 14) ----
public:
  void ToggleOutputMute(int output);
  void CopyMuteToLinkedOutputs(int output);
  void RefreshOutputMuteButton(int output);
  void RefreshOutputPageMute(int output);  // when the output page shows that output
  void ShowEffectLevelOnPanel();
  void ToggleMicMute(int which);  // 0 microphone 1, 1 microphones 2 and 3
  void ToggleEffectMute();
  void OnMasterMute();
  void OnFeedbackButton();
  void OnLinkGroupChanged(int output);
  void ApplyLinkGroup(int group, int output);
  void SetOutputLinkGroup(int output, int group);
  LRESULT OnSliderMoved(WPARAM id, LPARAM position);
  LRESULT OnSliderMoving(WPARAM id, LPARAM position);
  void OnMasterLevelEdited();
  void ApplyMicLevel(int which);
  void ApplyEffectLevel();

private:
  enum LevelChannel { kMicPairLevel = 0, kMic1Level = 1, kEffectLevel = 2 };
  LRESULT OnLevelSlider(WPARAM id, BOOL dragging);
  void SetMasterLevel(int level);
  void SetChannelLevel(int channel, int level, BOOL muted);
  int ChannelLimit(int channel) const;
  void ShowChannelLevel(int channel, int level, BOOL muted);
  void RefreshChannelPage(int channel);
public:
  // Preset files and the program manager (presets/): the file operations, the program button's
  // dialog, and what they call on the main panel.
  void SaveDiaFile();
  void LoadDiaFile();
  void LoadDatFile();
  void SaveDatFile();
  void SaveEffFile();
  void LoadEffFile();
  void SaveEffeFile();
  void LoadEffeFile();
  void PcLoadProgram();
  void PcSaveProgram();
  void PcLoadAllPrograms();
  void PcSaveAllPrograms();
  void PcLoadEffect();
  void PcSaveEffect();
  void PcLoadAllEffects();
  void PcSaveAllEffects();
  void OnProgram();
  void ShowLinkNotOpenMessage();
  // Data view.
public:
  static constexpr int kDataViewButtonId = 1167;
  // Shows every value of the current program in the data view, modally.
  void OnDataView();
  // Lock and password dialogs: the main window as the host of their chain. SendSystemField,
  // RefreshLinkCombos and RefreshPages above serve it as they stand.
public:
  BOOL IsLinkOpen() const override { return m_bConnected; }
  KTV_SystemBlock& GetEngineSystemBlock() override { return *m_Command.GetSystemBlock(); }
public:
  // Input page, signal-source dialog, volume limits and display settings.
  // Buttons 1170 (data limits) and 1169 (display): the settings dialogs on the block copy.
  void OnSetVolume();
  void OnSystem();
  // Button 1527 (hidden): the front-panel password on the block copy.
  void OnPassword();
};

