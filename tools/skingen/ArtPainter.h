#pragma once
// Draws the larger pieces of the skin: window and page backgrounds laid out from their dialog
// templates, title banners, monochrome shape masks, the application icon and the pictures.
//
//   background/<dialog>[/plain]   the dialog's SKIN frames, labels, wells and rules, and a well
//                                 behind every edit; plain leaves the bare panel; empty keeps the
//                                 frames without captions and only the lines marked IF= for
//                                 the variant (the face of a page whose controls give way)
//   banner                        a title plate with the caption
//   mask/<dialog>                 white, black where the dialog's SKIN CUT areas lie
//   icon                          the application icon (with alpha)
//   picture/<usb|network|serial>  the pictures of the links
#include <QImage>
#include <QString>
#include <map>

#include "DialogGeometry.h"
#include "SkinTable.h"

bool IsArtKind(const QString& kind);
QImage PaintArt(const SkinRow& row, const QString& caption, bool english,
                const std::map<int, DialogGeometry>& dialogs, QString& error);
