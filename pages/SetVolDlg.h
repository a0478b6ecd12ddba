#pragma once
// The volume and limit settings ("Lock"): the data-limit panel on the left (maximum and power-on
// volumes, the microphone level in the subwoofer, the subwoofer low-pass limit, the microphone
// mode and the start-up program), and on the right the data-lock panel through which the lock
// and password dialogs are reached. Apply writes the left panel into the main window's block
// copy and sends it; the right panel's buttons end this dialog and open the next one.
#include "controls/EnglishEdit.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/StaticTrans.h"
#include "controls/SxGroupBox.h"
#include "pages/VolumeLimitRules.h"
#include "presets/PasswordFlow.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"

class CSabrelDlg;
struct KTV_SystemBlock;

class CSetVolDlg : public CDialog {
public:
  static constexpr UINT IDD = 382;

  static constexpr int kMicSubEditId = 1559, kMicSubSpinId = 1180;
  static constexpr int kSubLimitEditId = 1557, kSubLimitSpinId = 1161, kSubLimitOnId = 1558;
  static constexpr int kSubLimitFrameId = 1574;
  static constexpr int kMicModeId = 1002, kStartupId = 1163, kApplyId = 1138;
  static constexpr int kLockNoticeId = 1615, kDataLimitFrameId = 1611, kDataLockFrameId = 1612;
  static constexpr int kPasswordEditId = 1334, kNoPasswordId = 1384, kSetPasswordId = 1385, kHintId = 1401;
  // Edit and spin of each channel's maximum and power-on value, and its enable box and frame.
  static constexpr int kMaxEditIds[4] = {1155, 1547, 1147, 1151};
  static constexpr int kMaxSpinIds[4] = {1156, 1144, 1148, 1152};
  static constexpr int kBootEditIds[4] = {1157, 1145, 1149, 1153};
  static constexpr int kBootSpinIds[4] = {1158, 1146, 1150, 1154};
  static constexpr int kBootOnIds[4] = {1549, 1550, 1551, 1552};
  static constexpr int kBootFrameIds[4] = {1553, 1554, 1555, 1556};

  explicit CSetVolDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // The password check of the right panel (its OK).
  void OnOK() override;
  // "Exit", Escape and the close box: nothing is applied.
  void OnCancel() override;

  void FillStartupList();
  void LoadFromSystemBlock();
  void SetupPasswordPanel();

  void OnMaxTotal() { OnMaximum(VolumeLimitRules::kTotal); }
  void OnMaxMic() { OnMaximum(VolumeLimitRules::kMic); }
  void OnMaxEffect() { OnMaximum(VolumeLimitRules::kEffect); }
  void OnMaxMusic() { OnMaximum(VolumeLimitRules::kMusic); }
  void OnBootTotal() { OnBoot(VolumeLimitRules::kTotal); }
  void OnBootMic() { OnBoot(VolumeLimitRules::kMic); }
  void OnBootEffect() { OnBoot(VolumeLimitRules::kEffect); }
  void OnBootMusic() { OnBoot(VolumeLimitRules::kMusic); }
  void OnBootTotalOn() { OnBootOn(VolumeLimitRules::kTotal); }
  void OnBootMicOn() { OnBootOn(VolumeLimitRules::kMic); }
  void OnBootEffectOn() { OnBootOn(VolumeLimitRules::kEffect); }
  void OnBootMusicOn() { OnBootOn(VolumeLimitRules::kMusic); }
  void OnMicSubLevel();
  void OnSubLpfLimitOn();
  void OnSubLpfLimit();
  void OnMicMode();
  void OnApply();
  void OnNoPassword();
  void OnSetPassword();

  CSabrelDlg* m_pMainDlg = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  // Where the service code's settings file lives; empty for the user's own settings folder.
  CString m_strSettingsFolder;

  // The left panel's values, per channel (total, microphone, effect, music).
  int m_nMax[VolumeLimitRules::kChannels] = {};
  int m_nBoot[VolumeLimitRules::kChannels] = {};
  BOOL m_bBootOn[VolumeLimitRules::kChannels] = {};
  int m_nMicSubLevel = 0;
  int m_nMicMode = 0;
  BOOL m_bSubLpfLimitOn = FALSE;
  BOOL m_bHasPassword = FALSE;

  CNumEdit m_MaxEdit[4], m_BootEdit[4], m_MicSubEdit, m_SubLimitEdit;
  CNumSpin m_MaxSpin[4], m_BootSpin[4], m_MicSubSpin, m_SubLimitSpin;
  CButton m_BootOnBox[4], m_SubLimitOnBox;
  CSxGroupBox m_BootFrame[4], m_SubLimitFrame, m_DataLimitFrame, m_DataLockFrame;
  CComboBox m_MicModeCombo, m_StartupCombo;
  CEnglishEdit m_PasswordEdit;
  CStaticTrans m_Hint;

protected:
  void DoDataExchange(CDataExchange* dx) override;
  DECLARE_MESSAGE_MAP()

private:
  void SetTexts();
  void SetupPairs();
  void ApplyDataLimitLock();
  void OnMaximum(int channel);
  void OnBoot(int channel);
  void OnBootOn(int channel);
  void ClampChannelLevel(int channel, int maximum);
  void ShowRow(CWnd& edit, CWnd& spin, CSxGroupBox& frame, bool enabled);
  void ShowLimitMessage(int channel, bool maximumBelowBoot);
  void Send(int item);
  bool Connected() const;
  bool ServiceCodeMatches(const CString& typed) const;
  // Ends without applying: the subwoofer limit goes back to what the block copy says, so the
  // program never enforces a limit the device was not given.
  void EndWithoutApply(int result);
  void ContinueWith(PasswordEvent event);
  void RestoreSubLimitGlobals();
};
