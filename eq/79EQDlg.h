#pragma once
// The input equaliser page: nine bands of a microphone input, six of a music input.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_InRoute;
struct PageSelection;

class C79EQDlg : public CDialog {
public:
  static constexpr UINT IDD = 134;

  explicit C79EQDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_InRoute* m_pInRoute = nullptr;
};
