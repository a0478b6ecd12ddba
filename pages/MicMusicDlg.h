#pragma once
// The input page of a microphone or music input: level, mute, delay, polarity, gate, limiter, feedback.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_InRoute;
struct KTV_SystemBlock;
struct PageSelection;

class CMicMusicDlg : public CDialog {
public:
  static constexpr UINT IDD = 135;

  explicit CMicMusicDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons in the language of g_bChinese.
  void ApplyLanguageSkin();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
  KTV_SystemBlock* m_pSystemBlock = nullptr;
  int m_nMicMaxVolume = 100;
  int m_nMusicMaxVolume = 100;

  // Equaliser pages: the frequency of the input high-pass (9) or low-pass (10) after the response graph moved it.
  void UpdatePassFilter(int band);
};
