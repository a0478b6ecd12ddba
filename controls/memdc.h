#pragma once
// An off-screen DC over an area of a target DC: drawing goes into a bitmap with the target's
// coordinates, and the whole area reaches the target in one copy when the object goes away, so a
// control never shows a half-painted state.
#include "platform/ui/CDC.h"

class CMemDC : public CDC {
public:
  explicit CMemDC(CDC* target, const CRect* area = nullptr, BOOL copyBackground = FALSE) : m_pDC(target) {
    if (area) m_rect = *area;
    else target->GetClipBox(&m_rect);
    m_bMemDC = !target->IsPrinting();
    CreateCompatibleDC(target);
    m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
    m_oldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
    if (copyBackground) BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), target, m_rect.left, m_rect.top, SRCCOPY);
    else FillSolidRect(m_rect, target->GetBkColor());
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
