/*
 * Holds the program's effect channel and its copy of the device program image, and keeps the two
 * in step. Each effect setter stores its value in an atomic field, writes the same byte into live
 * effect record 0 of the image under g_csLink, and raises the group-0 echo or reverb flag only
 * after both are in place. The Pack and Build methods turn the fields back into 8-byte records,
 * clamping each byte into its control's range. SetEffectRecord takes a record from the processor
 * in the other direction, without raising any flag. Archives move the effect set and the whole
 * program through EffectSetRecord and ProgramRecord, and nothing is taken until the read has
 * finished without failing.
 */
#include "model/KTV_Data.h"

#include <algorithm>
#include <cstring>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "model/RecordBytes.h"
#include "model/ValueText.h"
#include "platform/core/CCriticalSection.h"

namespace {
// The parametric bands of the effect; band i is packed into the 8-byte slot i of the effect
// record, so the five bands fill bytes 0..39.
constexpr int kEffectBands = 5;
// Slot 8 of 8-byte records starts at byte 8 * 8 = 64, which is EFFECT_FILTER_OFFSET, where the
// crossover record is packed.
constexpr int kEffectCrossoverSlot = 8;
// The row the effect's one-band curve puts 0 dB on, fixed for the graph control's height.
constexpr int kDefaultBandSlots = 8;   // effect-record slots 0..7 start with the default record
// Nine band slots per microphone block, 9 * 8 = 72 bytes, all set to the default band record at
// start.
constexpr int kImageMicBandSlots = 9;
constexpr int kImageOutputBandSlots = 9;
constexpr int kImageMusicBandSlots = 6;
constexpr int kMusicBandsOffset = 32;
// Copied as a whole into every band slot that starts from the default; FillBandSlots never changes
// it.
constexpr BYTE kDefaultBandRecord[CKTV_Data::RECORD_SIZE] = {0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0};
// Written once, at start, into the filter record (bytes 64..71) of image effect record 0 only.
constexpr BYTE kInitialEffectFilter[CKTV_Data::RECORD_SIZE] = {0x14, 0x00, 0x00, 0x00, 0x20, 0x4E, 0x00, 0x00};
// Written into the 8 name bytes (88..95) of each packed effect record.
constexpr char kEffectName[] = "Effect";
constexpr int kNameWidth = 8;

// Reverb-record bytes.
constexpr int kReverbTime = 0;
// Index into the 8-byte reverb record; byte 6 has no name and BuildEffectRecord leaves it as it
// stands.
constexpr int kReverbLevel = 1;
constexpr int kReverbDamp = 2;
constexpr int kEffectLevel = 3;
constexpr int kStereoEcho = 4;
// The byte that carries all three polarities: bit 0 the reverb, bit 1 the left echo, bit 2 the
// right echo, as SetEffectRecord reads them.
constexpr int kPolarityBits = 5;
constexpr int kReverbPreDelay = 7;
// The image bytes of record 0 a received effect record refreshes: the echo record, the reverb
// time and the reverb level.
constexpr int kMirroredFirst = CKTV_Data::ECHO_OFFSET;
// From byte 72, 72 + 10 = 82, so the last mirrored byte is 81, which is REVERB_OFFSET +
// kReverbLevel.
constexpr int kMirroredCount = 10;
// Effect records 0..10 of the image; the same count as GROUPS.
constexpr int kLiveAndStoredGroups = 11;

// Fills `slots` consecutive 8-byte records from `at`; with slots = 9 it writes 72 bytes, so the
// caller must make sure that many bytes are free.
void FillBandSlots(BYTE* at, int slots) {
  for (int i = 0; i < slots; ++i) std::memcpy(at + CKTV_Data::RECORD_SIZE * i, kDefaultBandRecord, CKTV_Data::RECORD_SIZE);
}

// Formats one integer with a printf-style pattern, for example "%dmS" with 168 gives "168mS".
CString Formatted(const char* format, int value) {
  CString text;
  text.Format(format, value);
  return text;
}

// Shows a byte in hundredths with two decimals, for example 50 gives "0.50".
CString Hundredths(BYTE value) {
  CString text;
  text.Format("%0.2f", value * 0.01);
  return text;
}
}  // namespace

// The image is filled first. The packed effect record then gets the default in its eight band
// slots (bytes 0..63); slots 5..7 keep that default, since BuildEffectRecord packs only the five
// bands.
CKTV_Data::CKTV_Data() {
  InitDeviceImage();
  FillBandSlots(m_byEffectRecord, kDefaultBandSlots);
  m_EffectEQ.BuildBands(TRUE, kEffectBands, kEffectCrossoverSlot, 0);
  m_crColor = RGB(2, 123, 192);
  m_gdiColor = ArgbColor(255, 0, 123, 192);
}

CKTV_Data::~CKTV_Data() = default;

// Only the band slots and the effect filter record get values here; every other image byte stays
// zero from its initializer.
void CKTV_Data::InitDeviceImage() {
  for (int i = 0; i < CKTV_InRoute::MIC_COUNT; ++i) FillBandSlots(m_byImage + DeviceImage::MicBlock(i), kImageMicBandSlots);
  for (int k = 0; k < CKTV_OutRoute::OUTPUTS; ++k)
    FillBandSlots(m_byImage + DeviceImage::OutputBlock(k), kImageOutputBandSlots);
  for (int i = 0; i < CKTV_InRoute::MUSIC_COUNT; ++i)
    FillBandSlots(m_byImage + DeviceImage::MusicBlock(i) + kMusicBandsOffset, kImageMusicBandSlots);
  std::memcpy(m_byImage + DeviceImage::EffectRecord(0) + EFFECT_FILTER_OFFSET, kInitialEffectFilter, RECORD_SIZE);
}

// ---------------------------------------------------------------------------------------------
// Effect setters: store the value, mirror it into live effect record 0 of the image, raise the
// flag last.

void CKTV_Data::SetImageByte(int recordByte, BYTE value) {
  // The link worker reads the image under g_csLink, so every write from the user-interface thread
  // takes the same lock.
  CSingleLock lock(&g_csLink);
  m_byImage[DeviceImage::EffectRecord(0) + recordByte] = value;
}

// `which` is an EchoByte value 0..7 and is not range-checked. The image byte is 72 + which, so
// RIGHT_REPEAT (3) lands on byte 75 of record 0. The flag comes last, after the value and the
// image byte are set.
void CKTV_Data::SetEchoByte(int which, BYTE value) {
  m_byEcho[which] = value;
  SetImageByte(ECHO_OFFSET + which, value);
  m_EchoChanged[0].Raise();
}

void CKTV_Data::SetLeftEchoDelay(BYTE value) { SetEchoByte(LEFT_DELAY, value); }
void CKTV_Data::SetRightEchoDelay(BYTE value) { SetEchoByte(RIGHT_DELAY, value); }
void CKTV_Data::SetLeftEchoRepeat(BYTE value) { SetEchoByte(LEFT_REPEAT, value); }
void CKTV_Data::SetRightEchoRepeat(BYTE value) { SetEchoByte(RIGHT_REPEAT, value); }
void CKTV_Data::SetLeftEchoPreDelay(BYTE value) { SetEchoByte(LEFT_PRE, value); }
void CKTV_Data::SetRightEchoPreDelay(BYTE value) { SetEchoByte(RIGHT_PRE, value); }
void CKTV_Data::SetLeftEchoDamp(BYTE value) { SetEchoByte(LEFT_DAMP, value); }
void CKTV_Data::SetRightEchoDamp(BYTE value) { SetEchoByte(RIGHT_DAMP, value); }

// The image byte is 80 + recordByte; for example the reverb level, byte 1, goes to image byte 81
// of record 0.
void CKTV_Data::SetReverbByte(CAtomicValue<BYTE>& field, int recordByte, BYTE value) {
  field = value;
  SetImageByte(REVERB_OFFSET + recordByte, value);
  m_ReverbChanged[0].Raise();
}

void CKTV_Data::SetReverbTime(BYTE value) { SetReverbByte(m_byReverbTime, kReverbTime, value); }
void CKTV_Data::SetReverbLevel(BYTE value) { SetReverbByte(m_byReverbLevel, kReverbLevel, value); }
void CKTV_Data::SetReverbDamp(BYTE value) { SetReverbByte(m_byReverbDamp, kReverbDamp, value); }
void CKTV_Data::SetReverbPreDelay(BYTE value) { SetReverbByte(m_byReverbPreDelay, kReverbPreDelay, value); }
// Mono or stereo: the page has two states, and the processor is sent the one it shows.
void CKTV_Data::SetStereoEcho(BYTE value) { SetReverbByte(m_byStereoEcho, kStereoEcho, TwoStateByte(value)); }

// Packs the three polarity fields into the bit positions that SetEffectRecord decodes, so packing
// and unpacking agree.
BYTE CKTV_Data::PolarityBits() const {
  return static_cast<BYTE>(PolarityBit(m_byReverbPolarity, 0) | PolarityBit(m_byLeftEchoPolarity, 1) |
                           PolarityBit(m_byRightEchoPolarity, 2));
}

// All three polarities share byte 85, so the whole byte is rebuilt from all three fields; setting
// one polarity keeps the other two as they were.
void CKTV_Data::SetPolarity(CAtomicValue<BYTE>& field, BYTE value) {
  field = value;
  SetImageByte(REVERB_OFFSET + kPolarityBits, PolarityBits());
  m_ReverbChanged[0].Raise();
}

void CKTV_Data::SetLeftEchoPolarity(BYTE value) { SetPolarity(m_byLeftEchoPolarity, value); }
void CKTV_Data::SetRightEchoPolarity(BYTE value) { SetPolarity(m_byRightEchoPolarity, value); }
void CKTV_Data::SetReverbPolarity(BYTE value) { SetPolarity(m_byReverbPolarity, value); }

// The mute is set before SetReverbByte raises the flag, so the packed record sees the level and
// the mute together. A level of 0 mutes; a level of 40, for example, unmutes.
void CKTV_Data::SetEffectLevel(BYTE value) {
  m_bEffectMute = value == 0 ? TRUE : FALSE;
  SetReverbByte(m_byEffectLevel, kEffectLevel, value);
}

// Writes no image byte. The level field stays, and PackReverbRecord sends 0 as the level while the
// channel is muted.
void CKTV_Data::SetEffectMute(BOOL mute) {
  m_bEffectMute = mute;
  m_ReverbChanged[0].Raise();
}

// An index outside 0..5 is ignored. These bytes go into no device record and reach the image
// nowhere, yet the echo flag is still raised.
void CKTV_Data::SetSecondEcho(int i, BYTE value) {
  if (i < 0 || i >= SECOND_ECHO_BYTES) return;
  m_bySecondEcho[i] = value;
  m_EchoChanged[0].Raise();
}

BYTE CKTV_Data::GetSecondEcho(int i) const {
  // Gives 0 for an index outside 0..5.
  return (i >= 0 && i < SECOND_ECHO_BYTES) ? m_bySecondEcho[i].Get() : 0;
}

// ---------------------------------------------------------------------------------------------
// Effect groups

void CKTV_Data::SetNameChanged(int i, BOOL b) {
  // An index outside 0..10 is ignored by every flag setter, and every flag getter answers FALSE
  // for it.
  if (IsGroup(i)) m_NameChanged[i].Set(b);
}
BOOL CKTV_Data::IsNameChanged(int i) const { return IsGroup(i) ? m_NameChanged[i].IsSet() : FALSE; }
void CKTV_Data::SetEffectBlockChanged(int i, BOOL b) {
  if (IsGroup(i)) m_EffectBlockChanged[i].Set(b);
}
BOOL CKTV_Data::IsEffectBlockChanged(int i) const { return IsGroup(i) ? m_EffectBlockChanged[i].IsSet() : FALSE; }
void CKTV_Data::SetEchoChanged(int i, BOOL b) {
  if (IsGroup(i)) m_EchoChanged[i].Set(b);
}
BOOL CKTV_Data::IsEchoChanged(int i) const { return IsGroup(i) ? m_EchoChanged[i].IsSet() : FALSE; }
void CKTV_Data::SetReverbChanged(int i, BOOL b) {
  if (IsGroup(i)) m_ReverbChanged[i].Set(b);
}
BOOL CKTV_Data::IsReverbChanged(int i) const { return IsGroup(i) ? m_ReverbChanged[i].IsSet() : FALSE; }

// Taken under g_csLink because the link worker reads these names while it builds group-name
// frames.
void CKTV_Data::SetPendingGroupName(int i, const CString& name) {
  if (!IsGroup(i)) return;
  CSingleLock lock(&g_csLink);
  m_strPendingGroupNames[i] = name;
}

// Returns a copy made under the lock, so the caller never holds a reference into shared state.
CString CKTV_Data::GetPendingGroupName(int i) const {
  if (!IsGroup(i)) return CString();
  CSingleLock lock(&g_csLink);
  return m_strPendingGroupNames[i];
}

void CKTV_Data::SetEffectGroupName(int i, const CString& name) {
  if (!IsGroup(i)) return;
  CSingleLock lock(&g_csLink);
  m_strGroupNames[i] = name;
}

CString CKTV_Data::GetEffectGroupName(int i) const {
  if (!IsGroup(i)) return CString();
  CSingleLock lock(&g_csLink);
  return m_strGroupNames[i];
}

// ---------------------------------------------------------------------------------------------
// Effect records

// The records carry each number as the page shows it: a value the processor held beyond its
// control's range goes back as the limit when the user edits another field of the record.
void CKTV_Data::PackEchoRecord(BYTE* record) const {
  // Each byte goes through its own clamp from kEchoShown; for example a left delay stored as 230
  // is packed as 200.
  for (int i = 0; i < ECHO_BYTES; ++i) record[i] = ShownEcho(i);
}

// The level is sent as 0 while the channel is muted, even though m_byEffectLevel keeps its value;
// the echo mode is reduced to one of its two states.
void CKTV_Data::PackReverbRecord(BYTE* record) const {
  record[kReverbTime] = GetShownReverbTime();
  record[kReverbLevel] = GetShownReverbLevel();
  record[kReverbDamp] = GetShownReverbDamp();
  record[kEffectLevel] = m_bEffectMute ? 0 : GetShownEffectLevel();
  record[kStereoEcho] = TwoStateByte(m_byStereoEcho);
  record[kPolarityBits] = PolarityBits();
  // Byte 6 has no field and is always packed as 0 here.
  record[6] = 0;
  record[kReverbPreDelay] = GetShownReverbPreDelay();
}

void CKTV_Data::PackEffectFilterRecord(BYTE* record) const { m_EffectEQ.PackCrossoverRecord(record); }

// Packs into a member buffer and returns it. The pointer stays the same for every call, and the
// bytes change on the next build, which is why callers hold g_csLink.
const BYTE* CKTV_Data::BuildEchoRecord() {
  PackEchoRecord(m_byEchoRecord);
  return m_byEchoRecord;
}

const BYTE* CKTV_Data::BuildReverbRecord() {
  PackReverbRecord(m_byReverbRecord);
  return m_byReverbRecord;
}

const BYTE* CKTV_Data::BuildEffectFilterRecord() {
  PackEffectFilterRecord(m_byFilterRecord);
  return m_byFilterRecord;
}

// Fills bytes 0..39 with the bands, 64..71 with the crossover, 72..79 with the echo, 80..87 with
// the reverb and 88..95 with the name. Bytes 40..63 keep what the constructor put there.
const BYTE* CKTV_Data::BuildEffectRecord() {
  PackEchoRecord(m_byEffectRecord + ECHO_OFFSET);
  // Byte 86 is not part of what the record carries: keep it as it stands.
  BYTE reverb[RECORD_SIZE];
  PackReverbRecord(reverb);
  // Byte 6 (record byte 86) is skipped, so it keeps whatever the buffer already holds.
  for (int i = 0; i < RECORD_SIZE; ++i)
    if (i != 6) m_byEffectRecord[REVERB_OFFSET + i] = reverb[i];
  for (int i = 0; i < kEffectBands; ++i) m_EffectEQ.PackBandRecord(i, m_byEffectRecord + RECORD_SIZE * i);
  PackEffectFilterRecord(m_byEffectRecord + EFFECT_FILTER_OFFSET);
  // The name is limited to kNameWidth, 8 bytes, in the field at 88.
  StringToCharBuf(reinterpret_cast<char*>(m_byEffectRecord + EFFECT_NAME_OFFSET), kNameWidth, kEffectName);
  return m_byEffectRecord;
}

// A null record is ignored. The values are taken raw, not clamped, and no change flag is raised,
// so nothing is sent back to the processor.
void CKTV_Data::SetEffectRecord(const BYTE* rec) {
  if (!rec) return;
  for (int i = 0; i < kEffectBands; ++i) m_EffectEQ.SetBandRecord(rec + RECORD_SIZE * i, i);
  m_EffectEQ.SetCrossoverRecord(rec + EFFECT_FILTER_OFFSET);
  for (int i = 0; i < ECHO_BYTES; ++i) m_byEcho[i] = rec[ECHO_OFFSET + i];
  const BYTE* reverb = rec + REVERB_OFFSET;
  m_byReverbTime = reverb[kReverbTime];
  m_byReverbLevel = reverb[kReverbLevel];
  m_byReverbDamp = reverb[kReverbDamp];
  m_byReverbPreDelay = reverb[kReverbPreDelay];
  m_byStereoEcho = reverb[kStereoEcho];
  m_byEffectLevel = reverb[kEffectLevel];
  // Follows the same rule as SetEffectLevel: a received level of 0 means muted.
  m_bEffectMute = reverb[kEffectLevel] == 0 ? TRUE : FALSE;
  m_byReverbPolarity = static_cast<BYTE>(reverb[kPolarityBits] & 1);
  m_byLeftEchoPolarity = static_cast<BYTE>((reverb[kPolarityBits] >> 1) & 1);
  m_byRightEchoPolarity = static_cast<BYTE>((reverb[kPolarityBits] >> 2) & 1);
  // Only bytes 72..81 of image record 0 are refreshed; its reverb bytes 82..87, its bands and its
  // filter record stay as they are.
  WriteDeviceImage(DeviceImage::EffectRecord(0) + kMirroredFirst, rec + kMirroredFirst, kMirroredCount);
}

// ---------------------------------------------------------------------------------------------
// Effect band set and curve

BOOL CKTV_Data::IsEffectEQFlat() {
  // Checks every parametric band, even after finding one that is not flat, and keeps the answer in
  // m_bEffectBandsFlat.
  BOOL flat = TRUE;
  for (int i = 0; i < GetEffectBandCount(); ++i)
    if (!m_EffectEQ.GetAt(i)->IsFlat()) flat = FALSE;
  m_bEffectBandsFlat = flat;
  return flat;
}

void CKTV_Data::SetEffectEQBypass(BOOL bypass) {
  // Reaches only the parametric bands (size - 2); the high-pass and low-pass filters keep their
  // bypass state.
  for (int i = 0; i < GetEffectBandCount(); ++i) m_EffectEQ.GetAt(i)->SetBypass(bypass);
}

// The x positions of the effect curve are placed first, then the response is computed for this
// rect, and only then does UpdateCurve fill in the y values; each step needs the one before it.
void CKTV_Data::SetGraphRect(CRect rect) {
  for (int i = 0; i < m_InRoute.GetMicCount(); ++i) m_InRoute.GetMic(i)->SetGraphRect(rect);
  for (int k = 0; k < m_OutRoute.GetCount(); ++k) m_OutRoute.GetOutput(k)->SetGraphRect(rect);
  m_nGraphHeight = rect.Height();
  m_nGraphWidth = rect.Width();
  PlaceCurveOnFrequencyAxis(rect, m_ptCurve, m_ptCurveF);
  m_EffectEQ.CalcResponse(rect);
  UpdateCurve();
}

// Copies only the y values; the x values come from SetGraphRect, so SetGraphRect has to have run
// at least once.
void CKTV_Data::UpdateCurve() {
  m_EffectEQ.CalcEffectCurve();
  const CPoint* points = m_EffectEQ.GetCurve();
  const PointF* pointsF = m_EffectEQ.GetCurveF();
  for (int i = 0; i < FREQ_POINTS; ++i) {
    m_ptCurve[i].y = points[i].y;
    m_ptCurveF[i].Y = pointsF[i].Y;
  }
}

void CKTV_Data::UpdateBandCurve(int band) {
  // The band's curve lies on the graph's own 0 dB row, as the other channels' do, whatever the
  // graph's height.
  m_EffectEQ.CalcEffectBandCurve(band);
  // Only the integer curve is refreshed here; m_ptCurveF keeps the full-curve values.
  const CPoint* points = m_EffectEQ.GetCurve();
  for (int i = 0; i < FREQ_POINTS; ++i) m_ptCurve[i].y = points[i].y;
}

// ---------------------------------------------------------------------------------------------
// Program

void CKTV_Data::SetAllChanged(BOOL b) {
  // The current group's effect-block flag is cleared whatever b is; only the filters and channels
  // take b.
  SetEffectBlockChanged(m_nCurrentGroup, FALSE);
  m_EffectEQ.SetAllChanged(b);
  m_InRoute.SetAllChanged(b);
  m_OutRoute.SetAllChanged(b);
}

// When the current group is 0, the same flag is cleared twice, which does no harm.
void CKTV_Data::ForgetLiveProgramChanges(const AddedBlocksRead& read) {
  constexpr int kLiveGroup = 0;
  SetEffectBlockChanged(m_nCurrentGroup, FALSE);
  SetEffectBlockChanged(kLiveGroup, FALSE);
  SetEchoChanged(kLiveGroup, FALSE);
  SetReverbChanged(kLiveGroup, FALSE);
  m_EffectEQ.SetAllChanged(FALSE);
  m_OutRoute.SetAllChanged(FALSE);
  m_InRoute.ForgetChangesOfRead(read);
}

// Publishes each output's link-table entry and pointer into global tables; the outputs stay owned
// by m_OutRoute.
void CKTV_Data::UpdateOutputLinkTable() {
  for (int i = 0; i < OUTPUT_COUNT; ++i) {
    CKTV_OutData* output = m_OutRoute.GetOutput(i);
    g_nOutLinkGroup[i] = output->GetLinkTableEntry();
    g_pOutData[i] = output;
  }
}

// ---------------------------------------------------------------------------------------------
// Device program image

void CKTV_Data::ReadDeviceImage(int offset, BYTE* out, int count) const {
  // Any request outside the image is ignored and `out` is left untouched; for example offset SIZE
  // - 4 with count 8 is refused.
  if (!out || offset < 0 || count < 0 || offset + count > DeviceImage::SIZE) return;
  CSingleLock lock(&g_csLink);
  std::memcpy(out, m_byImage + offset, static_cast<size_t>(count));
}

void CKTV_Data::WriteDeviceImage(int offset, const BYTE* bytes, int count) {
  if (!bytes || offset < 0 || count < 0 || offset + count > DeviceImage::SIZE) return;
  CSingleLock lock(&g_csLink);
  std::memcpy(m_byImage + offset, bytes, static_cast<size_t>(count));
}

// Does no length check: the caller must pass a full image of DeviceImage::SIZE bytes. The sized
// overload below performs that check.
void CKTV_Data::UnpackDeviceImage(const BYTE* image) {
  if (!image) return;
  for (int i = 0; i < m_InRoute.GetMicCount(); ++i) m_InRoute.SetMicRecord(image + DeviceImage::MicBlock(i), i);
  for (int i = 0; i < m_InRoute.GetMusicCount(); ++i)
    m_InRoute.SetMusicRecord(image + DeviceImage::MusicBlock(i), i);
  m_InRoute.SetRouteRecord(image + DeviceImage::ROUTE_BLOCK);
  for (int k = 0; k < m_OutRoute.GetCount(); ++k) m_OutRoute.SetOutputRecord(image + DeviceImage::OutputBlock(k), k);
}

// A buffer shorter than one image gives FALSE and changes nothing; bytes past the image in a
// longer buffer are ignored.
BOOL CKTV_Data::UnpackDeviceImage(const BYTE* image, size_t length) {
  if (!image || length < static_cast<size_t>(DeviceImage::SIZE)) return FALSE;
  UnpackDeviceImage(image);
  return TRUE;
}

// Copies bytes 72..81 of each of the 11 effect records at the same offsets, so `image` must use
// this image's layout and size.
void CKTV_Data::CopyEffectBytesFromImage(const BYTE* image) {
  if (!image) return;
  CSingleLock lock(&g_csLink);
  for (int n = 0; n < kLiveAndStoredGroups; ++n) {
    const int at = DeviceImage::EffectRecord(n) + kMirroredFirst;
    std::memcpy(m_byImage + at, image + at, kMirroredCount);
  }
}

// ---------------------------------------------------------------------------------------------
// Archives

const CKTV_Data::ShownByte CKTV_Data::kEffectArchiveShown[EFFECT_ARCHIVE_BYTES] = {
    AsStored,       AsStored,       AsStored,        AsStored,        ShownPercent,   ShownReverbTime,
    ShownDamp,      ShownPreDelay,  ShownEchoDelay,  ShownEchoDelay,  ShownEchoRepeat, ShownEchoRepeat,
    ShownPreDelay,  ShownPreDelay,  ShownDamp,       ShownDamp,       TwoStateByte,   TwoStateByte,
    TwoStateByte,   TwoStateByte,   ShownPercent,    AsStored,
};

// `i` is not range-checked and must be 0..21; entries 16..19 are the two-state bytes.
bool CKTV_Data::IsTwoStateArchiveByte(int i) { return kEffectArchiveShown[i] == TwoStateByte; }

// Field pointers in archive order. Entry i must match entry i of kEffectArchiveShown; for example
// entry 5 is the reverb time, clamped by ShownReverbTime. Second-echo byte 4 is not among them, so
// a file neither keeps nor restores it.
template <typename Self> auto CKTV_Data::EffectArchiveFields(Self& self) {
  return std::array{
      &self.m_bySecondEcho[0],       &self.m_bySecondEcho[1],        &self.m_bySecondEcho[2],
      &self.m_bySecondEcho[3],       &self.m_byReverbLevel,          &self.m_byReverbTime,
      &self.m_byReverbDamp,          &self.m_byReverbPreDelay,       &self.m_byEcho[LEFT_DELAY],
      &self.m_byEcho[RIGHT_DELAY],   &self.m_byEcho[LEFT_REPEAT],    &self.m_byEcho[RIGHT_REPEAT],
      &self.m_byEcho[LEFT_PRE],      &self.m_byEcho[RIGHT_PRE],      &self.m_byEcho[LEFT_DAMP],
      &self.m_byEcho[RIGHT_DAMP],    &self.m_byLeftEchoPolarity,     &self.m_byRightEchoPolarity,
      &self.m_byReverbPolarity,      &self.m_byStereoEcho,           &self.m_byEffectLevel,
      &self.m_bySecondEcho[5],
  };
}

// Applies each byte's rule from the table; for example a reverb time of 75 at byte 5 becomes 60.
void CKTV_Data::EffectSetRecord::MakeShown() {
  for (int i = 0; i < EFFECT_ARCHIVE_BYTES; ++i) {
    BYTE& value = bytes[static_cast<size_t>(i)];
    value = kEffectArchiveShown[i](value);
  }
  bands.MakeShown();
}

// Takes the fields raw, not clamped; the storing path calls MakeShown on the copy.
CKTV_Data::EffectSetRecord CKTV_Data::GetEffectSet() const {
  EffectSetRecord record;
  const auto fields = EffectArchiveFields(*this);
  for (size_t i = 0; i < fields.size(); ++i) record.bytes[i] = fields[i]->Get();
  record.mute = m_bEffectMute.Get();
  record.bands = m_EffectEQ.GetRecords();
  return record;
}

// Reads in the order SerializeEffectPart stores: the 22 bytes, the mute, then the bands. It fills
// only `record`, and a failure shows as ar.Failed().
void CKTV_Data::ReadEffectSet(CArchive& ar, EffectSetRecord& record) const {
  ar.Read(record.bytes.data(), EFFECT_ARCHIVE_BYTES);
  ar >> record.mute;
  m_EffectEQ.ReadRecords(ar, record.bands);
}

// Two-state bytes pass through TwoStateByte even when the record was never made shown; the other
// bytes are taken as they stand. No flag is raised and the image is not written.
void CKTV_Data::TakeEffectSet(const EffectSetRecord& record) {
  const auto fields = EffectArchiveFields(*this);
  for (size_t i = 0; i < fields.size(); ++i) {
    const BYTE value = record.bytes[i];
    *fields[i] = IsTwoStateArchiveByte(static_cast<int>(i)) ? TwoStateByte(value) : value;
  }
  m_bEffectMute = record.mute;
  m_EffectEQ.TakeRecords(record.bands);
}

// A file keeps what the window shows of each byte; the second echo set has no control and goes
// as it stands, and a two-state byte shows, and loads, as one of its two states.
void CKTV_Data::SerializeEffectPart(CArchive& ar) {
  // The bytes and the mute are stored clamped; the bands are written by the band set's own
  // Serialize.
  if (ar.IsStoring()) {
    EffectSetRecord shown = GetEffectSet();
    shown.MakeShown();
    ar.Write(shown.bytes.data(), EFFECT_ARCHIVE_BYTES);
    ar << shown.mute;
    m_EffectEQ.Serialize(ar);
    return;
  }
  EffectSetRecord record;
  ReadEffectSet(ar, record);
  // Takes the set only after a read without failure, and without MakeShown, so the values land as
  // the file holds them.
  if (!ar.Failed()) TakeEffectSet(record);
}

// The store order is name, effect, inputs, outputs; ReadProgram reads in the same order.
void CKTV_Data::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strName;
    SerializeEffectPart(ar);
    m_InRoute.Serialize(ar);
    m_OutRoute.Serialize(ar);
    return;
  }
  auto record = std::make_unique<ProgramRecord>();
  ReadProgram(ar, *record);
  if (!ar.Failed()) TakeProgram(*record);
}

void CKTV_Data::SerializeEffect(CArchive& ar) { SerializeEffectPart(ar); }

void CKTV_Data::ProgramRecord::MakeShown() {
  effect.MakeShown();
  inputs.MakeShown();
  outputs.MakeShown();
}

void CKTV_Data::ReadProgram(CArchive& ar, ProgramRecord& record) const {
  ar >> record.name;
  ReadEffectSet(ar, record.effect);
  m_InRoute.ReadRecords(ar, record.inputs);
  m_OutRoute.ReadRecords(ar, record.outputs);
}

void CKTV_Data::TakeProgram(const ProgramRecord& record) {
  m_strName = record.name;
  TakeEffectSet(record.effect);
  m_InRoute.TakeRecords(record.inputs);
  m_OutRoute.TakeRecords(record.outputs);
}

// Differs from Serialize loading in that the record is made shown before it is taken. It refuses
// an archive that is storing or has already failed.
BOOL CKTV_Data::LoadIfValid(CArchive& ar) {
  if (!ar.IsLoading() || ar.Failed()) return FALSE;
  auto record = std::make_unique<ProgramRecord>();
  ReadProgram(ar, *record);
  if (ar.Failed()) return FALSE;
  record->MakeShown();
  TakeProgram(*record);
  return TRUE;
}

// The effect-file form of LoadIfValid: read whole, clamp, then take.
BOOL CKTV_Data::LoadEffectIfValid(CArchive& ar) {
  if (!ar.IsLoading() || ar.Failed()) return FALSE;
  EffectSetRecord record;
  ReadEffectSet(ar, record);
  if (ar.Failed()) return FALSE;
  record.MakeShown();
  TakeEffectSet(record);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Data-view texts

BYTE CKTV_Data::ShownReverbTime(BYTE value) { return std::min(value, MAX_REVERB_TIME); }
// For example, 120 gives 100.
BYTE CKTV_Data::ShownPercent(BYTE value) { return std::min(value, MAX_PERCENT); }
BYTE CKTV_Data::ShownDamp(BYTE value) { return std::min(value, MAX_DAMP); }
BYTE CKTV_Data::ShownPreDelay(BYTE value) { return std::min(value, MAX_PRE_DELAY); }
BYTE CKTV_Data::ShownEchoDelay(BYTE value) { return std::min(value, MAX_ECHO_DELAY); }
BYTE CKTV_Data::ShownEchoRepeat(BYTE value) { return std::min(value, MAX_ECHO_REPEAT); }

// The order follows the EchoByte enum, so ShownEcho(which) picks the clamp for that byte.
const CKTV_Data::ShownByte CKTV_Data::kEchoShown[ECHO_BYTES] = {
    ShownEchoDelay, ShownEchoDelay, ShownEchoRepeat, ShownEchoRepeat, ShownPreDelay, ShownPreDelay, ShownDamp, ShownDamp,
};

// `which` must be 0..7; it is not checked.
BYTE CKTV_Data::ShownEcho(int which) const { return kEchoShown[which](m_byEcho[which]); }
BYTE CKTV_Data::GetShownReverbTime() const { return ShownReverbTime(m_byReverbTime); }
BYTE CKTV_Data::GetShownReverbLevel() const { return ShownPercent(m_byReverbLevel); }
BYTE CKTV_Data::GetShownReverbDamp() const { return ShownDamp(m_byReverbDamp); }
BYTE CKTV_Data::GetShownReverbPreDelay() const { return ShownPreDelay(m_byReverbPreDelay); }
BYTE CKTV_Data::GetShownEffectLevel() const { return ShownPercent(m_byEffectLevel); }

// The delay is kept in 2 ms steps: 84 shows as "168mS", and the limit 200 shows as "400mS".
CString CKTV_Data::FormatLeftEchoDelay() const { return Formatted("%dmS", 2 * GetShownLeftEchoDelay()); }
CString CKTV_Data::FormatRightEchoDelay() const { return Formatted("%dmS", 2 * GetShownRightEchoDelay()); }
CString CKTV_Data::FormatLeftEchoPreDelay() const { return Formatted("%dmS", GetShownLeftEchoPreDelay()); }
CString CKTV_Data::FormatRightEchoPreDelay() const { return Formatted("%dmS", GetShownRightEchoPreDelay()); }
CString CKTV_Data::FormatLeftEchoRepeat() const { return PercentText(GetShownLeftEchoRepeat()); }
CString CKTV_Data::FormatRightEchoRepeat() const { return PercentText(GetShownRightEchoRepeat()); }
CString CKTV_Data::FormatLeftEchoDamp() const { return Hundredths(GetShownLeftEchoDamp()); }
CString CKTV_Data::FormatRightEchoDamp() const { return Hundredths(GetShownRightEchoDamp()); }
CString CKTV_Data::FormatLeftEchoPolarity() const { return PolarityText(m_byLeftEchoPolarity); }
CString CKTV_Data::FormatRightEchoPolarity() const { return PolarityText(m_byRightEchoPolarity); }
CString CKTV_Data::FormatReverbPolarity() const { return PolarityText(m_byReverbPolarity); }

CString CKTV_Data::FormatReverbTime() const {
  CString text;
  // Tenths of a second: the default 18 shows as "1.8S".
  text.Format("%0.1fS", GetShownReverbTime() * 0.1);
  return text;
}

CString CKTV_Data::FormatReverbLevel() const { return PercentText(GetShownReverbLevel()); }
CString CKTV_Data::FormatReverbDamp() const { return Hundredths(GetShownReverbDamp()); }
CString CKTV_Data::FormatReverbPreDelay() const { return Formatted("%dmS", GetShownReverbPreDelay()); }
CString CKTV_Data::FormatEffectMute() const { return MuteText(m_bEffectMute); }
// A muted channel shows 0% whatever level is stored.
CString CKTV_Data::FormatEffectLevel() const { return PercentText(m_bEffectMute ? 0 : GetShownEffectLevel()); }

CString CKTV_Data::FormatEchoMode() const {
  // Any nonzero echo-mode byte shows as stereo.
  if (g_bChinese) return m_byStereoEcho ? "立体声回声" : "单声道回声";
  return m_byStereoEcho ? "Stereo Echo" : "Mono Echo";
}

// Second-echo texts are not clamped; the default byte 0 of 5 shows as "5S".
CString CKTV_Data::FormatSecondEcho0() const { return Formatted("%dS", m_bySecondEcho[0]); }
// Doubled like the echo delay: 84 shows as "168".
CString CKTV_Data::FormatSecondEcho1() const { return Formatted("%d", 2 * m_bySecondEcho[1]); }
CString CKTV_Data::FormatSecondEcho3() const { return PercentText(m_bySecondEcho[3]); }
CString CKTV_Data::FormatSecondEcho5() const { return Hundredths(m_bySecondEcho[5]); }
