#include "platform/ui/CDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/StandardWindows.h"
#include "platform/ui/UiPlatform.h"
#include "platform/ui/WindowHost.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd) DestroyWindow();
}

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
    m_hWnd->setFixedSize(rect.Width(), rect.Height());
  }
  if (t.fontPoints > 0) {
    m_templateFont.CreatePointFont(t.fontPoints * 10, t.fontFace);
    SetFont(&m_templateFont, FALSE);
  }
  for (const DialogItemTemplate& item : t.items) {
    std::unique_ptr<CWnd> wnd = MakeStandardWindowObject(item.className);
    CRect r = item.rect;
    MapDialogRect(&r);
    if (!wnd->Create(item.className, item.text, item.style, r, this, static_cast<UINT>(item.id))) return FALSE;
    wnd->m_ownsWidget = false;  // the dialog's widget owns its controls
    wnd->m_exStyle = item.exStyle;
    m_items.push_back(std::move(wnd));
  }
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  if (!Build(m_parentWnd, true)) return -1;
  m_ended = false;
  m_result = IDCANCEL;
  m_modalRunning = true;
  if (OnInitDialog() && !m_ended) {
    // focus goes to the first control that takes it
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

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_templateId = templateId;
  if (parent) m_parentWnd = parent;
  if (!Build(m_parentWnd, false)) return FALSE;
  OnInitDialog();
  if (m_hWnd && (GetStyle() & WS_CHILD)) m_hWnd->show();
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_result = result;
  m_ended = true;
  if (!m_hWnd) return;
  if (auto* dialog = qobject_cast<QDialog*>(m_hWnd); dialog && m_modalRunning) dialog->done(result);
  else m_hWnd->hide();
}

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

void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

// ---------------------------------------------------------------------------------------------

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd || !dx || !dx->m_pDlgWnd) return;
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  if (!item || !control.SubclassWindow(item->m_hWnd)) {
    std::fprintf(stderr, "DDX_Control: dialog has no control %d\n", id);
    dx->m_bFail = TRUE;
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  if (!item) return;
  if (dx->m_bSaveAndValidate) value = item->GetWindowText();
  else item->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  if (!item) return;
  if (dx->m_bSaveAndValidate) {
    CString text = item->GetWindowText();
    char* end = nullptr;
    long v = std::strtol(text.GetString(), &end, 10);
    if (end == text.GetString()) {
      dx->m_bFail = TRUE;
      return;
    }
    value = static_cast<int>(v);
  } else {
    item->SetWindowText(CString::Formatted("%d", value));
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  auto* button = item ? qobject_cast<QAbstractButton*>(item->m_hWnd) : nullptr;
  if (!button) return;
  if (dx->m_bSaveAndValidate) value = button->isChecked() ? 1 : 0;
  else button->setChecked(value == 1);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  CWnd* item = dx->m_pDlgWnd->GetDlgItem(id);
  auto* combo = item ? qobject_cast<QComboBox*>(item->m_hWnd) : nullptr;
  if (!combo) return;
  if (dx->m_bSaveAndValidate) index = combo->currentIndex();
  else {
    QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
  }
}
