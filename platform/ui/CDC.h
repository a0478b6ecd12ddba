#pragma once
// A device context: draws into a window's backing image or into the bitmap selected into a memory
// DC. Blits honour the raster operations and the classic colour/monochrome conversions: copying
// colour into a mask gives 1 where the source equals the source DC's background colour, copying a
// mask into colour gives the text colour for 0 and the background colour for 1.
#include <memory>
#include <vector>

#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/CRgn.h"
#include "platform/ui/WinDefs.h"

class CWnd;
class CImageSurface;

// Mix modes of the pen and brush drawing (lines, rectangles, ellipses, polygons): how the pen's
// colour combines with the pixels under it. Fills, text and blits do not use them.
enum : int {
  R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5, R2_NOT = 6,
  R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
  R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16,
};
enum : int { ALTERNATE = 1, WINDING = 2 };
class QColor;
class QPainter;
class QRect;
class QPaintDevice;

class CDC {
public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory DC; it draws into the bitmap selected into it.
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  virtual BOOL IsPrinting() const { return FALSE; }

  CBitmap* SelectObject(CBitmap* bitmap);
  CFont* SelectObject(CFont* font);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CBitmap* GetCurrentBitmap() const { return m_bitmap; }
  CFont* GetCurrentFont() const { return m_font; }

  int SaveDC();
  BOOL RestoreDC(int saved);

  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const { return m_textColour; }
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const { return m_bkColour; }
  int SetBkMode(int mode);
  int GetBkMode() const { return m_bkMode; }
  int SetStretchBltMode(int mode);
  // Returns the previous mode, or 0 (nothing changed) for a mode outside R2_BLACK..R2_WHITE.
  int SetROP2(int mode);
  int GetROP2() const { return m_rop2; }
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const { return m_polyFillMode; }

  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(CPoint p) { return SetWindowOrg(p.x, p.y); }
  CPoint GetWindowOrg() const { return m_origin; }
  int GetClipBox(CRect* rect) const;
  // Narrows the area drawing reaches to its part inside rect (logical coordinates); SaveDC and
  // RestoreDC keep and bring back the area. Returns NULLREGION when nothing is left.
  int IntersectClipRect(const CRect& rect);

  BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, DWORD rop);

  void FillSolidRect(const CRect& rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) { FillSolidRect(CRect(x, y, x + cx, y + cy), colour); }
  int FillRect(const CRect* rect, CBrush* brush);
  void Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
  BOOL Ellipse(int left, int top, int right, int bottom);
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL Polyline(const CPoint* points, int count);
  // The closed figure through the points, outlined with the pen and filled with the brush.
  BOOL Polygon(const CPoint* points, int count);

  int DrawText(const CString& text, CRect* rect, UINT format);
  BOOL TextOut(int x, int y, const CString& text);
  CSize GetTextExtent(const CString& text) const;

  COLORREF GetPixel(int x, int y) const;
  COLORREF SetPixel(int x, int y, COLORREF colour);

  // The platform's own access for the antialiased painter and the blits.
  QPainter& Painter();
  CImageSurface* Surface() const { return m_surface; }

  // Points the DC at a surface (the window layer's own use).
  void AttachSurface(CImageSurface* surface);

protected:
  void EndPainter();
  // Points the DC at a paint device that is not an image: a printer's pages.
  void AttachDevice(QPaintDevice* device);

private:
  struct State {
    COLORREF textColour, bkColour;
    int bkMode;
    CFont* font;
    CPen* pen;
    CBrush* brush;
    CPoint origin;
    int rop2;
    int polyFillMode;
    bool clipped;
    CRect clip;
  };
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  void ApplyClip();
  // Tells the text probe, if one is set, of a text about to be drawn (logical coordinates).
  void ReportText(const CString& text, bool elided, bool unclipped, const QRect& box, const QRect& needed);
  // A solid pen one pixel wide drawing without antialiasing: its horizontal and vertical lines
  // are the pixel runs a fill gives, at a fraction of a stroked line's cost.
  bool DrawsPlainRuns() const;
  // The pen or brush colour as the mix mode draws it (R2_BLACK and R2_WHITE ignore it).
  QColor MixColour(COLORREF colour) const;
  // FALSE when the mix mode draws nothing (R2_NOP).
  bool BeginPenDrawing();
  void EndPenDrawing();

  CImageSurface* m_surface = nullptr;
  QPaintDevice* m_device = nullptr;
  std::unique_ptr<QPainter> m_painter;
  CBitmap* m_bitmap = nullptr;
  CBitmap m_defaultBitmap;  // the 1x1 monochrome bitmap a new memory DC starts with
  CFont* m_font = nullptr;
  CPen* m_pen = nullptr;
  CBrush* m_brush = nullptr;
  COLORREF m_textColour = RGB(0, 0, 0);
  COLORREF m_bkColour = RGB(255, 255, 255);
  int m_bkMode = OPAQUE;
  int m_rop2 = R2_COPYPEN;
  int m_polyFillMode = ALTERNATE;
  CPoint m_origin;
  CPoint m_penPos;
  bool m_clipped = false;
  CRect m_clip;
  std::vector<State> m_saved;
};

// Draws into the window's backing image during WM_PAINT; the screen shows it afterwards.
class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

private:
  CWnd* m_wnd;
};

// Draws into the window's backing image outside WM_PAINT; the screen shows it afterwards.
class CClientDC : public CDC {
public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

private:
  CWnd* m_wnd;
};
using CWindowDC = CClientDC;

// Copies a bitmap at its own size to (x, y) of dc, as a window paints its background; FALSE when
// the bitmap is empty.
BOOL DrawBitmap(CDC& dc, CBitmap& bitmap, int x = 0, int y = 0);
