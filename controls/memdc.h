#pragma once
// An off-screen DC over an area of a target DC: drawing goes into a bitmap with the target's
// coordinates, and the whole area reaches the target in one copy when the object goes away, so a
// control never shows a half-painted state.
#include "platform/ui/CDC.h"

class CMemDC : public CDC {
public:
  // What the bitmap starts with: the target's background colour, a copy of what the target shows,
  // or nothing, for painters that cover every pixel themselves.
  enum class Start { background, copy, uncleared };

  explicit CMemDC(CDC* target, const CRect* area = nullptr, BOOL copyBackground = FALSE)
      : CMemDC(target, area, copyBackground ? Start::copy : Start::background) {}
  CMemDC(CDC* target, const CRect* area, Start start) : m_pDC(target) {
    if (area) m_rect = *area;
    else target->GetClipBox(&m_rect);
    m_bMemDC = !target->IsPrinting();
    CreateCompatibleDC(target);
    m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
    m_oldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    if (start == Start::copy) BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), target, m_rect.left, m_rect.top, SRCCOPY);
    else if (start == Start::background) FillSolidRect(m_rect, target->GetBkColor());
  }
  ~CMemDC() override {
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    if (m_oldBitmap) SelectObject(m_oldBitmap);
  }
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

private:
  CBitmap m_bitmap;
  CBitmap* m_oldBitmap = nullptr;
  CDC* m_pDC;
  CRect m_rect;
  BOOL m_bMemDC = TRUE;
};
