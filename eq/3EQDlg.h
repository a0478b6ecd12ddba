#pragma once
// The effect equaliser page: five bands and the effect pass filters.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_Data;
struct PageSelection;

class C3EQDlg : public CDialog {
public:
  static constexpr UINT IDD = 133;

  explicit C3EQDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_Data* m_pData = nullptr;
};
