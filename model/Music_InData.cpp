/*
 * Keeps one music input's level and extra values as atomics whose setters raise the matching
 * change flag, so the link's change scanner knows which 8-byte record to pack. The Build methods
 * pack into member buffers and return them, and BuildRecord assembles the 80-byte block from the
 * bands, the name and both records. SetFromRecord reads the same layout back. Archive loads and
 * stores go through Record, GetRecord, ReadRecord and TakeRecord, which the shared channel
 * serialiser drives.
 */
#include "model/Music_InData.h"

#include <algorithm>
#include <cstring>

#include "model/ChannelArchive.h"
#include "model/Filter.h"
#include "model/RecordBytes.h"

namespace {
constexpr int kNameField = 9;   // eight name bytes and a NUL that the level record overwrites
constexpr BYTE kDefaultBandRecord[CMusic_InData::RECORD_SIZE] = {0xE8, 0x03, 0x58, 0x02, 0, 0, 0, 0};
}  // namespace

CMusic_InData::CMusic_InData() {
  m_EQ.BuildBands(TRUE, BAND_COUNT, 0, 0);
  for (int i = 0; i < BAND_COUNT; ++i)
    std::memcpy(m_byBlock + BANDS_OFFSET + RECORD_SIZE * i, kDefaultBandRecord, RECORD_SIZE);
}

CMusic_InData::~CMusic_InData() = default;

void CMusic_InData::SetLevelByte1(BYTE value) {
  m_byLevel1 = value;
  m_LevelChanged.Raise();
}

void CMusic_InData::SetLevelByte2(BYTE value) {
  m_byLevel2 = value;
  m_LevelChanged.Raise();
}

void CMusic_InData::SetLevelWord1(WORD value) {
  m_wLevel1 = value;
  m_LevelChanged.Raise();
}

void CMusic_InData::SetLevelWord2(WORD value) {
  m_wLevel2 = value;
  m_LevelChanged.Raise();
}

void CMusic_InData::SetExtraByte(BYTE value) {
  m_byExtra = value;
  m_ExtraChanged.Raise();
}

void CMusic_InData::SetExtraFlag(int value) {
  m_nExtraFlag = value;
  m_ExtraChanged.Raise();
}

void CMusic_InData::SetAllChanged(BOOL b) {
  m_LevelChanged.Set(b);
  m_EQ.SetAllChanged(b);
}

void CMusic_InData::PackLevelRecord(BYTE* record) const {
  // Zeroing first keeps the unused bytes at 0. The words go little-endian, so a word of 400 is
  // written as 0x90, 0x01.
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  record[0] = m_byLevel1;
  record[1] = m_byLevel2;
  PutRecordWord(record + 2, m_wLevel1);
  PutRecordWord(record + 4, m_wLevel2);
}

void CMusic_InData::PackExtraRecord(BYTE* record) const {
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  record[0] = m_byExtra;
  // Only the flag's low byte travels: a flag of 257 is sent as 1.
  record[1] = static_cast<BYTE>(m_nExtraFlag.Get() & 0xFF);
}

const BYTE* CMusic_InData::BuildLevelRecord() {
  PackLevelRecord(m_byLevelRecord);
  return m_byLevelRecord;
}

const BYTE* CMusic_InData::BuildExtraRecord() {
  PackExtraRecord(m_byExtraRecord);
  return m_byExtraRecord;
}

const BYTE* CMusic_InData::BuildRecord() {
  for (int i = 0; i < BAND_COUNT; ++i) m_EQ.PackBandRecord(i, m_byBlock + BANDS_OFFSET + RECORD_SIZE * i);
  // The name must go in before the level record. PackInto writes the name and spaces into bytes 0
  // to 7 and a NUL at byte 8, and the level record copied next, at offset 8, replaces that NUL.
  m_Name.PackInto(m_byBlock, kNameField);
  std::memcpy(m_byBlock + LEVEL_OFFSET, BuildLevelRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + EXTRA_OFFSET, BuildExtraRecord(), RECORD_SIZE);
  return m_byBlock;
}

void CMusic_InData::SetFromRecord(const BYTE* rec) {
  if (!rec) return;
  for (int i = 0; i < BAND_COUNT; ++i) m_EQ.SetBandRecord(rec + BANDS_OFFSET + RECORD_SIZE * i, i);
  m_Name.SetBytes(rec, CNameField::SIZE);
  // Assigning the atomics directly leaves every change flag as it was.
  m_byLevel1 = rec[LEVEL_OFFSET];
  m_byLevel2 = rec[LEVEL_OFFSET + 1];
  m_wLevel2 = GetRecordWord(rec + LEVEL_OFFSET + 4);
  m_wLevel1 = GetRecordWord(rec + LEVEL_OFFSET + 2);
  m_nExtraFlag = rec[EXTRA_OFFSET + 1];
  m_byExtra = rec[EXTRA_OFFSET];
}

void CMusic_InData::SetGraphRect(CRect rect) {
  m_nGraphHeight = rect.Height();
  m_nGraphWidth = rect.Width();
  // Only the x positions are placed here. UpdateCurve fills in the y values, so the curve means
  // nothing until a graph rect has been set.
  PlaceCurveOnFrequencyAxis(rect, m_ptCurve, nullptr);
  m_EQ.CalcResponse(rect);
  UpdateCurve();
}

void CMusic_InData::UpdateCurve() {
  m_nZeroRow = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP;
  m_EQ.CalcMusicCurve();
  const CPoint* points = m_EQ.GetCurve();
  // Only y is copied from the band set's curve; x stays as SetGraphRect placed it.
  for (int i = 0; i < FREQ_POINTS; ++i) m_ptCurve[i].y = points[i].y;
}

void CMusic_InData::CopyFrom(const CMusic_InData& other) {
  // The extra byte and flag are not copied, and no change flag is raised.
  if (&other == this) return;
  m_Name = other.m_Name;
  m_byLevel1 = other.m_byLevel1.Get();
  m_byLevel2 = other.m_byLevel2.Get();
  m_wLevel1 = other.m_wLevel1.Get();
  m_wLevel2 = other.m_wLevel2.Get();
  m_EQ.CopyFrom(other.m_EQ);
}

CMusic_InData::Record CMusic_InData::GetRecord() const {
  Record r;
  r.name = GetName();
  r.level1 = m_byLevel1;
  r.level2 = m_byLevel2;
  r.word1 = m_wLevel1;
  r.word2 = m_wLevel2;
  r.extraFlag = m_nExtraFlag;
  r.extra = m_byExtra;
  r.bands = m_EQ.GetRecords();
  return r;
}

void CMusic_InData::ReadRecord(CArchive& ar, Record& r) const { ReadChannelRecord(ar, r, m_EQ); }

// Taking a loaded record raises no change flag, because the members are assigned directly rather
// than through the setters.
void CMusic_InData::TakeRecord(const Record& r) {
  m_Name.SetName(r.name);
  m_byLevel1 = r.level1;
  m_byLevel2 = r.level2;
  m_wLevel1 = r.word1;
  m_wLevel2 = r.word2;
  m_nExtraFlag = r.extraFlag;
  m_byExtra = r.extra;
  m_EQ.TakeRecords(r.bands);
}

void CMusic_InData::Serialize(CArchive& ar) { SerializeChannel(ar, *this, m_EQ); }
