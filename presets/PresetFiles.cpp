#include "presets/PresetFiles.h"

#include <algorithm>

#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "platform/core/CFile.h"
#include "platform/core/MessageSink.h"
#include "platform/core/SystemReasonText.h"
#include "platform/core/UserDataFolder.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/PlatformTexts.h"
#include "presets/LockPacking.h"
#include "presets/LockRecordWrites.h"

namespace {

constexpr DWORD kOpenOptions = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
// A save must accept a new name, which "file must exist" would forbid.
constexpr DWORD kSaveOptions = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;

constexpr int kLockRecordItem = 52;
constexpr int kFixedLockRecord = KTV_SystemBlock::kSecondLiveRecord;
constexpr int kLockTakeOverBytes = KTV_LockRecord::kWireBytes;

// The display name of a loaded program file; its lengths are bytes of the device's code page.
constexpr int kLongestShownFileName = 18;
constexpr int kLongFileNameHead = 12;
constexpr int kDiaExtensionLength = 6;

constexpr int kMicChannel = 0;
constexpr int kMusicChannels[] = {1, 2};
constexpr int kSubwooferOutput = 7;

// The device's code page keeps a character outside ASCII in two bytes.
int CodePageBytes(unsigned char leadByte) { return leadByte < 0x80 ? 1 : 2; }
bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

int CodePageLength(const std::string& text) {
  int length = 0;
  for (char c : text)
    if (!IsContinuationByte(static_cast<unsigned char>(c))) length += CodePageBytes(static_cast<unsigned char>(c));
  return length;
}

// The longest head of whole characters that takes at most maxBytes of the code page.
std::string HeadWithin(const std::string& text, int maxBytes) {
  size_t end = 0;
  int used = 0;
  while (end < text.size()) {
    const int width = CodePageBytes(static_cast<unsigned char>(text[end]));
    if (used + width > maxBytes) break;
    used += width;
    ++end;
    while (end < text.size() && IsContinuationByte(static_cast<unsigned char>(text[end]))) ++end;
  }
  return text.substr(0, end);
}

bool IsEffectKind(PresetKind kind) { return kind == PresetKind::Effect || kind == PresetKind::EffectGroups; }

// A mask (the filter typed or kept as the name) names no file to write: the save fails, and says
// so, rather than leaving a file named after the mask or the user believing it saved.
bool IsWildcardName(const CString& fileName) { return fileName.Find('*') >= 0 || fileName.Find('?') >= 0; }

// The level setters unmute; lowering a level to its maximum must leave a muted channel muted.
// Each maximum is the one the volume and limit settings dialog shows.
void ClampEffectLevel(CKTV_Data& data, const KTV_SystemBlock& block) {
  const BYTE maximum = static_cast<BYTE>(block.ShownMaximumVolume(KTV_SystemBlock::kVolumeEffect));
  if (data.GetEffectLevel() <= maximum) return;
  const BOOL muted = data.IsEffectMuted();
  data.SetEffectLevel(maximum);
  data.SetEffectMute(muted);
}

void ClampInputLevel(CMIC_InData& input, BYTE maximum) {
  const BOOL muted = input.IsMuted();
  input.SetVolume(maximum);
  input.SetMute(muted);
}

}  // namespace

CString CPresetFiles::InitialFileName(const CString& presetFolder, PresetKind kind) {
  return presetFolder + "/" + StringsOf(kind).mask;
}

CString CPresetFiles::WithExtension(const CString& path, PresetKind kind) {
  const CString& extension = StringsOf(kind).extension;
  return path.Find(extension) < 0 ? path + extension : path;
}

// The name is shown in whatever language it is written in (the original program showed a fixed
// text for any name with a double-byte character); the length rules keep whole characters.
CString CPresetFiles::DisplayNameOfFile(const CString& fileName) {
  const std::string& name = fileName.str();
  const int length = CodePageLength(name);
  if (length > kLongestShownFileName) return CString(HeadWithin(name, kLongFileNameHead));
  return CString(HeadWithin(name, std::max(0, length - kDiaExtensionLength)));
}

CString CPresetFiles::ReadErrorText(PresetKind kind, BOOL chinese) {
  if (IsEffectKind(kind)) return chinese ? "效果文件读错误" : "Effect read Error";
  return chinese ? "音乐文件读错误" : "MusicFile read Error";
}

void CPresetFiles::ClampToLimits(CKTV_Data& data, const KTV_SystemBlock& block) {
  CMIC_InData* mic = data.GetInRoute().GetMic(kMicChannel);
  const BYTE maxMic = static_cast<BYTE>(block.ShownMaximumVolume(KTV_SystemBlock::kVolumeMic));
  if (mic->GetVolume() > maxMic) ClampInputLevel(*mic, maxMic);
  ClampEffectLevel(data, block);
  const BYTE maxMusic = static_cast<BYTE>(block.ShownMaximumVolume(KTV_SystemBlock::kVolumeMusic));
  if (data.GetInRoute().GetMic(kMusicChannels[0])->GetVolume() > maxMusic)
    for (int channel : kMusicChannels) ClampInputLevel(*data.GetInRoute().GetMic(channel), maxMusic);
  CKTV_OutData* master = data.GetOutRoute().GetOutput(0);
  const BYTE maxTotal = static_cast<BYTE>(block.ShownMaximumVolume(KTV_SystemBlock::kVolumeTotal));
  if (master->GetMasterVolume() > maxTotal) master->SetMasterVolume(maxTotal);
}

void CPresetFiles::PcSaveAllPrograms() {
  if (!m_host.IsLinkOpen()) {
    m_host.ShowLinkNotOpenMessage();
    return;
  }
  m_host.ReadAllPrograms();
}

void CPresetFiles::PcSaveAllEffects() {
  if (!m_host.IsLinkOpen()) {
    m_host.ShowLinkNotOpenMessage();
    return;
  }
  m_host.ReadAllEffectGroups();
}

// The file dialog still opens when the folder cannot be made: the user can choose another one.
void CPresetFiles::MakePresetFolder() const {
  const CString folder = m_host.GetPresetFolder();
  if (!MakeFolder(folder)) AfxMessageBox(FolderErrorText(folder, g_bChinese));
}

CString CPresetFiles::FolderErrorText(const CString& folder, BOOL chinese) {
  return CString::Formatted(chinese ? "无法创建预设文件夹 %s。" : "The preset folder %s cannot be created.",
                            folder.GetString());
}

BOOL CPresetFiles::ChooseFile(BOOL open, PresetKind kind, CString& path, CString& fileName) {
  MakePresetFolder();
  const CString initial = InitialFileName(m_host.GetPresetFolder(), kind);
  CFileDialog dialog(open, nullptr, initial, open ? kOpenOptions : kSaveOptions, StringsOf(kind).mask,
                     m_host.GetDialogParent());
  // A saved file always carries its kind's extension: the dialog asks about that name.
  if (!open) dialog.SetNameRule([kind](const CString& chosen) { return WithExtension(chosen, kind); });
  if (dialog.DoModal() != IDOK) return FALSE;
  path = dialog.GetPathName();
  fileName = dialog.GetFileName();
  return TRUE;
}

void CPresetFiles::SaveFile(PresetKind kind) {
  CString path, fileName;
  if (!ChooseFile(FALSE, kind, path, fileName)) return;
  if (IsWildcardName(fileName)) {
    AfxMessageBox(kWriteError);
    return;
  }
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
    AfxMessageBox(WriteErrorText(file.GetWriteFailure(), g_bChinese));
    return;
  }
  PresetStore store = m_host.GetPresetStore();
  CArchive ar(&file, CArchive::store);
  StorePresetFile(kind, ar, store);
  // The file is put in place only when every byte was written; the old one stays otherwise.
  if (ar.Failed()) {
    const int failure = file.GetWriteFailure();
    file.Abort();
    AfxMessageBox(WriteErrorText(failure, g_bChinese));
    return;
  }
  if (!file.Close()) AfxMessageBox(WriteErrorText(file.GetWriteFailure(), g_bChinese));
}

CString CPresetFiles::WriteErrorText(int systemError, BOOL chinese) {
  if (systemError == 0) return kWriteError;
  return CString(kWriteError) + "\n" + SystemReasonText(systemError, chinese);
}

void CPresetFiles::LoadFile(PresetKind kind) {
  CString path, fileName;
  if (!ChooseFile(TRUE, kind, path, fileName)) return;
  CFile file;
  if (!file.Open(path, CFile::modeRead)) {
    AfxMessageBox(kOpenError);
    return;
  }
  PresetStore store = m_host.GetPresetStore();
  CArchive ar(&file, CArchive::load);
  const BOOL loaded = LoadPresetFile(kind, ar, store);
  file.Close();
  if (!loaded) {
    AfxMessageBox(ReadErrorText(kind, g_bChinese));
    return;
  }
  switch (kind) {
    case PresetKind::Program: AfterProgramLoaded(fileName); break;
    case PresetKind::AllPrograms: AfterAllProgramsLoaded(); break;
    case PresetKind::Effect: AfterEffectLoaded(); break;
    case PresetKind::EffectGroups: AfterEffectGroupsLoaded(); break;
  }
}

void CPresetFiles::AfterProgramLoaded(const CString& fileName) {
  PresetStore store = m_host.GetPresetStore();
  ClampToLimits(store.data, store.block);
  // A file written elsewhere may carry a longer name than the processor keeps: the live program
  // takes the part the processor keeps, so the name shown, stored and saved again is one.
  store.data.SetName(FitToCharBuf(store.data.GetName(), KTV_SystemBlock::kNameBytes));
  StringToCharBuf(reinterpret_cast<char*>(store.block.programNames[0]), KTV_SystemBlock::kNameBytes,
                  store.data.GetName());
  m_host.SetStatusText(-1, DisplayNameOfFile(fileName), "PC");
  store.data.UpdateOutputLinkTable();
  store.data.SetCurveShown(FALSE);
  for (int channel : kMusicChannels) store.data.GetInRoute().GetMic(channel)->SetCurveShown(FALSE);
  m_host.InvalidateMainWindow();
  TakeOverProgramLocks();
  m_host.SendSystemField(kLockRecordItem, 0, 0);
  m_host.SendSystemField(kLockRecordItem, kFixedLockRecord, 0);
  // Capped before the refresh, so a shown crossover page shows what the processor gets.
  CapSubwooferLowPass();
  m_host.RefreshLinkCombos();
  m_host.UpdateInputSourceControls();
  m_host.RefreshPages();
  m_host.RefreshFromData();
  m_host.PressFirstInputCurveButton();
  m_host.SendProgram(0);
}

// The file's function locks become the live ones; the system locks stay as the processor has them.
void CPresetFiles::TakeOverProgramLocks() {
  KTV_SystemBlock& block = m_host.GetPresetStore().block;
  KTV_LockRecord& live = block.lockRecords[0];
  KTV_LockRecord& fixed = block.lockRecords[kFixedLockRecord];
  const LockFlags unpacked = UnpackLockBytes(LockBytesOf(live));
  for (int flag = 0; flag < KTV_LockRecord::kSystemFlags; ++flag) live.lockFlags[flag] = unpacked[static_cast<size_t>(flag)];
  std::copy_n(live.WireBytes(), kLockTakeOverBytes, g_byLockBytes);
  std::copy_n(live.WireBytes(), kLockTakeOverBytes, fixed.WireBytes());
  PublishLockFlags(LockFlagsOf(live));
  const LockFlags fixedFlags = UnpackLockBytes(LockBytesOf(fixed));
  for (int flag = 0; flag < KTV_LockRecord::kSystemFlags; ++flag)
    fixed.lockFlags[flag] = fixedFlags[static_cast<size_t>(flag)];
}

void CPresetFiles::CapSubwooferLowPass() {
  if (!g_bSubLpfLimitOn) return;
  PresetStore store = m_host.GetPresetStore();
  const int cap = static_cast<short>(store.block.subLpfLimit);
  CFilter* lowPass = store.data.GetOutRoute().GetOutput(kSubwooferOutput)->GetLPF();
  if (lowPass && lowPass->GetFreq() > cap) lowPass->SetFreq(cap);
}

void CPresetFiles::AfterAllProgramsLoaded() {
  m_host.SendAllPrograms();
  // The engine's block takes the loaded names and lock records, so the next block notification
  // keeps them.
  CSingleLock lock(&g_csLink);
  m_host.GetEngineSystemBlock() = m_host.GetPresetStore().block;
}

void CPresetFiles::AfterEffectLoaded() {
  PresetStore store = m_host.GetPresetStore();
  ClampEffectLevel(store.data, store.block);
  m_host.SendEffectGroup(0);
  m_host.ShowEffectView();
  m_host.ShowEffectOnButton(!store.data.IsEffectMuted());
  m_host.InvalidateMainWindow();
}

void CPresetFiles::AfterEffectGroupsLoaded() {
  // The loaded records stand in for the live effect only while their sends are queued; without a
  // link nothing is queued, and a flag left set would later send a stale record.
  if (m_host.IsLinkOpen()) g_bEffectFileLoaded = TRUE;
  m_host.SendAllEffectGroups();
}
