#include "platform/ui/CComboBox.h"

#include <QComboBox>

namespace {
QComboBox* Combo(HWND w) { return qobject_cast<QComboBox*>(w); }
QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }
}  // namespace

int CComboBox::AddString(const CString& text) {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  QSignalBlocker quiet(c);
  c->addItem(Q(text));
  if (c->count() == 1) c->setCurrentIndex(-1);
  return c->count() - 1;
}

int CComboBox::InsertString(int index, const CString& text) {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  QSignalBlocker quiet(c);
  int at = index < 0 || index > c->count() ? c->count() : index;
  c->insertItem(at, Q(text));
  return at;
}

int CComboBox::DeleteString(int index) {
  QComboBox* c = Combo(m_hWnd);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  QSignalBlocker quiet(c);
  c->removeItem(index);
  return c->count();
}

void CComboBox::ResetContent() {
  if (QComboBox* c = Combo(m_hWnd)) {
    QSignalBlocker quiet(c);
    c->clear();
  }
}

int CComboBox::GetCount() const { return Combo(m_hWnd) ? Combo(m_hWnd)->count() : 0; }
int CComboBox::GetCurSel() const { return Combo(m_hWnd) ? Combo(m_hWnd)->currentIndex() : CB_ERR; }

int CComboBox::SetCurSel(int index) {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  QSignalBlocker quiet(c);  // the program's selection sends no notification
  c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  return index >= 0 && index < c->count() ? index : CB_ERR;
}

void CComboBox::GetLBText(int index, CString& text) const {
  QComboBox* c = Combo(m_hWnd);
  text = c && index >= 0 && index < c->count() ? CString(c->itemText(index).toUtf8().toStdString()) : CString();
}

int CComboBox::SetItemData(int index, DWORD data) {
  QComboBox* c = Combo(m_hWnd);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  c->setItemData(index, static_cast<uint>(data));
  return 0;
}

DWORD CComboBox::GetItemData(int index) const {
  QComboBox* c = Combo(m_hWnd);
  return c && index >= 0 && index < c->count() ? c->itemData(index).toUInt() : 0;
}

int CComboBox::FindStringExact(int startAfter, const CString& text) const {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  for (int i = std::max(0, startAfter + 1); i < c->count(); ++i)
    if (c->itemText(i).compare(Q(text), Qt::CaseInsensitive) == 0) return i;
  return CB_ERR;
}
