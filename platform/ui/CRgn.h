#pragma once
// A region: a set of pixels, such as the shape a window keeps of its rectangle (SetWindowRgn).
#include <memory>

#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/Colour.h"
#include "platform/core/Types.h"

class CBitmap;
class QRegion;

// How CombineRgn joins its two sources.
enum : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
// What a region is after an operation.
enum : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

class CRgn {
public:
  CRgn();
  ~CRgn();
  CRgn(const CRgn&) = delete;
  CRgn& operator=(const CRgn&) = delete;

  // The pixels left <= x < right, top <= y < bottom.
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const CRect* rect);
  // Every pixel of the bitmap whose colour is not the transparent one, in the bitmap's
  // coordinates: the shape of a window cut from its background picture.
  BOOL CreateFromBitmap(const CBitmap& bitmap, COLORREF transparent);
  // This region becomes a combination of the two sources (either may be this region); b is not
  // read for RGN_COPY. Returns the kind of the result, or RGN_ERROR.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  int OffsetRgn(int dx, int dy);
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(CPoint point) const { return PtInRegion(point.x, point.y); }
  int GetRgnBox(CRect* box) const;
  BOOL DeleteObject();
  const void* GetSafeHandle() const { return m_region.get(); }

  // The platform's own use.
  const QRegion* Region() const { return m_region.get(); }
  void SetRegion(const QRegion& region);

private:
  int Kind() const;

  std::unique_ptr<QRegion> m_region;
};
