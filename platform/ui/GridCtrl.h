#pragma once
// The grid kit: a grid window of cells with fixed (non-scrolling) header rows and columns, row or
// cell selection, scrolling, and in-place editing of a cell through an edit or a drop-down list.
// It draws itself through CDC over CGridModel and tells its parent of clicks, selection changes
// and finished edits by WM_NOTIFY with an NM_GRIDVIEW record.
//
// A dialog template names it by its window class "MFCGridCtrl"; SubclassDlgItem binds it.
#include <memory>

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/GridDefs.h"
#include "platform/ui/GridModel.h"

class CGridCtrl : public CWnd {
public:
  static constexpr const char* kWindowClass = "MFCGridCtrl";

  CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
  ~CGridCtrl() override;

  BOOL Create(const CRect& rect, CWnd* parent, UINT id,
              DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);

  // Shape and sizes.
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int cols);
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int cols);
  int GetRowCount() const { return m_model.GetRowCount(); }
  int GetColumnCount() const { return m_model.GetColumnCount(); }
  int GetFixedRowCount() const { return m_model.GetFixedRowCount(); }
  int GetFixedColumnCount() const { return m_model.GetFixedColumnCount(); }
  BOOL SetColumnWidth(int col, int width);
  int GetColumnWidth(int col) const { return m_model.GetColumnWidth(col); }
  BOOL SetRowHeight(int row, int height);
  int GetRowHeight(int row) const { return m_model.GetRowHeight(row); }
  void SetRowResize(BOOL resize) { m_model.SetRowResize(resize); }
  BOOL GetRowResize() const { return m_model.GetRowResize(); }
  void SetColumnResize(BOOL resize) { m_model.SetColumnResize(resize); }
  BOOL GetColumnResize() const { return m_model.GetColumnResize(); }

  // Behaviour.
  void SetEditable(BOOL editable = TRUE);
  BOOL IsEditable() const { return m_model.IsEditable(); }
  void SetListMode(BOOL listMode = TRUE);
  BOOL GetListMode() const { return m_model.GetListMode(); }
  void SetSingleRowSelection(BOOL single = TRUE) { m_model.SetSingleRowSelection(single); }
  BOOL GetSingleRowSelection() const { return m_model.GetSingleRowSelection(); }
  BOOL IsCellEditable(int row, int col) const { return m_model.IsCellEditable(row, col); }

  // Colours of the grid as a whole; cells may override theirs.
  void SetGridLineColor(COLORREF colour);
  COLORREF GetGridLineColor() const { return m_crGridLine; }
  void SetTextColor(COLORREF colour) { m_crText = colour; Invalidate(FALSE); }
  void SetTextBkColor(COLORREF colour) { m_crBack = colour; Invalidate(FALSE); }
  void SetFixedTextColor(COLORREF colour) { m_crFixedText = colour; Invalidate(FALSE); }
  void SetFixedBkColor(COLORREF colour) { m_crFixedBack = colour; Invalidate(FALSE); }

  // Cells.
  CGridCell* GetCell(int row, int col) { return m_model.GetCell(row, col); }
  const CGridCell* GetCell(int row, int col) const { return m_model.GetCell(row, col); }
  virtual BOOL SetItemText(int row, int col, const char* text);
  CString GetItemText(int row, int col) const;
  BOOL SetItemFormat(int row, int col, UINT format);
  UINT GetItemFormat(int row, int col) const;
  virtual BOOL SetItemData(int row, int col, LPARAM data);
  LPARAM GetItemData(int row, int col) const;
  virtual BOOL SetItemState(int row, int col, UINT state);
  UINT GetItemState(int row, int col) const;
  BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  BOOL GetItem(GV_ITEM* item) const;

  // Focus, selection and view.
  CCellID GetFocusCell() const { return m_model.GetFocusCell(); }
  CCellRange GetSelectedRange() const { return m_model.GetSelectedRange(); }
  BOOL IsCellSelected(int row, int col) const { return m_model.IsCellSelected(row, col); }
  // Selects a cell (its row in list mode) as a click would, without notifying the parent.
  BOOL SetFocusCell(int row, int col);
  void EnsureVisible(int row, int col);
  BOOL IsCellVisible(int row, int col) const;
  BOOL GetCellRect(int row, int col, CRect* rect) const;
  CCellID GetCellFromPt(CPoint point) const { return m_model.HitTest(point); }
  const CGridModel& GetModel() const { return m_model; }

  // In-place editing.
  // The most a cell's in-place edit takes while the user types, in bytes of the device encoding
  // as an edit's text limit counts them; 0 for no limit.
  void SetEditLimitText(UINT bytes) { m_nEditLimit = bytes; }
  UINT GetEditLimitText() const { return m_nEditLimit; }
  BOOL EditCell(int row, int col, UINT firstChar = 0);
  BOOL IsEditing() const { return m_editor != nullptr; }
  CWnd* GetInPlaceEditor() const { return m_editor.get(); }
  // Ends the edit in progress: keeps what was typed when commit is TRUE, drops it otherwise.
  void EndEditing(BOOL commit = TRUE);
  // The in-place editor reports its end here (the key that ended it, or 0 for a focus loss).
  void OnEndInPlaceEdit(int row, int col, const CString& text, BOOL commit, UINT lastKey);

protected:
  // Makes the editor of a cell; the grid owns what it returns.
  virtual CWnd* CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                         const char* text, UINT firstChar);
  // The grid's own text setter: stores the text and repaints, FALSE when there is no such cell.
  BOOL SetCellText(int row, int col, const char* text);
  LRESULT SendMessageToParent(int row, int col, UINT code);

  void PreSubclassWindow() override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnKeyDown(UINT nChar, UINT repeat, UINT flags) override;
  void OnChar(UINT nChar, UINT repeat, UINT flags) override;
  UINT OnGetDlgCode() override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void OnCaptureChanged(CWnd* wnd) override;
  LRESULT OnRetireEditor(WPARAM, LPARAM);

private:
  enum class MouseMode { Nothing, PrepareEdit, DragVThumb, DragHThumb };

  void UpdateClientSize();
  void MoveFocusTo(CCellID cell);
  void SelectWithNotifications(CCellID cell);
  void DrawCell(CDC& dc, int row, int col, const CRect& rect);
  void DrawScrollBars(CDC& dc);
  void DrawKeyboardFocus(CDC& dc);
  BOOL HandleScrollBarClick(CPoint point);
  void RetireEditor();
  CCellID FocusFor(CCellID clicked) const;

  CGridModel m_model;
  COLORREF m_crText;
  COLORREF m_crBack;
  COLORREF m_crFixedText;
  COLORREF m_crFixedBack;
  COLORREF m_crGridLine;
  COLORREF m_crSelectedBack;
  COLORREF m_crSelectedText;
  CFont m_font;
  CFont m_fixedFont;

  MouseMode m_mouseMode = MouseMode::Nothing;
  CCellID m_clickDownCell;
  int m_thumbGrabOffset = 0;

  std::unique_ptr<CWnd> m_editor;
  std::unique_ptr<CWnd> m_retiredEditor;
  CCellID m_editCell;
  BOOL m_bEnding = FALSE;
  UINT m_nEditLimit = 0;

  DECLARE_MESSAGE_MAP()
};
