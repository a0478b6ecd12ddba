/*
 * Defines the per-link frame buffers and the shared link state, and maps a link type to its buffer
 * pair. It also primes each send buffer with its sync bytes and sender, cuts the USB send frame
 * into HID reports, and shows the link error boxes in Chinese or English.
 */
#include "link/LinkGlobals.h"

#include <algorithm>

#include "model/DataDefine.h"
#include "platform/core/MessageSink.h"

std::atomic<int> g_nLinkType{LINK_NONE};
// The default address of the Wi-Fi serial module in its access-point mode.
CString g_strNetAddress = NET_FACTORY_ADDRESS;
int g_nNetPort = 8899;
std::atomic<int> g_bUsbOpen{0};

BYTE g_HidReport[HID_REPORT_SIZE];
BYTE g_UsbReadBuffer[HID_CHUNK_SIZE];
BYTE g_NetRecvBuffer[NET_RECV_SIZE];

LinkFrameBuffer g_SerialTxFrame, g_UsbTxFrame, g_NetTxFrame;
LinkFrameBuffer g_SerialRxFrame, g_UsbRxFrame, g_NetRxFrame;

LinkFrameBuffer* LinkSendBuffer(int link) {
  switch (link) {
    case LINK_SERIAL: return &g_SerialTxFrame;
    case LINK_USB: return &g_UsbTxFrame;
    case LINK_NET: return &g_NetTxFrame;
    default: return nullptr;
  }
}

LinkFrameBuffer* LinkReceiveBuffer(int link) {
  switch (link) {
    case LINK_SERIAL: return &g_SerialRxFrame;
    case LINK_USB: return &g_UsbRxFrame;
    case LINK_NET: return &g_NetRxFrame;
    default: return nullptr;
  }
}

void InitLinkBuffers() {
  for (int link : {LINK_SERIAL, LINK_USB, LINK_NET}) {
    // No null check is needed here, because the loop passes only the three types that the lookups
    // map.
    LinkFrameBuffer& send = *LinkSendBuffer(link);
    send.Clear();
    std::fill_n(send.data(), FRAME_SYNC_COUNT, FRAME_SYNC);
    send[FRAME_POS_SENDER] = FRAME_SENDER;
    LinkReceiveBuffer(link)->Clear();
  }
}

void NextHidChunk() {
  // Zeroing keeps byte 0 as report ID 0 and pads a short last piece with zeros.
  std::fill_n(g_HidReport, HID_REPORT_SIZE, BYTE{0});
  LinkFrameBuffer& send = g_UsbTxFrame;
  const int offset = send[LinkFrameBuffer::kChunkOffset];
  const int length = send.FrameLength();
  // The test is strict, so a piece ending exactly at the frame's end takes the last-piece branch
  // and gets the flag. For example, with length 150, offsets 0 and 64 copy full pieces; offset 128
  // copies 22 bytes and sets the flag.
  if (offset + HID_CHUNK_SIZE < length) {
    std::copy_n(send.data() + offset, HID_CHUNK_SIZE, g_HidReport + 1);
    send[LinkFrameBuffer::kChunkOffset] = static_cast<BYTE>(offset + HID_CHUNK_SIZE);
    return;
  }
  // An offset at or past the end copies nothing but still marks the last piece.
  if (offset < length) std::copy(send.data() + offset, send.data() + length, g_HidReport + 1);
  send[LinkFrameBuffer::kLastChunk] = 1;
}

void ShowLinkNotOpenMessage() {
  AfxMessageBox(g_bChinese ? "请打开连接" : "Please open the Link", MB_OK);
}

void ShowLinkOpenFailedMessage(int link) {
  const bool chinese = g_bChinese;
  switch (link) {
    case LINK_SERIAL:
      AfxMessageBox(chinese ? "不能打开串口" : "Unable to Open COM-Port", MB_OK);
      break;
    case LINK_USB:
      AfxMessageBox(chinese ? "不能打开USB" : "Unable to Open USB", MB_OK);
      break;
    case LINK_NET:
      AfxMessageBox(chinese ? "不能打开网络" : "Unable to Open NetWork", MB_OK);
      break;
    // LINK_NONE and any other type show no box.
    default:
      break;
  }
}
