/*
 * Besides constants, the header holds constexpr helpers that pack and unpack message parameters: a
 * point, a command id with its notification code, or a wheel delta with key flags, each carried as
 * two 16-bit halves of one integer. Some styles are single bits, and others are fields that must
 * be masked first.
 */
#pragma once
// The window-message vocabulary the application is written in: message numbers, key and mouse
// codes, window and control styles, notification codes and drawing flags. The values are the
// classic ones, so templates and handlers read as the application's own documents describe them.
#include <cstdint>

#include "platform/core/MessageSink.h"
#include "platform/core/MessageTarget.h"
#include "platform/core/Types.h"

using UINT_PTR = std::uintptr_t;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
// Shifts down 16 bits and masks, so bits above 31 of a 64-bit value are dropped: 0x100020003 gives
// 2.
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// The low half carries the first argument. WM_COMMAND puts the control id there and the
// notification code in the high half, as the window host's dialog does, so MAKEWPARAM(7,
// BN_CLICKED) is 7.
constexpr WPARAM MAKEWPARAM(WORD low, WORD high) { return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16); }
constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
// The cast to short restores the sign that a negative coordinate lost when it was packed: a low
// word of 0xFFFB reads as -5, a point left of the window, not 65531.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }
// The delta is read as signed, like the coordinates: the window host packs -120 as the WORD
// 0xFF88, which comes back as -120.
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return static_cast<short>(HIWORD(wp)); }

// Window messages.
enum : UINT {
  WM_CREATE = 0x0001,
  WM_DESTROY = 0x0002,
  WM_SIZE = 0x0005,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A,
  WM_SETTEXT = 0x000C,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_ERASEBKGND = 0x0014,
  WM_SHOWWINDOW = 0x0018,
  WM_CANCELMODE = 0x001F,
  WM_SETCURSOR = 0x0020,
  WM_DRAWITEM = 0x002B,
  WM_NOTIFY = 0x004E,
  WM_GETDLGCODE = 0x0087,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,
  WM_TIMER = 0x0113,
  WM_CTLCOLOR = 0x0019,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_MOUSEWHEEL = 0x020A,
  WM_CAPTURECHANGED = 0x0215,
  WM_MOUSEHOVER = 0x02A1,
  WM_MOUSELEAVE = 0x02A3,
};

// Key state carried by the mouse messages.
enum : UINT { MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008, MK_MBUTTON = 0x0010 };
constexpr short WHEEL_DELTA = 120;

// Virtual-key codes.
enum : UINT {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
};

// Answers to WM_GETDLGCODE.
enum : UINT { DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004, DLGC_WANTCHARS = 0x0080 };
// DLGC_WANTMESSAGE has the same value as DLGC_WANTALLKEYS, so a control that answers either one
// matches a test for the other.
enum : UINT {
  DLGC_WANTMESSAGE = 0x0004, DLGC_HASSETSEL = 0x0008, DLGC_DEFPUSHBUTTON = 0x0010, DLGC_UNDEFPUSHBUTTON = 0x0020,
  DLGC_RADIOBUTTON = 0x0040, DLGC_STATIC = 0x0100, DLGC_BUTTON = 0x2000,
};

// Window styles.
enum : DWORD {
  WS_OVERLAPPED = 0x00000000,
  WS_TABSTOP = 0x00010000,
  WS_GROUP = 0x00020000,
  WS_BORDER = 0x00800000,
  // WS_CAPTION includes the WS_BORDER bit, so style & WS_CAPTION is nonzero for a window that only
  // has a border. Only comparing the masked value with WS_CAPTION tells whether there is a
  // caption.
  WS_CAPTION = 0x00C00000,
  WS_VSCROLL = 0x00200000,
  WS_HSCROLL = 0x00100000,
  WS_SYSMENU = 0x00080000,
  WS_DISABLED = 0x08000000,
  WS_VISIBLE = 0x10000000,
  WS_CHILD = 0x40000000,
  WS_POPUP = 0x80000000,
};
enum : DWORD { WS_EX_DLGMODALFRAME = 0x0001, WS_EX_CLIENTEDGE = 0x0200, WS_EX_STATICEDGE = 0x20000 };

// Edit, button, static, up-down, progress and combo-box styles.
enum : DWORD {
  // ES_LEFT is zero, so left alignment is the absence of ES_RIGHT and ES_CENTER, which is how the
  // window host reads it.
  ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004, ES_PASSWORD = 0x0020,
  ES_AUTOHSCROLL = 0x0080, ES_READONLY = 0x0800, ES_NUMBER = 0x2000,
};
enum : DWORD {
  // The button type is a number in the low four bits, not a set of flags. BS_AUTORADIOBUTTON (9)
  // contains the bit of BS_DEFPUSHBUTTON (1), so compare style & BS_TYPEMASK with a type.
  BS_PUSHBUTTON = 0x0000, BS_DEFPUSHBUTTON = 0x0001, BS_CHECKBOX = 0x0002, BS_AUTOCHECKBOX = 0x0003,
  BS_RADIOBUTTON = 0x0004, BS_GROUPBOX = 0x0007, BS_AUTORADIOBUTTON = 0x0009, BS_OWNERDRAW = 0x000B,
  BS_TYPEMASK = 0x000F, BS_LEFT = 0x0100, BS_RIGHT = 0x0200, BS_CENTER = 0x0300, BS_FLAT = 0x8000,
};
enum : DWORD {
  // Alignment sits in the two lowest bits and is read as style & 0x3. SS_BITMAP (0x0E) shares bit
  // 1 with SS_RIGHT, so telling a bitmap from text needs SS_TYPEMASK.
  SS_LEFT = 0x0000, SS_CENTER = 0x0001, SS_RIGHT = 0x0002, SS_BITMAP = 0x000E, SS_NOPREFIX = 0x0080,
  SS_NOTIFY = 0x0100, SS_CENTERIMAGE = 0x0200, SS_ENDELLIPSIS = 0x4000, SS_PATHELLIPSIS = 0x8000,
};
enum : DWORD { UDS_ALIGNRIGHT = 0x0004, UDS_ALIGNLEFT = 0x0008, UDS_ARROWKEYS = 0x0020, UDS_HORZ = 0x0040, UDS_NOTHOUSANDS = 0x0080 };
enum : DWORD { PBS_SMOOTH = 0x01, PBS_VERTICAL = 0x04 };
// The low two bits form one field: CBS_DROPDOWNLIST (3) holds both of the other values' bits. The
// window host therefore compares style & 0x3, and the drop-down list is the only kind it leaves
// not editable.
enum : DWORD { CBS_SIMPLE = 0x0001, CBS_DROPDOWN = 0x0002, CBS_DROPDOWNLIST = 0x0003, CBS_SORT = 0x0100 };
enum : DWORD { LVS_REPORT = 0x0001, LVS_SINGLESEL = 0x0004, LVS_SHOWSELALWAYS = 0x0008 };

// Notification codes of WM_COMMAND (high word of wParam) and WM_NOTIFY.
enum : UINT {
  // BN_CLICKED and STN_CLICKED are both 0, and CBN_SELCHANGE is 1. A code has its meaning only
  // together with the kind of control that sent it.
  BN_CLICKED = 0,
  EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300, EN_UPDATE = 0x0400,
  CBN_SELCHANGE = 1, CBN_EDITCHANGE = 5, CBN_DROPDOWN = 7,
  STN_CLICKED = 0,
};
// These are negative numbers wrapped to the top of the unsigned range, so they never collide with
// the small WM_COMMAND codes. Compare them only with a code stored as UINT.
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);
constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
constexpr UINT IPN_FIELDCHANGED = static_cast<UINT>(-860);

// Messages of the standard controls.
enum : UINT {
  PBM_SETRANGE = 0x0401, PBM_SETPOS = 0x0402, PBM_DELTAPOS = 0x0403, PBM_SETSTEP = 0x0404, PBM_STEPIT = 0x0405,
  PBM_SETRANGE32 = 0x0406,
  UDM_SETRANGE32 = 0x046F, UDM_GETRANGE32 = 0x0470, UDM_SETBUDDY = 0x0469, UDM_GETBUDDY = 0x046A,
  EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9, EM_LIMITTEXT = 0x00C5,
  EM_SETSEL = 0x00B1, EM_GETLIMITTEXT = 0x00D5, EM_REPLACESEL = 0x00C2,
};

// Owner-draw states.
enum : UINT { ODT_BUTTON = 4, ODA_DRAWENTIRE = 1, ODS_SELECTED = 0x0001, ODS_DISABLED = 0x0004, ODS_FOCUS = 0x0010 };

// DrawText flags.
enum : UINT {
  DT_LEFT = 0x0000, DT_CENTER = 0x0001, DT_RIGHT = 0x0002, DT_VCENTER = 0x0004, DT_BOTTOM = 0x0008,
  DT_WORDBREAK = 0x0010, DT_SINGLELINE = 0x0020, DT_NOCLIP = 0x0100, DT_CALCRECT = 0x0400,
  DT_NOPREFIX = 0x0800, DT_PATH_ELLIPSIS = 0x4000, DT_END_ELLIPSIS = 0x8000, DT_WORD_ELLIPSIS = 0x40000,
};

// Raster operations of BitBlt.
enum : DWORD {
  SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
  BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
};
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int { COLORONCOLOR = 3, HALFTONE = 4 };

// Window placement.
enum : UINT { SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_NOZORDER = 0x0004, SWP_NOACTIVATE = 0x0010 };
enum : int { SW_HIDE = 0, SW_SHOW = 5, SW_SHOWNORMAL = 1 };

// Mouse tracking.
enum : DWORD { TME_HOVER = 0x0001, TME_LEAVE = 0x0002 };

// The window frame: the system menu's commands, the drag icon, icons, layered windows, and the
// check boxes and radio buttons with their text on the left.
enum : UINT { WM_QUERYDRAGICON = 0x0037, WM_SYSCOMMAND = 0x0112 };
enum : UINT {
  SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060,
  SC_KEYMENU = 0xF100, SC_RESTORE = 0xF120,
};
enum : BOOL { ICON_SMALL = 0, ICON_BIG = 1 };
enum : DWORD { WS_EX_LAYERED = 0x00080000 };
enum : DWORD { LWA_COLORKEY = 0x00000001, LWA_ALPHA = 0x00000002 };
// BS_RIGHTBUTTON is another name for the same bit. Since 0x0020 lies outside BS_TYPEMASK, it
// combines with any button type, and the window host honours it only on check boxes and radio
// buttons.
enum : DWORD { BS_LEFTTEXT = 0x0020, BS_RIGHTBUTTON = BS_LEFTTEXT };
enum : DWORD { SS_ICON = 0x0003, SS_TYPEMASK = 0x001F };

// System colours.
enum : int {
  COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15, COLOR_BTNSHADOW = 16, COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20,
};

// Font weights and character sets.
enum : int { FW_NORMAL = 400, FW_MEDIUM = 500, FW_BOLD = 700, FW_HEAVY = 900 };
enum : BYTE { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134 };
enum : BYTE { FF_SWISS = 0x20 };

using INT_PTR = std::intptr_t;

// Dialog styles.
enum : DWORD { DS_SETFONT = 0x40, DS_MODALFRAME = 0x80, DS_CENTER = 0x0800, DS_CONTROL = 0x0400 };
