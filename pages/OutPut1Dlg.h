#pragma once
// The first output page: delay, polarity and the reverb/echo share.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_OutRoute;
struct PageSelection;

class COutPut1Dlg : public CDialog {
public:
  static constexpr UINT IDD = 137;

  explicit COutPut1Dlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_OutRoute* m_pOutRoute = nullptr;
};
