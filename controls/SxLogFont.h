#pragma once
// A font description for the group box's caption: a height in tenths of a point, a weight, an
// italic flag and a face; every other field zero except stroke precisions and proof quality.
#include <cstring>

#include "platform/ui/CGdiObjects.h"
#include "platform/ui/FontConstants.h"
#include "platform/ui/WinDefs.h"

class CSxLogFont : public LOGFONT {
public:
  CSxLogFont(LONG pointTenths, LONG weight = FW_NORMAL, BYTE italic = FALSE, const char* faceName = "Arial") {
    static_cast<LOGFONT&>(*this) = LOGFONT{};
    lfHeight = pointTenths;
    lfWeight = weight;
    lfItalic = italic;
    lfOutPrecision = OUT_STROKE_PRECIS;
    lfClipPrecision = CLIP_STROKE_PRECIS;
    lfQuality = PROOF_QUALITY;
    // The face must be shorter than the field; a longer one is cut, never overrun.
    std::strncpy(lfFaceName, faceName ? faceName : "", sizeof(lfFaceName) - 1);
  }
};
