/*
 * Maps standard cursor ids to Qt shapes and loads the application's PNG cursor and icon resources
 * into CursorHandles. Standard cursors, loaded cursors and loaded icons each sit in a process-wide
 * table keyed by id, filled on first request and kept for the process. DestroyCursor consults
 * those tables, so it frees only handles outside them, such as CopyIcon's. A test switch can mark
 * a standard shape missing, making LoadStandardCursor return null.
 */
#include "platform/ui/Cursor.h"

#include <QPixmap>
#include <QWidget>
#include <map>
#include <memory>
#include <set>

#include "platform/ui/CursorHandle.h"
#include "platform/ui/InputState.h"
#include "platform/ui/Resources.h"

namespace {

const std::map<UINT, Qt::CursorShape>& StandardShapes() {
  static const std::map<UINT, Qt::CursorShape> shapes = {
      {IDC_ARROW, Qt::ArrowCursor},      {IDC_IBEAM, Qt::IBeamCursor},       {IDC_WAIT, Qt::WaitCursor},
      {IDC_CROSS, Qt::CrossCursor},      {IDC_SIZENWSE, Qt::SizeFDiagCursor}, {IDC_SIZENESW, Qt::SizeBDiagCursor},
      {IDC_SIZEWE, Qt::SizeHorCursor},   {IDC_SIZENS, Qt::SizeVerCursor},    {IDC_SIZEALL, Qt::SizeAllCursor},
      {IDC_NO, Qt::ForbiddenCursor},     {IDC_HAND, Qt::PointingHandCursor},
  };
  return shapes;
}

// The missing set is checked before the shared table, so a shape marked missing reads as null even
// after its cursor was made.
std::set<UINT>& MissingShapes() {
  static std::set<UINT> missing;
  return missing;
}

// Standard cursors and loaded resources are shared, as the platform's are: one per id for the
// life of the process.
std::map<UINT, std::unique_ptr<CursorHandle>>& StandardCursors() {
  static std::map<UINT, std::unique_ptr<CursorHandle>> cursors;
  return cursors;
}

std::map<UINT, std::unique_ptr<CursorHandle>>& LoadedCursors() {
  static std::map<UINT, std::unique_ptr<CursorHandle>> cursors;
  return cursors;
}

std::map<UINT, std::unique_ptr<CursorHandle>>& LoadedIcons() {
  static std::map<UINT, std::unique_ptr<CursorHandle>> icons;
  return icons;
}

// Linear search over all three tables; a handle found there belongs to a table and must not be
// deleted.
bool IsShared(HCURSOR cursor) {
  for (auto* table : {&StandardCursors(), &LoadedCursors(), &LoadedIcons()})
    for (auto& entry : *table)
      if (entry.second.get() == cursor) return true;
  return false;
}

// An empty resource or undecodable data gives a null image, which callers take as no such
// resource.
QImage PngImage(std::string_view data) {
  QImage image;
  if (!data.empty())
    image.loadFromData(reinterpret_cast<const uchar*>(data.data()), static_cast<int>(data.size()), "PNG");
  return image;
}

}  // namespace

HCURSOR LoadStandardCursor(UINT id) {
  auto shape = StandardShapes().find(id);
  if (shape == StandardShapes().end() || MissingShapes().count(id)) return nullptr;
  // The table slot is made only after the id is known, so unknown ids leave no entry.
  auto& cursor = StandardCursors()[id];
  if (!cursor) cursor = std::make_unique<CursorHandle>(CursorHandle{QCursor(shape->second), QImage()});
  return cursor.get();
}

void SetStandardCursorAvailable(UINT id, BOOL available) {
  if (available) MissingShapes().erase(id);
  else MissingShapes().insert(id);
}

HCURSOR LoadAppCursor(UINT id) {
  // The slot is created even when the resource is missing; it stays empty, so a later call tries
  // loading again.
  auto& loaded = LoadedCursors()[id];
  if (loaded) return loaded.get();
  QImage image = PngImage(FindResourceData(ResourceType::Cursor, id));
  if (image.isNull()) return nullptr;
  // The hot spot travels in the image's "HotSpot" text ("x,y").
  QStringList hot = image.text(QStringLiteral("HotSpot")).split(',');
  // A HotSpot text of "4,7" gives 4 and 7; text not in exactly two parts puts the hot spot at 0,0,
  // and a non-numeric part reads as 0.
  int hx = hot.size() == 2 ? hot[0].toInt() : 0, hy = hot.size() == 2 ? hot[1].toInt() : 0;
  loaded = std::make_unique<CursorHandle>(CursorHandle{QCursor(QPixmap::fromImage(image), hx, hy), image});
  return loaded.get();
}

HCURSOR CopyIcon(HCURSOR cursor) { return cursor ? new CursorHandle(*cursor) : nullptr; }

BOOL DestroyCursor(HCURSOR cursor) {
  if (!cursor || IsShared(cursor)) return FALSE;
  delete cursor;
  return TRUE;
}

// Takes effect only when CursorTarget::Current names a widget; the previous cursor is not tracked,
// so null is returned.
HCURSOR SetCursor(HCURSOR cursor) {
  QWidget* target = CursorTarget::Current();
  if (target && cursor) target->setCursor(cursor->cursor);
  return nullptr;
}

HICON LoadIcon(UINT id) {
  auto& loaded = LoadedIcons()[id];
  if (loaded) return loaded.get();
  QImage image = PngImage(FindResourceData(ResourceType::Icon, id));
  if (image.isNull()) image = PngImage(FindResourceData(ResourceType::Bitmap, id));
  if (image.isNull()) return nullptr;
  // As a cursor (the drag icon) it is held by its centre.
  loaded = std::make_unique<CursorHandle>(CursorHandle{QCursor(QPixmap::fromImage(image)), image});
  return loaded.get();
}
