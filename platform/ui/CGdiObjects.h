#pragma once
// Drawing objects: bitmaps (colour or monochrome), fonts, pens and brushes.
#include <memory>

#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/ui/WinDefs.h"

class CImageSurface;
class CDC;
class QFont;

struct BITMAP {
  int bmType = 0;
  int bmWidth = 0;
  int bmHeight = 0;
  int bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
};

class CBitmap;
// A bitmap as the picture controls take it; an unloaded CBitmap converts to null.
using HBITMAP = CBitmap*;

class CBitmap {
public:
  CBitmap();
  ~CBitmap();
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;

  // Loads the bitmap resource of that id; FALSE when there is none.
  BOOL LoadBitmap(UINT id);
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // bitsPerPixel 1 makes a monochrome bitmap (a mask), cleared to 0.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  int GetBitmap(BITMAP* info) const;
  BOOL DeleteObject();
  const void* GetSafeHandle() const { return m_surface.get(); }
  operator HBITMAP() { return m_surface ? this : nullptr; }
  COLORREF GetPixel(int x, int y) const;

  CImageSurface* Surface() const { return m_surface.get(); }

private:
  std::unique_ptr<CImageSurface> m_surface;
};

struct LOGFONT {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

class CFont {
public:
  CFont();
  ~CFont();
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  // A positive height is the character cell's height, a negative one the character height, in
  // pixels. Faces that are not on the system map onto metric-compatible or CJK faces.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const char* face);
  BOOL CreateFontIndirect(const LOGFONT* font);
  // pointSize is in tenths of a point, at 96 dots per inch.
  BOOL CreatePointFont(int pointSize, const char* face, CDC* dc = nullptr);
  BOOL CreatePointFontIndirect(const LOGFONT* font, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* font) const;
  BOOL DeleteObject();
  const void* GetSafeHandle() const { return m_created ? this : nullptr; }

  // The Qt font this font draws with (the platform's own use).
  const QFont& GetQFont() const;
  // The installed face a requested face name maps to.
  static CString MapFaceName(const char* face);

private:
  LOGFONT m_log;
  bool m_created = false;
  mutable std::unique_ptr<QFont> m_qfont;
};

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };

class CPen {
public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour) {
    m_style = style; m_width = width; m_colour = colour; m_created = true;
    return TRUE;
  }
  BOOL DeleteObject() { m_created = false; return TRUE; }
  const void* GetSafeHandle() const { return m_created ? this : nullptr; }
  int Style() const { return m_style; }
  int Width() const { return m_width; }
  COLORREF Colour() const { return m_colour; }

private:
  int m_style = PS_SOLID;
  int m_width = 1;
  COLORREF m_colour = 0;
  bool m_created = false;
};

class CBrush {
public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour) { m_colour = colour; m_created = true; m_hollow = false; return TRUE; }
  BOOL CreateHollowBrush() { m_created = true; m_hollow = true; return TRUE; }
  BOOL DeleteObject() { m_created = false; return TRUE; }
  const void* GetSafeHandle() const { return m_created ? this : nullptr; }
  COLORREF Colour() const { return m_colour; }
  bool IsHollow() const { return m_hollow; }

private:
  COLORREF m_colour = 0;
  bool m_created = false;
  bool m_hollow = false;
};
