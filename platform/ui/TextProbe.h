#pragma once
// Every text a device context draws, reported just before it is drawn: the checks of the windows
// measure with it whether each text fits the place it is drawn in and stands out from what lies
// behind it. Nothing is reported while no probe is set.
#include <functional>

#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"

class QFont;
class QImage;

struct DrawnText {
  CString text;       // as given, before any ellipsis
  bool elided;        // drawn shortened with an ellipsis
  const QFont* font;  // the font it is drawn with
  CRect box;          // device pixels: the rectangle it is drawn in
  bool unclipped;     // the rectangle only places the text, which may reach beyond it
  CRect needed;       // device pixels: what it takes, drawn in that rectangle
  COLORREF ink;
  bool opaque;        // drawn on the background colour rather than on the pixels under it
  COLORREF paper;
  const QImage* under;  // the pixels it is drawn over, as they are before; null on a printer
};

using TextProbe = std::function<void(const DrawnText&)>;

// Sets the probe; an empty one ends the reports. Returns the previous probe.
TextProbe SetTextProbe(TextProbe probe);
