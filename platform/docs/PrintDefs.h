#pragma once
// The flag and index names of the classic print dialog, page setup and printer DC.
#include "platform/core/Types.h"

// Print dialog flags.
enum : DWORD {
  PD_ALLPAGES = 0x00000000,
  PD_SELECTION = 0x00000001,
  PD_PAGENUMS = 0x00000002,
  PD_NOSELECTION = 0x00000004,
  PD_NOPAGENUMS = 0x00000008,
  PD_COLLATE = 0x00000010,
  PD_PRINTTOFILE = 0x00000020,
  PD_PRINTSETUP = 0x00000040,
  PD_RETURNDC = 0x00000100,
  PD_USEDEVMODECOPIES = 0x00040000,
  PD_HIDEPRINTTOFILE = 0x00100000,
};

// Page orientation.
enum : int { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };

// What GetDeviceCaps answers: sizes in millimetres (HORZSIZE, VERTSIZE), the printable area in
// device units (HORZRES, VERTRES), the device units per inch (LOGPIXELSX, LOGPIXELSY), and the
// whole sheet and the offset of the printable area on it in device units.
enum : int {
  HORZSIZE = 4,
  VERTSIZE = 6,
  HORZRES = 8,
  VERTRES = 10,
  LOGPIXELSX = 88,
  LOGPIXELSY = 90,
  PHYSICALWIDTH = 110,
  PHYSICALHEIGHT = 111,
  PHYSICALOFFSETX = 112,
  PHYSICALOFFSETY = 113,
};

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  // A file to print into in place of the chosen printer; nullptr keeps the printer's own choice.
  const char* lpszOutput = nullptr;
};
