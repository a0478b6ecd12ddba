#pragma once
// Dialog templates: the controls of a dialog with their classes, ids, texts, styles and places in
// dialog units, read from the readable text form kept in res/:
//
//   # a comment
//   DIALOG 2000 0 0 220 120 "Caption"
//   STYLE WS_POPUP | WS_CAPTION | DS_MODALFRAME
//   FONT 9 "宋体"
//   CONTROL EDIT    1001  10 10 40 12 ""  ES_AUTOHSCROLL | WS_TABSTOP
//   CONTROL UPDOWN  1002  50 10 10 12 ""  UDS_ARROWKEYS | UDS_ALIGNRIGHT
//   CONTROL STATIC  1003  10 30 20 80 ""  SS_NOTIFY | SS_BITMAP | NOT WS_VISIBLE
//   CONTROL BUTTON     1 160 95 50 14 "OK" BS_DEFPUSHBUTTON
//   CONTROL COMBOBOX 1004 10 50 60 80 ""  CBS_DROPDOWNLIST | CBS_SORT
//   ITEMS 1004 "USB" "Network"
//   SKIN FRAME 5 5 100 40 "频率" "Frequency"
//
// SKIN lines are for tools/skingen, which draws the window's background from them (frames,
// labels, wells) and checks the bitmaps the window loads (SKIN BITMAPS); the window skips them.
// ITEMS gives a combo box its first entries (added in order, so a sorted box sorts them).
// Classes: EDIT, BUTTON, STATIC, COMBOBOX, UPDOWN, PROGRESS, LISTVIEW, IPADDRESS, or the name of a
// custom class. Controls get WS_CHILD | WS_VISIBLE unless a NOT removes them.
#include <string_view>
#include <vector>

#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/ui/WinDefs.h"

struct DialogItemTemplate {
  CString className;
  int id = 0;
  CString text;
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;  // dialog units
  std::vector<CString> initialItems;
};

struct DialogTemplate {
  UINT id = 0;
  CString caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;  // dialog units
  int fontPoints = 0;
  CString fontFace;
  std::vector<DialogItemTemplate> items;
};

// FALSE with a message naming the line when the text is not a valid template.
BOOL ParseDialogTemplate(std::string_view text, DialogTemplate& result, CString& error);
// The template of that id from the resources.
BOOL LoadDialogTemplate(UINT id, DialogTemplate& result, CString& error);
