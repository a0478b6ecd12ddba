#pragma once
// A report-view list whose cells can have their own text and background colours (the data view).
// The colours are records kept beside the items and applied while the list draws each cell.
#include <vector>

#include "platform/ui/CListCtrl.h"

class CColorListCtrl : public CListCtrl {
public:
  struct CellColour {
    int nRow = -1;
    int nColumn = -1;
    COLORREF crText = 0;
    COLORREF crBack = 0;
  };

  CColorListCtrl();

  void SetItemColor(int row, int column, COLORREF text, COLORREF background);
  void SetRowColor(int row, COLORREF text, COLORREF background);
  void ClearColors();
  BOOL DeleteAllItems();
  BOOL DeleteItem(int item);

  // The colours a cell is drawn in: its last record's, else the system window colours.
  void GetCellColors(int row, int column, COLORREF& text, COLORREF& background) const;
  const std::vector<CellColour>& GetColourRecords() const { return m_colours; }

protected:
  void OnCustomDraw(NMHDR* header, LRESULT* result);

private:
  void RepaintNow();

  std::vector<CellColour> m_colours;

  DECLARE_MESSAGE_MAP()
};
