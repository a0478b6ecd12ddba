#pragma once
// The rules of the volume and limit settings that need no window: what a system block gives the
// dialog (clamped to what its controls can show), the maximum and power-on checks with their
// messages, the start-up list texts, which items Apply sends in which order, and when the data
// lock's password entry is accepted.
#include <vector>

#include "link/KTV_SystemBlock.h"
#include "platform/core/CString.h"

namespace VolumeLimitRules {

// The four channels of the left panel, in the order of the block's (maximum, power-on) pairs.
enum Channel {
  kTotal = KTV_SystemBlock::kVolumeTotal,
  kMic = KTV_SystemBlock::kVolumeMic,
  kEffect = KTV_SystemBlock::kVolumeEffect,
  kMusic = KTV_SystemBlock::kVolumeMusic
};
constexpr int kChannels = KTV_SystemBlock::kVolumeChannels;

constexpr int kVolumeMin = KTV_SystemBlock::kVolumeLimitMin;
constexpr int kTotalMax = KTV_SystemBlock::kTotalVolumeTop;
constexpr int kChannelMax = KTV_SystemBlock::kChannelVolumeTop;
constexpr int kMicSubLevelMax = 80;
constexpr int kSubLimitMin = 20, kSubLimitMax = 20000, kSubLimitDefault = 500;
constexpr int kStartupEntries = 25;   // 0 the current program, 1..24 a stored slot

// System items.
constexpr int kItemMaxTotal = 32;     // 32..39: (maximum, power-on) of the four channels
constexpr int kItemBootTotalOn = 40, kItemBootMicOn = 41, kItemBootEffectOn = 48, kItemBootMusicOn = 49;
constexpr int kItemSubLimit = 50, kItemSubLimitOn = 51, kItemStartup = 24;

int UpperLimit(int channel);
int MaximumItem(int channel);
int BootItem(int channel);
int BootOnItem(int channel);

// What the dialog shows and keeps, from the block copy.
struct Limits {
  int maximum[kChannels] = {};
  int boot[kChannels] = {};
  bool bootOn[kChannels] = {};
  bool subLimitOn = false;
  int subLimit = kSubLimitDefault;
  int startup = -1;   // -1: the block names no entry of the list
};
// Volumes as the block shows them (KTV_SystemBlock::ShownMaximumVolume), so that what the dialog
// shows is what Apply sends; a subwoofer limit outside 20..20000 Hz is no limit the device can
// mean and becomes 500.
Limits LoadFromBlock(const KTV_SystemBlock& block);
int SubLimitFromBlock(int raw);

// A checked value and whether the channel's message is due.
struct Checked {
  int value = 0;
  bool message = false;
};
// A new maximum below the power-on value is raised to it, with the message, only while the
// power-on value is enabled.
Checked CheckMaximum(int maximum, int boot, bool bootOn);
// A power-on value above the maximum is lowered to it, with the message.
Checked CheckBoot(int boot, int maximum);
// Enabling a power-on value lowers it to the maximum without a message.
int BootWhenEnabled(int boot, int maximum);
// A subwoofer limit below the subwoofer's high-pass is raised to it.
int SubLimitAboveHighPass(int limit, int highPass);

// The channel's message: maximumBelowBoot for the maximum handler, else the power-on handler.
CString LimitMessage(int channel, bool maximumBelowBoot, bool chinese);

// Entry i of the start-up list: its prefix and number, then ": " and the slot's program name.
CString StartupEntry(int index, const CString& programName, bool chinese);
CString ProgramNameOfSlot(const KTV_SystemBlock& block, int slot);

// The system items Apply sends, in order: the twelve volume items, the subwoofer limit while it
// is on, its switch, and the start-up program only when the selection changed to a real entry.
std::vector<int> ApplyItems(bool subLimitOn, bool sendStartup);

// The device's model ID as the service code check reads it: its first eight characters.
CString ModelIdPrefix(const KTV_SystemBlock& block);
// The data lock's entry: the device's own password, or the service code on a device of the
// model the code serves. serviceCodeMatches is false whenever no service code is set.
bool IsEntryAccepted(const CString& typed, const KTV_LockRecord& liveRecord, bool serviceCodeMatches,
                     const CString& modelId);

}  // namespace VolumeLimitRules
