#pragma once
// The drop-down list a grid puts over a cell whose column offers a list of texts. Choosing an
// entry, Enter, Tab and a focus loss keep the shown text; Escape drops it.
#include "platform/core/CStringArray.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/InPlaceEditor.h"

class CGridCtrl;

class CInPlaceList : public CComboBox, public CInPlaceEditor {
public:
  // Entries shown below the cell before the list scrolls.
  static constexpr int kDropDownRows = 8;

  CInPlaceList(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
               const CStringArray& items, const CString& initText, UINT firstChar);

  void EndEdit(BOOL commit, UINT lastKey = 0) override;

protected:
  void OnKeyDown(UINT nChar, UINT repeat, UINT flags) override;
  void OnKillFocus(CWnd* newWnd) override;
  UINT OnGetDlgCode() override;
  void OnSelectionMade();

private:
  CGridCtrl* m_grid;
  int m_row;
  int m_col;
  BOOL m_bEnded = FALSE;

  DECLARE_MESSAGE_MAP()
};
