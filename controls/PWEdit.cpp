#include "controls/PWEdit.h"

#include "controls/EditCharFilter.h"

CPWEdit::CPWEdit() = default;

// A password never shows, whatever style the template gave the edit, and pasted, dropped or
// composed text obeys the same rule as typed characters.
void CPWEdit::PreSubclassWindow() {
  ModifyStyle(0, ES_PASSWORD);
  SetPasswordChar('*');
  CEdit::PreSubclassWindow();
  m_insertGuard.Install(this, EditCharFilter::TakesInsertedText);
}

void CPWEdit::OnChar(UINT nChar, UINT repeat, UINT flags) {
  if (EditCharFilter::PasswordEditTakesChar(nChar)) CEdit::OnChar(nChar, repeat, flags);
}

