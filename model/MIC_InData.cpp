/*
 * Holds one microphone input's settings, its band set and the records exchanged with the
 * processor. Each setter stores its value and then raises the level, noise-gate or limiter flag.
 * The Pack methods write each value clamped to its control's range. BuildRecord assembles the
 * device block from the band records, the name and the four records at their offsets.
 * SetFromRecord unpacks a block without raising any flag. The curve is laid out by SetGraphRect
 * and then drawn through the music or microphone path, chosen by the channel index.
 */
#include "model/MIC_InData.h"

#include <algorithm>
#include <cstring>

#include "model/ChannelArchive.h"
#include "model/Filter.h"
#include "model/RecordBytes.h"
#include "model/ValueText.h"

namespace {
constexpr int kLowShelfBand = 0;
constexpr int kHighShelfBand = 8;
constexpr int kTypeLowShelf = 1;
constexpr int kTypeHighShelf = 2;
constexpr int kCrossoverSlot = 3;
constexpr BYTE kNoiseGateOff = 0;
constexpr int kNoiseGateZeroDb = 120;
constexpr int kMusicLockChannel = 1;
}  // namespace

CMIC_InData::CMIC_InData() {
  // Builds BAND_COUNT plus two bands, then makes band 0 a low shelf and band 8 a high shelf.
  m_EQ.BuildBands(FALSE, BAND_COUNT + 2, kCrossoverSlot, 0);
  m_EQ.GetAt(kLowShelfBand)->SetType(kTypeLowShelf);
  m_EQ.GetAt(kHighShelfBand)->SetType(kTypeHighShelf);
}

CMIC_InData::~CMIC_InData() = default;

// ---------------------------------------------------------------------------------------------
// Setters: store, then raise the flag (the order the worker relies on).

void CMIC_InData::SetVolume(BYTE volume) {
  m_byVolume = volume;
  // A volume of 0 also mutes the input and any other volume unmutes it, so SetVolume(0) then
  // SetVolume(50) leaves the input unmuted.
  m_bMute = volume == 0 ? TRUE : FALSE;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetMute(BOOL mute) {
  m_bMute = mute;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetDelay(WORD code) {
  m_wDelay = code;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetPolarity(BYTE polarity) {
  m_byPolarity = polarity;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetFeedbackLevel(BYTE level) {
  m_byFeedbackLevel = level;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetFeedbackOff(BOOL off) {
  m_bFeedbackOff = off;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetMicMode(BYTE mode) {
  m_byMicMode = mode;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetSignalSource(WORD source) {
  m_wSignalSource = source;
  m_LevelChanged.Raise();
}

void CMIC_InData::SetNoiseGate(BYTE code) {
  m_byNoiseGate = code;
  m_NoiseGateChanged.Raise();
}

void CMIC_InData::SetLimiterThreshold(WORD code) {
  m_wLimiter = code;
  m_LimiterChanged.Raise();
}

void CMIC_InData::SetAllChanged(BOOL b) {
  m_LevelChanged.Set(b);
  m_EQ.SetAllChanged(b);
}

// ---------------------------------------------------------------------------------------------
// Records and block

// The records carry each number as the page shows it: a value the processor held beyond its
// control's range goes back as the limit when the user edits another field of the record.
void CMIC_InData::PackLevelRecord(BYTE* record) const {
  // When feedback is off the byte is 0, which SetFromRecord reads back as off. For example, level
  // 3 with the off flag set packs as 0.
  record[0] = IsShownFeedbackOff() ? 0 : GetShownFeedbackLevel();
  record[1] = TwoStateByte(m_byPolarity);
  record[2] = m_byMicMode;
  // Only the low byte of the clamped signal source goes out; SetFromRecord reads the source back
  // from this one byte.
  record[3] = static_cast<BYTE>(GetShownSignalSource() & 0xFF);
  PutRecordWord(record + 4, GetShownDelay());
  // A muted input sends volume 0, and SetFromRecord turns a 0 back into mute, so the mute survives
  // a round trip through the processor.
  PutRecordWord(record + 6, m_bMute ? 0 : GetShownVolume());
}

void CMIC_InData::PackFilterRecord(BYTE* record) const { m_EQ.PackCrossoverRecord(record); }

void CMIC_InData::PackNoiseGateRecord(BYTE* record) const {
  // Clears the whole record so the bytes this pack does not set are always 0.
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  record[0] = GetShownNoiseGate();
  record[1] = static_cast<BYTE>(m_nNoiseGateByte2.Get() & 0xFF);
}

void CMIC_InData::PackLimiterRecord(BYTE* record) const {
  std::fill(record, record + RECORD_SIZE, BYTE{0});
  PutRecordWord(record, GetShownLimiterThreshold());
  record[2] = m_byLimiterA;
  record[3] = m_byLimiterB;
}

const BYTE* CMIC_InData::BuildLevelRecord() {
  PackLevelRecord(m_byLevelRecord);
  return m_byLevelRecord;
}

const BYTE* CMIC_InData::BuildFilterRecord() {
  PackFilterRecord(m_byFilterRecord);
  return m_byFilterRecord;
}

const BYTE* CMIC_InData::BuildNoiseGateRecord() {
  PackNoiseGateRecord(m_byNoiseGateRecord);
  return m_byNoiseGateRecord;
}

const BYTE* CMIC_InData::BuildLimiterRecord() {
  PackLimiterRecord(m_byLimiterRecord);
  return m_byLimiterRecord;
}

const BYTE* CMIC_InData::BuildRecord() {
  // The band records fill the start of the block, band i at RECORD_SIZE × i.
  for (int i = 0; i < BAND_COUNT; ++i) m_EQ.PackBandRecord(i, m_byBlock + RECORD_SIZE * i);
  m_Name.PackInto(m_byBlock + NAME_OFFSET, CNameField::SIZE);
  // Each Build call also refreshes its own member record, so the records and the block agree after
  // this.
  std::memcpy(m_byBlock + LEVEL_OFFSET, BuildLevelRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + FILTER_OFFSET, BuildFilterRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + NOISE_GATE_OFFSET, BuildNoiseGateRecord(), RECORD_SIZE);
  std::memcpy(m_byBlock + LIMITER_OFFSET, BuildLimiterRecord(), RECORD_SIZE);
  return m_byBlock;
}

void CMIC_InData::SetFromRecord(const BYTE* rec) {
  // A null block leaves the input unchanged.
  if (!rec) return;
  for (int i = 0; i < BAND_COUNT; ++i) m_EQ.SetBandRecord(rec + RECORD_SIZE * i, i);
  m_Name.SetBytes(rec + NAME_OFFSET, CNameField::SIZE);

  const BYTE* level = rec + LEVEL_OFFSET;
  m_byFeedbackLevel = level[0];
  // A level byte of 0 means feedback off; any other level clears the off flag.
  m_bFeedbackOff = level[0] == 0 ? TRUE : FALSE;
  m_byPolarity = level[1];
  m_byMicMode = level[2];
  m_wSignalSource = level[3];
  m_wDelay = GetRecordWord(level + 4);
  m_byVolume = level[6];
  m_bMute = level[6] == 0 ? TRUE : FALSE;

  m_byNoiseGate = rec[NOISE_GATE_OFFSET];
  m_nNoiseGateByte2 = rec[NOISE_GATE_OFFSET + 1];
  m_wLimiter = GetRecordWord(rec + LIMITER_OFFSET);
  m_byLimiterA = rec[LIMITER_OFFSET + 2];
  m_byLimiterB = rec[LIMITER_OFFSET + 3];

  m_EQ.SetCrossoverRecord(rec + FILTER_OFFSET);
}

// ---------------------------------------------------------------------------------------------
// Bands and curve

void CMIC_InData::SetAllBandsBypass(BOOL bypass) {
  for (int i = 0; i < m_EQ.GetSize(); ++i) m_EQ.GetAt(i)->SetBypass(bypass);
}

BOOL CMIC_InData::IsAllFlat() {
  BOOL flat = TRUE;
  // The loop checks every band, pass filters included. The answer is also kept in m_bAllFlat,
  // which GetRecord puts in the archive.
  for (int i = 0; i < m_EQ.GetSize(); ++i)
    if (!m_EQ.GetAt(i)->IsFlat()) flat = FALSE;
  m_bAllFlat = flat;
  return flat;
}

// Channel index 1 draws with the music curve; every other channel draws with the microphone curve.
bool CMIC_InData::UsesMusicLocks() const { return m_byChannelIndex == kMusicLockChannel; }

void CMIC_InData::SetGraphRect(CRect rect) {
  m_nGraphHeight = rect.Height();
  m_nGraphWidth = rect.Width();
  // Order matters: the frequency axis and the response come first, then UpdateCurve, which reads
  // the height stored above.
  PlaceCurveOnFrequencyAxis(rect, m_ptCurve, m_ptCurveF);
  m_EQ.CalcResponse(rect);
  UpdateCurve();
}

// The band set draws with the graph's own zero row, so its points are the channel's points.
void CMIC_InData::CopyCurveFromEQ(bool withFloat) {
  const CPoint* points = m_EQ.GetCurve();
  const PointF* pointsF = m_EQ.GetCurveF();
  for (int i = 0; i < FREQ_POINTS; ++i) {
    // Only the y values are copied. The x positions come from PlaceCurveOnFrequencyAxis in
    // SetGraphRect.
    m_ptCurve[i].y = points[i].y;
    if (withFloat) m_ptCurveF[i].Y = pointsF[i].Y;
  }
}

void CMIC_InData::UpdateCurve() {
  // The zero row depends on the graph height, so SetGraphRect must have run before this gives a
  // placed curve.
  m_nZeroRow = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP;
  if (UsesMusicLocks())
    m_EQ.CalcMusicCurve();
  else
    m_EQ.CalcMicCurve();
  CopyCurveFromEQ(true);
}

void CMIC_InData::UpdateBandCurve(int nBand) {
  m_nZeroRow = DbToAxisPos(0, m_nGraphHeight) + GRAPH_PLOT_TOP;
  if (UsesMusicLocks())
    m_EQ.CalcMusicBandCurve(nBand);
  else
    m_EQ.CalcMicBandCurve(nBand);
  // A single-band update copies only the integer points; the float curve keeps its last full
  // update.
  CopyCurveFromEQ(false);
}

// ---------------------------------------------------------------------------------------------
// Copy and archive

void CMIC_InData::CopyFrom(const CMIC_InData& other) {
  if (&other == this) return;
  // Copies only the name, volume, delay, signal source and bands, and raises no flag. Mute,
  // polarity, feedback, gate and limiter keep their own values.
  m_Name = other.m_Name;
  m_byVolume = other.m_byVolume.Get();
  m_wDelay = other.m_wDelay.Get();
  m_wSignalSource = other.m_wSignalSource.Get();
  m_EQ.CopyFrom(other.m_EQ);
}

void CMIC_InData::Record::MakeShown() {
  // Clamps each value to its control's range, so a file stores what the page shows.
  feedbackLevel = ShownFeedbackLevel(feedbackLevel);
  polarity = TwoStateByte(polarity);
  volume = ShownVolume(volume);
  delay = ShownDelay(delay);
  noiseGate = ShownNoiseGate(noiseGate);
  limiter = ShownLimiterThreshold(limiter);
  signalSource = ShownSignalSource(signalSource);
  bands.MakeShown();
}

CMIC_InData::Record CMIC_InData::GetRecord() const {
  Record r;
  r.name = GetName();
  r.feedbackLevel = m_byFeedbackLevel;
  r.feedbackOff = m_bFeedbackOff;
  r.archiveByte = m_byArchiveByte;
  r.polarity = m_byPolarity;
  r.volume = m_byVolume;
  r.delay = m_wDelay;
  r.noiseGateByte2 = m_nNoiseGateByte2;
  r.noiseGate = m_byNoiseGate;
  r.limiter = m_wLimiter;
  r.limiterA = m_byLimiterA;
  r.limiterB = m_byLimiterB;
  r.allFlat = m_bAllFlat;
  r.mute = m_bMute;
  r.signalSource = m_wSignalSource;
  r.bands = m_EQ.GetRecords();
  return r;
}

// Reads into r only. The output stays as it is until TakeRecord, and a damaged record marks the
// archive failed.
void CMIC_InData::ReadRecord(CArchive& ar, Record& r) const { ReadChannelRecord(ar, r, m_EQ); }

// Values another program of this device may write outside their tables are taken as shown: the
// polarity in one of its two states, a signal source past the table as the last.
void CMIC_InData::TakeRecord(const Record& r) {
  m_Name.SetName(r.name);
  m_byFeedbackLevel = r.feedbackLevel;
  m_bFeedbackOff = r.feedbackOff;
  m_byArchiveByte = r.archiveByte;
  // The polarity and signal source are brought into range. The other fields are taken as read, the
  // off and mute flags included.
  m_byPolarity = TwoStateByte(r.polarity);
  m_byVolume = r.volume;
  m_wDelay = r.delay;
  m_nNoiseGateByte2 = r.noiseGateByte2;
  m_byNoiseGate = r.noiseGate;
  m_wLimiter = r.limiter;
  m_byLimiterA = r.limiterA;
  m_byLimiterB = r.limiterB;
  m_bAllFlat = r.allFlat;
  m_bMute = r.mute;
  m_wSignalSource = ShownSignalSource(r.signalSource);
  m_EQ.TakeRecords(r.bands);
}

// Storing and loading both go through SerializeChannel with this input's band set.
void CMIC_InData::Serialize(CArchive& ar) { SerializeChannel(ar, *this, m_EQ); }

// ---------------------------------------------------------------------------------------------
// Data-view texts

CString CMIC_InData::FormatFeedback() const {
  // The shown off state covers both the off flag and a level of 0.
  if (IsShownFeedbackOff()) return g_bChinese ? " 关 " : " OFF ";
  CString text;
  text.Format(" %d", GetShownFeedbackLevel());
  text += g_bChinese ? "级" : "Level";
  return text;
}

// A muted input shows 0 %, whatever volume is stored.
CString CMIC_InData::FormatVolume() const { return m_bMute ? PercentText(0) : PercentText(GetShownVolume()); }
CString CMIC_InData::FormatPolarity() const { return PolarityText(m_byPolarity); }
CString CMIC_InData::FormatMute() const { return MuteText(m_bMute); }
WORD CMIC_InData::ShownDelay(WORD code) { return std::min(code, MAX_DELAY_CODE); }
BYTE CMIC_InData::ShownNoiseGate(BYTE code) { return std::min(code, MAX_NOISE_GATE); }
WORD CMIC_InData::ShownLimiterThreshold(WORD code) { return std::min(code, LIMITER_OFF); }
BYTE CMIC_InData::ShownVolume(BYTE volume) { return std::min(volume, MAX_VOLUME); }
BYTE CMIC_InData::ShownFeedbackLevel(BYTE level) { return std::min(level, MAX_FEEDBACK_LEVEL); }
// A source past the table is shown and kept as the last source.
WORD CMIC_InData::ShownSignalSource(WORD source) { return std::min(source, LAST_SIGNAL_SOURCE); }

WORD CMIC_InData::GetShownDelay() const { return ShownDelay(m_wDelay); }
BYTE CMIC_InData::GetShownNoiseGate() const { return ShownNoiseGate(m_byNoiseGate); }
WORD CMIC_InData::GetShownLimiterThreshold() const { return ShownLimiterThreshold(m_wLimiter); }
BYTE CMIC_InData::GetShownVolume() const { return ShownVolume(m_byVolume); }
BYTE CMIC_InData::GetShownFeedbackLevel() const { return ShownFeedbackLevel(m_byFeedbackLevel); }
// Feedback counts as off when the flag is set or the level is 0, matching what PackLevelRecord
// sends.
BOOL CMIC_InData::IsShownFeedbackOff() const { return m_bFeedbackOff || m_byFeedbackLevel == 0 ? TRUE : FALSE; }
WORD CMIC_InData::GetShownSignalSource() const { return ShownSignalSource(m_wSignalSource.Get()); }

CString CMIC_InData::FormatDelay() const { return DelayText(GetShownDelay()); }
CString CMIC_InData::FormatLimiter() const { return LimiterText(GetShownLimiterThreshold()); }

CString CMIC_InData::FormatNoiseGate() const {
  const BYTE gate = GetShownNoiseGate();
  // Code 0 shows the off text. Any other code shows as the code minus 120 in dB, so 100 shows
  // "-20.0" and 130 shows "10.0".
  if (gate == kNoiseGateOff) return ThresholdOffText();
  CString text;
  text.Format("%0.1f", static_cast<double>(gate - kNoiseGateZeroDb));
  return text;
}
