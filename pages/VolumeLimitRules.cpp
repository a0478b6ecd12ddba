/*
 * Pure rules behind the volume and lock page. They turn the block copy into the panel's values,
 * correct a maximum or power-on volume that contradicts the other, and pick the warning text. They
 * also label the start-up list, list the items an Apply sends and decide whether a typed password
 * opens the lock. The dialog calls them and keeps the results itself.
 */
#include "pages/VolumeLimitRules.h"

#include <algorithm>

#include "model/DataDefine.h"
#include "presets/LockPassword.h"

namespace VolumeLimitRules {

namespace {

// Indexed by channel in the panel's order (total, microphone, effect, music), like every
// per-channel table here.
constexpr int kBootOnItems[kChannels] = {kItemBootTotalOn, kItemBootMicOn, kItemBootEffectOn, kItemBootMusicOn};
// Later entries are user programs, numbered again from 1: index 7 becomes "User Data1".
constexpr int kDevicePrefixEntries = 6;    // entries 1..6 are the device's own programs
constexpr int kModelIdChars = 8;

struct MessagePair {
  const char* maximumBelowBoot;
  const char* bootAboveMaximum;
};
constexpr MessagePair kChineseMessages[kChannels] = {
    {"最大总音量不能小于开机总音量!", "开机总音量不能大于最大总音量!"},
    {"最大话筒总音量不能小于开机话筒总音量!", "开机话筒总音量不能大于最大话筒总音量!"},
    {"最大效果总音量不能小于开机效果总音量!", "开机效果总音量不能大于最大效果总音量!"},
    {"最大音乐总音量不能小于开机音乐总音量", "开机音乐总音量不能大于最大音乐总音量!"},
};
constexpr MessagePair kEnglishMessages[kChannels] = {
    {"The total volume of not less than on the total volume!",
     "On the total volume could not be greater than the total volume!"},
    {"The total volume of the receiver could not less than on the total volume!",
     "On the total volume could not be greater than the total volume of the receiver!"},
    {"The greatest effect on total volume of not less than the effect of the total volume!",
     "Effect on total volume could not be greater than the total volume of the effect!"},
    {"The total volume of music could not less than on the total volume of the music!",
     "On music always volume could not greater than the total volume of the music!"},
};

}  // namespace

int UpperLimit(int channel) { return KTV_SystemBlock::VolumeLimitTop(channel); }
// Maximum and power-on items interleave: channel 2 gets kItemMaxTotal + 4 for its maximum and
// kItemMaxTotal + 5 for its power-on value.
int MaximumItem(int channel) { return kItemMaxTotal + 2 * channel; }
int BootItem(int channel) { return kItemMaxTotal + 2 * channel + 1; }
int BootOnItem(int channel) { return kBootOnItems[channel]; }

int SubLimitFromBlock(int raw) {
  // A raw value outside kSubLimitMin..kSubLimitMax is shown as kSubLimitDefault, not as the stored
  // byte.
  return raw >= kSubLimitMin && raw <= kSubLimitMax ? raw : kSubLimitDefault;
}

Limits LoadFromBlock(const KTV_SystemBlock& block) {
  Limits l;
  for (int c = 0; c < kChannels; ++c) {
    l.maximum[c] = block.ShownMaximumVolume(c);
    l.boot[c] = block.ShownBootVolume(c);
    l.bootOn[c] = block.volumeEnables[c] != 0;
  }
  l.subLimitOn = block.subLpfLimitOn != 0;
  l.subLimit = SubLimitFromBlock(block.subLpfLimit);
  // A stored program beyond the list gives -1, so the combo selects nothing.
  l.startup = block.startupProgram < kStartupEntries ? block.startupProgram : -1;
  return l;
}

Checked CheckMaximum(int maximum, int boot, bool bootOn) {
  // The maximum is corrected only while power-on is enabled: maximum 10, boot 20, on gives {20,
  // true} and a warning; off keeps 10.
  if (bootOn && maximum < boot) return {boot, true};
  return {maximum, false};
}

Checked CheckBoot(int boot, int maximum) {
  // Unlike CheckMaximum, this clamps whether or not power-on is enabled.
  if (boot > maximum) return {maximum, true};
  return {boot, false};
}

int BootWhenEnabled(int boot, int maximum) { return std::min(boot, maximum); }

int SubLimitAboveHighPass(int limit, int highPass) { return std::max(limit, highPass); }

CString LimitMessage(int channel, bool maximumBelowBoot, bool chinese) {
  // A channel outside 0..kChannels-1 yields an empty message.
  if (channel < 0 || channel >= kChannels) return CString();
  const MessagePair* messages = chinese ? kChineseMessages : kEnglishMessages;
  const MessagePair& m = messages[channel];
  return maximumBelowBoot ? m.maximumBelowBoot : m.bootAboveMaximum;
}

CString ProgramNameOfSlot(const KTV_SystemBlock& block, int slot) {
  if (slot < 0 || slot >= KTV_SystemBlock::kNameEntries) return CString();
  return CharBufToString(reinterpret_cast<const char*>(block.programNames[slot]), KTV_SystemBlock::kNameBytes);
}

CString StartupEntry(int index, const CString& programName, bool chinese) {
  CString entry;
  if (index == 0) entry = chinese ? "当前组数据" : "Current Group Data";
  else if (index <= kDevicePrefixEntries) entry.Format("%s%d", chinese ? "设备数据" : "Device Data", index);
  else entry.Format("%s%d", chinese ? "用户数据" : "User Data", index - kDevicePrefixEntries);
  // Index 3 with name "Pop" reads "Device Data3: Pop".
  return entry + ": " + programName;
}

std::vector<int> ApplyItems(bool subLimitOn, bool sendStartup) {
  std::vector<int> items;
  for (int c = 0; c < kChannels; ++c) {
    items.push_back(MaximumItem(c));
    items.push_back(BootItem(c));
    items.push_back(BootOnItem(c));
  }
  // The limit value goes out only while the limit is on; its on flag is sent either way.
  if (subLimitOn) items.push_back(kItemSubLimit);
  items.push_back(kItemSubLimitOn);
  if (sendStartup) items.push_back(kItemStartup);
  return items;
}

CString ModelIdPrefix(const KTV_SystemBlock& block) {
  // The buffer is one byte longer than the model id compared below.
  return CharBufToString(reinterpret_cast<const char*>(block.deviceModel), kModelIdChars + 1);
}

bool IsEntryAccepted(const CString& typed, const KTV_LockRecord& liveRecord, bool serviceCodeMatches,
                     const CString& modelId) {
  // The stored password wins first; otherwise the service code must match and the model id must
  // begin with g_strModelA.
  if (IsEnteredPasswordAccepted(typed, liveRecord)) return true;
  const int prefix = g_strModelA.GetLength();
  return serviceCodeMatches && modelId.GetLength() >= prefix && modelId.Left(prefix) == g_strModelA;
}

}  // namespace VolumeLimitRules
