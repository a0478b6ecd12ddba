#pragma once
// The grid kit's records and codes: the item record that reads and writes a cell field by field,
// and the notifications a grid sends its parent through WM_NOTIFY.
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/ui/CGdiObjects.h"
#include "platform/ui/MessageMap.h"

// Which fields of a GV_ITEM take part.
enum : UINT {
  GVIF_TEXT = 0x0001,
  GVIF_IMAGE = 0x0002,
  GVIF_PARAM = 0x0004,
  GVIF_STATE = 0x0008,
  GVIF_BKCLR = 0x0010,
  GVIF_FGCLR = 0x0020,
  GVIF_FORMAT = 0x0040,
  GVIF_FONT = 0x0080,
};

struct GV_ITEM {
  int row = 0;
  int col = 0;
  UINT mask = 0;
  UINT nState = 0;
  UINT nFormat = 0;
  int iImage = -1;
  COLORREF crBkClr = 0;
  COLORREF crFgClr = 0;
  LPARAM lParam = 0;
  LOGFONT lfFont;
  CString strText;
};

// Notification codes (the list view's, as the grid kit uses them).
constexpr UINT GVN_SELCHANGING = static_cast<UINT>(-100);
constexpr UINT GVN_SELCHANGED = static_cast<UINT>(-101);
constexpr UINT GVN_BEGINLABELEDIT = static_cast<UINT>(-105);
constexpr UINT GVN_ENDLABELEDIT = static_cast<UINT>(-106);

// The record of every grid notification: which cell it is about.
struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};
