#pragma once
// The processor's block of system settings, byte for byte as the device lays it out: lock records,
// program names, display texts, volume limits and the device identification. The command engine
// fills one from replies; the main window keeps a copy that the settings and lock dialogs edit.
#include <cstddef>

#include "link/KTV_LockRecord.h"
#include "platform/core/Types.h"

struct KTV_SystemBlock {
  static constexpr int kSize = 8400;
  static constexpr int kLockRecords = 28;        // 0 live, 1..24 programs, 27 second live record
  static constexpr int kSecondLiveRecord = 27;
  static constexpr int kNameEntries = 25;        // slot 0..24
  static constexpr int kNameBytes = 16;          // 15 characters and a NUL
  static constexpr int kNameChars = 15;
  static constexpr int kTextBytes = 80;          // two lines of 40
  static constexpr int kTextLine = 40;
  static constexpr int kVolumeLimitBytes = 8;    // four (maximum, power-on) pairs
  static constexpr int kVolumeEnables = 4;
  static constexpr int kDeviceModelBytes = 13;

  KTV_LockRecord lockRecords[kLockRecords];      // 0
  BYTE programNames[kNameEntries][kNameBytes];   // 7504, item 0
  BYTE unused7904[16];                           // 7904
  BYTE displayText[kTextBytes];                  // 7920, item 16 (its NUL lands on 8000)
  BYTE secondText[kTextBytes];                   // 8000, item 8
  BYTE devicePassword[6];                        // 8080, item 18
  BYTE panelLock;                                // 8086, item 18
  BYTE backlight;                                // 8087, item 20
  BYTE unused8088;                               // 8088
  BYTE sourceSelect[3];                          // 8089, item 2 (the third is 0 or 1)
  BYTE cleared8092;                              // 8092, cleared by the main window at start
  BYTE volumeLimits[kVolumeLimitBytes];          // 8093, items 32..39
  BYTE volumeEnables[kVolumeEnables];            // 8101, items 40, 41, 48, 49
  BYTE subLpfLimitOn;                            // 8105, item 51
  WORD subLpfLimit;                              // 8106, item 50, Hz
  BYTE startupProgram;                           // 8108, item 24 (0 current, 1..24 a slot)
  BYTE requestField[18];                         // 8109, cleared by the main window at start
  BYTE unused8127[257];                          // 8127
  BYTE deviceModel[kDeviceModelBytes];           // 8384, item 4
  BYTE unused8397[3];                            // 8397

  // The four channels of the volume limits, in the order of their (maximum, power-on) pairs, and
  // the range the volume and limit settings dialog gives each value.
  enum VolumeChannel { kVolumeTotal = 0, kVolumeMic = 1, kVolumeEffect = 2, kVolumeMusic = 3 };
  static constexpr int kVolumeChannels = 4;
  static constexpr int kVolumeLimitMin = 10;
  static constexpr int kTotalVolumeTop = 200;    // above 100 in tens
  static constexpr int kChannelVolumeTop = 100;
  static int VolumeLimitTop(int channel);
  // A channel's maximum and power-on volume as the settings dialog shows them: a byte outside
  // the range at its nearer end, a total between the tens above 100 at the ten below. What the
  // dialog shows is what every page, the main panel and a file load hold a level to.
  int ShownMaximumVolume(int channel) const;
  int ShownBootVolume(int channel) const;

  BYTE* Bytes() { return reinterpret_cast<BYTE*>(this); }
  const BYTE* Bytes() const { return reinterpret_cast<const BYTE*>(this); }
};
static_assert(sizeof(KTV_SystemBlock) == KTV_SystemBlock::kSize);
static_assert(offsetof(KTV_SystemBlock, programNames) == 7504);
static_assert(offsetof(KTV_SystemBlock, displayText) == 7920);
static_assert(offsetof(KTV_SystemBlock, secondText) == 8000);
static_assert(offsetof(KTV_SystemBlock, devicePassword) == 8080);
static_assert(offsetof(KTV_SystemBlock, sourceSelect) == 8089);
static_assert(offsetof(KTV_SystemBlock, volumeLimits) == 8093);
static_assert(offsetof(KTV_SystemBlock, volumeEnables) == 8101);
static_assert(offsetof(KTV_SystemBlock, subLpfLimit) == 8106);
static_assert(offsetof(KTV_SystemBlock, startupProgram) == 8108);
static_assert(offsetof(KTV_SystemBlock, deviceModel) == 8384);
