/*
 * Wraps one optional QRegion. A null pointer means no region yet, which Kind reports as RGN_ERROR
 * and the Create calls require. Each operation replaces or moves the held region and answers with
 * its kind.
 */
#include "platform/ui/CRgn.h"

#include <QRegion>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/ImageSurface.h"

CRgn::CRgn() = default;
CRgn::~CRgn() = default;

void CRgn::SetRegion(const QRegion& region) { m_region = std::make_unique<QRegion>(region); }

int CRgn::Kind() const {
  if (!m_region) return RGN_ERROR;
  if (m_region->isEmpty()) return NULLREGION;
  return m_region->rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  // Creating over an existing region fails, so DeleteObject must come first. An empty or inverted
  // rectangle still succeeds, as an empty region.
  if (m_region) return FALSE;
  SetRegion(right > left && bottom > top ? QRegion(left, top, right - left, bottom - top) : QRegion());
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CRgn::CreateFromBitmap(const CBitmap& bitmap, COLORREF transparent) {
  if (m_region || !bitmap.Surface()) return FALSE;
  const QImage& image = bitmap.Surface()->image;
  // Only the colour channels are compared, so alpha in the bitmap or in the key is ignored.
  const QRgb key = ToQColor(transparent).rgb() & 0xFFFFFF;
  // One rectangle per run of kept pixels in a row, joined row by row.
  QRegion shape;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QRegion row;
    int x = 0;
    while (x < image.width()) {
      while (x < image.width() && (line[x] & 0xFFFFFF) == key) ++x;
      int start = x;
      while (x < image.width() && (line[x] & 0xFFFFFF) != key) ++x;
      // Example: a row key, key, A, A, key, A adds a 2-pixel run at x=2 and a 1-pixel run at x=5.
      if (x > start) row += QRect(start, y, x - start, 1);
    }
    shape += row;
  }
  SetRegion(shape);
  return TRUE;
}

int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  if (!a || !a->m_region) return RGN_ERROR;
  if (mode == RGN_COPY) {
    // SetRegion copies before it replaces, so a may be this region.
    SetRegion(*a->m_region);
    return Kind();
  }
  if (!b || !b->m_region) return RGN_ERROR;
  const QRegion& ra = *a->m_region;
  const QRegion& rb = *b->m_region;
  switch (mode) {
    case RGN_AND: SetRegion(ra.intersected(rb)); break;
    case RGN_OR: SetRegion(ra.united(rb)); break;
    case RGN_XOR: SetRegion(ra.xored(rb)); break;
    case RGN_DIFF: SetRegion(ra.subtracted(rb)); break;
    default: return RGN_ERROR;
  }
  return Kind();
}

int CRgn::OffsetRgn(int dx, int dy) {
  if (!m_region) return RGN_ERROR;
  m_region->translate(dx, dy);
  return Kind();
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_region && m_region->contains(QPoint(x, y)); }

int CRgn::GetRgnBox(CRect* box) const {
  if (!m_region || !box) return RGN_ERROR;
  QRect r = m_region->boundingRect();
  *box = r.isEmpty() ? CRect() : CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
  return Kind();
}

BOOL CRgn::DeleteObject() {
  // Reports whether a region was held. After this, the Create calls work again.
  bool had = m_region != nullptr;
  m_region.reset();
  return had;
}
