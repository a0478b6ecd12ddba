#include "controls/EnglishEdit.h"

#include "controls/ParentArea.h"

#include "controls/EditCharFilter.h"

BEGIN_MESSAGE_MAP(CEnglishEdit, CEdit)
  ON_CONTROL_REFLECT(EN_CHANGE, &CEnglishEdit::OnTextChanged)
  ON_CONTROL_REFLECT(EN_UPDATE, &CEnglishEdit::OnTextChanged)
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CEnglishEdit::CEnglishEdit() = default;

void CEnglishEdit::OnChar(UINT nChar, UINT repeat, UINT flags) {
  if (EditCharFilter::EnglishEditTakesChar(nChar)) CEdit::OnChar(nChar, repeat, flags);
}

// Pasted, dropped and composed text obeys the same rule as typed characters.
void CEnglishEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  m_insertGuard.Install(this, EditCharFilter::TakesInsertedText);
}

void CEnglishEdit::OnTextChanged() { RedrawParentArea(); }

void CEnglishEdit::SetTextColor(COLORREF colour) {
  m_crText = colour;
  Invalidate(TRUE);
  RedrawParentArea();
}

void CEnglishEdit::SetBkColor(COLORREF colour) {
  m_crBack = colour;
  Invalidate(TRUE);
  RedrawParentArea();
}

HBRUSH CEnglishEdit::CtlColor(CDC* dc, UINT) {
  m_brush.DeleteObject();
  if (m_crBack == kTransparent) {
    m_brush.CreateHollowBrush();
  } else {
    m_brush.CreateSolidBrush(m_crBack);
    dc->SetBkColor(m_crBack);
  }
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(m_crText);
  return &m_brush;
}

// The parent repaints what lies under the edit, so a transparent edit never shows stale text.
void CEnglishEdit::RedrawParentArea() { RedrawParentUnder(*this); }
