#pragma once
// The edit a grid puts over a cell while the user types into it. Enter, Tab, the up and down keys
// and a focus loss keep the text; Escape drops it. It reports once to the grid, which deletes it.
#include "platform/ui/CEdit.h"
#include "platform/ui/InPlaceEditor.h"

class CGridCtrl;

class CInPlaceEdit : public CEdit, public CInPlaceEditor {
public:
  // limitBytes is the edit's text limit (0 for none); it holds the first character too.
  CInPlaceEdit(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col, const CString& text,
               UINT firstChar, UINT limitBytes = 0);

  void EndEdit(BOOL commit, UINT lastKey = 0) override;

protected:
  void OnKeyDown(UINT nChar, UINT repeat, UINT flags) override;
  void OnChar(UINT nChar, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;
  UINT OnGetDlgCode() override;

private:
  CGridCtrl* m_grid;
  int m_row;
  int m_col;
  BOOL m_bEnded = FALSE;
};

// The text of one typed character, as UTF-8.
CString CharacterText(UINT codePoint);
