/*
 * A CWnd grid that draws its cells and its own scroll bars over a CGridModel. The model holds
 * layout, scroll position, selection and the focus cell. The control turns mouse and key messages
 * into model calls, reports changes to the parent as WM_NOTIFY records, and repaints through
 * Invalidate. A button press records m_mouseMode and m_clickDownCell, and the matching release and
 * moves act on them. EditCell puts an in-place editor over a cell; when the edit finishes,
 * OnEndInPlaceEdit stores the text and hands the editor to RetireEditor, which hides it and posts
 * the message that deletes it later.
 */
#include "platform/ui/GridCtrl.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

#include "platform/ui/FocusMark.h"
#include "platform/ui/InPlaceEdit.h"
#include "platform/ui/InPlaceEditor.h"

namespace {

// The id every in-place editor gets, and the grid's private message that deletes a finished one
// once its own messages have run.
constexpr UINT kInPlaceControlId = 8;
// Posted by RetireEditor and routed to OnRetireEditor by the message map below.
constexpr UINT kRetireEditorMessage = WM_USER + 0x7A0;
// Pixels kept clear between a cell's left and right edges and its text.
constexpr int kTextMargin = 4;
// Pixels between a cell's edge and its focus mark, clear of the cell cursor and the grid lines.
constexpr int kCellMarkInset = 2;
// Rows scrolled for each wheel notch.
constexpr int kWheelRows = 3;
// The F2 virtual-key code. OnKeyDown starts an edit on it, as on Enter.
constexpr UINT kVkF2 = 0x71;

// The selection colours are fixed and do not come from the system colours.
constexpr COLORREF kSelectedBack = RGB(38, 92, 150);
constexpr COLORREF kSelectedText = RGB(255, 255, 255);

// CLR_DEFAULT in a cell means the cell takes the grid's colour for its kind of cell.
COLORREF Resolve(COLORREF cellColour, COLORREF gridColour) {
  return cellColour == CLR_DEFAULT ? gridColour : cellColour;
}

// Mixes per channel in integers, with percentOfB between 0 and 100: Mix(RGB(0,0,0),
// RGB(200,100,50), 35) gives RGB(70,35,17), since 17.5 truncates to 17.
COLORREF Mix(COLORREF a, COLORREF b, int percentOfB) {
  auto mix = [&](int x, int y) { return static_cast<BYTE>((x * (100 - percentOfB) + y * percentOfB) / 100); };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)), mix(GetBValue(a), GetBValue(b)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
  ON_MESSAGE(kRetireEditorMessage, &CGridCtrl::OnRetireEditor)
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
    : m_model(rows, cols, fixedRows, fixedCols),
      m_crText(GetSysColor(COLOR_WINDOWTEXT)),
      m_crBack(GetSysColor(COLOR_WINDOW)),
      m_crFixedText(GetSysColor(COLOR_BTNTEXT)),
      m_crFixedBack(GetSysColor(COLOR_BTNFACE)),
      m_crGridLine(GetSysColor(COLOR_BTNSHADOW)),
      m_crSelectedBack(kSelectedBack),
      m_crSelectedText(kSelectedText) {
  // A negative height asks for a character height of 12 pixels. Fixed cells get the bold twin of
  // the same face.
  m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Arial");
  m_fixedFont.CreateFont(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "Arial");
}

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(const CRect& rect, CWnd* parent, UINT id, DWORD style) {
  // The model learns the client size before the first paint, so scroll bars and visible rows are
  // right from the start.
  if (!CWnd::Create(kWindowClass, "", style, rect, parent, id)) return FALSE;
  UpdateClientSize();
  return TRUE;
}

// A window made elsewhere and subclassed gets the same sizing and focus setup as one made by
// Create.
void CGridCtrl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  UpdateClientSize();
}

void CGridCtrl::UpdateClientSize() {
  // Before the window exists there is no client area to measure.
  if (!IsWindow()) return;
  // Clicks and the Tab key bring the keyboard to the grid, as to any other control.
  m_hWnd->setFocusPolicy(Qt::StrongFocus);
  CRect client;
  GetClientRect(&client);
  m_model.SetClientSize(client.Size());
}

void CGridCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // Invalidate(FALSE) skips erasing, because OnPaint fills the whole client area itself.
  m_model.SetClientSize(CSize(cx, cy));
  Invalidate(FALSE);
}

BOOL CGridCtrl::SetRowCount(int rows) {
  // An open edit is dropped without committing before the grid changes shape, so no typed text is
  // written into a reshaped grid.
  EndEditing(FALSE);
  const BOOL done = m_model.SetRowCount(rows);
  Invalidate(FALSE);
  return done;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
  EndEditing(FALSE);
  const BOOL done = m_model.SetColumnCount(cols);
  Invalidate(FALSE);
  return done;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  const BOOL done = m_model.SetFixedRowCount(rows);
  Invalidate(FALSE);
  return done;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols) {
  const BOOL done = m_model.SetFixedColumnCount(cols);
  Invalidate(FALSE);
  return done;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  const BOOL done = m_model.SetColumnWidth(col, width);
  Invalidate(FALSE);
  return done;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  const BOOL done = m_model.SetRowHeight(row, height);
  Invalidate(FALSE);
  return done;
}

void CGridCtrl::SetEditable(BOOL editable) {
  // Turning editing off commits a running edit first. Turning it on needs no other step.
  if (!editable) EndEditing(TRUE);
  m_model.SetEditable(editable);
}

void CGridCtrl::SetListMode(BOOL listMode) {
  m_model.SetListMode(listMode);
  Invalidate(FALSE);
}

void CGridCtrl::SetGridLineColor(COLORREF colour) {
  m_crGridLine = colour;
  Invalidate(FALSE);
}

// Null text is stored as empty. The call fails only when GetCell finds no cell at row and col.
BOOL CGridCtrl::SetCellText(int row, int col, const char* text) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetText(text ? text : "");
  Invalidate(FALSE);
  return TRUE;
}

// Committed edits go through this entry. The refusal path in OnEndInPlaceEdit restores the old
// text through SetCellText instead.
BOOL CGridCtrl::SetItemText(int row, int col, const char* text) { return SetCellText(row, col, text); }

CString CGridCtrl::GetItemText(int row, int col) const {
  const CGridCell* cell = GetCell(row, col);
  return cell ? cell->GetText() : CString();
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetFormat(format);
  Invalidate(FALSE);
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
  const CGridCell* cell = GetCell(row, col);
  return cell ? cell->GetFormat() : 0;
}

// Item data is never drawn, so nothing is invalidated.
BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetData(data);
  return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const {
  const CGridCell* cell = GetCell(row, col);
  return cell ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetState(state);
  Invalidate(FALSE);
  return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
  const CGridCell* cell = GetCell(row, col);
  return cell ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetBackClr(colour);
  Invalidate(FALSE);
  return TRUE;
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
  CGridCell* cell = GetCell(row, col);
  if (!cell) return FALSE;
  cell->SetTextClr(colour);
  Invalidate(FALSE);
  return TRUE;
}

// Only the fields named in mask are written. The font is written only when the cell has its own
// font; otherwise lfFont keeps what the caller put there.
BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
  const CGridCell* cell = item ? GetCell(item->row, item->col) : nullptr;
  if (!cell) return FALSE;
  if (item->mask & GVIF_TEXT) item->strText = cell->GetText();
  if (item->mask & GVIF_PARAM) item->lParam = cell->GetData();
  if (item->mask & GVIF_IMAGE) item->iImage = cell->GetImage();
  if (item->mask & GVIF_STATE) item->nState = cell->GetState();
  if (item->mask & GVIF_FORMAT) item->nFormat = cell->GetFormat();
  if (item->mask & GVIF_BKCLR) item->crBkClr = cell->GetBackClr();
  if (item->mask & GVIF_FGCLR) item->crFgClr = cell->GetTextClr();
  if ((item->mask & GVIF_FONT) && cell->GetFont()) item->lfFont = *cell->GetFont();
  return TRUE;
}

// The selection moves without GVN_ notifications and without scrolling, unlike a move made with
// the mouse or the keys.
BOOL CGridCtrl::SetFocusCell(int row, int col) {
  const BOOL changed = m_model.SelectCell(CCellID(row, col));
  if (changed) Invalidate(FALSE);
  return changed;
}

void CGridCtrl::EnsureVisible(int row, int col) {
  m_model.EnsureVisible(row, col);
  Invalidate(FALSE);
}

// A cell counts as visible when the model gives it a rectangle in the current view.
BOOL CGridCtrl::IsCellVisible(int row, int col) const {
  CRect rect;
  return m_model.GetCellRect(row, col, rect);
}

// rect may be null, to test only.
BOOL CGridCtrl::GetCellRect(int row, int col, CRect* rect) const {
  CRect found;
  if (!m_model.GetCellRect(row, col, found)) return FALSE;
  if (rect) *rect = found;
  return TRUE;
}

// Without a parent the answer is 0, which the callers read as no veto. The record lives on the
// stack, which holds because SendMessage returns only after the parent has handled it.
LRESULT CGridCtrl::SendMessageToParent(int row, int col, UINT code) {
  CWnd* parent = GetParent();
  if (!parent) return 0;
  NM_GRIDVIEW record;
  record.hdr.hwndFrom = this;
  record.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  record.hdr.code = code;
  record.iRow = row;
  record.iColumn = col;
  return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&record));
}

// ----- selection -----

void CGridCtrl::SelectWithNotifications(CCellID cell) {
  // Taken before the change, so GVN_SELCHANGING names the cell being left.
  const CCellID before = m_model.GetFocusCell();
  // A move that changes nothing sends no notifications.
  if (!m_model.WouldSelectionChange(cell)) return;
  SendMessageToParent(before.row, before.col, GVN_SELCHANGING);
  m_model.SelectCell(cell);
  // The focus is read back from the model, not taken from cell, so scrolling and GVN_SELCHANGED
  // follow the cell the model settled on.
  m_model.EnsureVisible(m_model.GetFocusCell().row, m_model.GetFocusCell().col);
  Invalidate(FALSE);
  SendMessageToParent(m_model.GetFocusCell().row, m_model.GetFocusCell().col, GVN_SELCHANGED);
}

void CGridCtrl::MoveFocusTo(CCellID cell) {
  // An invalid target, such as a move with nowhere to go, leaves the selection as it is.
  if (!cell.IsValid()) return;
  SelectWithNotifications(cell);
}

// ----- mouse -----

void CGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
  // A click commits an open edit and takes the keyboard back from the editor before anything else.
  if (IsEditing()) EndEditing(TRUE);
  SetFocus();
  // The scroll bars lie inside the client area, so they are tested before any cell.
  if (HandleScrollBarClick(point)) return;
  m_mouseMode = MouseMode::Nothing;
  m_clickDownCell = m_model.HitTest(point);
  // Clicks outside the cells or on fixed rows stop here. Fixed columns still select.
  if (!m_clickDownCell.IsValid() || m_clickDownCell.row < m_model.GetFixedRowCount()) return;
  // A second click on the focused, editable cell only arms an edit. OnLButtonUp starts it if the
  // button is released over the same cell, and OnMouseMove cancels it if the pointer leaves.
  if (m_clickDownCell == m_model.GetFocusCell() &&
      m_model.IsCellEditable(m_clickDownCell.row, m_clickDownCell.col)) {
    m_mouseMode = MouseMode::PrepareEdit;
    return;
  }
  SelectWithNotifications(m_clickDownCell);
}

void CGridCtrl::OnLButtonUp(UINT flags, CPoint point) {
  // The mode is cleared first, so every return below leaves it reset.
  const MouseMode mode = m_mouseMode;
  m_mouseMode = MouseMode::Nothing;
  if (mode == MouseMode::DragVThumb || mode == MouseMode::DragHThumb) {
    ReleaseCapture();
    return;
  }
  if (!m_clickDownCell.IsValid()) return;
  const CCellID down = m_clickDownCell;
  // An armed edit released on its own cell opens the editor and reports no NM_CLICK.
  if (mode == MouseMode::PrepareEdit && m_model.HitTest(point) == down) {
    EditCell(down.row, down.col, VK_LBUTTON);
    return;
  }
  // Otherwise the click is reported for the cell pressed, even if the release came elsewhere.
  SendMessageToParent(down.row, down.col, NM_CLICK);
}

void CGridCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
  const CCellID cell = m_model.HitTest(point);
  if (!cell.IsValid()) return;
  // The release that ends a double click reports no second click and starts no edit of its own:
  // the first release reported the click, and a parent that moves the focus on a click would
  // otherwise take the keyboard from the edit the double click starts, and Enter would then
  // press the dialog's default button.
  m_clickDownCell = CCellID();
  if (m_mouseMode == MouseMode::PrepareEdit) m_mouseMode = MouseMode::Nothing;
  SendMessageToParent(cell.row, cell.col, NM_DBLCLK);
  // An editable cell is selected without notifications and edited at once.
  if (m_model.IsCellEditable(cell.row, cell.col)) {
    m_model.SelectCell(cell);
    EditCell(cell.row, cell.col, VK_LBUTTON);
  }
}

void CGridCtrl::OnMouseMove(UINT flags, CPoint point) {
  // A thumb drag whose release went elsewhere ends at the first move without the button.
  if (!(flags & MK_LBUTTON)) {
    // Capture is held only during a thumb drag, set in HandleScrollBarClick.
    if (GetCapture() == this) ReleaseCapture();
    return;
  }
  if (m_mouseMode == MouseMode::DragVThumb) {
    // The grab offset keeps the thumb at the same spot under the pointer: with the bar's top at
    // 100, the thumb grabbed 5 pixels below its own top and the pointer at y 160, the offset is
    // 55, which the model turns into a scroll row.
    const int offset = point.y - m_thumbGrabOffset - m_model.GetVScrollBarRect().top;
    if (m_model.SetScrollRow(m_model.ScrollRowForThumbOffset(offset))) Invalidate(FALSE);
  } else if (m_mouseMode == MouseMode::DragHThumb) {
    const int offset = point.x - m_thumbGrabOffset - m_model.GetHScrollBarRect().left;
    if (m_model.SetScrollCol(m_model.ScrollColForThumbOffset(offset))) Invalidate(FALSE);
  } else if (m_mouseMode == MouseMode::PrepareEdit && m_model.HitTest(point) != m_clickDownCell) {
    m_mouseMode = MouseMode::Nothing;
  }
}

BOOL CGridCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
  if (IsEditing()) EndEditing(TRUE);
  // A positive delta (wheel turned away) scrolls up: 120 gives -3 rows and -240 gives +6. Deltas
  // smaller than WHEEL_DELTA, such as 60, divide to 0 and scroll nothing.
  const int rows = -delta / WHEEL_DELTA * kWheelRows;
  if (rows != 0 && m_model.SetScrollRow(m_model.GetScrollRow() + rows)) Invalidate(FALSE);
  return TRUE;
}

// A click on a scroll bar pages the view, or grabs the thumb to drag it.
BOOL CGridCtrl::HandleScrollBarClick(CPoint point) {
  const CRect vBar = m_model.GetVScrollBarRect();
  if (vBar.PtInRect(point)) {
    const CRect thumb = m_model.GetVScrollThumbRect();
    if (thumb.PtInRect(point)) {
      m_mouseMode = MouseMode::DragVThumb;
      // The offset between the pointer and the thumb's top, kept through the drag by OnMouseMove.
      m_thumbGrabOffset = point.y - thumb.top;
      // Capture keeps moves coming while the pointer is outside the grid.
      SetCapture();
    } else {
      // A page is the number of fully visible rows, at least one. The horizontal bar below steps
      // one column.
      const int page = std::max(1, m_model.GetFullyVisibleRows());
      m_model.SetScrollRow(m_model.GetScrollRow() + (point.y < thumb.top ? -page : page));
      Invalidate(FALSE);
    }
    return TRUE;
  }
  const CRect hBar = m_model.GetHScrollBarRect();
  if (hBar.PtInRect(point)) {
    const CRect thumb = m_model.GetHScrollThumbRect();
    if (thumb.PtInRect(point)) {
      m_mouseMode = MouseMode::DragHThumb;
      m_thumbGrabOffset = point.x - thumb.left;
      SetCapture();
    } else {
      m_model.SetScrollCol(m_model.GetScrollCol() + (point.x < thumb.left ? -1 : 1));
      Invalidate(FALSE);
    }
    return TRUE;
  }
  return FALSE;
}

void CGridCtrl::OnCaptureChanged(CWnd* wnd) {
  // Losing capture, for whatever cause, ends a thumb drag, so the next moves do not scroll.
  if (m_mouseMode == MouseMode::DragVThumb || m_mouseMode == MouseMode::DragHThumb) {
    m_mouseMode = MouseMode::Nothing;
  }
  CWnd::OnCaptureChanged(wnd);
}

// ----- keyboard -----

UINT CGridCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CGridCtrl::OnKeyDown(UINT nChar, UINT repeat, UINT flags) {
  using Move = CGridModel::Move;
  // Read before the switch for F2 and Enter, which act on the focused cell.
  const CCellID focus = m_model.GetFocusCell();
  switch (nChar) {
    case VK_UP: MoveFocusTo(m_model.NextFocusCell(Move::Up)); return;
    case VK_DOWN: MoveFocusTo(m_model.NextFocusCell(Move::Down)); return;
    case VK_LEFT: MoveFocusTo(m_model.NextFocusCell(Move::Left)); return;
    case VK_RIGHT: MoveFocusTo(m_model.NextFocusCell(Move::Right)); return;
    case VK_PRIOR: MoveFocusTo(m_model.NextFocusCell(Move::PageUp)); return;
    case VK_NEXT: MoveFocusTo(m_model.NextFocusCell(Move::PageDown)); return;
    case VK_HOME: MoveFocusTo(m_model.NextFocusCell(Move::Home)); return;
    case VK_END: MoveFocusTo(m_model.NextFocusCell(Move::End)); return;
    case kVkF2:
    case VK_RETURN:
      // If no edit starts, the key falls through to the base handler, so Enter can still reach the
      // dialog.
      if (focus.IsValid() && EditCell(focus.row, focus.col, nChar)) return;
      break;
    default: break;
  }
  CWnd::OnKeyDown(nChar, repeat, flags);
}

void CGridCtrl::OnChar(UINT nChar, UINT repeat, UINT flags) {
  const CCellID focus = m_model.GetFocusCell();
  // Printable characters open the editor with that character as its first input. Control
  // characters and 127 are left to the base handler.
  if (nChar >= ' ' && nChar != 127 && focus.IsValid() && EditCell(focus.row, focus.col, nChar)) return;
  CWnd::OnChar(nChar, repeat, flags);
}

void CGridCtrl::OnSetFocus(CWnd* oldWnd) {
  CWnd::OnSetFocus(oldWnd);
  // Repaints, so the cell cursor and focus mark appear or go with the focus.
  Invalidate(FALSE);
}

void CGridCtrl::OnKillFocus(CWnd* newWnd) {
  CWnd::OnKillFocus(newWnd);
  Invalidate(FALSE);
}

// ----- editing -----

BOOL CGridCtrl::EditCell(int row, int col, UINT firstChar) {
  // Each step can refuse: the cell is not editable, the model gives it no rectangle, or the parent
  // answers GVN_BEGINLABELEDIT with a negative result.
  if (!m_model.IsCellEditable(row, col)) return FALSE;
  if (IsEditing()) EndEditing(TRUE);
  m_model.EnsureVisible(row, col);
  CRect rect;
  if (!m_model.GetCellRect(row, col, rect)) return FALSE;
  if (SendMessageToParent(row, col, GVN_BEGINLABELEDIT) < 0) return FALSE;
  // The grid is repainted at once, while no editor exists yet, so the scroll made by EnsureVisible
  // is on screen before the editor appears.
  Invalidate(FALSE);
  UpdateWindow();
  // Cleared again if no editor is made.
  m_editCell = CCellID(row, col);
  const DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
  // firstChar passes on what started the edit: a typed character, VK_LBUTTON, F2 or Enter.
  CWnd* editor = CreateInPlaceEditControl(rect, style, kInPlaceControlId, row, col, GetItemText(row, col), firstChar);
  if (!editor) {
    m_editCell = CCellID();
    return FALSE;
  }
  // The grid owns the editor from here until RetireEditor.
  m_editor.reset(editor);
  return TRUE;
}

CWnd* CGridCtrl::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row, int col,
                                          const char* text, UINT firstChar) {
  // If the window was not created, the unique_ptr destroys the editor. On success the caller takes
  // ownership of the released pointer.
  auto editor = std::make_unique<CInPlaceEdit>(this, rect, style, id, row, col, text, firstChar, m_nEditLimit);
  if (!editor->IsWindow()) return nullptr;
  return editor.release();
}

void CGridCtrl::EndEditing(BOOL commit) {
  if (!m_editor) return;
  // A CInPlaceEditor is asked to end itself with no last key. Any other window is retired
  // directly.
  if (auto* editor = dynamic_cast<CInPlaceEditor*>(m_editor.get())) {
    editor->EndEdit(commit, 0);
  } else {
    RetireEditor();
  }
}

void CGridCtrl::RetireEditor() {
  if (!m_editor) return;
  // Only one retired editor is kept: a second retirement before the posted message runs destroys
  // the earlier one here, through the move assignment.
  m_retiredEditor = std::move(m_editor);
  m_retiredEditor->ShowWindow(SW_HIDE);
  m_editCell = CCellID();
  PostMessage(kRetireEditorMessage);
}

LRESULT CGridCtrl::OnRetireEditor(WPARAM, LPARAM) {
  m_retiredEditor.reset();
  return 0;
}

// Every finished edit goes through the (overridable) text setter, so a subclass's checks apply;
// the parent may still refuse the new text by answering GVN_ENDLABELEDIT with a negative result.
void CGridCtrl::OnEndInPlaceEdit(int row, int col, const CString& text, BOOL commit, UINT lastKey) {
  // m_bEnding stops a nested call while the text setter, the notification or SetFocus below are
  // running.
  if (m_bEnding) return;
  m_bEnding = TRUE;
  // Read before RetireEditor hides the editor and the focus moves away from it.
  const BOOL hadFocus = m_editor && CWnd::GetFocus() == m_editor.get();
  RetireEditor();
  if (commit) {
    const CString old = GetItemText(row, col);
    // Unchanged text, or text the setter refuses, sends no GVN_ENDLABELEDIT. A negative answer
    // puts the old text back.
    if (text != old && SetItemText(row, col, text)) {
      if (SendMessageToParent(row, col, GVN_ENDLABELEDIT) < 0) SetCellText(row, col, old);
    }
  }
  Invalidate(FALSE);
  m_bEnding = FALSE;
  // The grid takes the keyboard back if the editor had it or a key ended the edit. Up or Down then
  // moves to the next row, as in a table.
  if (hadFocus || lastKey != 0) SetFocus();
  if (lastKey == VK_UP) MoveFocusTo(m_model.NextFocusCell(CGridModel::Move::Up));
  if (lastKey == VK_DOWN) MoveFocusTo(m_model.NextFocusCell(CGridModel::Move::Down));
}

// ----- painting -----

BOOL CGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CGridCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Resynchronises the model if the size changed without passing through OnSize.
  if (client.Size() != m_model.GetClientSize()) m_model.SetClientSize(client.Size());
  dc.FillSolidRect(client, m_crBack);
  // The background is filled first, then every cell the model places in view. Cells out of view
  // get no rectangle and are skipped. Scroll bars and the focus mark are drawn on top.
  for (int row = 0; row < m_model.GetRowCount(); ++row) {
    for (int col = 0; col < m_model.GetColumnCount(); ++col) {
      CRect rect;
      if (m_model.GetCellRect(row, col, rect)) DrawCell(dc, row, col, rect);
    }
  }
  DrawScrollBars(dc);
  DrawKeyboardFocus(dc);
}

// Where the keys act: on the focused cell, or, while no cell is focused (or it is scrolled out of
// sight), on the grid as a whole, so that Tab into the grid always shows where it went.
void CGridCtrl::DrawKeyboardFocus(CDC& dc) {
  // Nothing is drawn unless the grid has the focus and its window shows keyboard cues.
  if (!ShowsFocusMark(this)) return;
  const CRect area = m_model.GetCellArea();
  const CCellID focus = m_model.GetFocusCell();
  CRect mark;
  if (focus.IsValid() && m_model.GetCellRect(focus.row, focus.col, mark)) {
    // Inside the cell's grid lines (its last column and row of pixels), as far as the view shows it.
    mark = CRect(mark.left, mark.top, std::min(mark.right - 1, area.right), std::min(mark.bottom - 1, area.bottom));
    // A cell at (0,0,80,20) with the area reaching past it gives (0,0,79,19), then (2,2,77,17)
    // after the inset.
    mark.DeflateRect(kCellMarkInset, kCellMarkInset);
  } else {
    // With no visible focus cell, the mark goes round the whole cell area.
    mark = FocusMarkRect(area);
  }
  DrawFocusMark(dc.Painter(), QRect(mark.left, mark.top, mark.Width(), mark.Height()));
}

void CGridCtrl::DrawCell(CDC& dc, int row, int col, const CRect& rect) {
  const CGridCell* cell = GetCell(row, col);
  const BOOL fixed = m_model.IsFixed(row, col);
  // The cell under an open editor is drawn unselected, so the editor sits on a plain face.
  const BOOL selected = m_model.IsCellSelected(row, col) && !(m_editor && m_editCell == CCellID(row, col));
  COLORREF back = Resolve(cell->GetBackClr(), fixed ? m_crFixedBack : m_crBack);
  COLORREF text = Resolve(cell->GetTextClr(), fixed ? m_crFixedText : m_crText);
  if (selected) {
    // Fixed cells of the selected row keep a trace of their own face.
    back = fixed ? Mix(m_crSelectedBack, back, 35) : m_crSelectedBack;
    text = m_crSelectedText;
  }
  const CRect clip = m_model.GetCellArea();
  // Cells running under the scroll bars are cut at the cell area's edge.
  CRect face(rect.left, rect.top, std::min(rect.right, clip.right), std::min(rect.bottom, clip.bottom));
  dc.FillSolidRect(face, back);

  CFont cellFont;
  CFont* font = fixed ? &m_fixedFont : &m_font;
  // A cell's own font replaces the grid's. cellFont lives until the end of this method, so the old
  // font is selected back before cellFont is destroyed.
  if (cell->GetFont() && cellFont.CreateFontIndirect(cell->GetFont())) font = &cellFont;
  CFont* oldFont = dc.SelectObject(font);
  dc.SetTextColor(text);
  dc.SetBkMode(TRANSPARENT);
  // The text keeps the side margins and stays one pixel above the bottom grid line.
  CRect textRect(face.left + kTextMargin, face.top, face.right - kTextMargin, face.bottom - 1);
  dc.DrawText(cell->GetText(), &textRect, cell->GetFormat());
  dc.SelectObject(oldFont);

  // Grid lines on the right and bottom edge of every cell.
  if (rect.right <= clip.right) dc.FillSolidRect(CRect(rect.right - 1, face.top, rect.right, face.bottom), m_crGridLine);
  if (rect.bottom <= clip.bottom) dc.FillSolidRect(CRect(face.left, rect.bottom - 1, face.right, rect.bottom), m_crGridLine);

  const CCellID focus = m_model.GetFocusCell();
  // The cell cursor is a one-colour frame inside the focused cell. It is drawn only outside list
  // mode, while the grid itself has the focus and no editor is open.
  if (!m_model.GetListMode() && focus == CCellID(row, col) && CWnd::GetFocus() == this && !m_editor) {
    dc.Draw3dRect(CRect(face.left, face.top, face.right - 1, face.bottom - 1), m_crSelectedText, m_crSelectedText);
  }
}

void CGridCtrl::DrawScrollBars(CDC& dc) {
  // The bar colours come from the grid's own: the track is halfway between the fixed face and the
  // background, and the thumb is 30 percent of the way from the grid line colour toward the fixed
  // text colour.
  const COLORREF track = Mix(m_crFixedBack, m_crBack, 50);
  const COLORREF thumb = Mix(m_crGridLine, m_crFixedText, 30);
  const CRect vBar = m_model.GetVScrollBarRect();
  if (!vBar.IsRectEmpty()) {
    dc.FillSolidRect(vBar, track);
    CRect t = m_model.GetVScrollThumbRect();
    // The thumb is inset 3 pixels across the bar and 1 pixel along it.
    t.DeflateRect(3, 1);
    dc.FillSolidRect(t, thumb);
  }
  const CRect hBar = m_model.GetHScrollBarRect();
  if (!hBar.IsRectEmpty()) {
    dc.FillSolidRect(hBar, track);
    CRect t = m_model.GetHScrollThumbRect();
    t.DeflateRect(1, 3);
    dc.FillSolidRect(t, thumb);
  }
  if (!vBar.IsRectEmpty() && !hBar.IsRectEmpty()) {
    // The square where the two bars meet is filled with the track colour.
    dc.FillSolidRect(CRect(vBar.left, hBar.top, vBar.right, hBar.bottom), track);
  }
}
