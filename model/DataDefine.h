#pragma once
// The value tables every band, curve, numeric control and graph rests on, the conversions between
// values, table indices, graph axis positions and the fixed-width byte fields names travel in, and
// the process-wide state the parts of the program share without holding pointers to each other.
//
// Globals that the link worker thread reads or writes while the user-interface thread uses them
// are atomics; every other global belongs to the user-interface thread.
#include <atomic>

#include "platform/core/CCriticalSection.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFont;
class CSabrelDlg;
class CKTVCommand;
class CKTV_OutData;
class CGradientProgressCtrl;
class C3EQDlg;
class C79EQDlg;
class C7EQDlg;

// ---------------------------------------------------------------------------------------------
// Index spaces and value tables

constexpr int FREQ_POINTS = 241;       // frequency index 0..240, 1/24 octave apart
constexpr int FREQ_INDEX_1K = 136;     // the grid point of 1000 Hz
constexpr int BANDWIDTH_STEPS = 296;   // bandwidth index 0..295: 0.05 + 0.01 * index octaves
constexpr double MIN_AXIS_FREQ = 20.0;
constexpr double MAX_AXIS_FREQ = 20000.0;

extern const double g_dFreqTable[FREQ_POINTS];
extern const double g_dQTable[BANDWIDTH_STEPS];

// Default band frequencies (Hz) the band sets start from.
extern const int g_nBandFreq[9];      // nine-band equalisers; the first five serve the effect's five
extern const int g_nOutBandFreq[7];   // seven-band output equalisers
extern const int g_nSubBandFreq[7];   // the subwoofer output's seven bands

// The highest device ID offered for selection.
constexpr int g_nMaxDeviceId = 250;

// The highest frequency the subwoofer's low-pass may take while g_bSubLpfLimitOn is set.
extern int g_nSubLpfLimit;

// ---------------------------------------------------------------------------------------------
// Conversions. None fails: out-of-range, infinite and NaN inputs are clamped.

int QToBandwidthIndex(double q);            // 0..295; between two entries the wider bandwidth
double BandwidthIndexToQ(int index);        // index clamped to 0..295
int FreqToTableIndex(double hz);            // nearest grid point 0..240; a tie goes up, NaN to 240

// Graph axes: +20 dB at position 0 over 60 dB; log frequency from 20 Hz over three decades.
int DbToAxisPos(double db, int length);
double DbToAxisPosF(double db, int length);
int FreqToAxisPos(double hz, int length);
double FreqToAxisPosF(double hz, int length);
double AxisPosToDb(int pos, int length);
int AxisPosToFreq(int pos, int length);

// The plotting area starts this far right of and below the graph window's origin.
constexpr int GRAPH_PLOT_LEFT = 35;
constexpr int GRAPH_PLOT_TOP = 10;

// Lays the FREQ_POINTS points of a curve out along the frequency axis of a graph of the given
// size, at mid-height until a response is summed into them. pointsF may be null.
void PlaceCurveOnFrequencyAxis(CRect graph, CPoint* points, PointF* pointsF);

// Fixed-width byte fields of n GBK bytes. A text that does not fit shows "char Len error" and
// leaves the field as it was.
CString CharBufToString(const char* field, int n);
void StringToCharBuf(char* field, int n, CString text);        // space padded, zero at n - 1
void StringToCharBufZero(char* field, int n, CString text);    // zero padded, zero at n - 1
void StringToCharBufExact(char* field, int n, CString text);   // up to n bytes, no terminator
// The head of a text that a terminated n-byte field holds whole (n - 1 GBK bytes, no character split).
CString FitToCharBuf(const CString& text, int n);

BOOL IsOutputLinked(int output);
int RowOrderToColumnOrder(int n);

// ---------------------------------------------------------------------------------------------
// Preset files: filter, default extension and the title each archive of the kind begins with.

extern const CString g_strDiaMask, g_strDiaExt, g_strDiaTitle;      // one program
extern const CString g_strDatMask, g_strDatExt, g_strDatTitle;      // all 24 programs
extern const CString g_strEffMask, g_strEffExt, g_strEffTitle;      // one effect set
extern const CString g_strEffeMask, g_strEffeExt, g_strEffeTitle;   // ten effect groups

// The model the volume and limit settings compare with the start of the device's model ID.
extern const CString g_strModelA;

// ---------------------------------------------------------------------------------------------
// Texts of the current interface language, filled by the language switch.

constexpr int TEXT_SLOTS = 167;
constexpr int PROGRAM_SLOTS = 24;
extern CString g_strText[TEXT_SLOTS];
extern CString g_strPresetName[PROGRAM_SLOTS];
extern CString g_strProgramType[PROGRAM_SLOTS];
extern CString g_strLockText;

// ---------------------------------------------------------------------------------------------
// Function and system lock of the current program (non-zero = locked); the last element of each
// group is its select-all box.

extern int g_bLockMic[9];
extern int g_bLockEffect[19];
extern int g_bLockMusic[8];
extern int g_bLockOutput[16];
extern int g_bLockSystem[10];
extern BYTE g_byLockBytes[18];   // raw bytes 0..17 of lock record 0 as last taken over

// Elements the band sets and the main panel test.
constexpr int LOCK_MIC_CUT = 2, LOCK_MIC_EQ = 5, LOCK_MIC_VOLUME = 6, LOCK_MIC_FEEDBACK = 7;
constexpr int LOCK_MUSIC_CUT = 2, LOCK_MUSIC_EQ = 5, LOCK_MUSIC_VOLUME = 6;
constexpr int LOCK_EFFECT_CUT = 15, LOCK_EFFECT_EQ = 16, LOCK_EFFECT_VOLUME = 17;
constexpr int LOCK_OUTPUT_CROSSOVER = 1, LOCK_OUTPUT_LINK = 2, LOCK_OUTPUT_EQ = 12;
constexpr int LOCK_OUTPUT_VOLUME = 13, LOCK_OUTPUT_MASTER = 14;

// ---------------------------------------------------------------------------------------------
// Main panel selection and output links.

constexpr int OUTPUT_COUNT = 8;
constexpr int SUB_OUTPUT_VIEW = 12;     // g_nCurView while the subwoofer output (output 7) is shown

extern int g_nCurView;
extern int g_nCurOutput[OUTPUT_COUNT];
extern std::atomic<int> g_nOutLinkGroup[OUTPUT_COUNT];   // read by the frame builders
extern CKTV_OutData* g_pOutData[OUTPUT_COUNT];
extern std::atomic<int> g_nCurProgram;                   // read by the frame builders

// ---------------------------------------------------------------------------------------------
// Link and device state.

constexpr int DEVICE_ID_COUNT = 250;
extern std::atomic<WORD> g_nDeviceIDs[DEVICE_ID_COUNT];  // entry n - 1 holds n while ID n is offered
extern int g_nDeviceId;
extern std::atomic<int> g_nDeviceVariant;
extern BOOL g_bSubLpfLimitOn;
extern std::atomic<BOOL> g_bEffectFileLoaded;            // read and cleared by the frame builder
extern std::atomic<BOOL> g_bChinese;

// The one lock of the link layer: frame builds, send-queue operations, worker passes and copies
// out of the command engine. The thread that holds it may take it again.
extern CCriticalSection g_csLink;

// ---------------------------------------------------------------------------------------------
// Back-pointers, set once on the user-interface thread before any link opens; not owned.

extern CSabrelDlg* g_pMainDlg;
extern CKTVCommand* g_pKTVCommand;
extern CGradientProgressCtrl* g_pProgressCtrl;
extern C3EQDlg* g_p3EQDlg;
extern C79EQDlg* g_p79EQDlg;
extern C7EQDlg* g_p7EQDlg;

// Interface fonts, created at start-up by the application.
extern CFont g_fontMain;
extern CFont g_fontArial;
