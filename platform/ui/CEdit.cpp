/*
 * Maps the edit's calls onto a Qt line edit. Most setters send the classic edit messages, and
 * DefWindowProc answers them on the QLineEdit that the window handle casts to. A handler that
 * catches one of these messages before the base therefore sees the same request as a direct call.
 * Every path checks the cast; on a window that is not a line edit, the queries return 0 or FALSE
 * and the setters do nothing.
 */
#include "platform/ui/CEdit.h"

#include <QLineEdit>

#include "platform/ui/GbkLengthValidator.h"

namespace {
QLineEdit* Line(HWND w) { return qobject_cast<QLineEdit*>(w); }
}  // namespace

void CEdit::SetLimitText(UINT maximum) { SendMessage(EM_LIMITTEXT, maximum); }
UINT CEdit::GetLimitText() const {
  // The const_cast is needed only because SendMessage is not const. The answer comes from the
  // line's validator, through DefWindowProc.
  return static_cast<UINT>(const_cast<CEdit*>(this)->SendMessage(EM_GETLIMITTEXT));
}

BOOL CEdit::GetModify() const { return Line(m_hWnd) && Line(m_hWnd)->isModified(); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified)); }

void CEdit::SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }

void CEdit::ReplaceSel(const char* text) { SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text)); }

void CEdit::SetReadOnly(BOOL readOnly) {
  if (QLineEdit* line = Line(m_hWnd)) line->setReadOnly(readOnly != FALSE);
}

void CEdit::SetPasswordChar(char mask) {
  if (QLineEdit* line = Line(m_hWnd)) line->setEchoMode(mask ? QLineEdit::Password : QLineEdit::Normal);
}

BOOL CEdit::IsPasswordMasked() const { return Line(m_hWnd) && Line(m_hWnd)->echoMode() == QLineEdit::Password; }

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  QLineEdit* line = Line(m_hWnd);
  switch (message) {
    case EM_GETMODIFY: return line && line->isModified();
    case EM_SETMODIFY:
      if (line) line->setModified(wParam != 0);
      return 0;
    case EM_LIMITTEXT:
      // EM_GETLIMITTEXT below reads the limit back from the line's validator, so a line with no
      // GbkLengthValidator reports 0.
      if (line) EditLengthValidator(line)->SetLimit(static_cast<size_t>(wParam));
      return 0;
    case EM_GETLIMITTEXT: {
      auto* validator = line ? dynamic_cast<const GbkLengthValidator*>(line->validator()) : nullptr;
      return validator ? static_cast<LRESULT>(validator->Limit()) : 0;
    }
    case EM_REPLACESEL:
      // lParam is read as UTF-8 text. QLineEdit::insert replaces the selection and validates the
      // result, as typing would.
      if (line) line->insert(QString::fromUtf8(reinterpret_cast<const char*>(lParam)));
      return 0;
    default: return CWnd::DefWindowProc(message, wParam, lParam);
  }
}
