/*
 * Holds each picture control's bitmap or icon in one process-wide map keyed by the control's
 * widget, so any CStatic bound to that widget finds the same picture; the entry goes when the
 * widget is destroyed. OnCreate reads the control's text as a resource id and loads a bitmap or
 * icon into that entry. SetBitmap and SetIcon store a picture and size the widget to it.
 * DefWindowProc sends WM_PAINT to PaintPicture and drops WM_SETTEXT, but only while the style is
 * SS_BITMAP or SS_ICON.
 */
#include "platform/ui/CStatic.h"

#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/ui/CDC.h"
#include "platform/ui/CursorHandle.h"

namespace {

// What a picture control shows. It belongs to the control's widget rather than to the C++ object,
// so that a class that subclasses the control (DDX_Control) shows the same picture.
struct Picture {
  HBITMAP bitmap = nullptr;
  HICON icon = nullptr;
  // Set only by OnCreate; it lives as long as the widget's entry, so the loaded bitmap stays valid
  // while the control shows it.
  std::unique_ptr<CBitmap> ownBitmap;  // loaded from the template's resource id
};

std::map<const QWidget*, Picture>& Pictures() {
  // A function-local static exists from its first use, whatever order static objects are built in.
  static std::map<const QWidget*, Picture> pictures;
  return pictures;
}

Picture* Find(const QWidget* widget) {
  auto it = Pictures().find(widget);
  return it == Pictures().end() ? nullptr : &it->second;
}

Picture& Obtain(QWidget* widget) {
  auto [it, added] = Pictures().try_emplace(widget);
  // The destroyed connection is made only when the entry is added, so each widget has one; it
  // erases the entry, and with it any owned bitmap.
  if (added) QObject::connect(widget, &QObject::destroyed, [widget] { Pictures().erase(widget); });
  return it->second;
}

// "#720" or "720"; 0 when the text names no resource.
UINT ResourceIdOf(const CString& text) {
  const char* digits = text.GetString();
  if (*digits == '#') ++digits;
  if (*digits < '0' || *digits > '9') return 0;
  char* end = nullptr;
  unsigned long id = std::strtoul(digits, &end, 10);
  // "#720" skips the '#' and parses 720, with end on the terminator. "72a" stops at 'a' and gives
  // 0, "70000" exceeds 0xFFFF and gives 0, and empty text fails the digit test.
  return *end == '\0' && id <= 0xFFFF ? static_cast<UINT>(id) : 0;
}

}  // namespace

bool CStatic::ShowsPicture() const {
  DWORD type = GetStyle() & SS_TYPEMASK;
  return type == SS_BITMAP || type == SS_ICON;
}

void CStatic::FitToPicture(int width, int height) {
  // With SS_CENTERIMAGE the control keeps its size and the picture is centred in it instead.
  if (!m_hWnd || (GetStyle() & SS_CENTERIMAGE) || width <= 0 || height <= 0) return;
  m_hWnd->resize(width, height);
}

// The style is not checked; a bitmap stored under SS_ICON is kept but not painted.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  if (!m_hWnd) return nullptr;
  Picture& picture = Obtain(m_hWnd);
  HBITMAP previous = picture.bitmap;
  picture.bitmap = bitmap;
  if (bitmap) {
    BITMAP info;
    bitmap->GetBitmap(&info);
    FitToPicture(info.bmWidth, info.bmHeight);
  }
  Invalidate();
  return previous;
}

HBITMAP CStatic::GetBitmap() const {
  const Picture* picture = Find(m_hWnd);
  return picture ? picture->bitmap : nullptr;
}

HICON CStatic::SetIcon(HICON icon) {
  if (!m_hWnd) return nullptr;
  Picture& picture = Obtain(m_hWnd);
  HICON previous = picture.icon;
  picture.icon = icon;
  if (icon) FitToPicture(icon->picture.width(), icon->picture.height());
  Invalidate();
  return previous;
}

HICON CStatic::GetIcon() const {
  const Picture* picture = Find(m_hWnd);
  return picture ? picture->icon : nullptr;
}

int CStatic::OnCreate() {
  // Only picture styles read their text as an id; a text control's caption is never parsed.
  UINT id = ShowsPicture() ? ResourceIdOf(GetWindowText()) : 0;
  if (id && (GetStyle() & SS_TYPEMASK) == SS_BITMAP) {
    auto bitmap = std::make_unique<CBitmap>();
    if (bitmap->LoadBitmap(id)) {
      SetBitmap(bitmap.get());
      // The pointer handed to SetBitmap stays valid after the move, because moving a unique_ptr
      // keeps the same CBitmap.
      Obtain(m_hWnd).ownBitmap = std::move(bitmap);
    } else {
      std::fprintf(stderr, "static control %d: no bitmap %u\n", GetDlgCtrlID(), id);
    }
  } else if (id) {
    if (HICON icon = ::LoadIcon(id)) SetIcon(icon);
    else std::fprintf(stderr, "static control %d: no icon %u\n", GetDlgCtrlID(), id);
  }
  return CWnd::OnCreate();
}

void CStatic::PaintPicture() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const Picture* picture = Find(m_hWnd);
  const bool centre = (GetStyle() & SS_CENTERIMAGE) != 0;
  // A bitmap without a surface draws nothing.
  if (picture && (GetStyle() & SS_TYPEMASK) == SS_BITMAP && picture->bitmap && picture->bitmap->Surface()) {
    CBitmap* bitmap = picture->bitmap;
    BITMAP info;
    bitmap->GetBitmap(&info);
    // Client 100 wide and bitmap 60 wide gives x = 20; a wider bitmap gives a negative x and is
    // clipped on both sides.
    int x = centre ? (client.Width() - info.bmWidth) / 2 : 0;
    int y = centre ? (client.Height() - info.bmHeight) / 2 : 0;
    // The whole client is filled first, so the margins around a centred bitmap take its top-left
    // pixel's colour.
    if (centre) dc.FillSolidRect(client, bitmap->GetPixel(0, 0));
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(bitmap);
    dc.BitBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
  } else if (picture && (GetStyle() & SS_TYPEMASK) == SS_ICON && picture->icon) {
    const QImage& image = picture->icon->picture;
    int x = centre ? (client.Width() - image.width()) / 2 : 0;
    int y = centre ? (client.Height() - image.height()) / 2 : 0;
    dc.Painter().drawImage(x, y, image);
  }
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ShowsPicture()) {
    if (message == WM_PAINT) {
      PaintPicture();
      return 0;
    }
    // A picture control's text names its picture; it is never shown.
    if (message == WM_SETTEXT) return TRUE;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
