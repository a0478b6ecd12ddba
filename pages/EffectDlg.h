#pragma once
// The effect page: echo, reverb, the effect level and the effect pass filters.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_Data;
struct PageSelection;

class CEffectDlg : public CDialog {
public:
  static constexpr UINT IDD = 136;

  explicit CEffectDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The skins of the page's buttons in the language of g_bChinese.
  void ApplyLanguageSkin();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_Data* m_pData = nullptr;
  int m_nMaxEffectLevel = 100;

  // Equaliser pages: the frequency of the effect high-pass (5) or low-pass (6) after the response graph moved it.
  void UpdatePassFilter(int band);
};
