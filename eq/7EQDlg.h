#pragma once
// The output equaliser page: seven bands and the crossover of an output.
// A child page of the main window, created from its template and placed by the main panel;
// the main window sets the fields below before each RefreshFromData.
#include "platform/ui/CDialog.h"

class CSabrelDlg;
class CKTV_OutRoute;
struct PageSelection;

class C7EQDlg : public CDialog {
public:
  static constexpr UINT IDD = 139;

  explicit C7EQDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

  // Every control of the page from the model, the page's lock flags applied.
  void RefreshFromData();
  // The controls of one band from the model, after the band was dragged on the graph.
  void UpdateBand(int band);

  CSabrelDlg* m_pMainDlg = nullptr;
  PageSelection* m_pViewSelection = nullptr;
  CKTV_OutRoute* m_pOutRoute = nullptr;
};
