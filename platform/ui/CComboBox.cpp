/*
 * Offers a Win32-style combo-box interface over a QComboBox. Each call finds the widget through
 * the handle and returns CB_ERR or a neutral value when the handle is not a combo box or an index
 * is out of range. Most changes the program makes block the widget's signals, so they send no
 * notifications. Sorted boxes place entries by a case-folded key, and the find calls search
 * forward from an index, wrapping around.
 */
#include "platform/ui/CComboBox.h"

#include <QComboBox>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/core/Gbk.h"

namespace {
QComboBox* Combo(HWND w) { return qobject_cast<QComboBox*>(w); }
QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

std::string SortKey(const QString& text) {
  // The key is the byte string Utf8ToGbk returns, with only ASCII A-Z lowered, so "b" and "B" give
  // equal keys while other characters keep their byte order.
  std::string bytes = Utf8ToGbk(CString(text.toUtf8().toStdString()));
  std::transform(bytes.begin(), bytes.end(), bytes.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return bytes;
}

// Where a new entry goes in a sorted box: after the entries that sort before it or equal to it.
int SortedPlace(const QComboBox* c, const QString& text) {
  std::string key = SortKey(text);
  int at = 0;
  while (at < c->count() && SortKey(c->itemText(at)) <= key) ++at;
  return at;
}

// The first entry after startAfter, wrapping around, that matches.
int FindWrapping(const QComboBox* c, int startAfter, const std::function<bool(const QString&)>& matches) {
  int count = c ? c->count() : 0;
  if (count == 0) return CB_ERR;
  // A startAfter of -1, or any index outside the list, starts the search at entry 0.
  int first = startAfter >= 0 && startAfter < count ? startAfter + 1 : 0;
  for (int k = 0; k < count; ++k) {
    // With 4 entries and startAfter 2 the order is 3, 0, 1, 2, so the start entry itself is
    // checked last.
    int i = (first + k) % count;
    if (matches(c->itemText(i))) return i;
  }
  return CB_ERR;
}
}  // namespace

int CComboBox::AddString(const CString& text) {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  QSignalBlocker quiet(c);
  // Unsorted boxes append at the end.
  int at = (GetStyle() & CBS_SORT) ? SortedPlace(c, Q(text)) : c->count();
  // An empty box has no selection to keep, so -1 is kept.
  int selected = c->count() == 0 ? -1 : c->currentIndex();
  c->insertItem(at, Q(text));
  // A new entry is never selected by being added.
  c->setCurrentIndex(selected >= at ? selected + 1 : selected);
  return at;
}

int CComboBox::InsertString(int index, const CString& text) {
  QComboBox* c = Combo(m_hWnd);
  if (!c) return CB_ERR;
  QSignalBlocker quiet(c);
  // An index of -1, or one past the end, appends.
  int at = index < 0 || index > c->count() ? c->count() : index;
  c->insertItem(at, Q(text));
  return at;
}

int CComboBox::DeleteString(int index) {
  QComboBox* c = Combo(m_hWnd);
  if (!c || index < 0 || index >= c->count()) return CB_ERR;
  QSignalBlocker quiet(c);
  c->removeItem(index);
  // Returns the number of entries left.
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
  // An out-of-range index clears the selection but still returns CB_ERR.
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
  // The DWORD is stored as an unsigned int in the item's data; an entry without data reads back 0.
  c->setItemData(index, static_cast<uint>(data));
  return 0;
}

DWORD CComboBox::GetItemData(int index) const {
  QComboBox* c = Combo(m_hWnd);
  return c && index >= 0 && index < c->count() ? c->itemData(index).toUInt() : 0;
}

int CComboBox::FindStringExact(int startAfter, const CString& text) const {
  QString wanted = Q(text);
  // Matches the whole entry, ignoring case.
  return FindWrapping(Combo(m_hWnd), startAfter,
                      [&](const QString& entry) { return entry.compare(wanted, Qt::CaseInsensitive) == 0; });
}

int CComboBox::FindString(int startAfter, const CString& prefix) const {
  QString wanted = Q(prefix);
  // Matches a prefix, ignoring case, so an empty prefix matches the first entry after startAfter.
  return FindWrapping(Combo(m_hWnd), startAfter,
                      [&](const QString& entry) { return entry.startsWith(wanted, Qt::CaseInsensitive); });
}

int CComboBox::SelectString(int startAfter, const CString& prefix) {
  int found = FindString(startAfter, prefix);
  // Selects through SetCurSel, so no notification is sent; a failed search leaves the selection as
  // it was.
  if (found != CB_ERR) SetCurSel(found);
  return found;
}
