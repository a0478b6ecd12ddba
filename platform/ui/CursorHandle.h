#pragma once
// What a cursor or icon handle holds. Internal to the window layer.
#include <QCursor>
#include <QImage>

struct CursorHandle {
  QCursor cursor;
  QImage picture;  // an icon's or resource cursor's picture; null for a standard cursor
};
