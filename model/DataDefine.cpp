/*
 * Defines the frequency and Q tables, the conversions between values, table indices and graph
 * positions, the GBK byte-field helpers, and the shared globals that DataDefine.h declares. The
 * table and axis conversions clamp their inputs instead of failing. Every field writer first turns
 * the text into GBK bytes through FieldBytes, and it leaves the field untouched when those bytes
 * do not fit. The reader undoes the space padding and drops a double-byte character that was cut
 * at the field's end.
 */
#include "model/DataDefine.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Gbk.h"
#include "platform/core/MessageSink.h"

// 1000 * 2^((i - 136) / 24) Hz, to 0.1 Hz below 100 Hz and to whole hertz above, with the
// processor's own values at thirteen points (72, 76, 99, 105, 137..140, 142, 182, 217, 222, 240).
const double g_dFreqTable[FREQ_POINTS] = {
    19.7, 20.3, 20.9, 21.5, 22.1, 22.7, 23.4, 24.1, 24.8, 25.5,
    26.3, 27.0, 27.8, 28.7, 29.5, 30.4, 31.3, 32.2, 33.1, 34.1,
    35.1, 36.1, 37.2, 38.3, 39.4, 40.5, 41.7, 42.9, 44.2, 45.5,
    46.8, 48.2, 49.6, 51.1, 52.6, 54.1, 55.7, 57.3, 59.0, 60.7,
    62.5, 64.3, 66.2, 68.2, 70.2, 72.2, 74.3, 76.5, 78.7, 81.1,
    83.4, 85.9, 88.4, 91.0, 93.6, 96.4, 99.2, 102.0, 105.0, 108.0,
    111.0, 115.0, 118.0, 121.0, 125.0, 129.0, 132.0, 136.0, 140.0, 144.0,
    149.0, 153.0, 158.0, 162.0, 167.0, 172.0, 179.0, 182.0, 187.0, 193.0,
    198.0, 204.0, 210.0, 216.0, 223.0, 229.0, 236.0, 243.0, 250.0, 257.0,
    265.0, 273.0, 281.0, 289.0, 297.0, 306.0, 315.0, 324.0, 334.0, 344.0,
    354.0, 364.0, 375.0, 386.0, 397.0, 409.0, 420.0, 433.0, 445.0, 459.0,
    472.0, 486.0, 500.0, 515.0, 530.0, 545.0, 561.0, 578.0, 595.0, 612.0,
    630.0, 648.0, 667.0, 687.0, 707.0, 728.0, 749.0, 771.0, 794.0, 817.0,
    841.0, 866.0, 891.0, 917.0, 944.0, 972.0, 1000.0, 1030.0, 1060.0, 1090.0,
    1123.0, 1155.0, 1190.0, 1224.0, 1260.0, 1297.0, 1335.0, 1374.0, 1414.0, 1456.0,
    1498.0, 1542.0, 1587.0, 1634.0, 1682.0, 1731.0, 1782.0, 1834.0, 1888.0, 1943.0,
    2000.0, 2059.0, 2119.0, 2181.0, 2245.0, 2311.0, 2378.0, 2448.0, 2520.0, 2594.0,
    2670.0, 2748.0, 2828.0, 2911.0, 2997.0, 3084.0, 3175.0, 3268.0, 3364.0, 3462.0,
    3564.0, 3668.0, 3776.0, 3886.0, 4000.0, 4117.0, 4238.0, 4362.0, 4490.0, 4621.0,
    4757.0, 4896.0, 5040.0, 5187.0, 5339.0, 5496.0, 5657.0, 5823.0, 5993.0, 6169.0,
    6350.0, 6536.0, 6727.0, 6924.0, 7127.0, 7336.0, 7551.0, 7772.0, 8000.0, 8234.0,
    8476.0, 8724.0, 8980.0, 9243.0, 9514.0, 9792.0, 10079.0, 10374.0, 10679.0, 10992.0,
    11314.0, 11645.0, 11987.0, 12338.0, 12699.0, 13071.0, 13454.0, 13849.0, 14254.0, 14672.0,
    15102.0, 15545.0, 16000.0, 16469.0, 16951.0, 17448.0, 17959.0, 18486.0, 19027.0, 19585.0,
    20000.0,};

// sqrt(2^b) / (2^b - 1) for b = 0.05 + 0.01 * i octaves, to three decimals.
const double g_dQTable[BANDWIDTH_STEPS] = {
    28.852, 24.043, 20.608, 18.031, 16.027, 14.424, 13.112, 12.019, 11.094, 10.301,
    9.614, 9.012, 8.482, 8.010, 7.588, 7.208, 6.864, 6.551, 6.266, 6.004,
    5.764, 5.541, 5.336, 5.144, 4.966, 4.800, 4.645, 4.499, 4.362, 4.233,
    4.112, 3.997, 3.889, 3.786, 3.688, 3.595, 3.507, 3.423, 3.343, 3.266,
    3.193, 3.123, 3.056, 2.992, 2.930, 2.871, 2.814, 2.759, 2.707, 2.656,
    2.607, 2.560, 2.515, 2.471, 2.428, 2.387, 2.348, 2.309, 2.272, 2.236,
    2.201, 2.167, 2.134, 2.102, 2.071, 2.041, 2.012, 1.983, 1.955, 1.928,
    1.902, 1.877, 1.852, 1.827, 1.804, 1.780, 1.758, 1.736, 1.714, 1.693,
    1.673, 1.653, 1.633, 1.614, 1.596, 1.577, 1.559, 1.542, 1.525, 1.508,
    1.492, 1.475, 1.460, 1.444, 1.429, 1.414, 1.400, 1.385, 1.371, 1.358,
    1.344, 1.331, 1.318, 1.305, 1.293, 1.280, 1.268, 1.256, 1.245, 1.233,
    1.222, 1.211, 1.200, 1.189, 1.179, 1.168, 1.158, 1.148, 1.138, 1.128,
    1.119, 1.109, 1.100, 1.091, 1.082, 1.073, 1.064, 1.056, 1.047, 1.039,
    1.031, 1.023, 1.015, 1.007, 0.999, 0.991, 0.984, 0.976, 0.969, 0.961,
    0.954, 0.947, 0.940, 0.933, 0.927, 0.920, 0.913, 0.907, 0.900, 0.894,
    0.887, 0.881, 0.875, 0.869, 0.863, 0.857, 0.851, 0.845, 0.840, 0.834,
    0.828, 0.823, 0.817, 0.812, 0.807, 0.801, 0.796, 0.791, 0.786, 0.781,
    0.776, 0.771, 0.766, 0.761, 0.757, 0.752, 0.747, 0.742, 0.738, 0.733,
    0.729, 0.724, 0.720, 0.716, 0.711, 0.707, 0.703, 0.699, 0.695, 0.690,
    0.686, 0.682, 0.678, 0.674, 0.671, 0.667, 0.663, 0.659, 0.655, 0.652,
    0.648, 0.644, 0.641, 0.637, 0.633, 0.630, 0.626, 0.623, 0.620, 0.616,
    0.613, 0.609, 0.606, 0.603, 0.600, 0.596, 0.593, 0.590, 0.587, 0.584,
    0.581, 0.577, 0.574, 0.571, 0.568, 0.565, 0.563, 0.560, 0.557, 0.554,
    0.551, 0.548, 0.545, 0.543, 0.540, 0.537, 0.534, 0.532, 0.529, 0.526,
    0.524, 0.521, 0.518, 0.516, 0.513, 0.511, 0.508, 0.506, 0.503, 0.501,
    0.498, 0.496, 0.493, 0.491, 0.489, 0.486, 0.484, 0.482, 0.479, 0.477,
    0.475, 0.473, 0.470, 0.468, 0.466, 0.464, 0.461, 0.459, 0.457, 0.455,
    0.453, 0.451, 0.449, 0.447, 0.445, 0.442, 0.440, 0.438, 0.436, 0.434,
    0.432, 0.430, 0.428, 0.427, 0.425, 0.423, 0.421, 0.419, 0.417, 0.415,
    0.413, 0.411, 0.410, 0.408, 0.406, 0.404,};

const int g_nBandFreq[9] = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
const int g_nOutBandFreq[7] = {47, 112, 266, 631, 1495, 3544, 8399};
const int g_nSubBandFreq[7] = {24, 30, 36, 44, 54, 66, 80};

int g_nSubLpfLimit = 500;   // Hz

namespace {

constexpr double kDbTop = 20.0;          // dB at axis position 0
constexpr double kDbSpan = 60.0;         // dB over the axis length
constexpr int kDecades = 3;              // frequency axis from 20 Hz over three decades
// A level the response never reaches; stands in for NaN and infinities so a position stays a
// finite number far below (or above) the visible scale.
constexpr double kDbLimit = 1000.0;
constexpr char kLengthError[] = "char Len error";

// NaN takes the bottom limit, so a broken response point plots far below the graph; infinities are
// clamped to ±1000 dB.
double SafeDb(double db) {
  if (std::isnan(db)) return -kDbLimit;
  return std::clamp(db, -kDbLimit, kDbLimit);
}

// A frequency log10 can take: finite positive values pass unchanged (the first grid point, 19.7 Hz,
// sits left of the axis origin); zero, negatives, NaN and infinities are brought to the axis ends.
double SafeAxisFreq(double hz) {
  if (std::isnan(hz) || hz <= 0.0) return MIN_AXIS_FREQ;
  if (std::isinf(hz)) return MAX_AXIS_FREQ;
  return hz;
}

// The GBK bytes of a text for an n-byte field, or false (after the message) when len > limit.
bool FieldBytes(const CString& text, int limit, std::string& bytes) {
  bytes = Utf8ToGbk(text);
  // The byte count is cast to a signed type so that the int limit is not converted to an unsigned
  // one in the comparison.
  if (static_cast<long long>(bytes.size()) > limit) {
    AfxMessageBox(kLengthError);
    return false;
  }
  return true;
}

// Writes at most n - 1 bytes, pads the rest with `pad` and puts a zero at n - 1. Example: n = 8
// and a two-byte text give bytes 0..1 of text, 2..6 of padding and a zero at 7. A text longer than
// n - 1 bytes leaves all n bytes as they were.
void WriteTerminatedField(char* field, int n, const CString& text, char pad) {
  if (field == nullptr || n <= 0) return;
  std::string bytes;
  if (!FieldBytes(text, n - 1, bytes)) return;
  std::memcpy(field, bytes.data(), bytes.size());
  std::memset(field + bytes.size(), pad, static_cast<size_t>(n - 1) - bytes.size());
  field[n - 1] = '\0';
}

bool IsGbkLead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}

// Drops a double-byte character whose second byte lay beyond the cut.
std::string WithoutSplitCharacter(std::string bytes) {
  // Steps one whole character at a time, so a trail byte is never taken for a lead byte. Only a
  // lead byte in the last position has lost its partner, and only that byte is removed.
  size_t at = 0;
  while (at < bytes.size()) {
    if (!IsGbkLead(bytes[at])) { ++at; continue; }
    if (at + 1 == bytes.size()) { bytes.pop_back(); break; }
    at += 2;
  }
  return bytes;
}

}  // namespace

int QToBandwidthIndex(double q) {
  // g_dQTable falls as the index rises, so the first entry not above q is the narrowest bandwidth
  // whose Q does not exceed q. Example: q = 20 skips 28.852, 24.043 and 20.608 and stops at index
  // 3 (18.031). A q below every entry tested, or NaN, gives 295; a q above 28.852 gives 0.
  for (int i = 0; i < BANDWIDTH_STEPS - 1; ++i) {
    if (q >= g_dQTable[i]) return i;
  }
  return BANDWIDTH_STEPS - 1;
}

double BandwidthIndexToQ(int index) {
  return g_dQTable[std::clamp(index, 0, BANDWIDTH_STEPS - 1)];
}

int FreqToTableIndex(double hz) {
  const double* end = g_dFreqTable + FREQ_POINTS;
  // Finds the first grid point at or above hz, then returns whichever of it and its lower
  // neighbour is nearer. Example: 1010 Hz lies 10 above 1000 and 20 below 1030, so the result is
  // index 136. At or below 19.7 Hz the result is 0.
  const double* upper = std::find_if(g_dFreqTable, end, [hz](double f) { return f >= hz; });
  if (upper == end) return FREQ_POINTS - 1;   // above 20 kHz, and NaN
  const int i = static_cast<int>(upper - g_dFreqTable);
  if (i == 0) return 0;
  const double below = hz - g_dFreqTable[i - 1];
  const double above = g_dFreqTable[i] - hz;
  return below < above ? i - 1 : i;
}

double DbToAxisPosF(double db, int length) {
  // Positions grow downward from +20 dB at 0. With length 300 each dB is 5 units, so 0 dB sits at
  // 100 and -40 dB at 300, the bottom.
  return (length / kDbSpan) * (kDbTop - SafeDb(db));
}

int DbToAxisPos(double db, int length) {
  return static_cast<int>(DbToAxisPosF(db, length) + 0.5);
}

double FreqToAxisPosF(double hz, int length) {
  // length / kDecades is integer division, so each decade gets a whole number of units. Example:
  // with length 600, 200 Hz gives log10(10) * 200 = 200.
  return std::log10(SafeAxisFreq(hz) / MIN_AXIS_FREQ) * (length / kDecades);
}

int FreqToAxisPos(double hz, int length) {
  return static_cast<int>(FreqToAxisPosF(hz, length));
}

double AxisPosToDb(int pos, int length) {
  // A graph without size has only its top.
  const double d = length == 0 ? kDbTop : kDbTop - pos * kDbSpan / length;
  return d > 0 ? d + 0.5 : d - 0.5;
}

int AxisPosToFreq(int pos, int length) {
  // Inverts FreqToAxisPosF with the same whole-unit decade: with length 600, position 200 gives 20
  // * 10 = 200 Hz. Below three units of length there is no decade, and the side of the origin
  // alone picks the end. The result is clamped to 20..20000 and truncated to whole hertz.
  const int decadeLength = length / kDecades;
  if (decadeLength == 0) return static_cast<int>(pos > 0 ? MAX_AXIS_FREQ : MIN_AXIS_FREQ);
  const double f = MIN_AXIS_FREQ * std::pow(10.0, static_cast<double>(pos) / decadeLength);
  return static_cast<int>(std::clamp(f, MIN_AXIS_FREQ, MAX_AXIS_FREQ));
}

void PlaceCurveOnFrequencyAxis(CRect graph, CPoint* points, PointF* pointsF) {
  const int width = graph.Width();
  for (int i = 0; i < FREQ_POINTS; ++i) {
    // x comes from the grid's own frequencies, shifted by the plot's left margin; the float copy
    // keeps the fraction that the int position drops.
    points[i].x = FreqToAxisPos(g_dFreqTable[i], width) + GRAPH_PLOT_LEFT;
    points[i].y = graph.Height() / 2;
    if (pointsF) pointsF[i].X = static_cast<float>(FreqToAxisPosF(g_dFreqTable[i], width) + GRAPH_PLOT_LEFT);
  }
}

CString CharBufToString(const char* field, int n) {
  if (field == nullptr || n <= 1) return CString();
  // Only the first n - 1 bytes are read, matching the writers' zero at n - 1. When no zero turns
  // up among them, the text may have been cut mid-character, so a split character is dropped. Both
  // trims then remove the spaces that StringToCharBuf pads with.
  const size_t window = static_cast<size_t>(n - 1);
  const size_t length = strnlen(field, window);
  std::string bytes(field, length);
  if (length == window) bytes = WithoutSplitCharacter(std::move(bytes));
  CString text = GbkToUtf8(bytes);
  text.TrimRight();
  text.TrimLeft();
  return text;
}

void StringToCharBuf(char* field, int n, CString text) {
  WriteTerminatedField(field, n, text, ' ');
}

void StringToCharBufZero(char* field, int n, CString text) {
  WriteTerminatedField(field, n, text, '\0');
}

void StringToCharBufExact(char* field, int n, CString text) {
  if (field == nullptr || n <= 0) return;
  std::string bytes;
  if (!FieldBytes(text, n, bytes)) return;
  std::memcpy(field, bytes.data(), bytes.size());
  const auto len = static_cast<int>(bytes.size());
  // Spaces fill only from the text's end up to byte n - 2; byte n - 1 is written only by a text of
  // n bytes. Example: with n = 8, a 7-byte text gets no padding at all.
  if (len < n - 1) std::memset(field + len, ' ', static_cast<size_t>(n - 1 - len));
}

CString FitToCharBuf(const CString& text, int n) {
  // A field of one byte or none has room for its terminator only.
  if (n <= 1) return CString();
  return GbkToUtf8(GbkCut(Utf8ToGbk(text), static_cast<size_t>(n - 1)));
}

BOOL IsOutputLinked(int output) {
  // An output is linked when another output shares its group number; an index outside 0..7 is
  // never linked.
  if (output < 0 || output >= OUTPUT_COUNT) return FALSE;
  const int group = g_nOutLinkGroup[output];
  for (int j = 0; j < OUTPUT_COUNT; ++j) {
    if (j != output && g_nOutLinkGroup[j] == group) return TRUE;
  }
  return FALSE;
}

int RowOrderToColumnOrder(int n) {
  // Numbers 1..12 counted row by row across two columns become numbers counted down the columns.
  // Odd n goes to (n + 1) / 2 in the first column and even n to n / 2 + 6 in the second, so 2 → 7,
  // 3 → 2 and 12 → 12. Other values pass unchanged.
  if (n < 1 || n > 12) return n;
  return n % 2 == 1 ? (n + 1) / 2 : n / 2 + 6;
}

// ---------------------------------------------------------------------------------------------
// Shared state (the fonts excepted: the application defines and creates them).

const CString g_strDiaMask = "*.diazq";
const CString g_strDiaExt = ".diazq";
const CString g_strDiaTitle = "dia_zq_Title";
const CString g_strDatMask = "*.datzq";
const CString g_strDatExt = ".datzq";
const CString g_strDatTitle = "dat_zq_Title";
const CString g_strEffMask = "*.effzq";
const CString g_strEffExt = ".effzq";
const CString g_strEffTitle = "Eff_zq_Title";
const CString g_strEffeMask = "*.effezq";
const CString g_strEffeExt = ".effezq";
const CString g_strEffeTitle = "AllEff_zq_Title";
const CString g_strModelA = "Q-DV7";

CString g_strText[TEXT_SLOTS];
CString g_strPresetName[PROGRAM_SLOTS];
CString g_strProgramType[PROGRAM_SLOTS];
CString g_strLockText;

int g_bLockMic[9] = {};
int g_bLockEffect[19] = {};
int g_bLockMusic[8] = {};
int g_bLockOutput[16] = {};
int g_bLockSystem[10] = {};
BYTE g_byLockBytes[18] = {};

int g_nCurView = 0;
int g_nCurOutput[OUTPUT_COUNT] = {};
// All groups start at 0, so until groups are assigned IsOutputLinked reports every output as
// linked.
std::atomic<int> g_nOutLinkGroup[OUTPUT_COUNT] = {};
CKTV_OutData* g_pOutData[OUTPUT_COUNT] = {};
std::atomic<int> g_nCurProgram{0};

// All entries start at zero, so no ID is offered until an entry is filled.
std::atomic<WORD> g_nDeviceIDs[DEVICE_ID_COUNT] = {};
int g_nDeviceId = 0;
std::atomic<int> g_nDeviceVariant{0};
BOOL g_bSubLpfLimitOn = FALSE;
std::atomic<BOOL> g_bEffectFileLoaded{FALSE};
std::atomic<BOOL> g_bChinese{FALSE};

CCriticalSection g_csLink;

CSabrelDlg* g_pMainDlg = nullptr;
CKTVCommand* g_pKTVCommand = nullptr;
CGradientProgressCtrl* g_pProgressCtrl = nullptr;
C3EQDlg* g_p3EQDlg = nullptr;
C79EQDlg* g_p79EQDlg = nullptr;
C7EQDlg* g_p7EQDlg = nullptr;
