/*
 * Bitmaps and fonts over Qt images and fonts. A CBitmap owns a CImageSurface, and having one is
 * what makes it loaded. A CFont keeps the LOGFONT it was created from and builds its QFont lazily
 * in GetQFont, caching it until the next create or delete. Face names go through MapFaceName
 * first, and LOGFONT heights follow the classic sign rule, turned there into Qt pixel sizes.
 */
#include "platform/ui/CGdiObjects.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>
#include <cstring>

#include "platform/ui/CDC.h"
#include "platform/ui/ImageSurface.h"
#include "platform/ui/Resources.h"

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT id) {
  std::string_view data = FindResourceData(ResourceType::Bitmap, id);
  // No resource data means no such id. m_surface is left as it was, so a failed load keeps any
  // earlier bitmap.
  if (data.empty()) return FALSE;
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), "PNG"))
    return FALSE;
  m_surface = std::make_unique<CImageSurface>();
  // Every loaded bitmap is converted to RGB32, so loaded bitmaps share one pixel format.
  m_surface->image = image.convertToFormat(QImage::Format_RGB32);
  m_surface->monochrome = false;
  return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  if (width <= 0 || height <= 0) return FALSE;
  // The new bitmap is monochrome only when the given DC's surface is; a null DC, or one without a
  // surface, gives a colour bitmap.
  bool mono = dc && dc->Surface() && dc->Surface()->monochrome;
  m_surface = std::make_unique<CImageSurface>(width, height, mono);
  return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width <= 0 || height <= 0) return FALSE;
  m_surface = std::make_unique<CImageSurface>(width, height, bitsPerPixel == 1);
  if (bitsPerPixel == 1 && bits) {
    // Rows of the classic layout: padded to 16 bits, most significant bit first, 1 = white.
    const auto* bytes = static_cast<const unsigned char*>(bits);
    // For width 20 this is (20 + 15) / 16 * 2 = 4 bytes per row. Pixel x is in byte x / 8 at bit 7
    // - x % 8, so x = 9 is byte 1, bit 6.
    int stride = ((width + 15) / 16) * 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        bool set = (bytes[y * stride + x / 8] >> (7 - x % 8)) & 1;
        m_surface->image.setPixel(x, y, set ? 0xFFFFFFFF : 0xFF000000);
      }
  }
  return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
  if (!m_surface || !info) return 0;
  info->bmWidth = m_surface->Width();
  info->bmHeight = m_surface->Height();
  info->bmBitsPixel = m_surface->monochrome ? 1 : 32;
  // Row bytes follow CreateBitmap's layout for masks (width 20 gives 4) and take four bytes per
  // pixel otherwise.
  info->bmWidthBytes = m_surface->monochrome ? ((info->bmWidth + 15) / 16) * 2 : info->bmWidth * 4;
  info->bmPlanes = 1;
  return sizeof(BITMAP);
}

BOOL CBitmap::DeleteObject() {
  // Returns whether there was a surface to free, so a second call returns FALSE.
  bool had = m_surface != nullptr;
  m_surface.reset();
  return had;
}

COLORREF CBitmap::GetPixel(int x, int y) const {
  // No bitmap, or a point outside the image, reads as 0xFFFFFFFF instead of failing.
  if (!m_surface || !m_surface->image.valid(x, y)) return 0xFFFFFFFF;
  return FromQRgb(m_surface->image.pixel(x, y));
}

// ---------------------------------------------------------------------------------------------

CFont::CFont() = default;
CFont::~CFont() = default;

CString CFont::MapFaceName(const char* face) {
  struct Mapping {
    const char* requested;
    const char* installed;
  };
  static const Mapping kMappings[] = {
      {"宋体", "WenQuanYi Micro Hei"},          {"新宋体", "WenQuanYi Micro Hei"},
      {"SimSun", "WenQuanYi Micro Hei"},        {"NSimSun", "WenQuanYi Micro Hei"},
      {"黑体", "WenQuanYi Micro Hei"},          {"微软雅黑", "WenQuanYi Micro Hei"},
      {"Arial", "Liberation Sans"},             {"Arial Black", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"},  {"Courier New", "Liberation Mono"},
      // The narrow dialog faces take the face with Arial's widths, which theirs are close to: in
      // the wider DejaVu Sans the texts laid out for them would overflow their controls.
      {"MS Sans Serif", "Liberation Sans"},     {"Microsoft Sans Serif", "Liberation Sans"},
      {"Tahoma", "Liberation Sans"},            {"System", "Liberation Sans"},
      // Verdana's widths are DejaVu Sans's own.
      {"Microsoft Verdana", "DejaVu Sans"},     {"Verdana", "DejaVu Sans"},
  };
  // A null or empty face takes DejaVu Sans. Names not in the table pass through unchanged, leaving
  // them to Qt's matching and to the fallback families in GetQFont.
  if (!face || !*face) return "DejaVu Sans";
  for (const Mapping& m : kMappings)
    if (std::strcmp(m.requested, face) == 0) return m.installed;
  return face;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  lf.lfUnderline = underline;
  lf.lfStrikeOut = strikeOut;
  lf.lfCharSet = charSet;
  lf.lfOutPrecision = outPrecision;
  lf.lfClipPrecision = clipPrecision;
  lf.lfQuality = quality;
  lf.lfPitchAndFamily = pitchAndFamily;
  // strncpy stops one byte short of the array, and the LOGFONT default zeroes it, so the name
  // stays terminated; longer names are cut to 31 bytes.
  if (face) std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
  if (!font) return FALSE;
  m_log = *font;
  m_created = true;
  // Dropping the cached QFont makes the next GetQFont build from the new LOGFONT.
  m_qfont.reset();
  return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const char* face, CDC* dc) {
  LOGFONT lf;
  lf.lfHeight = pointSize;
  lf.lfWeight = FW_NORMAL;
  if (face) std::strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName - 1);
  return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC* dc) {
  if (!font) return FALSE;
  LOGFONT lf = *font;
  // Tenths of a point at 96 dots per inch, as a character height.
  lf.lfHeight = -static_cast<LONG>(std::lround(font->lfHeight * 96.0 / 720.0));
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* font) const {
  if (!m_created || !font) return 0;
  *font = m_log;
  return sizeof(LOGFONT);
}

BOOL CFont::DeleteObject() {
  bool had = m_created;
  m_created = false;
  m_qfont.reset();
  return had;
}

const QFont& CFont::GetQFont() const {
  if (m_qfont) return *m_qfont;
  QString family = QString::fromUtf8(MapFaceName(m_log.lfFaceName).GetString());
  auto font = std::make_unique<QFont>();
  // The mapped face is tried first, then the CJK and sans families, so characters the face lacks
  // are drawn from those.
  font->setFamilies({family, QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
  int height = m_log.lfHeight;
  if (height < 0) {
    font->setPixelSize(-height);
  } else if (height > 0) {
    // A cell height: scale by the face's em share of its ascent plus descent.
    QFont probe(*font);
    probe.setPixelSize(100);
    QFontMetricsF metrics(probe);
    double cell = metrics.ascent() + metrics.descent();
    double ratio = cell > 0 ? 100.0 / cell : 1.0;
    font->setPixelSize(std::max(1, static_cast<int>(std::lround(height * ratio))));
  } else {
    // A height of 0 takes 12 pixels.
    font->setPixelSize(12);
  }
  // Weight 0 means normal. Others are clamped to 100..900 and passed as the QFont::Weight of the
  // same number.
  int weight = m_log.lfWeight == 0 ? FW_NORMAL : static_cast<int>(m_log.lfWeight);
  font->setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
  font->setItalic(m_log.lfItalic != 0);
  font->setUnderline(m_log.lfUnderline != 0);
  font->setStrikeOut(m_log.lfStrikeOut != 0);
  // Only lfQuality 3 turns antialiasing off; every other quality prefers it.
  font->setStyleStrategy(m_log.lfQuality == 3 /* NONANTIALIASED_QUALITY */ ? QFont::NoAntialias
                                                                           : QFont::PreferAntialias);
  // GetQFont is const; m_qfont is mutable so that const callers can fill the cache.
  m_qfont = std::move(font);
  return *m_qfont;
}
