#pragma once
// Holds an edit to a rule for text that enters it other than by typed characters: pasted by key
// or menu, pasted with the middle button, dropped, or committed by an input method. Such text is
// taken only when the rule accepts it; typed characters keep going through the edit's WM_CHAR.
#include <functional>
#include <memory>

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

class EditInsertFilterObject;

class CEditInsertGuard {
public:
  using Rule = std::function<BOOL(const CString& text)>;

  CEditInsertGuard();
  ~CEditInsertGuard();
  CEditInsertGuard(const CEditInsertGuard&) = delete;
  CEditInsertGuard& operator=(const CEditInsertGuard&) = delete;

  // FALSE when the window is not an edit.
  BOOL Install(CWnd* edit, Rule rule);

private:
  std::unique_ptr<EditInsertFilterObject> m_filter;
};
