#pragma once
// The password edit: masks what it shows and takes only ASCII letters, digits and backspace, from
// the keyboard, from the clipboard and from drops alike.
#include "platform/ui/CEdit.h"
#include "platform/ui/EditInsertGuard.h"

class CPWEdit : public CEdit {
public:
  CPWEdit();

protected:
  void PreSubclassWindow() override;
  void OnChar(UINT nChar, UINT repeat, UINT flags) override;

private:
  CEditInsertGuard m_insertGuard;
};
