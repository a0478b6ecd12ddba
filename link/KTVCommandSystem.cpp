// The command engine's handling of system-item replies: each item fills its field of the system
// block, a few announce themselves to the owner window.
#include <algorithm>

#include "link/KTVCommand.h"
#include "model/DataDefine.h"
#include "model/UserMessages.h"

namespace {

constexpr BYTE kPrintableLow = 32;
constexpr BYTE kPrintableHigh = 127;
constexpr BYTE kAnyHigh = 255;
constexpr BYTE kSpace = ' ';

constexpr BYTE SYS_ITEM_SOURCE = 2;
constexpr BYTE SYS_ITEM_SECOND_TEXT = 8;
constexpr BYTE SYS_ITEM_DISPLAY_TEXT = 16;
constexpr BYTE SYS_ITEM_PASSWORD = 18;
constexpr BYTE SYS_ITEM_BACKLIGHT = 20;
constexpr BYTE SYS_ITEM_STARTUP_PROGRAM = 24;
constexpr BYTE SYS_ITEM_FIRST_LIMIT = 32;
constexpr BYTE SYS_ITEM_LAST_LIMIT = 39;
constexpr BYTE SYS_ITEM_ENABLE_1 = 40;
constexpr BYTE SYS_ITEM_ENABLE_2 = 41;
constexpr BYTE SYS_ITEM_ENABLE_3 = 48;
constexpr BYTE SYS_ITEM_ENABLE_4 = 49;
constexpr BYTE SYS_ITEM_SUB_LIMIT = 50;
constexpr BYTE SYS_ITEM_SUB_LIMIT_ON = 51;

constexpr int kPasswordReplyBytes = 8;  // password, panel lock, device variant

}  // namespace

BOOL CKTVCommand::HandleSystemReply() {
  const BYTE* p = m_rcvFrame.data() + FRAME_HEADER_SIZE;
  KTV_SystemBlock& block = m_systemBlock;
  const int item = m_nChannel;
  const bool hasByte = m_nLength >= 1;
  switch (item) {
    case SYS_ITEM_PROGRAM_NAME:
      if (m_nSlot < KTV_SystemBlock::kNameEntries) {
        BYTE* entry = block.programNames[m_nSlot];
        std::fill_n(entry, KTV_SystemBlock::kNameBytes, BYTE{0});
        CopyPayload(entry, KTV_SystemBlock::kNameChars);
      }
      break;
    case SYS_ITEM_GROUP_NAME:
      StoreEffectGroupName();
      break;
    case SYS_ITEM_SOURCE:
      CopyPayload(block.sourceSelect, 2);
      if (m_nLength == 3) block.sourceSelect[2] = std::min<BYTE>(p[2], 1);
      break;
    case SYS_ITEM_METERS:
      for (int i = 0; i < std::min(m_nLength, kMeterCount); ++i)
        m_nLevelMeters[static_cast<size_t>(i)] = p[i];
      Post(m_pOwnerWnd, WM_DEVICE_STATUS_RECEIVED, 0);
      break;
    case SYS_ITEM_DEVICE_ID:
      std::fill_n(block.deviceModel, KTV_SystemBlock::kDeviceModelBytes, BYTE{0});
      CopyPayload(block.deviceModel, KTV_SystemBlock::kDeviceModelBytes);
      break;
    case SYS_ITEM_SECOND_TEXT:
      StoreFilteredText(block.secondText, KTV_SystemBlock::kTextBytes, kPrintableHigh);
      block.secondText[KTV_SystemBlock::kTextLine - 1] = 0;
      block.secondText[KTV_SystemBlock::kTextBytes - 1] = 0;
      break;
    case SYS_ITEM_DISPLAY_TEXT:
      // The display text is an 81-byte field on the device: its terminator is the first byte of
      // the second text, which nothing requests or writes.
      StoreFilteredText(block.displayText, KTV_SystemBlock::kTextBytes, kAnyHigh);
      block.displayText[KTV_SystemBlock::kTextLine - 1] = 0;
      block.secondText[0] = 0;
      break;
    case SYS_ITEM_PASSWORD:
      // A short reply would put stale or missing bytes into the password: keep the old one.
      if (m_nLength >= kPasswordReplyBytes) {
        std::copy_n(p, 6, block.devicePassword);
        block.panelLock = p[6];
        g_nDeviceVariant = p[7];
      }
      break;
    case SYS_ITEM_BACKLIGHT:
      if (hasByte) block.backlight = p[0];
      break;
    case SYS_ITEM_ID_QUERY:
      for (int i = 0; i < m_nLength; ++i) {
        const int id = p[i];
        if (id < 1 || id > DEVICE_ID_COUNT) continue;
        g_nDeviceIDs[id - 1] = static_cast<WORD>(id);
        if (id == DEVICE_ID_COUNT) Post(m_pNotifyWnd, WM_ID_SEARCH_DONE, 0);
      }
      break;
    case SYS_ITEM_STARTUP_PROGRAM:
      if (hasByte) block.startupProgram = p[0];
      break;
    case SYS_ITEM_ENABLE_1:
    case SYS_ITEM_ENABLE_2:
      if (hasByte) block.volumeEnables[item - SYS_ITEM_ENABLE_1] = p[0];
      break;
    case SYS_ITEM_ENABLE_3:
    case SYS_ITEM_ENABLE_4:
      if (hasByte) block.volumeEnables[2 + item - SYS_ITEM_ENABLE_3] = p[0];
      break;
    case SYS_ITEM_SUB_LIMIT:
      if (m_nLength >= 2) block.subLpfLimit = static_cast<WORD>(p[0] + 256 * p[1]);
      break;
    case SYS_ITEM_SUB_LIMIT_ON:
      if (hasByte) block.subLpfLimitOn = p[0];
      // The last item of the system read: the block is complete.
      Post(m_pOwnerWnd, WM_SYSTEM_BLOCK_RECEIVED, 0);
      break;
    case SYS_ITEM_PROGRAM:
      // Only a program the main window can show reaches it.
      if (hasByte && p[0] <= PROGRAM_SLOTS) Post(m_pOwnerWnd, WM_PROGRAM_NUMBER_RECEIVED, p[0]);
      break;
    default:
      if (item >= SYS_ITEM_FIRST_LIMIT && item <= SYS_ITEM_LAST_LIMIT && hasByte)
        block.volumeLimits[item - SYS_ITEM_FIRST_LIMIT] = p[0];
      break;
  }
  return TRUE;
}

void CKTVCommand::StoreEffectGroupName() {
  if (m_nSlot < FIRST_GROUP_SLOT || m_nSlot > LAST_GROUP_SLOT) return;
  // A group name is GBK text like a program name: bytes above 127 are its Chinese characters, so
  // only control bytes are blanked, and it is read as a program name's field is.
  char name[KTV_SystemBlock::kNameBytes] = {};
  StoreFilteredText(reinterpret_cast<BYTE*>(name), KTV_SystemBlock::kNameChars, kAnyHigh);
  m_strEffectNames[static_cast<size_t>(m_nSlot - (FIRST_GROUP_SLOT - 1))] =
      CharBufToString(name, KTV_SystemBlock::kNameBytes);
}

void CKTVCommand::StoreFilteredText(BYTE* target, int size, BYTE highest) const {
  // Bytes a short reply does not carry count as zero, which becomes a space like any control byte.
  const BYTE* p = m_rcvFrame.data() + FRAME_HEADER_SIZE;
  for (int i = 0; i < size; ++i) {
    const BYTE c = i < m_nLength ? p[i] : BYTE{0};
    target[i] = (c < kPrintableLow || c > highest) ? kSpace : c;
  }
}
