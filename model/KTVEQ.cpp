#include "model/KTVEQ.h"

#include <algorithm>
#include <cmath>

#include "model/Filter.h"
#include "model/RecordBytes.h"

namespace {
constexpr int kTypePeq = CFilter::TYPE_PEQ;
constexpr int kTypeHighShelf = CFilter::TYPE_HIGH_SHELF;
constexpr int kTypeHighPass = CFilter::TYPE_HPF;
constexpr int kTypeLowPass = CFilter::TYPE_LPF;
constexpr int kLowestFreq = CFilter::MIN_FREQ;
constexpr int kHighestFreq = CFilter::MAX_FREQ;
constexpr int kSubLowPassFreq = 500;

constexpr int kEffectBands = 5;
constexpr int kOutputBands = 9;    // second form: seven bands and the two pass filters
constexpr int kMicBands = 11;      // second form: nine bands and the two pass filters
constexpr int kSubwooferSet = 1;   // start slot that marks the subwoofer set

}  // namespace

CKTVEQ::CKTVEQ() = default;
CKTVEQ::~CKTVEQ() = default;

CFilter* CKTVEQ::AddBand(int slot) {
  m_bands.push_back(std::make_unique<CFilter>());
  CFilter* band = m_bands.back().get();
  band->SetSlot(slot);
  return band;
}

void CKTVEQ::BuildBands(BOOL firstForm, int n, int crossoverSlot, int startSlot) {
  DeleteBands();
  if (firstForm) {
    for (int i = 0; i < n; ++i) {
      CFilter* band = AddBand(startSlot + i);
      if (n == kEffectBands) band->SetFreq(g_nBandFreq[i]);
    }
    if (n != kEffectBands) return;
    m_bPassFilters = TRUE;
    CFilter* highPass = AddBand(crossoverSlot);
    highPass->SetType(kTypeHighPass);
    highPass->SetDirectMode(FALSE);
    highPass->SetFreq(kLowestFreq);
    CFilter* lowPass = AddBand(crossoverSlot);
    lowPass->SetType(kTypeLowPass);
    lowPass->SetDirectMode(FALSE);
    lowPass->SetFreq(kHighestFreq);
    return;
  }

  const bool subwoofer = startSlot == kSubwooferSet;
  for (int i = 0; i <= n - 3; ++i) {
    CFilter* band = AddBand(subwoofer ? i : i + startSlot);
    if (n == kOutputBands)
      band->SetFreq(subwoofer ? g_nSubBandFreq[i] : g_nOutBandFreq[i]);
    else if (n == kMicBands)
      band->SetFreq(g_nBandFreq[i]);
  }
  m_bPassFilters = TRUE;
  CFilter* highPass = AddBand(crossoverSlot);
  highPass->SetType(kTypeHighPass);
  highPass->SetDirectMode(FALSE);
  highPass->SetFreq(kLowestFreq);
  highPass->SetSubLimited(subwoofer ? TRUE : FALSE);
  CFilter* lowPass = AddBand(crossoverSlot);
  lowPass->SetType(kTypeLowPass);
  lowPass->SetDirectMode(FALSE);
  lowPass->SetFreq(subwoofer ? kSubLowPassFreq : kHighestFreq);
  lowPass->SetSubLimited(subwoofer ? TRUE : FALSE);
}

void CKTVEQ::DeleteBands() {
  m_bands.clear();
  m_bPassFilters = FALSE;
}

CFilter* CKTVEQ::GetAt(int i) const {
  if (i < 0 || i >= GetSize()) return nullptr;
  return m_bands[static_cast<size_t>(i)].get();
}

CFilter* CKTVEQ::GetHPF() const { return m_bPassFilters ? GetAt(GetSize() - 2) : nullptr; }
CFilter* CKTVEQ::GetLPF() const { return m_bPassFilters ? GetAt(GetSize() - 1) : nullptr; }

bool CKTVEQ::IsPassFilterIndex(int i) const { return m_bPassFilters && i >= GetSize() - 2; }

BYTE CKTVEQ::GetBandSlot(int i) const {
  const CFilter* band = GetAt(i);
  return band ? band->GetSlotByte() : 0;
}

// ---------------------------------------------------------------------------------------------
// Curve

void CKTVEQ::CalcResponse(CRect rect) {
  m_nGraphHeight = rect.Height();
  m_nGraphWidth = rect.Width();
  PlaceCurveOnFrequencyAxis(rect, m_ptCurve, m_ptCurveF);
  for (auto& band : m_bands) band->SetGraphSize(rect);
}

CKTVEQ::LockGroup CKTVEQ::MicGroup() { return {&g_bLockMic[LOCK_MIC_EQ], &g_bLockMic[LOCK_MIC_CUT], 9}; }
CKTVEQ::LockGroup CKTVEQ::MusicGroup() {
  return {&g_bLockMusic[LOCK_MUSIC_EQ], &g_bLockMusic[LOCK_MUSIC_CUT], 9};
}
CKTVEQ::LockGroup CKTVEQ::EffectGroup() {
  return {&g_bLockEffect[LOCK_EFFECT_EQ], &g_bLockEffect[LOCK_EFFECT_CUT], 5};
}
CKTVEQ::LockGroup CKTVEQ::OutputGroup() {
  return {&g_bLockOutput[LOCK_OUTPUT_EQ], &g_bLockOutput[LOCK_OUTPUT_CROSSOVER], 7};
}

void CKTVEQ::SumCurve(const LockGroup& group) {
  const bool eqLocked = *group.eqLock != 0;
  const bool cutLocked = *group.cutLock != 0;
  // The bands whose group is open, gathered once rather than tested at every point.
  std::vector<const double*> shown;
  shown.reserve(m_bands.size());
  for (int b = 0; b < GetSize(); ++b) {
    const bool locked = b < group.boundary ? eqLocked : cutLocked;
    if (!locked) shown.push_back(m_bands[static_cast<size_t>(b)]->GetResponse());
  }
  for (int i = 0; i < FREQ_POINTS; ++i) {
    double sum = 0.0;
    for (const double* response : shown) sum += response[i];
    m_ptCurve[i].y = DbToAxisPos(sum, m_nGraphHeight) + GRAPH_PLOT_TOP;
    m_ptCurveF[i].Y = static_cast<float>(DbToAxisPosF(sum, m_nGraphHeight) + GRAPH_PLOT_TOP);
  }
}

void CKTVEQ::SumBandCurve(const LockGroup& group, int nBand, bool withFloat) {
  const CFilter* band = GetAt(nBand);
  const bool locked = *group.eqLock != 0 || *group.cutLock != 0;
  const double* response = (band && !locked) ? band->GetResponse() : nullptr;
  for (int i = 0; i < FREQ_POINTS; ++i) {
    const double level = response ? response[i] : 0.0;
    m_ptCurve[i].y = DbToAxisPos(level, m_nGraphHeight) + GRAPH_PLOT_TOP;
    if (withFloat) m_ptCurveF[i].Y = static_cast<float>(DbToAxisPosF(level, m_nGraphHeight) + GRAPH_PLOT_TOP);
  }
}

void CKTVEQ::CalcMicCurve() { SumCurve(MicGroup()); }
void CKTVEQ::CalcMusicCurve() { SumCurve(MusicGroup()); }
void CKTVEQ::CalcEffectCurve() { SumCurve(EffectGroup()); }
void CKTVEQ::CalcOutputCurve() { SumCurve(OutputGroup()); }
void CKTVEQ::CalcMicBandCurve(int nBand) { SumBandCurve(MicGroup(), nBand, true); }
void CKTVEQ::CalcMusicBandCurve(int nBand) { SumBandCurve(MusicGroup(), nBand, false); }
void CKTVEQ::CalcEffectBandCurve(int nBand) { SumBandCurve(EffectGroup(), nBand, false); }
void CKTVEQ::CalcOutputBandCurve(int nBand) { SumBandCurve(OutputGroup(), nBand, false); }

// ---------------------------------------------------------------------------------------------
// Copy and archive

CKTVEQ& CKTVEQ::CopyFrom(const CKTVEQ& other) {
  if (&other == this) return *this;
  const int count = std::min(GetSize(), other.GetSize());
  for (int i = 0; i < count; ++i) {
    CFilter* band = m_bands[static_cast<size_t>(i)].get();
    if (g_bSubLpfLimitOn && band->IsSubLimited()) continue;
    *band = *other.m_bands[static_cast<size_t>(i)];
  }
  return *this;
}

// No count travels with the bands, so a band of another kind or slot of the tables (a type or
// slot outside them keeps the band's own) means the archive was written by a set of another shape
// or is damaged: everything after it would be misread.
bool CKTVEQ::LoadedBandFits(int i, const CFilter::Record& record) const {
  const CFilter& band = *m_bands[static_cast<size_t>(i)];
  const int type = band.TypeAfter(record);
  const bool typeFits =
      IsPassFilterIndex(i) ? type == band.GetType() : (type >= kTypePeq && type <= kTypeHighShelf);
  return typeFits && band.SlotAfter(record) == band.GetSlot();
}

void CKTVEQ::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    for (const auto& band : m_bands) band->Serialize(ar);
    return;
  }
  Records records;
  ReadRecords(ar, records);
  if (!ar.Failed()) TakeRecords(records);
}

void CKTVEQ::ReadRecords(CArchive& ar, Records& records) const {
  records.count = 0;
  if (GetSize() > MAX_BANDS) {
    ar.SetFailed();
    return;
  }
  for (int i = 0; i < GetSize() && !ar.Failed(); ++i) {
    CFilter::Record& record = records.bands[static_cast<size_t>(i)];
    CFilter::ReadRecord(ar, record);
    if (!ar.Failed() && !LoadedBandFits(i, record)) ar.SetFailed();
  }
  records.count = GetSize();
}

void CKTVEQ::SetAllChanged(BOOL b) {
  for (const auto& band : m_bands) band->SetAllChanged(b);
}

void CKTVEQ::TakeRecords(const Records& records) {
  const int count = std::min(records.count, GetSize());
  for (int i = 0; i < count; ++i) m_bands[static_cast<size_t>(i)]->TakeRecord(records.bands[static_cast<size_t>(i)]);
}

CKTVEQ::Records CKTVEQ::GetRecords() const {
  Records records;
  records.count = std::min(GetSize(), MAX_BANDS);
  for (int i = 0; i < records.count; ++i) records.bands[static_cast<size_t>(i)] = m_bands[static_cast<size_t>(i)]->GetRecord();
  return records;
}

void CKTVEQ::Records::MakeShown() {
  for (int i = 0; i < count; ++i) bands[static_cast<size_t>(i)].MakeShown();
}

// ---------------------------------------------------------------------------------------------
// Band record: u16 frequency, u16 gain code, u16 bandwidth index, u8 slope, u8 type. Every number
// goes out as the band shows it: a frequency the processor held beyond the range goes back as
// the limit when the user edits another field of the band.

void CKTVEQ::PackBandRecord(int i, BYTE* record) const {
  std::fill(record, record + BAND_RECORD_SIZE, BYTE{0});
  const CFilter* band = GetAt(i);
  if (!band) return;
  const WORD gainCode = band->IsFlat() ? FLAT_GAIN_CODE : static_cast<WORD>(band->GetGainIndex() + GAIN_CODE_OFFSET);
  PutRecordWord(record, static_cast<WORD>(band->GetShownFreq()));
  PutRecordWord(record + 2, gainCode);
  PutRecordWord(record + 4, static_cast<WORD>(band->GetBandwidthIndex()));
  record[6] = band->GetSlopeByte();
  record[7] = band->GetTypeByte();
}

const BYTE* CKTVEQ::GetBandRecord(int i) {
  PackBandRecord(i, m_byBandRecord);
  return m_byBandRecord;
}

void CKTVEQ::SetBandRecord(const BYTE* rec, int i) {
  CFilter* band = GetAt(i);
  if (!band || !rec) return;
  // Numbers are kept as the processor sent them (every use of them is guarded); enumerations
  // outside their tables keep the band's own value. A parametric band may become a shelf and
  // back; nothing turns it into a pass filter or a pass filter into anything else.
  const int gainIndex = GetRecordWord(rec + 2) - GAIN_CODE_OFFSET;
  const int freq = GetRecordWord(rec);
  const int bandwidthIndex = GetRecordWord(rec + 4);
  const int slope = CFilter::Listed(rec[6], CFilter::PASS_SLOPES, band->GetSlope());
  const int type = IsPassFilterIndex(i) ? band->GetType() : CFilter::Listed(rec[7], kTypeHighShelf + 1, band->GetType());

  band->SetGainIndex(gainIndex);
  band->SetFreq(freq);
  band->SetBandwidthIndex(bandwidthIndex);
  band->SetSlope(slope);
  band->SetType(type);
  band->StepSentFreq(FALSE);
}

// ---------------------------------------------------------------------------------------------
// Crossover record

void CKTVEQ::PackPassFilter(const CFilter* filter, BYTE* at) {
  if (!filter) return;
  // The sent frequency shows nowhere, but it is brought into the shown frequency's range.
  PutRecordWord(at, static_cast<WORD>(CFilter::ShownFreq(filter->GetSentFreq())));
  at[2] = filter->GetKindByte();
  at[3] = filter->GetSlopeByte();
}

void CKTVEQ::UnpackPassFilter(CFilter* filter, const BYTE* at) {
  if (!filter) return;
  filter->SetFreqNow(GetRecordWord(at));
  filter->SetKind(CFilter::Listed(at[2], CFilter::KINDS, filter->GetKind()));
  filter->SetSlope(CFilter::Listed(at[3], CFilter::PASS_SLOPES, filter->GetSlope()));
  filter->StepSentFreq(FALSE);
}

void CKTVEQ::PackCrossoverRecord(BYTE* record) const {
  std::fill(record, record + BAND_RECORD_SIZE, BYTE{0});
  PackPassFilter(GetHPF(), record);
  PackPassFilter(GetLPF(), record + 4);
}

void CKTVEQ::SetCrossoverRecord(const BYTE* record) {
  if (!record) return;
  UnpackPassFilter(GetHPF(), record);
  UnpackPassFilter(GetLPF(), record + 4);
}
