/*
 * Implements dialog keyboard navigation: tab order, movement within a group, radio-button groups
 * and the dialog codes of the standard control classes. Child windows come from the Qt widget tree
 * in Qt's child order, with top-level widgets left out. Child dialogs are flattened so that their
 * controls join the parent's tab order. Tab and group stepping both walk a ring with Step, trying
 * each entry at most once and returning the first that passes the focus test, or null.
 */
#include "platform/ui/DialogNavigation.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>

namespace {

// Upper-cases the window's class name, so the comparison ignores case only when name is itself
// given in upper case.
bool IsClass(const CWnd* wnd, const char* name) {
  CString className = wnd->GetClassName();
  className.MakeUpper();
  return className == name;
}

bool IsChildDialog(const CWnd* wnd) { return IsClass(wnd, "DIALOG") && (wnd->GetStyle() & WS_CHILD); }

// Some of the window shows through every window it sits in, up to its top-level window: a control
// any of them cuts off entirely could take the focus, but nobody would see it there. What a window
// shows of it is what its own window showed, cut again: a page may overhang its parent, so a
// control within the page can still lie wholly outside the parent.
bool InSight(const CWnd* wnd) {
  const QWidget* w = wnd->m_hWnd;
  QRect shown = w ? w->rect() : QRect();
  for (; w && !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    // Each step moves the rectangle into the parent's coordinates and clips it there. For example,
    // a 50x20 control at x = -60 spans -60..-10, which misses the parent's rectangle entirely,
    // giving false.
    shown = shown.translated(w->pos()) & w->parentWidget()->rect();
    if (shown.isEmpty()) return false;
  }
  return true;
}

bool CanTakeFocus(const CWnd* wnd) { return wnd->IsWindowVisible() && wnd->IsWindowEnabled() && InSight(wnd); }

// The dialog's controls in order, the controls of its child dialogs in place of those dialogs.
void CollectControls(const CWnd* parent, std::vector<CWnd*>& controls) {
  for (CWnd* child : ChildWindows(parent)) {
    // A child dialog is replaced by its controls, recursively, and is never an entry itself.
    if (IsChildDialog(child)) CollectControls(child, controls);
    else controls.push_back(child);
  }
}

bool IsTabStop(const CWnd* wnd) {
  // Every enclosing child dialog must be focusable as well, so the controls of a hidden or
  // disabled page are skipped by Tab.
  if (!(wnd->GetStyle() & WS_TABSTOP) || !CanTakeFocus(wnd)) return false;
  for (const CWnd* parent = wnd->GetParent(); parent && IsChildDialog(parent); parent = parent->GetParent())
    if (!CanTakeFocus(parent)) return false;
  return true;
}

bool IsInside(const CWnd* wnd, const CWnd* ancestor) {
  // Climbs no further than the top-level widget, so a widget nested inside a control counts as
  // that control.
  for (QWidget* w = wnd ? wnd->m_hWnd : nullptr; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (w == ancestor->m_hWnd) return true;
  return false;
}

// The step from a position in a ring of count entries; a missing position starts before the first.
size_t Step(std::ptrdiff_t at, size_t count, bool previous) {
  auto n = static_cast<std::ptrdiff_t>(count);
  if (at < 0) return previous ? count - 1 : 0;
  // With count 4: going next from 3 gives (3+1)%4 = 0 and going previous gives (3+3)%4 = 2; from
  // -1, next gives 0 and previous gives 3.
  return static_cast<size_t>((at + (previous ? n - 1 : 1)) % n);
}

}  // namespace

std::vector<CWnd*> ChildWindows(const CWnd* parent) {
  std::vector<CWnd*> children;
  if (!parent || !parent->m_hWnd) return children;
  for (QWidget* child : parent->m_hWnd->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (CWnd* wnd = CWnd::FromHandle(child); wnd && !child->isWindow()) children.push_back(wnd);
  return children;
}

std::vector<CWnd*> DialogGroupOf(const CWnd* control) {
  std::vector<CWnd*> siblings = ChildWindows(control ? control->GetParent() : nullptr);
  auto at = std::find(siblings.begin(), siblings.end(), control);
  // A control not found among its parent's children forms a group on its own.
  if (at == siblings.end()) return control ? std::vector<CWnd*>{const_cast<CWnd*>(control)} : std::vector<CWnd*>{};
  auto first = at;
  while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP)) --first;
  auto last = at + 1;
  while (last != siblings.end() && !((*last)->GetStyle() & WS_GROUP)) ++last;
  return std::vector<CWnd*>(first, last);
}

CWnd* NextDialogTabItem(const CWnd* dialog, const CWnd* from, bool previous) {
  std::vector<CWnd*> controls;
  CollectControls(dialog, controls);
  auto at = std::find_if(controls.begin(), controls.end(), [from](CWnd* control) { return IsInside(from, control); });
  std::ptrdiff_t index = at == controls.end() ? -1 : at - controls.begin();
  // At most one full lap, so a dialog with no tab stop gives null instead of looping.
  for (size_t tried = 0; tried < controls.size(); ++tried) {
    index = static_cast<std::ptrdiff_t>(Step(index, controls.size(), previous));
    if (IsTabStop(controls[static_cast<size_t>(index)])) return controls[static_cast<size_t>(index)];
  }
  return nullptr;
}

CWnd* NextDialogGroupItem(const CWnd* control, bool previous) {
  std::vector<CWnd*> group = DialogGroupOf(control);
  auto at = std::find(group.begin(), group.end(), control);
  std::ptrdiff_t index = at == group.end() ? -1 : at - group.begin();
  for (size_t tried = 0; tried < group.size(); ++tried) {
    index = static_cast<std::ptrdiff_t>(Step(index, group.size(), previous));
    CWnd* candidate = group[static_cast<size_t>(index)];
    // The starting control is accepted even when unfocusable, so a lap over a group with no other
    // focusable member ends back on it.
    if (candidate == control || CanTakeFocus(candidate)) return candidate;
  }
  return nullptr;
}

UINT StandardDialogCode(const CWnd* control) {
  if (IsClass(control, "EDIT") || IsClass(control, "SYSIPADDRESS32"))
    return UINT{DLGC_WANTCHARS} | DLGC_HASSETSEL | DLGC_WANTARROWS;
  if (IsClass(control, "COMBOBOX") || IsClass(control, "SYSLISTVIEW32")) return DLGC_WANTCHARS | DLGC_WANTARROWS;
  if (IsClass(control, "STATIC")) return DLGC_STATIC;
  // Any other class gets 0; a group box counts as static, and any other button type gets plain
  // DLGC_BUTTON.
  if (!IsClass(control, "BUTTON")) return 0;
  switch (control->GetStyle() & BS_TYPEMASK) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

BOOL IsAutoRadioButton(const CWnd* control) {
  return control && IsClass(control, "BUTTON") && (control->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

BOOL IsRadioButton(const CWnd* control) {
  DWORD type = control ? control->GetStyle() & BS_TYPEMASK : 0;
  return control && IsClass(control, "BUTTON") && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
}

int ButtonCheck(const CWnd* button) {
  auto* b = button ? qobject_cast<QAbstractButton*>(button->m_hWnd) : nullptr;
  // Non-button widgets and buttons that are not checkable read as unchecked.
  return b && b->isCheckable() && b->isChecked() ? 1 : 0;
}

void SetButtonCheck(CWnd* button, BOOL checked) {
  if (auto* b = button ? qobject_cast<QAbstractButton*>(button->m_hWnd) : nullptr; b && b->isCheckable())
    b->setChecked(checked != FALSE);
}

void CheckRadioInGroup(CWnd* radio) {
  SetButtonCheck(radio, TRUE);
  // Only auto radio buttons of the group are cleared; plain radio buttons keep their state.
  for (CWnd* peer : DialogGroupOf(radio))
    if (peer != radio && IsAutoRadioButton(peer)) SetButtonCheck(peer, FALSE);
}

// Members of CWnd kept beside the radio-group rules they use.

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (CWnd* child : ChildWindows(this)) {
    int id = child->GetDlgCtrlID();
    // Every radio button in the id range is set, checked when its id is checkId and cleared
    // otherwise; a checkId outside the range clears them all.
    if (id >= firstId && id <= lastId && IsRadioButton(child)) SetButtonCheck(child, id == checkId);
  }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (CWnd* child : ChildWindows(this)) {
    int id = child->GetDlgCtrlID();
    // The first checked radio button in child order decides the result.
    if (id >= firstId && id <= lastId && IsRadioButton(child) && ButtonCheck(child)) return id;
  }
  return 0;
}
