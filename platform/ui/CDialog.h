#pragma once
// A dialog built from its template in the resources. DoModal runs a nested message loop (posted
// messages keep arriving) until EndDialog; Create makes a modeless dialog or, with WS_CHILD in
// the template, a page inside its parent. DDX_Control binds a member object to a control the
// template made, as subclassing does.
//
// Keys: the dialog's pre-translation (PreTranslateMessage) hands key-downs to the dialog manager
// (IsDialogMessage), which moves between controls with Tab and the arrows and turns Enter and
// Escape into the default button's command and IDCANCEL. A dialog that answers a key-down itself
// without calling the base keeps the key from the dialog manager.
#include <memory>
#include <vector>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DialogTemplate.h"

class CDataExchange {
public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
  // The control of id, which a following validation (DDV_) and Fail refer to.
  CWnd* PrepareCtrl(int id);
  CWnd* PrepareEditCtrl(int id);
  // Marks the exchange failed and gives the focus to the last prepared control, its text selected.
  void Fail();

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  BOOL m_bFail = FALSE;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

// Each exchange does nothing once an earlier one of the same read failed, so the fields before
// the failing one hold the controls' values and the fields after it keep theirs.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// The radio group that starts at id (a control with WS_GROUP): the index of its checked radio
// button, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Texts longer than count bytes (in the device encoding) fail the read with the platform's
// message; writing limits the last exchanged edit to count bytes.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);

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

  BOOL PreTranslateMessage(MSG* msg) override;
  // The dialog manager: TRUE when it took the key (Tab, arrows between controls, Enter, Escape).
  BOOL IsDialogMessage(MSG* msg);

protected:
  virtual void DoDataExchange(CDataExchange* dx) {}
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnClose() override;

private:
  BOOL Build(CWnd* parent, bool modal);
  void MoveFocusTo(CWnd* control);
  void MoveInGroup(CWnd* from, bool previous);
  void PressDefaultButton(CWnd* focus, UINT focusCode);

  UINT m_templateId;
  CWnd* m_parentWnd;
  bool m_modalRunning = false;
  bool m_ended = false;
  int m_result = IDCANCEL;
  CFont m_templateFont;
  std::vector<std::unique_ptr<CWnd>> m_items;
};
