#pragma once
// The private window messages the parts of the program exchange. Their values are fixed: the
// controls, the command engine and the transports post them, the windows bind them in their
// message maps.
#include "platform/core/MessageTarget.h"

// Controls and the response graph to the window that owns them (user-interface thread only).
constexpr UINT WM_SLIDER_MOVING = WM_USER + 9425;       // wParam control id, lParam position
constexpr UINT WM_SLIDER_MOVED = WM_USER + 9426;        // wParam control id, lParam position
constexpr UINT WM_GRAPH_BAND_CHANGED = WM_USER + 301;   // wParam band index
constexpr UINT WM_GRAPH_BAND_SELECTED = WM_USER + 303;  // wParam band index

// The main window to itself: the model was edited; the link is told once the edit's handler ended.
constexpr UINT WM_EDITS_MADE = WM_USER + 123;

// The command engine and the transports to the main window or the connection dialog (posted from
// the link's worker thread).
constexpr UINT WM_BLOCK_RECEIVED = WM_USER + 110;            // wParam program index of the reply
constexpr UINT WM_STORED_PROGRAM_RECEIVED = WM_USER + 111;   // wParam program number
constexpr UINT WM_SYSTEM_BLOCK_RECEIVED = WM_USER + 112;
constexpr UINT WM_DEVICE_STATUS_RECEIVED = WM_USER + 113;
constexpr UINT WM_ID_SEARCH_DONE = WM_USER + 114;
constexpr UINT WM_TRANSFER_END = WM_USER + 116;             // wParam what ended (below)
constexpr UINT WM_EFFECT_RECEIVED = WM_USER + 119;           // wParam effect block index 25..34
constexpr UINT WM_EFFECTS_RECEIVED = WM_USER + 120;          // wParam 34
constexpr UINT WM_VERSION_MISMATCH = WM_USER + 121;          // wParam the device's version
constexpr UINT WM_PROGRAM_NUMBER_RECEIVED = WM_USER + 122;   // wParam program number 0..255
constexpr UINT WM_LINK_ERROR = WM_USER + 200;                // wParam link type 1..3, lParam its connection
// A transport wrote a progress-marked frame: the transfer progress bar moves to wParam. Posted so
// that no worker ever touches the bar itself.
constexpr UINT WM_TRANSFER_PROGRESS = WM_USER + 117;         // wParam progress position

// What a transfer's end announces: the end of a data transfer, or an effect group saved, which
// is said only once the processor has acknowledged the group's record.
constexpr WPARAM TRANSFER_END_DATA = 0;
constexpr WPARAM TRANSFER_END_EFFECT_GROUP_SAVED = 1;

// The serial-port listener's notification has no fixed value: it is registered by name.
constexpr const char* kSerialEventMessageName = "CSerialWnd_DefaultComMsg";
