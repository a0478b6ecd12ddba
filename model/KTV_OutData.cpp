/*
 * Keeps one output channel's settings and turns them into and out of the processor's 8-byte
 * records. Each setter stores a value and raises the main, mix or limiter flag, and MarkAllChanged
 * sets those three and the band flags together. PackBlock lays the band records, the name and the
 * main, crossover, limiter and mix records into one block, and UnpackBlock reads them back without
 * raising any flag. The Shown getters cap out-of-range values for packing and text, while the
 * stored bytes stay as received. GetRecord, TakeRecord and Serialize carry the settings to and
 * from archives, and SetGraphRect with CalcCurve places the response curve.
 */
#include "model/KTV_OutData.h"

#include <algorithm>
#include <cstring>

#include "model/ChannelArchive.h"
#include "model/Filter.h"
#include "model/RecordBytes.h"
#include "model/ValueText.h"

namespace {
// Only the first seven band slots are read from or written to m_EQ; the remaining slots keep
// whatever the block already holds.
constexpr int kParametricBands = 7;
constexpr int kBandSlots = 9;   // seven bands and two slots that keep the default record
constexpr BYTE kDefaultBandRecord[CKTV_OutData::RECORD_SIZE] = {0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0};
// Link groups run from 0 to OUTPUT_COUNT - 1, and any larger byte counts as no group.
constexpr BYTE kLastLinkGroup = OUTPUT_COUNT - 1;

// Polarity bits of main-record byte 1.
constexpr int kOutputPolarityBit = 0;
constexpr int kMicPolarityBit = 1;
constexpr int kEffectPolarityBit = 2;
constexpr int kMusicPolarityBit = 3;

// Returns 0 or 1: Bit(0x06, 2) is 1 and Bit(0x06, 0) is 0.
BYTE Bit(BYTE bits, int bit) { return static_cast<BYTE>((bits >> bit) & 1); }
}  // namespace

CKTV_OutData::CKTV_OutData() {
  // Fills all nine band slots with the default record, so slots that are never packed from m_EQ
  // still carry it.
  for (int i = 0; i < kBandSlots; ++i) std::memcpy(m_byBlock + RECORD_SIZE * i, kDefaultBandRecord, RECORD_SIZE);
}

CKTV_OutData::~CKTV_OutData() = default;

void CKTV_OutData::BuildBands(BOOL firstForm, int count, int crossoverSlot, int startSlot) {
  m_EQ.BuildBands(firstForm, count, crossoverSlot, startSlot);
}

// ---------------------------------------------------------------------------------------------
// Setters: store, then raise the flag.

void CKTV_OutData::SetVolume(BYTE volume) {
  m_byVolume = volume;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMute(BOOL mute) {
  m_bMute = mute;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMasterVolume(BYTE volume) {
  m_byMasterVolume = volume;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMasterMute(BOOL off) {
  m_bMasterOff = off;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetDelay(WORD code) {
  m_wDelay = code;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetPolarity(BYTE polarity) {
  m_byPolarity = polarity;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetSubAttenuation(BYTE code) {
  m_bySubAttenuation = code;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMicPolarity(BYTE polarity) {
  m_byMicPolarity = polarity;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetEffectPolarity(BYTE polarity) {
  m_byEffectPolarity = polarity;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMusicPolarity(BYTE polarity) {
  m_byMusicPolarity = polarity;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMainByte0(BYTE value) {
  m_byMainByte0 = value;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMainByte7(BYTE value) {
  m_byMainByte7 = value;
  m_MainChanged.Raise();
}

void CKTV_OutData::SetMicLevel(BYTE level) {
  m_byMicLevel = level;
  // A level of 0 mutes and any other level unmutes, so a level edit undoes an earlier
  // SetMicMute(TRUE); the effect and music levels below follow the same rule.
  m_bMicMute = level == 0 ? TRUE : FALSE;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetEffectLevel(BYTE level) {
  m_byEffectLevel = level;
  m_bEffectMute = level == 0 ? TRUE : FALSE;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetMusicLevel(BYTE level) {
  m_byMusicLevel = level;
  m_bMusicMute = level == 0 ? TRUE : FALSE;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetMicMute(BOOL mute) {
  // Keeps the level, so unmuting brings the old level back into the mix record.
  m_bMicMute = mute;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetEffectMute(BOOL mute) {
  m_bEffectMute = mute;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetMusicMute(BOOL mute) {
  m_bMusicMute = mute;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetEffectRatio(BYTE ratio) {
  m_byEffectRatio = ratio;
  m_MixChanged.Raise();
}

void CKTV_OutData::SetLinkGroup(BYTE group) {
  m_byLinkGroup = group;
  m_MixChanged.Raise();
}

// Caps only from above and returns a copy. The stored value is left as received, so an
// out-of-range byte stays until an edit replaces it.
WORD CKTV_OutData::ShownDelay(WORD code) { return std::min(code, MAX_DELAY_CODE); }
WORD CKTV_OutData::ShownThreshold(WORD code) { return std::min(code, THRESHOLD_OFF); }
BYTE CKTV_OutData::ShownLevel(BYTE level) { return std::min(level, MAX_LEVEL); }
BYTE CKTV_OutData::ShownMasterVolume(BYTE volume) { return std::min(volume, MAX_MASTER_VOLUME); }

WORD CKTV_OutData::GetShownDelay() const { return ShownDelay(m_wDelay); }

BYTE CKTV_OutData::GetShownVolume() const { return ShownLevel(m_byVolume); }
BYTE CKTV_OutData::GetShownMasterVolume() const { return ShownMasterVolume(m_byMasterVolume); }
BYTE CKTV_OutData::GetShownMicLevel() const { return ShownLevel(m_byMicLevel); }
BYTE CKTV_OutData::GetShownEffectLevel() const { return ShownLevel(m_byEffectLevel); }
BYTE CKTV_OutData::GetShownMusicLevel() const { return ShownLevel(m_byMusicLevel); }
BYTE CKTV_OutData::GetShownEffectRatio() const { return ShownLevel(m_byEffectRatio); }

WORD CKTV_OutData::GetShownThreshold() const { return ShownThreshold(m_wThreshold); }

int CKTV_OutData::GetShownLinkGroup() const {
  const BYTE group = m_byLinkGroup;
  // The stored byte is not changed, and PackMixRecord still sends it raw in byte 7.
  return group <= kLastLinkGroup ? group : NO_LINK_GROUP;
}

int CKTV_OutData::GetLinkTableEntry() const {
  const int group = GetShownLinkGroup();
  // An unlinked output gets an entry after the OUTPUT_COUNT groups, chosen by its channel index:
  // channel 2 unlinked uses OUTPUT_COUNT + 2, while any member of group 3 uses 3.
  return group != NO_LINK_GROUP ? group : OUTPUT_COUNT + m_byChannelIndex;
}

void CKTV_OutData::SetThreshold(WORD code) {
  m_wThreshold = code;
  m_LimiterChanged.Raise();
}

void CKTV_OutData::SetLimiterByte0(BYTE value) {
  m_byLimiter0 = value;
  m_LimiterChanged.Raise();
}

void CKTV_OutData::SetLimiterByte1(BYTE value) {
  m_byLimiter1 = value;
  m_LimiterChanged.Raise();
}

const ArgbColor* CKTV_OutData::GetCurveColor(ArgbColor* color) const {
  // A null color gives null back and writes nothing.
  if (!color) return nullptr;
  *color = m_curveColor;
  return color;
}

BYTE CKTV_OutData::GetCrossoverItem() const { return m_EQ.GetBandSlot(GetHPFIndex()); }

void CKTV_OutData::MarkAllChanged(BOOL b) {
  // Sets all three record flags and every band flag to b in one step; with FALSE, nothing of this
  // output is pending.
  m_MixChanged.Set(b);
  m_MainChanged.Set(b);
  m_LimiterChanged.Set(b);
  m_EQ.SetAllChanged(b);
}

// ---------------------------------------------------------------------------------------------
// Bands

BOOL CKTV_OutData::IsEQFlat() {
  // Checks every band without stopping early and caches the result in m_bAllFlat, which GetRecord
  // archives, so this must run before GetRecord for that field to be current.
  BOOL flat = TRUE;
  for (int i = 0; i < m_EQ.GetSize(); ++i)
    if (!m_EQ.GetAt(i)->IsFlat()) flat = FALSE;
  m_bAllFlat = flat;
  return flat;
}

void CKTV_OutData::SetEQBypass(BOOL bypass) {
  for (int i = 0; i < m_EQ.GetSize(); ++i) m_EQ.GetAt(i)->SetBypass(bypass);
}

// ---------------------------------------------------------------------------------------------
// Records

// The records carry each number as the page shows it: a value the processor held beyond its
// control's range goes back as the limit when the user edits another field of the record.
void CKTV_OutData::PackMainRecord(BYTE* record) const {
  // Only the low four bits of byte 1 carry polarities, in the bits UnpackMainRecord reads. Master
  // off and mute send 0 in bytes 2 and 3, while the stored levels stay for unmuting.
  record[0] = m_byMainByte0;
  record[1] = static_cast<BYTE>(PolarityBit(m_byPolarity, kOutputPolarityBit) |
                                PolarityBit(m_byMicPolarity, kMicPolarityBit) |
                                PolarityBit(m_byEffectPolarity, kEffectPolarityBit) |
                                PolarityBit(m_byMusicPolarity, kMusicPolarityBit));
  record[2] = m_bMasterOff ? 0 : GetShownMasterVolume();
  record[3] = m_bMute ? 0 : GetShownVolume();
  PutRecordWord(record + 4, GetShownDelay());
  record[6] = m_bySubAttenuation;
  record[7] = m_byMainByte7;
}

void CKTV_OutData::PackCrossoverRecord(BYTE* record) const { m_EQ.PackCrossoverRecord(record); }

void CKTV_OutData::PackMixRecord(BYTE* record) const {
  // Each level goes out as a two-byte word, or as 0 when muted; the link group goes out raw, even
  // when it is past the last group.
  PutRecordWord(record, m_bMicMute ? 0 : GetShownMicLevel());
  PutRecordWord(record + 2, m_bEffectMute ? 0 : GetShownEffectLevel());
  PutRecordWord(record + 4, m_bMusicMute ? 0 : GetShownMusicLevel());
  record[6] = GetShownEffectRatio();
  record[7] = m_byLinkGroup;
}

void CKTV_OutData::PackLimiterRecord(BYTE* record) const {
  // Zeroing first keeps bytes 4..7 at 0.
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  PutRecordWord(record, GetShownThreshold());
  record[2] = m_byLimiter0;
  record[3] = m_byLimiter1;
}

const BYTE* CKTV_OutData::PackMainRecord() {
  // Returns a member buffer that the next call overwrites, so callers must copy it before packing
  // again.
  PackMainRecord(m_byMainRecord);
  return m_byMainRecord;
}

const BYTE* CKTV_OutData::PackCrossoverRecord() {
  PackCrossoverRecord(m_byCrossoverRecord);
  return m_byCrossoverRecord;
}

const BYTE* CKTV_OutData::PackMixRecord() {
  PackMixRecord(m_byMixRecord);
  return m_byMixRecord;
}

const BYTE* CKTV_OutData::PackLimiterRecord() {
  PackLimiterRecord(m_byLimiterRecord);
  return m_byLimiterRecord;
}

const BYTE* CKTV_OutData::PackBlock() {
  // Band slots are written only up to the smaller of seven and m_EQ's size; the name and the four
  // records then go to their fixed offsets.
  for (int i = 0; i < kParametricBands && i < m_EQ.GetSize(); ++i)
    m_EQ.PackBandRecord(i, m_byBlock + RECORD_SIZE * i);
  m_Name.PackInto(m_byBlock + NAME_OFFSET, CNameField::SIZE);
  std::memcpy(m_byBlock + MAIN_OFFSET, PackMainRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + CROSSOVER_OFFSET, PackCrossoverRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + LIMITER_OFFSET, PackLimiterRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + MIX_OFFSET, PackMixRecord(), RECORD_SIZE);
  return m_byBlock;
}

void CKTV_OutData::UnpackBlock(const BYTE* block) {
  // A null block is ignored. Nothing here raises a change flag, so unpacked values are not queued
  // to be sent.
  if (!block) return;
  // The bands are set before the crossover record, and the mix record is read before the main
  // record.
  for (int i = 0; i < kParametricBands; ++i) m_EQ.SetBandRecord(block + RECORD_SIZE * i, i);
  m_Name.SetBytes(block + NAME_OFFSET, CNameField::SIZE);
  UnpackCrossoverRecord(block + CROSSOVER_OFFSET);
  UnpackMixRecord(block + MIX_OFFSET);
  UnpackMainRecord(block + MAIN_OFFSET);
  UnpackLimiterRecord(block + LIMITER_OFFSET);
}

void CKTV_OutData::UnpackMainRecord(const BYTE* record) {
  if (!record) return;
  m_byMainByte0 = record[0];
  // With byte 1 = 0x09, bits 0 and 3 are set, so output and music polarity become 1 and mic and
  // effect polarity become 0.
  m_byPolarity = Bit(record[1], kOutputPolarityBit);
  m_byMicPolarity = Bit(record[1], kMicPolarityBit);
  m_byEffectPolarity = Bit(record[1], kEffectPolarityBit);
  m_byMusicPolarity = Bit(record[1], kMusicPolarityBit);
  // The delay is stored raw; capping happens only in GetShownDelay.
  m_wDelay = GetRecordWord(record + 4);
  m_byVolume = record[3];
  // A volume byte of 0 reads as muted and any other byte as unmuted; the master volume in byte 2
  // follows the same rule.
  m_bMute = record[3] == 0 ? TRUE : FALSE;
  m_byMasterVolume = record[2];
  m_bMasterOff = record[2] == 0 ? TRUE : FALSE;
  m_bySubAttenuation = record[6];
  m_byMainByte7 = record[7];
}

void CKTV_OutData::UnpackCrossoverRecord(const BYTE* record) { m_EQ.SetCrossoverRecord(record); }

void CKTV_OutData::UnpackMixRecord(const BYTE* record) {
  if (!record) return;
  m_byMicLevel = record[0];
  m_byEffectLevel = record[2];
  m_byMusicLevel = record[4];
  m_byEffectRatio = record[6];
  // Each mute is derived from its zero level in the same way, so the mutes always agree with the
  // levels just read.
  m_bMicMute = record[0] == 0 ? TRUE : FALSE;
  m_bEffectMute = record[2] == 0 ? TRUE : FALSE;
  m_bMusicMute = record[4] == 0 ? TRUE : FALSE;
  m_byLinkGroup = record[7];
}

void CKTV_OutData::UnpackLimiterRecord(const BYTE* record) {
  if (!record) return;
  m_wThreshold = GetRecordWord(record);
  m_byLimiter0 = record[2];
  m_byLimiter1 = record[3];
}

// ---------------------------------------------------------------------------------------------
// Copies

void CKTV_OutData::CopyFrom(const CKTV_OutData& other) {
  if (&other == this) return;
  // Copies only the name, volume, delay, threshold, both limiter bytes, main byte 0 and the bands.
  // Mutes, mix levels, polarities and the master settings stay as they are, and no record flag is
  // raised here.
  m_Name = other.m_Name;
  m_byVolume = other.m_byVolume.Get();
  m_wDelay = other.m_wDelay.Get();
  m_wThreshold = other.m_wThreshold.Get();
  m_byLimiter0 = other.m_byLimiter0.Get();
  m_byLimiter1 = other.m_byLimiter1.Get();
  m_byMainByte0 = other.m_byMainByte0.Get();
  m_EQ.CopyFrom(other.m_EQ);
}

void CKTV_OutData::CopySettings(const CKTV_OutData& other) {
  if (&other == this) return;
  m_EQ.CopyFrom(other.m_EQ);
  // Takes the bands, polarities, volume, mute, delay, mix levels and mutes, and the limiter. It
  // leaves the name, link group, master volume and off, sub-attenuation and main bytes 0 and 7,
  // and raises no record flag here.
  m_byPolarity = other.m_byPolarity.Get();
  m_byVolume = other.m_byVolume.Get();
  m_bMute = other.m_bMute.Get();
  m_wDelay = other.m_wDelay.Get();
  m_byMicLevel = other.m_byMicLevel.Get();
  m_byEffectLevel = other.m_byEffectLevel.Get();
  m_byMusicLevel = other.m_byMusicLevel.Get();
  m_byEffectRatio = other.m_byEffectRatio.Get();
  m_bMicMute = other.m_bMicMute.Get();
  m_bEffectMute = other.m_bEffectMute.Get();
  m_bMusicMute = other.m_bMusicMute.Get();
  m_byMicPolarity = other.m_byMicPolarity.Get();
  m_byEffectPolarity = other.m_byEffectPolarity.Get();
  m_byMusicPolarity = other.m_byMusicPolarity.Get();
  m_wThreshold = other.m_wThreshold.Get();
  m_byLimiter0 = other.m_byLimiter0.Get();
  m_byLimiter1 = other.m_byLimiter1.Get();
}

// ---------------------------------------------------------------------------------------------
// Curve

void CKTV_OutData::SetGraphRect(CRect rect) {
  // The height is stored before the curve is computed because CalcCurveOffset takes the 0 dB row
  // from it, and the bands' response must be ready before CalcCurve combines it.
  m_nGraphHeight = rect.Height();
  m_nGraphWidth = rect.Width();
  PlaceCurveOnFrequencyAxis(rect, m_ptCurve, m_ptCurveF);
  m_EQ.CalcResponse(rect);
  CalcCurve();
}

void CKTV_OutData::CalcCurveOffset() { m_nCurveOffset = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP; }

void CKTV_OutData::CalcCurve() {
  const int zeroRow = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP;
  CalcCurveOffset();
  m_EQ.CalcOutputCurve();
  const CPoint* points = m_EQ.GetCurve();
  const PointF* pointsF = m_EQ.GetCurveF();
  // Only y is written here; x comes from SetGraphRect, which must have run first.
  for (int i = 0; i < FREQ_POINTS; ++i) {
    m_ptCurve[i].y = points[i].y + m_nCurveOffset - zeroRow;
    m_ptCurveF[i].Y = static_cast<float>(m_nCurveOffset) + pointsF[i].Y - static_cast<float>(zeroRow);
  }
}

void CKTV_OutData::CalcBandCurve(int band) {
  const int zeroRow = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP;
  CalcCurveOffset();
  m_EQ.CalcOutputBandCurve(band);
  const CPoint* points = m_EQ.GetCurve();
  // Updates the integer points only; the float points keep the values from the last full
  // CalcCurve.
  for (int i = 0; i < FREQ_POINTS; ++i) m_ptCurve[i].y = points[i].y + m_nCurveOffset - zeroRow;
}

// ---------------------------------------------------------------------------------------------
// Archive

// A link group outside the eight stays as it is, so that the output loads linked to none, as it
// was shown.
void CKTV_OutData::Record::MakeShown() {
  // The mute and master-off flags and both limiter bytes pass through unchanged.
  polarity = TwoStateByte(polarity);
  micPolarity = TwoStateByte(micPolarity);
  effectPolarity = TwoStateByte(effectPolarity);
  musicPolarity = TwoStateByte(musicPolarity);
  volume = ShownLevel(volume);
  delay = ShownDelay(delay);
  micLevel = ShownLevel(micLevel);
  effectLevel = ShownLevel(effectLevel);
  musicLevel = ShownLevel(musicLevel);
  effectRatio = ShownLevel(effectRatio);
  threshold = ShownThreshold(threshold);
  masterVolume = ShownMasterVolume(masterVolume);
  bands.MakeShown();
}

CKTV_OutData::Record CKTV_OutData::GetRecord() const {
  // Copies the stored bytes, not the capped Shown values, so an out-of-range value goes to the
  // archive as received.
  Record r;
  r.name = GetName();
  r.mainByte0 = m_byMainByte0;
  r.polarity = m_byPolarity;
  r.micPolarity = m_byMicPolarity;
  r.effectPolarity = m_byEffectPolarity;
  r.musicPolarity = m_byMusicPolarity;
  r.volume = m_byVolume;
  r.mute = m_bMute;
  r.delay = m_wDelay;
  r.micLevel = m_byMicLevel;
  r.effectLevel = m_byEffectLevel;
  r.musicLevel = m_byMusicLevel;
  r.effectRatio = m_byEffectRatio;
  r.micMute = m_bMicMute;
  r.effectMute = m_bEffectMute;
  r.musicMute = m_bMusicMute;
  r.linkGroup = m_byLinkGroup;
  r.limiter0 = m_byLimiter0;
  r.threshold = m_wThreshold;
  r.limiter1 = m_byLimiter1;
  r.allFlat = m_bAllFlat;
  r.subAttenuation = m_bySubAttenuation;
  r.mainByte7 = m_byMainByte7;
  r.masterVolume = m_byMasterVolume;
  r.masterOff = m_bMasterOff;
  r.bands = m_EQ.GetRecords();
  return r;
}

// Reads into r only; this object is unchanged until TakeRecord.
void CKTV_OutData::ReadRecord(CArchive& ar, Record& r) const { ReadChannelRecord(ar, r, m_EQ); }

// Values another program of this device may write outside their tables are taken as the window
// shows them: a polarity in one of its two states, a link group past the eight as linked to none
// (kept, as from the processor). The attenuation a file holds is never taken over.
void CKTV_OutData::TakeRecord(const Record& r) {
  // Levels, delay and threshold are taken uncapped and no change flag is raised, so the loaded
  // values are queued for the processor only once their flags are set.
  m_Name.SetName(r.name);
  m_byMainByte0 = r.mainByte0;
  m_byPolarity = TwoStateByte(r.polarity);
  m_byMicPolarity = TwoStateByte(r.micPolarity);
  m_byEffectPolarity = TwoStateByte(r.effectPolarity);
  m_byMusicPolarity = TwoStateByte(r.musicPolarity);
  m_byVolume = r.volume;
  m_bMute = r.mute;
  m_wDelay = r.delay;
  m_byMicLevel = r.micLevel;
  m_byEffectLevel = r.effectLevel;
  m_byMusicLevel = r.musicLevel;
  m_byEffectRatio = r.effectRatio;
  m_bMicMute = r.micMute;
  m_bEffectMute = r.effectMute;
  m_bMusicMute = r.musicMute;
  m_byLinkGroup = r.linkGroup;
  m_byLimiter0 = r.limiter0;
  m_wThreshold = r.threshold;
  m_byLimiter1 = r.limiter1;
  m_bAllFlat = r.allFlat;
  m_byMainByte7 = r.mainByte7;
  m_byMasterVolume = r.masterVolume;
  m_bMasterOff = r.masterOff;
  // The current sub-attenuation is replaced by SUB_ATTENUATION_DEFAULT rather than kept.
  m_bySubAttenuation = SUB_ATTENUATION_DEFAULT;
  m_EQ.TakeRecords(r.bands);
}

void CKTV_OutData::Serialize(CArchive& ar) { SerializeChannel(ar, *this, m_EQ); }

// ---------------------------------------------------------------------------------------------
// Data-view texts

CString CKTV_OutData::LevelText(BYTE level, BOOL muted) { return PercentText(muted ? 0 : level); }

// A muted output passes 0 instead of its level, matching what the main record sends.
CString CKTV_OutData::VolumeText() const { return LevelText(GetShownVolume(), m_bMute); }
CString CKTV_OutData::MasterVolumeText() const { return LevelText(GetShownMasterVolume(), m_bMasterOff); }
CString CKTV_OutData::PolarityText() const { return ::PolarityText(m_byPolarity); }
CString CKTV_OutData::MicPolarityText() const { return ::PolarityText(m_byMicPolarity); }
CString CKTV_OutData::EffectPolarityText() const { return ::PolarityText(m_byEffectPolarity); }
CString CKTV_OutData::MusicPolarityText() const { return ::PolarityText(m_byMusicPolarity); }
CString CKTV_OutData::MuteText() const { return ::MuteText(m_bMute); }
CString CKTV_OutData::DelayText() const { return ::DelayText(GetShownDelay()); }
CString CKTV_OutData::ThresholdText() const { return LimiterText(GetShownThreshold()); }
CString CKTV_OutData::MicLevelText() const { return LevelText(GetShownMicLevel(), m_bMicMute); }
CString CKTV_OutData::EffectLevelText() const { return LevelText(GetShownEffectLevel(), m_bEffectMute); }
CString CKTV_OutData::MusicLevelText() const { return LevelText(GetShownMusicLevel(), m_bMusicMute); }

CString CKTV_OutData::EffectRatioText() const {
  // A larger byte from outside is shown as 100 rather than giving the echo a negative share.
  const int reverb = GetShownEffectRatio();
  // A ratio of 30 reads as "30%:" followed by MAX_LEVEL - 30 and a final "%".
  CString text;
  text.Format("%d", reverb);
  text += "%:";
  text.AppendFormat("%d", MAX_LEVEL - reverb);
  text += "%";
  return text;
}
