#include "model/Filter.h"

#include <algorithm>
#include <cmath>

#include "model/ChangeBell.h"

namespace {

constexpr int kMarkerHalf = 8;          // the marker is 16 x 16
constexpr int kHandleHalf = 4;          // the bandwidth handles are 8 x 8
constexpr int kHandleRowOffset = 10;    // handles sit this far below (above) the marker centre
constexpr int kHighHandleX = 45;        // 10 pixels outside the true edge at +35
constexpr int kLowHandleX = 25;
constexpr double kLowPassMarkerDb = 3.0;
constexpr int kSliderTop = 450;         // slider position = 450 - gain index

}  // namespace

CFilter::CFilter() { RecalcResponse(); }

void CFilter::MarkChanged() {
  ChangeBell::Ring();  // first, as a change flag does
  m_bChanged.exchange(TRUE);
}

CFilter& CFilter::operator=(const CFilter& other) {
  if (this == &other) return *this;
  m_nType = other.m_nType.load();
  const int freq = other.GetFreq();
  m_freqs = Frequencies{freq, freq};
  m_dGain = other.m_dGain.load();
  m_bFlat = other.m_bFlat.load();
  m_bBypass = other.m_bBypass.load();
  m_dBandwidth = other.m_dBandwidth.load();
  m_nKind = other.m_nKind.load();
  m_nSlope = other.m_nSlope.load();
  CalcAnyMarker();
  RecalcResponse();
  return *this;
}

// ---------------------------------------------------------------------------------------------
// Archive

void CFilter::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // What the window shows, so that loading the file shows the same again. The sent frequency
    // is the stepping's own, never shown.
    Record shown = GetRecord();
    shown.MakeShown();
    WriteRecord(ar, shown);
    RecalcResponse();
    return;
  }
  Record record;
  ReadRecord(ar, record);
  if (!ar.Failed()) TakeRecord(record);
}

static_assert(CFilter::ARCHIVE_SIZE == 8 * 4 + 2 * 8, "eight ints and two doubles");

void CFilter::ReadRecord(CArchive& ar, Record& r) {
  Record::Fields(r, [&ar](auto&... field) { ar.ReadFields(field...); });
  // Non-finite numbers mean the file is damaged: refuse it whole. Other numbers are kept as the
  // file has them and shown clamped.
  if (!std::isfinite(r.gain) || !std::isfinite(r.bandwidth)) ar.SetFailed();
}

void CFilter::WriteRecord(CArchive& ar, const Record& r) {
  Record::Fields(r, [&ar](const auto&... field) { ar.WriteFields(field...); });
}

CFilter::Record CFilter::GetRecord() const {
  Record r;
  r.type = m_nType;
  const Frequencies freqs = m_freqs.load();
  r.freq = freqs.freq;
  r.sent = freqs.sent;
  r.gain = m_dGain;
  r.bypass = m_bBypass;
  r.flat = m_bFlat;
  r.bandwidth = m_dBandwidth;
  r.kind = m_nKind;
  r.slope = m_nSlope;
  r.slot = m_nSlot;
  return r;
}

// A record is taken with relaxed stores, as a program holds over a hundred bands. A taken band
// raises no change: the load then sends what it took under g_csLink, and the link's worker takes
// that lock for every pass, so its next pass reads what was taken (a link opened later starts its
// worker later). Only a band still on its way raises its change (release, after the stores), as
// the link must step it on.
void CFilter::TakeRecord(const Record& r) {
  constexpr auto relaxed = std::memory_order_relaxed;
  // Enumerations outside their tables, which other programs of this device may write, keep the
  // band's own values, as from the processor. A shelf may carry any slope of the table: a band
  // the processor sent with a pass-filter slope keeps it when the user makes it a shelf, and a
  // file saved so must load again.
  m_nType.store(TypeAfter(r), relaxed);
  m_freqs.store(Frequencies{r.freq, r.sent}, relaxed);
  m_dGain.store(r.gain, relaxed);
  m_bBypass.store(r.bypass ? TRUE : FALSE, relaxed);
  m_bFlat.store(r.flat ? TRUE : FALSE, relaxed);
  m_dBandwidth.store(r.bandwidth, relaxed);
  m_nKind.store(Listed(r.kind, KINDS, m_nKind), relaxed);
  m_nSlope.store(Listed(r.slope, PASS_SLOPES, m_nSlope), relaxed);
  m_nSlot.store(SlotAfter(r), relaxed);
  CalcAnyMarker();
  RecalcResponse();
  // A file saved while the band stepped holds the frequency last sent, which the load sends again.
  if (!m_bDirectMode && r.sent != r.freq) MarkChanged();
}

// ---------------------------------------------------------------------------------------------
// Indices

namespace {

// A stored value as an index of its table, before it is clamped into the table.
double RawGainIndex(double db) { return (db + 30.0) * 100.0 / 10.0 + 0.5; }
double RawBandwidthIndex(double octaves) { return (octaves - 0.05) / 0.01 + 0.05; }

int ClampedIndex(double raw, int steps) {
  if (!(raw > 0.0)) return 0;   // NaN too
  return std::min(static_cast<int>(std::min(raw, static_cast<double>(steps))), steps - 1);
}

// The raw index lies in [0, steps): the clamped index is the stored value itself.
bool InIndexRange(double raw, int steps) { return raw >= 0.0 && raw < steps; }

}  // namespace

void CFilter::TakeGainOf(const CFilter& other) {
  if (this == &other) return;
  m_dGain = other.m_dGain.load();
  m_bFlat = other.m_bFlat.load();
  m_bBypass = other.m_bBypass.load();
  CalcAnyMarker();
  RecalcResponse();
  MarkChanged();
}

int CFilter::GetShownFreq() const { return ShownFreq(GetFreq()); }

double CFilter::GetClampedGain() const { return ClampedGain(m_dGain); }

double CFilter::GetShownGain() const { return IsFlat() ? 0.0 : GetClampedGain(); }

double CFilter::GetShownBandwidth() const { return ShownBandwidth(m_dBandwidth); }

int CFilter::GetShownShelfSlope() const { return std::clamp(m_nSlope.load(), 0, SHELF_SLOPES - 1); }

int CFilter::GetGainIndex() const {
  if (IsFlat()) return FLAT_GAIN_INDEX;
  return ClampedIndex(RawGainIndex(m_dGain), GAIN_STEPS);
}

int CFilter::GetBandwidthIndex() const { return ClampedIndex(RawBandwidthIndex(m_dBandwidth), BANDWIDTH_STEPS); }

bool CFilter::HoldsGainIndex(int index) const {
  if (IsFlat()) return index == FLAT_GAIN_INDEX;
  return index == GetGainIndex() && InIndexRange(RawGainIndex(m_dGain), GAIN_STEPS);
}

bool CFilter::HoldsBandwidthIndex(int index) const {
  return index == GetBandwidthIndex() && InIndexRange(RawBandwidthIndex(m_dBandwidth), BANDWIDTH_STEPS);
}

// ---------------------------------------------------------------------------------------------
// Setters

namespace {

// A sent frequency of 0 or below can only come from outside.
int UsableSent(int sent) { return sent <= 0 ? CFilter::MIN_FREQ : sent; }

// What the processor is sent when a stepped band's frequency is set: downward moves and moves of
// less than an octave go out at once; larger upward moves are stepped by StepSentFreq so the
// processor's filter never jumps more than an octave a frame.
int SentAfterEdit(int hz, int sent) { return hz / UsableSent(sent) < 2 ? hz : UsableSent(sent); }

// One octave of the way from the sent frequency towards the frequency.
int SentAfterStep(int freq, int sent) {
  sent = UsableSent(sent);
  if (freq / sent >= 2) return sent * 2;
  if (static_cast<double>(freq) / sent <= 0.5) return sent / 2;
  return freq;
}

}  // namespace

template <typename Change> void CFilter::ChangeFreqs(Change change) {
  Frequencies now = m_freqs.load();
  while (!m_freqs.compare_exchange_weak(now, change(now))) {
  }
}

void CFilter::SetFreq(int hz) {
  ChangeFreqs([this, hz](Frequencies now) {
    return Frequencies{hz, m_bDirectMode ? hz : SentAfterEdit(hz, now.sent)};
  });
  CalcAnyMarker();
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetFreqNow(int hz) {
  m_freqs = Frequencies{hz, hz};
  RecalcResponse();
  m_bChanged.exchange(FALSE);
}

void CFilter::StepSentFreq(BOOL keep) {
  // Cleared before the pair is read: a frequency set after the clear raises it again, and one
  // set before it is the one read here.
  if (!keep) m_bChanged.exchange(FALSE);
  bool stepped = false;
  ChangeFreqs([this, &stepped](Frequencies now) {
    stepped = !m_bDirectMode && now.sent != now.freq;
    return stepped ? Frequencies{now.freq, SentAfterStep(now.freq, now.sent)} : now;
  });
  // A band still on its way raises its change again, so the next scan steps it on.
  if (stepped || keep) MarkChanged();
}

void CFilter::SetAllChanged(BOOL b) {
  if (b) {
    StepSentFreq(TRUE);
    return;
  }
  // Settled first, then cleared: whoever finds the flag clear finds the band settled.
  ChangeFreqs([](Frequencies now) { return Frequencies{now.freq, now.freq}; });
  m_bChanged.exchange(FALSE);
}

void CFilter::SetGainIndex(int index) {
  const double gain = index * 0.1 - 30.0;
  m_dGain = gain;
  if (gain != 0.0) {
    m_bFlat = FALSE;
    m_bBypass = FALSE;
  } else {
    m_bFlat = TRUE;
  }
  if (m_bDirectMode) CalcMarker();
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetGain(double db) {
  m_dGain = db;
  if (m_bDirectMode) CalcMarker();
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetBandwidthIndex(int index) {
  SetBandwidth(index * 0.01 + 0.05);
}

void CFilter::SetBandwidth(double octaves) {
  m_dBandwidth = octaves;
  if (m_bDirectMode) CalcBandwidthHandles();
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetSlope(int slope) {
  m_nSlope = slope;
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetKind(int kind) {
  m_nKind = kind;
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetType(int type) {
  m_nType = type;
  if (type == TYPE_LPF) {
    // A low-pass starts open: its sent frequency comes down from the top octave by octave.
    ChangeFreqs([](Frequencies now) { return Frequencies{now.freq, MAX_FREQ}; });
  }
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetFlat(BOOL on) {
  if (m_bBypass) {
    m_bBypass = FALSE;
    if (m_dGain == 0.0) return;
  } else {
    if ((m_bFlat != FALSE) == (on != FALSE)) return;
    if (m_dGain == 0.0) return;   // a band at 0 dB stays flat
  }
  m_bFlat = on ? TRUE : FALSE;
  if (!on) m_bBypass = FALSE;
  CalcAnyMarker();
  RecalcResponse();
  MarkChanged();
}

void CFilter::SetBypass(BOOL on) {
  if (on) {
    // Saved only when the band is not held yet: a bypass repeated while an earlier one still holds
    // the band would save "bypassed", and the release would then keep the band off for good.
    if (!m_bBypass) m_bSavedBypass = FALSE;
    m_bBypass = TRUE;
  } else {
    m_bBypass = m_bSavedBypass;
  }
  // A flat band looks and sends the same either way.
  if (m_bFlat) return;
  CalcAnyMarker();
  RecalcResponse();
  MarkChanged();
}

// ---------------------------------------------------------------------------------------------
// Geometry

void CFilter::SetGraphSize(CRect rect) {
  m_nGraphWidth = rect.Width();
  m_nGraphHeight = rect.Height();
  CalcAnyMarker();
  RecalcResponse();
}

void CFilter::CalcAnyMarker() {
  if (!HasGraph()) return;
  if (m_bDirectMode)
    CalcMarker();
  else
    CalcPassMarker();
}

void CFilter::CalcMarker() {
  if (!HasGraph()) return;
  const int w = m_nGraphWidth;
  const int h = m_nGraphHeight;
  int left = FreqToAxisPos(GetShownFreq(), w) - kMarkerHalf;
  int top = DbToAxisPos(GetShownGain(), h) - kMarkerHalf;
  left = std::max(left, -kMarkerHalf);
  top = std::max(top, 0);
  int right = left + 2 * kMarkerHalf;
  int bottom = top + 2 * kMarkerHalf;
  if (right > w + kMarkerHalf) {
    right = w + kMarkerHalf;
    left = right - 2 * kMarkerHalf;
  }
  if (bottom > h + kMarkerHalf) {
    bottom = h + kMarkerHalf;
    top = bottom - 2 * kMarkerHalf;
  }
  m_rcMarker.SetRect(left + GRAPH_LEFT, top + GRAPH_TOP, right + GRAPH_LEFT, bottom + GRAPH_TOP);
  CalcBandwidthHandles();
}

void CFilter::CalcPassMarker() {
  if (!HasGraph()) return;
  const int w = m_nGraphWidth;
  // A high-pass hangs below the 0 dB line, a low-pass below the +3 dB line, so the two stay
  // apart when they meet at one frequency.
  const double db = m_nType == TYPE_HPF ? 0.0 : kLowPassMarkerDb;
  int left = std::max(FreqToAxisPos(GetShownFreq(), w) - kMarkerHalf, -kMarkerHalf);
  const int top = DbToAxisPos(db, m_nGraphHeight);
  int right = left + 2 * kMarkerHalf;
  if (right > w + kMarkerHalf) {
    right = w + kMarkerHalf;
    left = right - 2 * kMarkerHalf;
  }
  m_rcMarker.SetRect(left + GRAPH_LEFT, top + GRAPH_TOP, right + GRAPH_LEFT,
                     top + 2 * kMarkerHalf + GRAPH_TOP);
}

void CFilter::CalcBandwidthHandles() {
  if (!HasGraph()) return;
  const CPoint centre = m_rcMarker.CenterPoint();
  const int y = centre.y + (m_dGain >= 0.0 ? kHandleRowOffset : -kHandleRowOffset);
  const double spread = std::pow(2.0, GetShownBandwidth());
  const double freq = GetShownFreq();
  const int high = FreqToAxisPos(freq * spread, m_nGraphWidth) + kHighHandleX;
  const int low = FreqToAxisPos(freq / spread, m_nGraphWidth) + kLowHandleX;
  m_rcHighHandle.SetRect(high - kHandleHalf, y - kHandleHalf, high + kHandleHalf, y + kHandleHalf);
  m_rcLowHandle.SetRect(low - kHandleHalf, y - kHandleHalf, low + kHandleHalf, y + kHandleHalf);
}

// ---------------------------------------------------------------------------------------------
// Dragging

void CFilter::BeginDrag(CPoint point) { m_ptDragOffset = point - m_rcMarker.CenterPoint(); }

void CFilter::BeginBandwidthDrag(CPoint point) {
  if (m_bLowHandleGrabbed)
    m_nLowHandleOffset = point.x - m_rcLowHandle.right;
  else if (m_bHighHandleGrabbed)
    m_nHighHandleOffset = point.x - m_rcHighHandle.left;
}

BOOL CFilter::DragMarker(CPoint point) {
  if (m_nType == TYPE_HPF || m_nType == TYPE_LPF) return FALSE;
  const int w = m_nGraphWidth;
  const int h = m_nGraphHeight;
  const CPoint p = point - m_ptDragOffset;
  const int x = std::clamp(p.x - GRAPH_LEFT, 0, std::max(w, 0));
  const int y = std::clamp(p.y - GRAPH_TOP, 0, std::max(h, 0));

  const int oldFreq = GetFreq();
  const int oldGainIndex = GetGainIndex();
  // The column and the row the point is drawn at stand for its own frequency and gain: the axis
  // conversions round, and a point moved along one axis must keep its value on the other.
  const bool ownColumn = x == FreqToAxisPos(oldFreq, w);
  const bool ownRow = !IsMarkerAtZero() && y == DbToAxisPos(m_dGain, h);
  const int freq = ownColumn ? oldFreq : AxisPosToFreq(x, w);
  const double gain = ownRow ? m_dGain.load() : std::clamp(AxisPosToDb(y, h), MIN_GAIN, MAX_GAIN);
  m_dGain = gain;
  if (gain == 0.0) {
    m_bFlat = TRUE;
  } else {
    m_bFlat = FALSE;
    m_bBypass = FALSE;
  }
  const int gainIndex = GetGainIndex();
  // At the top edge every move counts, so a band pushed against it keeps answering the pointer.
  const BOOL moved = freq != oldFreq || gainIndex != oldGainIndex || y == 0;
  if (moved) SetFreq(freq);

  m_dGain = gainIndex * 0.1 - 30.0;
  if (m_pGainSlider) m_pGainSlider->SetPos(kSliderTop - gainIndex);
  CalcMarker();
  RecalcResponse();
  return moved;
}

// The grabbed handle keeps the place under the pointer where it was taken, so the drag moves the
// band's edge by as much as the pointer moves; the edge lies a fixed distance inside the handle.
BOOL CFilter::DragBandwidthHandle(CPoint point) {
  const bool low = m_bLowHandleGrabbed;
  if (!low && !m_bHighHandleGrabbed) return TRUE;
  const int edgeX = low ? point.x - m_nLowHandleOffset - (kLowHandleX + kHandleHalf)
                        : point.x - m_nHighHandleOffset - (kHighHandleX - kHandleHalf);
  const double edge = AxisPosToFreq(edgeX, m_nGraphWidth);
  const double freq = GetFreq();
  double octaves = std::log10(low ? freq / edge : edge / freq) / std::log10(2.0);
  if (!(octaves > MIN_BANDWIDTH)) octaves = MIN_BANDWIDTH;   // NaN too
  if (octaves > MAX_BANDWIDTH) octaves = MAX_BANDWIDTH;
  m_dBandwidth = octaves;
  SetBandwidthIndex(GetBandwidthIndex());
  return TRUE;
}

BOOL CFilter::DragPassFilter(CPoint point, int partnerFreq) {
  const int type = m_nType;
  if (type != TYPE_HPF && type != TYPE_LPF) return FALSE;
  int x = (point - m_ptDragOffset).x - GRAPH_LEFT;
  if (x <= 0) {
    if (type == TYPE_HPF) {
      SetFreq(MIN_FREQ);   // off, and reported even when it stood at 20 Hz already
      return TRUE;
    }
    x = 0;
  }
  x = std::min(x, m_nGraphWidth);
  int g = AxisPosToFreq(x, m_nGraphWidth);
  if (g == GetFreq()) return FALSE;
  if (type == TYPE_HPF) {
    // A high-pass never passes its low-pass.
    SetFreq(g > partnerFreq ? partnerFreq : g);
    return TRUE;
  }
  if (g < partnerFreq) {
    SetFreq(partnerFreq);
    return TRUE;
  }
  if (g_nCurView == SUB_OUTPUT_VIEW && g_bSubLpfLimitOn && g > g_nSubLpfLimit) g = g_nSubLpfLimit;
  SetFreq(g);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// Texts

CString CFilter::FreqText() const { return CString::Formatted("%d", GetShownFreq()); }

CString CFilter::GainText() const {
  return CString::Formatted("%0.1f", GetShownGain());
}

CString CFilter::BandwidthText() const {
  if (m_nType != TYPE_PEQ) return CString();
  return CString::Formatted("%0.2f", GetShownBandwidth());
}

CString CFilter::QText() const {
  const int type = m_nType;
  if (type == TYPE_PEQ) return CString::Formatted("%0.3f", g_dQTable[GetBandwidthIndex()]);
  if (type == TYPE_LOW_SHELF || type == TYPE_HIGH_SHELF) return ShelfSlopeText();
  return CString();
}

CString CFilter::KindText() const {
  static const char* const kEnglish[KINDS] = {"Link_Ril", "Bessel", "BTWorth"};
  static const char* const kChinese[KINDS] = {"宁克", "贝塞尔", "巴特沃斯"};
  const int kind = m_nKind;
  if (kind < 0 || kind >= KINDS) return CString();
  return g_bChinese ? kChinese[kind] : kEnglish[kind];
}

CString CFilter::SlopeText() const {
  static const char* const kSlopes[PASS_SLOPES] = {"12dB/oct", "18dB/oct", "24dB/oct", "30dB/oct",
                                                   "36dB/oct", "42dB/oct", "48dB/oct"};
  const int slope = m_nSlope;
  if (slope < 0 || slope >= PASS_SLOPES) return CString();
  return kSlopes[slope];
}

CString CFilter::TypeText() const {
  static const char* const kEnglish[3] = {"PEQ", "Lo_Shf", "Hi_Shf"};
  static const char* const kChinese[3] = {"参量均衡", "低调", "高调"};
  const int type = m_nType;
  if (type < TYPE_PEQ || type > TYPE_HIGH_SHELF) return CString();
  return g_bChinese ? kChinese[type] : kEnglish[type];
}

CString CFilter::ShelfSlopeText() const {
  static const char* const kSlopes[SHELF_SLOPES] = {"6dB", "12dB"};
  return kSlopes[GetShownShelfSlope()];
}

// ---------------------------------------------------------------------------------------------
// Response: each band models the processor's biquad sections, designed at 96 kHz and evaluated
// at the 241 grid frequencies. The constants are the processor's own, used as written.

namespace {

constexpr double kDesignAngle = 6.544985e-05;   // radians per sample per hertz at 96 kHz
constexpr double kTwoPi = 6.2831852;
constexpr double kSampleRate = 96000.0;
constexpr double kLn2 = 0.69314718;
constexpr double kZeroGuard = 1e-10;
constexpr int kSections = 4;
// A level beyond anything a real band shows; it stands in for infinities from degenerate designs.
constexpr double kResponseLimit = 1000.0;

struct Section {
  double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;   // identity: 0 dB everywhere
};

double Guarded(double a0) { return a0 == 0.0 ? kZeroGuard : a0; }

// cos and sin of each grid frequency's angle, computed once.
struct GridAngles {
  double c[FREQ_POINTS];
  double s[FREQ_POINTS];
  GridAngles() {
    for (int i = 0; i < FREQ_POINTS; ++i) {
      const double w = kTwoPi * g_dFreqTable[i] / kSampleRate;
      c[i] = std::cos(w);
      s[i] = std::sin(w);
    }
  }
};

const GridAngles& Angles() {
  static const GridAngles angles;
  return angles;
}

double SectionDb(const Section& q, double c, double s) {
  const double a1 = q.a1 / q.a0, a2 = q.a2 / q.a0;
  const double b0 = q.b0 / q.a0, b1 = q.b1 / q.a0, b2 = q.b2 / q.a0;
  const double dr = c + a1 + a2 * c;
  const double di = s - a2 * s;
  const double nr = b0 * c + b1 + b2 * c;
  const double ni = b0 * s - b2 * s;
  return 20.0 * std::log10(std::sqrt((nr * nr + ni * ni) / (dr * dr + di * di)));
}

// Degenerate designs (values from outside) must not leave NaN or infinity in a curve.
double Finite(double db) {
  if (std::isnan(db)) return 0.0;
  return std::clamp(db, -kResponseLimit, kResponseLimit);
}

void Evaluate(const Section* sections, int count, double* response) {
  const GridAngles& g = Angles();
  for (int i = 0; i < FREQ_POINTS; ++i) {
    double db = 0.0;
    for (int k = 0; k < count; ++k) db += SectionDb(sections[k], g.c[i], g.s[i]);
    response[i] = Finite(db);
  }
}

// Section coefficients (1 / 2Q of each section) by slope index, 12..48 dB/oct.
constexpr double kLinkwitzRiley[CFilter::PASS_SLOPES][kSections] = {
    {1.0},
    {1.0, 0.70422535211},
    {0.70422535211, 0.70422535211},
    {1.0, 0.62, 0.62},
    {1.0, 0.5, 0.5},
    {1.0, 0.453134315, 0.92592592593, 0.453134315},
    {0.92592592593, 0.373134315, 0.92592592593, 0.373134315},
};
constexpr double kButterworth[CFilter::PASS_SLOPES][kSections] = {
    {0.70422535},
    {1.0, 0.5},
    {0.92592593, 0.38167939},
    {1.0, 0.8064616129, 0.3086417953},
    {0.96153846, 0.70422535211, 0.2590673575},
    {1.0, 0.90909090909, 0.625, 0.2222222222},
    {0.98039216, 0.83333333, 0.55555556, 0.1953125},
};
constexpr double kBesselHighPass[CFilter::PASS_SLOPES][kSections] = {
    {0.70422535},
    {0.756, 0.72463768},
    {0.96153846, 0.61728395},
    {0.6656, 0.8928571428, 0.54347826},
    {0.980392156, 0.819672131, 0.490196},
    {0.5937, 0.943396226415, 0.757575757576, 0.4424778761},
    {0.98039216, 0.89285714, 0.70422535, 0.40650406},
};
constexpr double kBesselHighPassDivisor[CFilter::PASS_SLOPES] = {
    1.2683112435, 1.2854981442, 1.5006420029, 1.3854981442, 1.5554981442, 1.5554981442, 1.679120141};

struct BesselLowPass {
  double divisor;
  double p[kSections];
  double q[kSections];
};
constexpr BesselLowPass kBesselLowPass[CFilter::PASS_SLOPES] = {
    {1.3616541287, {1.0}, {0.3333333333}},
    {1.75567236868, {0.5693712514, 0.430628846}, {0.154812441, 0}},
    {2.1139176749, {0.369, 0.6278294896}, {0.087858766, 0.109408}},
    {1.0, {0.6656, 1.1402, 0.6216}, {0, 0.4128, 0.3245}},
    {1.0, {1.2217, 0.9686, 0.5131}, {0.3887, 0.3505, 0.2756}},
    {1.0, {0.5937, 1.0944, 0.8304, 0.4332}, {0, 0.3395, 0.3011, 0.2381}},
    {3.17961723751,
     {0.117235677, 0.226516664, 0.3067559, 0.3494916166},
     {0.02064747, 0.0259273886, 0.0294683265, 0.031272257}},
};

bool IsOddSlope(int slope) { return slope % 2 == 1; }   // 18, 30, 42 dB/oct

struct ShelfDesign {
  double factor;
  double s;
};
// By type (low, high) and slope ("6dB", "12dB").
constexpr ShelfDesign kShelves[2][CFilter::SHELF_SLOPES] = {
    {{2.0, 0.5}, {1.2727272727, 1.05}},
    {{0.4545454546, 0.5}, {0.76923076923, 1.05}},
};

}  // namespace

void CFilter::RecalcResponse() {
  // Release is enough: the exchange that clears it reads this store and every value before it.
  m_bResponseOutOfDate.store(true, std::memory_order_release);
  // The marker of a pass filter sits at its frequency, which the graph reads without the curve.
  if (m_nType == TYPE_HPF || m_nType == TYPE_LPF) CalcPassMarker();
}

const double* CFilter::GetResponse() const {
  if (!m_pResponse) m_pResponse = std::make_unique<double[]>(FREQ_POINTS);  // out of date from the start
  if (m_bResponseOutOfDate.exchange(false)) CalcResponse();
  return m_pResponse.get();
}

void CFilter::CalcResponse() const {
  switch (m_nType) {
    case TYPE_PEQ:
      if (IsFlat())
        SetResponseFlat();
      else
        CalcPeakResponse();
      break;
    case TYPE_LOW_SHELF:
    case TYPE_HIGH_SHELF:
      if (IsFlat())
        SetResponseFlat();
      else
        CalcShelfResponse();
      break;
    // A pass filter is off only at its end frequency; its flat and bypass flags do not silence it.
    case TYPE_HPF:
      if (GetShownFreq() == MIN_FREQ)
        SetResponseFlat();
      else
        CalcHighPassResponse();
      break;
    case TYPE_LPF:
      if (GetShownFreq() == MAX_FREQ)
        SetResponseFlat();
      else
        CalcLowPassResponse();
      break;
    default:
      break;
  }
}

void CFilter::SetResponseFlat() const { std::fill_n(m_pResponse.get(), FREQ_POINTS, 0.0); }

void CFilter::CalcPeakResponse() const {
  const double f0 = g_dFreqTable[FreqToTableIndex(GetShownFreq())];
  const double w0 = f0 * kDesignAngle;
  const double a = std::pow(10.0, GetShownGain() / 40.0);
  const double alpha = std::sin(w0) * std::sinh(kLn2 * GetShownBandwidth() * w0 / std::sin(w0));
  Section q;
  q.b0 = 1 + alpha * a;
  q.b1 = -2 * std::cos(w0);
  q.b2 = 1 - alpha * a;
  q.a0 = 1 + alpha / a;
  q.a1 = -2 * std::cos(w0);
  q.a2 = 1 - alpha / a;
  Evaluate(&q, 1, m_pResponse.get());
}

void CFilter::CalcShelfResponse() const {
  const int slope = GetShownShelfSlope();
  const int freq = GetShownFreq();
  const bool low = m_nType == TYPE_LOW_SHELF;
  const ShelfDesign& d = kShelves[low ? 0 : 1][slope];
  const double gain = GetShownGain();
  Section q;
  if (gain != 0.0) {
    const double w0 = freq * d.factor * kDesignAngle;
    const double a = std::pow(10.0, gain / 40.0);
    const double alpha = std::sin(w0) / 2 * std::sqrt((a + 1 / a) * (1 / d.s - 1) + 2);
    const double beta = 2 * std::sqrt(a) * alpha;
    const double k = std::cos(w0);
    if (low) {
      q.a0 = (a + 1) + (a - 1) * k + beta;
      q.a1 = -2 * ((a - 1) + (a + 1) * k);
      q.a2 = (a + 1) + (a - 1) * k - beta;
      q.b0 = a * ((a + 1) - (a - 1) * k + beta);
      q.b1 = 2 * a * ((a - 1) - (a + 1) * k);
      q.b2 = a * ((a + 1) - (a - 1) * k - beta);
    } else {
      q.a0 = (a + 1) - (a - 1) * k + beta;
      q.a1 = 2 * ((a - 1) - (a + 1) * k);
      q.a2 = (a + 1) - (a - 1) * k - beta;
      q.b0 = a * ((a + 1) + (a - 1) * k + beta);
      q.b1 = -2 * a * ((a - 1) + (a + 1) * k);
      q.b2 = a * ((a + 1) + (a - 1) * k - beta);
    }
  }
  Evaluate(&q, 1, m_pResponse.get());
}

void CFilter::CalcHighPassResponse() const {
  const int kind = m_nKind;
  const int slope = m_nSlope;
  const int freq = GetShownFreq();
  if (kind < 0 || kind >= KINDS || slope < 0 || slope >= PASS_SLOPES) return SetResponseFlat();
  const double* c = kind == KIND_BESSEL ? kBesselHighPass[slope]
                    : kind == KIND_LINKWITZ_RILEY ? kLinkwitzRiley[slope]
                                                  : kButterworth[slope];
  const double design = kind == KIND_BESSEL ? freq / kBesselHighPassDivisor[slope] : freq;
  const double w0 = design * kDesignAngle;
  const double cosW0 = std::cos(w0);
  const double sinW0 = std::sin(w0);
  Section sections[kSections];
  for (int k = 0; k < kSections; ++k) {
    if (c[k] == 0.0) continue;
    const double alpha = sinW0 * c[k];
    Section& q = sections[k];
    q.a0 = Guarded(1 + alpha);
    q.a1 = -2 * cosW0;
    q.a2 = 1 - alpha;
    q.b0 = (1 + cosW0) / 2;
    q.b1 = -2 * q.b0;
    q.b2 = q.b0;
  }
  if (IsOddSlope(slope)) {
    const double k = std::tan(w0 / 2);
    sections[0] = {1, -1, 0, Guarded(c[0] * k + 1), c[0] * k - 1, 0};
  }
  Evaluate(sections, kSections, m_pResponse.get());
}

void CFilter::CalcLowPassResponse() const {
  const int kind = m_nKind;
  const int slope = m_nSlope;
  const int freq = GetShownFreq();
  if (kind < 0 || kind >= KINDS || slope < 0 || slope >= PASS_SLOPES) return SetResponseFlat();
  Section sections[kSections];
  if (kind == KIND_BESSEL) {
    const BesselLowPass& b = kBesselLowPass[slope];
    const double k = std::tan(freq / b.divisor * kDesignAngle / 2);
    const double k2 = k * k;
    for (int i = 0; i < kSections; ++i) {
      if (b.p[i] == 0.0) continue;
      sections[i] = {k2, 2 * k2, k2, b.p[i] * k + k2 + b.q[i], 2 * k2 - 2 * b.q[i],
                     k2 - b.p[i] * k + b.q[i]};
    }
    return Evaluate(sections, kSections, m_pResponse.get());
  }
  const double* c = kind == KIND_LINKWITZ_RILEY ? kLinkwitzRiley[slope] : kButterworth[slope];
  const double w0 = freq * kDesignAngle;
  const double cosW0 = std::cos(w0);
  const double sinW0 = std::sin(w0);
  for (int k = 0; k < kSections; ++k) {
    if (c[k] == 0.0) continue;
    const double alpha = sinW0 * c[k];
    Section& q = sections[k];
    q.a0 = Guarded(1 + alpha);
    q.a1 = -2 * cosW0;
    q.a2 = 1 - alpha;
    q.b0 = (1 - cosW0) / 2;
    q.b1 = 2 * q.b0;
    q.b2 = q.b0;
  }
  if (IsOddSlope(slope)) {
    const double k = std::tan(w0 / 2);
    sections[0] = {k, k, 0, Guarded(k + c[0]), k - c[0], 0};
  }
  Evaluate(sections, kSections, m_pResponse.get());
}
