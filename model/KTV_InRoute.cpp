/*
 * Creates and owns the five input channels and keeps the input route bytes and selector with the
 * two flags that mark them for sending. The constructor builds each channel from the tables below.
 * The route setters store a value and raise the route or select flag, while SetRouteRecord loads
 * processor bytes without raising either. The Pack methods fill a caller's buffer, and the Build
 * methods fill a member buffer and return it. Serialize writes the channels in index order and, on
 * load, reads every record before TakeRecords hands any to a channel.
 */
#include "model/KTV_InRoute.h"

#include <algorithm>

#include "model/MIC_InData.h"
#include "model/Music_InData.h"

namespace {
// One construction row per microphone; gdiColor is used only when hasGdiColor is true, and shown
// gives the curve's starting visibility.
struct MicRow {
  const char* name;
  COLORREF color;
  bool hasGdiColor;
  ArgbColor gdiColor;
  BOOL shown;
};

// Anti-aliased colours of the first two microphones; the third keeps opaque black.
const ArgbColor kMic1GdiColor(255, 0, 255, 255);
const ArgbColor kMic2GdiColor(255, 223, 18, 123);

const MicRow kMicRows[CKTV_InRoute::MIC_COUNT] = {
    {"MIC1", RGB(0, 255, 255), true, kMic1GdiColor, TRUE},
    {"MIC2", RGB(223, 18, 123), true, kMic2GdiColor, FALSE},
    {"C", RGB(0, 255, 0), false, ArgbColor(), FALSE},
};
const char* const kMusicNames[CKTV_InRoute::MUSIC_COUNT] = {"Music1", "Music2"};
// The selector sits right after the eight route bytes 0..7, at byte 8 of the 16-byte route block.
constexpr int kSelectorByte = 8;
}  // namespace

CKTV_InRoute::CKTV_InRoute() { BuildChannels(); }

CKTV_InRoute::~CKTV_InRoute() { DeleteChannels(); }

// Microphones get channel indexes 0, 1 and 2, and music inputs get 1 and 2, so music input 0
// reports channel 1.
void CKTV_InRoute::BuildChannels() {
  for (int i = 0; i < MIC_COUNT; ++i) {
    auto mic = std::make_unique<CMIC_InData>();
    mic->SetColor(kMicRows[i].color);
    if (kMicRows[i].hasGdiColor) mic->SetGdiColor(kMicRows[i].gdiColor);
    mic->SetName(kMicRows[i].name);
    mic->SetCurveShown(kMicRows[i].shown);
    mic->SetChannelIndex(static_cast<BYTE>(i));
    m_pMics[i] = std::move(mic);
  }
  for (int i = 0; i < MUSIC_COUNT; ++i) {
    auto music = std::make_unique<CMusic_InData>();
    music->SetName(kMusicNames[i]);
    music->SetChannelIndex(static_cast<BYTE>(i + 1));
    m_pMusic[i] = std::move(music);
  }
}

// Leaves every slot null. GetMic, GetMusic and SetAllChanged cope with that, but CopyFrom,
// ReadRecords, TakeRecords and Serialize dereference each slot, so BuildChannels must run again
// before them.
void CKTV_InRoute::DeleteChannels() {
  for (auto& mic : m_pMics) mic.reset();
  for (auto& music : m_pMusic) music.reset();
}

CMIC_InData* CKTV_InRoute::GetMic(int i) const {
  return (i >= 0 && i < MIC_COUNT) ? m_pMics[i].get() : nullptr;
}

CMusic_InData* CKTV_InRoute::GetMusic(int i) const {
  return (i >= 0 && i < MUSIC_COUNT) ? m_pMusic[i].get() : nullptr;
}

void CKTV_InRoute::SetAllChanged(BOOL b) {
  m_RouteChanged.Clear();
  m_SelectChanged.Clear();
  for (auto& music : m_pMusic)
    if (music) music->SetAllChanged(b);
  for (auto& mic : m_pMics)
    if (mic) mic->SetAllChanged(b);
}

void CKTV_InRoute::ForgetChangesOfRead(const AddedBlocksRead& read) {
  if (read.route) {
    m_RouteChanged.Clear();
    m_SelectChanged.Clear();
  }
  // Stops at the smaller of the two counts, so read.music is never indexed past its size; the
  // extra flag is lowered as its own step after SetAllChanged(FALSE).
  for (int m = 0; m < MUSIC_COUNT && m < AddedBlocksRead::kMusicInputs; ++m) {
    CMusic_InData* music = m_pMusic[m].get();
    if (music == nullptr || !read.music[static_cast<size_t>(m)]) continue;
    music->SetAllChanged(FALSE);
    music->SetExtraChanged(FALSE);
  }
  for (auto& mic : m_pMics)
    if (mic) {
      mic->SetAllChanged(FALSE);
      mic->SetNoiseGateChanged(FALSE);
      mic->SetLimiterChanged(FALSE);
    }
}

void CKTV_InRoute::SetMicRecord(const BYTE* rec, int i) {
  if (CMIC_InData* mic = GetMic(i)) mic->SetFromRecord(rec);
}

void CKTV_InRoute::SetMusicRecord(const BYTE* rec, int i) {
  if (CMusic_InData* music = GetMusic(i)) music->SetFromRecord(rec);
}

void CKTV_InRoute::SetRouteRecord(const BYTE* rec) {
  // rec must hold at least nine bytes, 0..8.
  if (!rec) return;
  for (int i = 0; i < ROUTE_BYTES; ++i) m_byRoute[i] = rec[i];
  m_bySelector = std::min(rec[kSelectorByte], LAST_SELECTOR);
}

void CKTV_InRoute::PackRouteRecord(BYTE* block) const {
  // Zeroing first keeps bytes 9..15 at 0. With the defaults the block reads 10, 20, 8, 20, 8, 40,
  // 0, 0, then 7 at byte 8.
  std::fill(block, block + ROUTE_BLOCK_SIZE, BYTE{0});
  for (int i = 0; i < ROUTE_BYTES; ++i) block[i] = m_byRoute[i];
  block[kSelectorByte] = m_bySelector;
}

void CKTV_InRoute::PackExtraRecord(BYTE* record) const {
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  // Only the low eight bits of the route value go out, so 300 packs as 44; bytes 2..7 stay 0.
  record[0] = m_byNinthRouteByte;
  record[1] = static_cast<BYTE>(m_nRouteValue.Get() & 0xFF);
}

const BYTE* CKTV_InRoute::BuildRouteRecord() {
  // The returned buffer is overwritten by the next call.
  PackRouteRecord(m_byRouteBlock);
  return m_byRouteBlock;
}

const BYTE* CKTV_InRoute::BuildExtraRecord() {
  PackExtraRecord(m_byExtraRecord);
  return m_byExtraRecord;
}

void CKTV_InRoute::SetRouteByte(int i, BYTE value) {
  if (i < 0 || i >= ROUTE_BYTES) return;
  // Example: setting byte 1 to 20 when it already holds 20 raises nothing, while setting byte 0 to
  // its current 10 still raises the route flag. The value is stored either way.
  const bool onlyOnChange = i == 1 || i == 3 || i == 5;
  const bool changed = m_byRoute[i].Get() != value;
  m_byRoute[i] = value;
  if (changed || !onlyOnChange) m_RouteChanged.Raise();
}

BYTE CKTV_InRoute::GetRouteByte(int i) const { return (i >= 0 && i < ROUTE_BYTES) ? m_byRoute[i].Get() : 0; }

void CKTV_InRoute::SetNinthRouteByte(BYTE value) {
  m_byNinthRouteByte = value;
  m_RouteChanged.Raise();
}

void CKTV_InRoute::SetRouteValue(int value) {
  m_nRouteValue = value;
  m_RouteChanged.Raise();
}

void CKTV_InRoute::SetSelector(BYTE selector) {
  m_bySelector = selector;
  m_SelectChanged.Raise();
}

CKTV_InRoute& CKTV_InRoute::CopyFrom(const CKTV_InRoute& other) {
  if (&other == this) return *this;
  for (int i = 0; i < MIC_COUNT; ++i) m_pMics[i]->CopyFrom(*other.m_pMics[i]);
  for (int i = 0; i < MUSIC_COUNT; ++i) m_pMusic[i]->CopyFrom(*other.m_pMusic[i]);
  return *this;
}

void CKTV_InRoute::Serialize(CArchive& ar) {
  // Stores microphones 0..2, then music 0..1; ReadRecords reads in the same order, so the two must
  // change together.
  if (ar.IsStoring()) {
    for (auto& mic : m_pMics) mic->Serialize(ar);
    for (auto& music : m_pMusic) music->Serialize(ar);
    return;
  }
  Records records;
  ReadRecords(ar, records);
  // Nothing is taken during the read, so a failed archive leaves all five inputs as they were.
  if (!ar.Failed()) TakeRecords(records);
}

void CKTV_InRoute::ReadRecords(CArchive& ar, Records& records) const {
  for (int i = 0; i < MIC_COUNT; ++i) m_pMics[i]->ReadRecord(ar, records.mics[static_cast<size_t>(i)]);
  for (int i = 0; i < MUSIC_COUNT; ++i) m_pMusic[i]->ReadRecord(ar, records.music[static_cast<size_t>(i)]);
}

void CKTV_InRoute::TakeRecords(const Records& records) {
  for (int i = 0; i < MIC_COUNT; ++i) m_pMics[i]->TakeRecord(records.mics[static_cast<size_t>(i)]);
  for (int i = 0; i < MUSIC_COUNT; ++i) m_pMusic[i]->TakeRecord(records.music[static_cast<size_t>(i)]);
}

void CKTV_InRoute::Records::MakeShown() {
  for (auto& mic : mics) mic.MakeShown();
  for (auto& input : music) input.MakeShown();
}
