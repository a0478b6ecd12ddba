/*
 * Runs dialogs built from resource templates. Build loads the template, creates the dialog window
 * with its rectangle mapped from dialog units, then creates one control object per template item.
 * DoModal builds the dialog, calls OnInitDialog, sets the initial focus and runs the QDialog's
 * loop until EndDialog, then destroys the window and the controls; Create builds a modeless or
 * child dialog instead. A dialog-manager layer turns Tab, the arrows, Escape and Enter into focus
 * moves and command messages, honouring each control's WM_GETDLGCODE answer. The DDX and DDV
 * functions move values between controls and variables through a CDataExchange, in either
 * direction, and once a read fails the later ones are skipped.
 */
#include "platform/ui/CDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Gbk.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/PlatformTexts.h"
#include "platform/ui/StandardWindows.h"
#include "platform/ui/UiPlatform.h"
#include "platform/ui/WindowHost.h"

namespace {
// The closed height of a combo box, in dialog units: one line of the template's font.
constexpr int kClosedComboHeightDlu = 12;
}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

// WS_VISIBLE is dropped, so the window appears only when DoModal runs it or Create shows it. A
// modal dialog also loses WS_CHILD and becomes top-level. Only a child dialog gets parent as its
// window parent; a top-level one keeps parent as m_owner.
BOOL CDialog::Build(CWnd* parent, bool modal) {
  EnsureUiApplication();
  DialogTemplate t;
  CString error;
  if (!LoadDialogTemplate(m_templateId, t, error)) {
    std::fprintf(stderr, "%s\n", error.GetString());
    return FALSE;
  }
  DWORD style = t.style & ~WS_VISIBLE;
  if (modal) style &= ~WS_CHILD;
  CRect rect = t.rect;
  MapDialogRect(&rect);
  if (!CWnd::Create("DIALOG", t.caption, style, rect, (style & WS_CHILD) ? parent : nullptr, m_templateId))
    return FALSE;
  if (!(style & WS_CHILD)) {
    m_owner = parent;
    if (parent && parent->m_hWnd) {
      // Over its owner, but still a window of its own.
      m_hWnd->setParent(parent->m_hWnd->window(), m_hWnd->windowFlags());
    }
    // A top-level dialog is fixed at its template size and cannot be resized.
    m_hWnd->setFixedSize(rect.Width(), rect.Height());
  }
  // CreatePointFont takes tenths of a point, so a 9-point template font passes 90. The font is set
  // without a redraw, before any control exists.
  if (t.fontPoints > 0) {
    m_templateFont.CreatePointFont(t.fontPoints * 10, t.fontFace);
    SetFont(&m_templateFont, FALSE);
  }
  for (const DialogItemTemplate& item : t.items) {
    std::unique_ptr<CWnd> wnd = MakeStandardWindowObject(item.className);
    CRect r = item.rect;
    // A combo box's template height counts its drop-down list; the closed box is one line high.
    if (item.className == "COMBOBOX") r.bottom = r.top + std::min(r.Height(), kClosedComboHeightDlu);
    // An item 80 units high is cut to 12 before mapping; one of 10 stays 10.
    MapDialogRect(&r);
    // Build stops with FALSE at the first control that fails to create.
    if (!wnd->Create(item.className, item.text, item.style, r, this, static_cast<UINT>(item.id))) return FALSE;
    wnd->m_ownsWidget = false;  // the dialog's widget owns its controls
    wnd->m_exStyle = item.exStyle;
    if (auto* combo = dynamic_cast<CComboBox*>(wnd.get()))
      for (const CString& text : item.initialItems) combo->AddString(text);
    m_items.push_back(std::move(wnd));
  }
  return TRUE;
}

// Returns -1 when the build fails. m_result starts at IDCANCEL, so a loop that ends without
// EndDialog reports cancel. EndDialog called during OnInitDialog skips both the focus step and the
// loop. Focus moves to the first tab stop only when OnInitDialog returns nonzero. Afterwards the
// window and every control object are destroyed, so a later DoModal builds everything afresh.
INT_PTR CDialog::DoModal() {
  // The dialog takes the mouse from whatever press opened it.
  CWnd::InterruptPress();
  if (!Build(m_parentWnd, true)) return -1;
  m_ended = false;
  m_result = IDCANCEL;
  m_modalRunning = true;
  if (OnInitDialog() && !m_ended) {
    // The keyboard starts at the first tab stop, as the dialog manager has it.
    if (CWnd* first = NextDialogTabItem(this, nullptr, false)) first->SetFocus();
  }
  if (!m_ended) {
    auto* dialog = qobject_cast<QDialog*>(m_hWnd);
    if (dialog) dialog->exec();
  }
  m_modalRunning = false;
  DestroyWindow();
  m_items.clear();
  return m_result;
}

// A null parent keeps the one given to the constructor. OnInitDialog's result is ignored, and only
// a child dialog is shown here.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_templateId = templateId;
  if (parent) m_parentWnd = parent;
  if (!Build(m_parentWnd, false)) return FALSE;
  OnInitDialog();
  if (m_hWnd && (GetStyle() & WS_CHILD)) m_hWnd->show();
  return TRUE;
}

// Records the result even when there is no window. A running modal loop ends with done(result);
// otherwise the window is only hidden.
void CDialog::EndDialog(int result) {
  m_result = result;
  m_ended = true;
  if (!m_hWnd) return;
  if (auto* dialog = qobject_cast<QDialog*>(m_hWnd); dialog && m_modalRunning) dialog->done(result);
  else m_hWnd->hide();
}

// DoDataExchange runs every DDX and DDV call. The result is FALSE once any of them set m_bFail.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return !dx.m_bFail;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Whatever CWnd::OnCommand handles comes first. Only BN_CLICKED from IDOK or IDCANCEL reaches OnOK
// or OnCancel.
BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    OnOK();
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

// Closing the window sends the same command as a click on Cancel, so every IDCANCEL handler also
// sees it.
void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

// ---------------------------------------------------------------------------------------------
// The dialog manager

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (CWnd::PreTranslateMessage(msg)) return TRUE;
  return msg && msg->message == WM_KEYDOWN ? IsDialogMessage(msg) : FALSE;
}

// Asks the focused control which keys it wants, and DLGC_WANTALLKEYS leaves every key to it.
// Shift+Tab moves backwards. Escape passes the Cancel button's window as lParam, which is null
// when there is none. Keys not listed return FALSE.
BOOL CDialog::IsDialogMessage(MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  CWnd* focus = msg->hwnd;
  UINT code = focus ? static_cast<UINT>(focus->SendMessage(WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)))
                    : 0;
  if (code & DLGC_WANTALLKEYS) return FALSE;
  switch (msg->wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return FALSE;
      MoveFocusTo(NextDialogTabItem(this, focus, GetKeyState(VK_SHIFT) < 0));
      return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return FALSE;
      MoveInGroup(focus, msg->wParam == VK_LEFT || msg->wParam == VK_UP);
      return TRUE;
    case VK_ESCAPE:
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(IDCANCEL)));
      return TRUE;
    case VK_RETURN:
      PressDefaultButton(focus, code);
      return TRUE;
    default:
      return FALSE;
  }
}

// An edit the keyboard enters has its whole text selected, so typing replaces it; a click leaves
// the caret where it lands.
void CDialog::MoveFocusTo(CWnd* control) {
  if (!control) return;
  control->SetFocus();
  if (control->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) control->SendMessage(EM_SETSEL, 0, -1);
}

// The arrows step through the group; stepping onto an automatic radio button checks it.
void CDialog::MoveInGroup(CWnd* from, bool previous) {
  // Nothing happens without a focused control, or when stepping leads nowhere or back to the same
  // control.
  CWnd* next = from ? NextDialogGroupItem(from, previous) : nullptr;
  if (!next || next == from) return;
  next->SetFocus();
  if (IsAutoRadioButton(next) && !ButtonCheck(next)) {
    CheckRadioInGroup(next);
    next->NotifyParent(BN_CLICKED);
  }
}

// Enter presses the focused push button, else the default push button, else IDOK; a disabled
// default button takes the key and does nothing.
void CDialog::PressDefaultButton(CWnd* focus, UINT focusCode) {
  CWnd* button = nullptr;
  if (focus && (focusCode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
    button = focus;
  } else {
    // The first child in ChildWindows order that reports DLGC_DEFPUSHBUTTON wins.
    for (CWnd* child : ChildWindows(this))
      if (child->SendMessage(WM_GETDLGCODE) & DLGC_DEFPUSHBUTTON) {
        button = child;
        break;
      }
    if (!button) button = GetDlgItem(IDOK);
  }
  if (button && !button->IsWindowEnabled()) return;
  // With no button at all, the command still goes out as IDOK, with a null lParam.
  int id = button ? button->GetDlgCtrlID() : IDOK;
  SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

// ---------------------------------------------------------------------------------------------

namespace {

// An exchange after a failed one of the same read does nothing.
bool Stopped(const CDataExchange* dx) { return !dx || (dx->m_bSaveAndValidate && dx->m_bFail); }

}  // namespace

// Records the control so a later Fail can focus it; PrepareEditCtrl additionally marks it as an
// edit.
CWnd* CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
  CWnd* control = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return control;
}

// Sets m_bFail, then focuses the last prepared control and, for an edit, selects all its text so
// typing replaces it.
void CDataExchange::Fail() {
  m_bFail = TRUE;
  CWnd* control = m_pDlgWnd && m_idLastControl ? m_pDlgWnd->GetDlgItem(m_idLastControl) : nullptr;
  if (!control) return;
  control->SetFocus();
  if (m_bEditLastControl) control->SendMessage(EM_SETSEL, 0, -1);
}

// Attaches control to the dialog item once; a control that is already attached is left alone. A
// missing item or a failed subclass marks the exchange failed in either direction, and Stopped is
// not consulted.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd || !dx || !dx->m_pDlgWnd) return;
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  if (!item || !control.SubclassWindow(item->m_hWnd)) {
    std::fprintf(stderr, "DDX_Control: dialog has no control %d\n", id);
    dx->m_bFail = TRUE;
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  if (Stopped(dx)) return;
  CWnd* item = dx->PrepareEditCtrl(id);
  if (!item) return;
  if (dx->m_bSaveAndValidate) value = item->GetWindowText();
  else item->SetWindowText(value);
}

// strtol stops at the first character that is not part of a number, so "12abc" reads 12. Only text
// with no leading number, such as "abc", fails and focuses the edit.
void DDX_Text(CDataExchange* dx, int id, int& value) {
  if (Stopped(dx)) return;
  CWnd* item = dx->PrepareEditCtrl(id);
  if (!item) return;
  if (dx->m_bSaveAndValidate) {
    CString text = item->GetWindowText();
    char* end = nullptr;
    long v = std::strtol(text.GetString(), &end, 10);
    if (end == text.GetString()) {
      dx->Fail();
      return;
    }
    value = static_cast<int>(v);
  } else {
    item->SetWindowText(CString::Formatted("%d", value));
  }
}

// Reading gives 1 when checked and 0 otherwise. Writing checks the button only for value 1, so any
// other value, 2 included, clears it.
void DDX_Check(CDataExchange* dx, int id, int& value) {
  if (Stopped(dx)) return;
  CWnd* item = dx->PrepareCtrl(id);
  auto* button = item ? qobject_cast<QAbstractButton*>(item->m_hWnd) : nullptr;
  if (!button) return;
  if (dx->m_bSaveAndValidate) value = button->isChecked() ? 1 : 0;
  else button->setChecked(value == 1);
}

// Writing blocks the combo's signals, so setting the index sends no change notification. Reading
// gives -1 when nothing is selected.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  if (Stopped(dx)) return;
  CWnd* item = dx->PrepareCtrl(id);
  auto* combo = item ? qobject_cast<QComboBox*>(item->m_hWnd) : nullptr;
  if (!combo) return;
  if (dx->m_bSaveAndValidate) index = combo->currentIndex();
  else {
    QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
  }
}

// id names the first radio button, and its group is walked from that button onward, counting only
// radio buttons. Reading yields the index of the last checked one, or -1. Writing checks the
// button at value and unchecks the rest: with buttons A, B and C and value 1, only B ends up
// checked.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  if (Stopped(dx)) return;
  CWnd* first = dx->PrepareCtrl(id);
  if (!first) return;
  if (dx->m_bSaveAndValidate) value = -1;
  std::vector<CWnd*> group = DialogGroupOf(first);
  int index = 0;
  for (auto at = std::find(group.begin(), group.end(), first); at != group.end(); ++at) {
    CWnd* control = *at;
    if (!IsRadioButton(control)) continue;
    if (dx->m_bSaveAndValidate) {
      if (ButtonCheck(control)) value = index;
    } else {
      SetButtonCheck(control, index == value);
    }
    ++index;
  }
}

// Counts the bytes Utf8ToGbk produces, not characters: with count 10, a value that converts to 11
// bytes warns and fails. When writing, it limits the edit prepared by the exchange just before, so
// DDX_Text must come immediately ahead of it.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (Stopped(dx)) return;
  if (dx->m_bSaveAndValidate) {
    if (Utf8ToGbk(value).size() > static_cast<size_t>(count)) {
      AfxMessageBox(MaxCharsMessage(count), MB_ICONWARNING);
      dx->Fail();
    }
    return;
  }
  CWnd* control = dx->m_idLastControl && dx->m_bEditLastControl ? dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl) : nullptr;
  if (control) control->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(count));
}
