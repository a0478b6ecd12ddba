#pragma once
// What the three links share process-wide: the open link, the network address, the HID report
// and receive buffers, and one send and one receive frame buffer per link. The lock over all of
// it is g_csLink (model/DataDefine.h).
#include <atomic>

#include "link/LinkFrameBuffer.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

constexpr int LINK_NONE = 0;
constexpr int LINK_SERIAL = 1;
constexpr int LINK_USB = 2;
constexpr int LINK_NET = 3;

constexpr int HID_REPORT_SIZE = 65;    // report ID 0, then 64 frame bytes
constexpr int HID_CHUNK_SIZE = 64;
constexpr int NET_RECV_SIZE = 250;

// Written on the user-interface thread, read by the worker threads.
extern std::atomic<int> g_nLinkType;
// The processor's Wi-Fi module address (dotted IPv4); a setting shown in the connection dialog.
constexpr const char* NET_FACTORY_ADDRESS = "10.10.100.254";
extern CString g_strNetAddress;
extern int g_nNetPort;
extern std::atomic<int> g_bUsbOpen;

extern BYTE g_HidReport[HID_REPORT_SIZE];
extern BYTE g_UsbReadBuffer[HID_CHUNK_SIZE];
extern BYTE g_NetRecvBuffer[NET_RECV_SIZE];

extern LinkFrameBuffer g_SerialTxFrame, g_UsbTxFrame, g_NetTxFrame;
extern LinkFrameBuffer g_SerialRxFrame, g_UsbRxFrame, g_NetRxFrame;

// The buffers of a link type; nullptr for anything but LINK_SERIAL, LINK_USB and LINK_NET.
LinkFrameBuffer* LinkSendBuffer(int link);
LinkFrameBuffer* LinkReceiveBuffer(int link);

// Once at start: each send buffer begins 5A 5A 5A EE, every other byte of the six is 0.
void InitLinkBuffers();
// Fills g_HidReport with the next 64-byte piece of the USB send frame; the last piece sets the
// send buffer's last-piece flag.
void NextHidChunk();

void ShowLinkNotOpenMessage();
void ShowLinkOpenFailedMessage(int link);
