#pragma once
// The program manager's grid: the grid kit's grid with optional per-column lists of allowed texts.
// A cell of a column with a list is edited through a drop-down of the list's texts, and every
// write of a text into such a column (typed, picked or set by the program) must be one of them.
// Header rows are never checked.
#include <memory>
#include <vector>

#include "platform/core/CStringArray.h"
#include "platform/ui/GridCtrl.h"

class CComboGridCtrl : public CGridCtrl {
public:
  CComboGridCtrl();
  ~CComboGridCtrl() override;

  // Refused (FALSE) for a fixed column. A later list for the same column is kept but not used.
  BOOL SetColumnCombo(int column, const CStringArray& items);
  void SetComboStyle(DWORD style) { m_dwComboStyle = style; }
  DWORD GetComboStyle() const { return m_dwComboStyle; }
  int FindColumnList(int column) const;

  BOOL SetItemText(int row, int col, const char* text) override;
  BOOL SetItemData(int row, int col, LPARAM data) override;
  BOOL SetItemState(int row, int col, UINT state) override;
  virtual BOOL SetItem(const GV_ITEM* item);
  BOOL SetItemTextFromList(int row, int col, int index);

protected:
  CWnd* CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col, const char* text,
                                 UINT firstChar) override;

private:
  struct ColumnList {
    int column;
    std::unique_ptr<CStringArray> items;
  };

  // The list that checks texts of this cell, or null when any text goes.
  const CStringArray* CheckingList(int row, int col) const;
  static BOOL Contains(const CStringArray& items, const char* text);

  std::vector<ColumnList> m_columnLists;
  DWORD m_dwComboStyle = CBS_DROPDOWN;
};
