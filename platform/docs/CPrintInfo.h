#pragma once
// What a print job knows about itself while it runs: its page range, the page being printed and
// the area to draw it in.
#include "platform/core/CRect.h"
#include "platform/core/Types.h"

class CPrintDialog;

struct CPrintInfo {
  CPrintDialog* m_pPD = nullptr;
  BOOL m_bPreview = FALSE;
  // Cleared by a job to end the page loop early.
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  // The printable area of the current page, in device units.
  CRect m_rectDraw;
  void* m_lpUserData = nullptr;

  void SetMinPage(UINT page) { m_nMinPage = page; }
  void SetMaxPage(UINT page) { m_nMaxPage = page; }
  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }
  UINT GetFromPage() const { return m_nFromPage; }
  UINT GetToPage() const { return m_nToPage; }
  void SetPageRange(UINT from, UINT to) { m_nFromPage = from; m_nToPage = to; }

private:
  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xFFFF;
  UINT m_nFromPage = 1;
  UINT m_nToPage = 0xFFFF;
};
