#pragma once
// The second output page: crossover, level, mute, limiter and the mix of the three signals.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_InRoute;
class CKTV_OutRoute;
struct PageSelection;

class COutPut2Dlg : public CDialog {
public:
  static constexpr UINT IDD = 138;

  explicit COutPut2Dlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons in the language of g_bChinese.
  void ApplyLanguageSkin();
  // The mute state and level of the output the page shows, after its mute was toggled.
  void RefreshMute(int output);

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_OutRoute* m_pOutRoute = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;

  // Equaliser pages: the frequency of the output high-pass (7) or low-pass (8) after the response graph moved it.
  void UpdatePassFilter(int band);
};
