/*
 * Keeps the address as dotted text in the line edit and parses it back on each read. The control
 * holds whatever was typed, and GetAddress judges it field by field.
 */
#include "platform/ui/CIPAddressCtrl.h"

#include <QLineEdit>
#include <QStringList>

namespace {
QLineEdit* Line(HWND w) { return qobject_cast<QLineEdit*>(w); }
}  // namespace

void CIPAddressCtrl::SetAddress(BYTE field0, BYTE field1, BYTE field2, BYTE field3) {
  SetWindowText(CString::Formatted("%u.%u.%u.%u", field0, field1, field2, field3));
}

int CIPAddressCtrl::GetAddress(BYTE& field0, BYTE& field1, BYTE& field2, BYTE& field3) const {
  BYTE* fields[] = {&field0, &field1, &field2, &field3};
  QStringList parts = Line(m_hWnd) ? Line(m_hWnd)->text().split('.') : QStringList();
  int filled = 0;
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    // For example, "10.0.x.300" fills 10 and 0, sets the third and fourth fields to 0 and returns
    // 2. Parts past the fourth are ignored.
    int value = i < parts.size() ? parts[i].trimmed().toInt(&ok) : 0;
    ok = ok && value >= 0 && value <= 255;
    *fields[i] = static_cast<BYTE>(ok ? value : 0);
    filled += ok;
  }
  return filled;
}

void CIPAddressCtrl::ClearAddress() { SetWindowText(""); }

BOOL CIPAddressCtrl::IsBlank() const {
  BYTE a, b, c, d;
  return GetAddress(a, b, c, d) == 0;
}
