#pragma once
// A dialog built from its template in the resources. DoModal runs a nested message loop (posted
// messages keep arriving) until EndDialog; Create makes a modeless dialog or, with WS_CHILD in
// the template, a page inside its parent. DDX_Control binds a member object to a control the
// template made, as subclassing does.
#include <memory>
#include <vector>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DialogTemplate.h"

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  BOOL m_bFail = FALSE;
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);

class CDialog : public CWnd {
public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  BOOL IsModalRunning() const { return m_modalRunning; }
  UINT GetTemplateId() const { return m_templateId; }

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

protected:
  virtual void DoDataExchange(CDataExchange* dx) {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;

private:
  BOOL Build(CWnd* parent, bool modal);

  UINT m_templateId;
  CWnd* m_parentWnd;
  bool m_modalRunning = false;
  bool m_ended = false;
  int m_result = IDCANCEL;
  CFont m_templateFont;
  std::vector<std::unique_ptr<CWnd>> m_items;
};
