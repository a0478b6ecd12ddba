#pragma once
// Control colours: before a standard control (static text, edit, button) is drawn, it is asked
// for its colours through its reflected control-colour handler (ON_WM_CTLCOLOR_REFLECT), which
// sets the DC's text colour and returns the brush of its background: a solid brush, the stock
// hollow brush (the parent shows through) or none (the control keeps its look).
#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"

using HBRUSH = CBrush*;

// The control-colour request as the control itself receives it.
constexpr UINT WM_REFLECT_CTLCOLOR = 0xBC00 + WM_CTLCOLOR;

// The kind of control asking (lParam of the request).
enum : UINT { CTLCOLOR_EDIT = 1, CTLCOLOR_BTN = 3, CTLCOLOR_STATIC = 6 };

enum : int { WHITE_BRUSH = 0, BLACK_BRUSH = 4, NULL_BRUSH = 5, HOLLOW_BRUSH = NULL_BRUSH };
HBRUSH GetStockObject(int stockBrush);

// Asks the window's control-colour handler and gives its Qt widget the answer.
void ApplyControlColours(CWnd* wnd);

#define ON_WM_CTLCOLOR_REFLECT()                                                                  \
  MessageMapEntry{MapEntryKind::Message, WM_REFLECT_CTLCOLOR, nullptr, 0, 0,                      \
                  [](CWnd& w, WPARAM wp, LPARAM lp, LRESULT& r) {                                 \
                    r = reinterpret_cast<LRESULT>(                                                \
                        static_cast<ThisClass&>(w).CtlColor(reinterpret_cast<CDC*>(wp), static_cast<UINT>(lp))); \
                    return TRUE;                                                                  \
                  }},
