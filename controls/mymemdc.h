#pragma once
// The progress bar's off-screen DC over the target's clip box. The bitmap is not cleared: the
// painter covers the whole area.
#include "platform/ui/CDC.h"

class CMyMemDC : public CDC {
public:
  explicit CMyMemDC(CDC* target) : m_pDC(target) {
    target->GetClipBox(&m_rect);
    m_bMemDC = !target->IsPrinting();
    CreateCompatibleDC(target);
    m_bitmap.CreateCompatibleBitmap(target, m_rect.Width(), m_rect.Height());
    m_oldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
  }
  ~CMyMemDC() override {
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
    if (m_oldBitmap) SelectObject(m_oldBitmap);
  }
  CMyMemDC(const CMyMemDC&) = delete;
  CMyMemDC& operator=(const CMyMemDC&) = delete;

private:
  CBitmap m_bitmap;
  CBitmap* m_oldBitmap = nullptr;
  CDC* m_pDC;
  CRect m_rect;
  BOOL m_bMemDC = TRUE;
};
