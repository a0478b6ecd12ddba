#include "controls/NumEdit.h"

#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
  ON_CONTROL_REFLECT(EN_UPDATE, &CNumEdit::OnUpdate)
END_MESSAGE_MAP()

NumKindSettings CNumEdit::Settings() const {
  NumKindSettings s;
  s.kind = m_nValueKind;
  s.minimum = m_nMin;
  s.maximum = m_nMax;
  s.scale = m_dScale;
  s.offset = m_dOffset;
  s.temperatureCode = m_nTemperatureCode;
  return s;
}

BOOL CNumEdit::UpdateText() {
  if (m_bLocked) {
    SetWindowText(g_strLockText);
    return FALSE;
  }
  CString text;
  if (NumValueKinds::Format(Settings(), m_nValue, g_bChinese != FALSE, text)) SetWindowText(text);
  return TRUE;
}

void CNumEdit::SetValue(int raw) {
  if (raw > m_nMax || raw < m_nMin) return;
  m_nValue = raw;
  ShowKeptValue();
}

// What the user typed is gone from the field: a later focus loss must not commit the program's
// text as typing (after a refused entry nothing else clears the flag).
void CNumEdit::ShowKeptValue() {
  m_bEdited = FALSE;
  UpdateText();
}

int CNumEdit::GetValue() {
  if (m_bEdited) {
    ReadText();
    m_bEdited = FALSE;
  }
  return m_nValue;
}

void CNumEdit::SetRange(int minimum, int maximum) {
  m_nMin = minimum;
  m_nMax = maximum;
}

void CNumEdit::SetValueKind(int kind) {
  m_nValueKind = kind;
  UpdateText();
}

void CNumEdit::SetLock(BOOL locked) {
  m_bLocked = locked;
  UpdateText();
  EnableWindow(!locked);
}

void CNumEdit::SetTemperatureCode(int code) {
  m_nTemperatureCode = code;
  UpdateText();
}

void CNumEdit::OnUpdate() {
  // The platform clears its modified state whenever the program sets the text, so refreshes
  // never count as typing.
  if (GetModify()) m_bEdited = TRUE;
}

void CNumEdit::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  Commit();
}

void CNumEdit::ShowOutOfRange(int count) const {
  for (int i = 0; i < count; ++i) AfxMessageBox(NumValueKinds::OutOfRangeText(g_bChinese != FALSE), MB_OK);
}

void CNumEdit::Commit() {
  if (m_bLocked) return;
  NumCommit c = NumValueKinds::Commit(Settings(), GetWindowText(), m_bEdited != FALSE);
  ShowOutOfRange(c.messages);
  if (c.store) m_nValue = c.raw;
  if (!c.notify) {
    // Typing that commits nothing (the off word of a frequency or a gain) must not stay in the
    // field, or the user believes it was taken.
    if (m_bEdited) ShowKeptValue();
    return;
  }
  CString text;
  if (NumValueKinds::Format(Settings(), m_nValue, g_bChinese != FALSE, text)) SetWindowText(text);
  // The edited flag stays up: until the value is read back, each focus loss commits again.
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), 0), 0);
}

void CNumEdit::ReadText() {
  int messages = 0;
  int raw = m_nValue;
  if (NumValueKinds::Reread(Settings(), GetWindowText(), raw, messages)) m_nValue = raw;
  ShowOutOfRange(messages);
}
