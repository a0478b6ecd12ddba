#include "platform/ui/InPlaceEdit.h"

#include "platform/ui/GridCtrl.h"

CString CharacterText(UINT c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x110000) {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return CString(out);
}

CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, const CRect& rect, DWORD style, UINT id, int row, int col,
                           const CString& text, UINT firstChar, UINT limitBytes)
    : m_grid(grid), m_row(row), m_col(col) {
  CRect inner = rect;
  inner.right -= 1;
  inner.bottom -= 1;
  if (!Create("EDIT", text, style, inner, grid, id)) return;
  if (limitBytes != 0) SetLimitText(limitBytes);
  // A typed character starts the text afresh; a click or a key keeps it, all selected. The first
  // character is typed over the selection like the others, so the limit holds it too: one the
  // edit refuses leaves the text as it was.
  SetSel(0, -1);
  if (firstChar >= ' ' && firstChar != 127) ReplaceSel(CharacterText(firstChar));
  SetFocus();
}

void CInPlaceEdit::EndEdit(BOOL commit, UINT lastKey) {
  if (m_bEnded) return;
  m_bEnded = TRUE;
  m_grid->OnEndInPlaceEdit(m_row, m_col, GetWindowText(), commit, lastKey);
}

UINT CInPlaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT repeat, UINT flags) {
  switch (nChar) {
    case VK_RETURN:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
      EndEdit(TRUE, nChar);
      return;
    case VK_ESCAPE:
      EndEdit(FALSE, nChar);
      return;
    default:
      CEdit::OnKeyDown(nChar, repeat, flags);
  }
}

void CInPlaceEdit::OnChar(UINT nChar, UINT repeat, UINT flags) {
  if (nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == VK_TAB) return;
  CEdit::OnChar(nChar, repeat, flags);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  EndEdit(TRUE, 0);
}
