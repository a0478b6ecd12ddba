#pragma once
// One filter of a channel: a parametric band, a low or high shelf, or the channel's high-pass or
// low-pass. It holds what the processor receives for the filter, the changed flag the change
// scanner reads, the octave stepping by which a pass filter's frequency reaches the processor,
// its 241-point response in dB, and the geometry of its marker and bandwidth handles on the
// response graph with the drag operations that move them.
//
// Threads: the user-interface thread edits a band while the open link's worker reads its values
// and steps its sent frequency. Every value the worker reads is atomic; a setter stores its values
// first and raises the changed flag last, and the worker clears the flag before it reads, so an
// edit made during a send raises the flag again. Every write of the flag is an exchange: the
// worker's clear then always reads the latest raise, and with it every value stored before that
// raise, or a raise the worker's own stepping followed. A taken record is stored relaxed and
// raises nothing unless the band is still on its way; what hands it to the worker is g_csLink:
// the load's sends take it after the take and the worker takes it for every pass, and a link
// opened after the load starts its worker after the take. The frequency and the sent frequency
// are one atomic word, so they always change together and neither thread ever waits for the other.
// The response and the geometry belong to the user-interface thread.
#include <algorithm>
#include <atomic>
#include <memory>

#include "model/DataDefine.h"
#include "model/GainSlider.h"
#include "platform/core/CArchive.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFilter {
public:
  // Types.
  static constexpr int TYPE_PEQ = 0;
  static constexpr int TYPE_LOW_SHELF = 1;
  static constexpr int TYPE_HIGH_SHELF = 2;
  static constexpr int TYPE_HPF = 3;
  static constexpr int TYPE_LPF = 4;
  // Pass-filter kinds.
  static constexpr int KIND_LINKWITZ_RILEY = 0;
  static constexpr int KIND_BESSEL = 1;
  static constexpr int KIND_BUTTERWORTH = 2;
  static constexpr int PASS_SLOPES = 7;     // 12, 18, ..., 48 dB/oct
  static constexpr int SHELF_SLOPES = 2;    // "6dB", "12dB"
  static constexpr int KINDS = 3;
  static constexpr int TYPES = 5;
  static constexpr int SLOTS = 256;         // a slot travels as one byte
  // Gain index 0..450: index * 0.1 - 30.0 dB.
  static constexpr int GAIN_STEPS = 451;
  static constexpr int FLAT_GAIN_INDEX = 300;
  static constexpr double MIN_GAIN = -30.0;
  static constexpr double MAX_GAIN = 15.0;
  static constexpr double MIN_BANDWIDTH = 0.05;
  static constexpr double MAX_BANDWIDTH = 3.0;
  static constexpr int MIN_FREQ = 20;
  static constexpr int MAX_FREQ = 20000;
  static constexpr int ARCHIVE_SIZE = 48;
  // The plotting area's origin in the graph window.
  static constexpr int GRAPH_LEFT = GRAPH_PLOT_LEFT;
  static constexpr int GRAPH_TOP = GRAPH_PLOT_TOP;

  CFilter();
  virtual ~CFilter() = default;
  CFilter(const CFilter&) = delete;
  // Copies the settings (not slot, mode, flags, slider or geometry) and raises no change.
  CFilter& operator=(const CFilter& other);
  // Takes another band's stored gain with its flat and bypass state, and raises a change: a linked
  // band then shows and sends the same, and the same gain comes back when both are switched on.
  void TakeGainOf(const CFilter& other);

  // A band as its archive holds it (ARCHIVE_SIZE bytes, in this order). A load reads the records
  // of a whole set or program first and takes them only once every one is sound, so a damaged
  // file changes nothing.
  struct Record {
    int type = 0;
    int freq = 0;
    int sent = 0;
    double gain = 0.0;
    int bypass = 0;
    int flat = 0;
    double bandwidth = 0.0;
    int kind = 0;
    int slope = 0;
    int slot = 0;
    // Makes it what every face shows, and so what a file keeps: the frequency, the gain and the
    // bandwidth clamped into their controls' ranges. The sent frequency shows nowhere, but it goes
    // to the processor as it stands, so it is brought into the frequency's range too.
    void MakeShown() {
      freq = ShownFreq(freq);
      sent = ShownFreq(sent);
      gain = ClampedGain(gain);
      bandwidth = ShownBandwidth(bandwidth);
    }
    // Hands the fields to visit in archive order (of a changeable or a const record).
    template <typename Self, typename Visit> static void Fields(Self& r, Visit visit) {
      visit(r.type, r.freq, r.sent, r.gain, r.bypass, r.flat, r.bandwidth, r.kind, r.slope, r.slot);
    }
  };
  // Marks the archive failed on a record that cannot be a band's (a number that is not finite).
  static void ReadRecord(CArchive& ar, Record& record);
  static void WriteRecord(CArchive& ar, const Record& record);
  Record GetRecord() const;
  // Takes a sound record as it stands; an enumeration outside its table keeps the band's own. A
  // stepped band whose record was saved on its way (its sent frequency not yet its frequency)
  // raises its change, so the link steps it on from there as after an edit.
  void TakeRecord(const Record& record);
  // The type and slot the band would have after taking the record.
  int TypeAfter(const Record& record) const { return Listed(record.type, TYPES, m_nType); }
  int SlotAfter(const Record& record) const { return Listed(record.slot, SLOTS, m_nSlot); }

  // Stores what the band shows; loads a record as it stands.
  virtual void Serialize(CArchive& ar);

  // Settings.
  int GetFreq() const { return m_freqs.load().freq; }
  int GetFrequency() const { return GetFreq(); }
  int GetSentFreq() const { return m_freqs.load().sent; }
  int GetType() const { return m_nType; }
  int GetKind() const { return m_nKind; }
  int GetSlope() const { return m_nSlope; }
  int GetSlot() const { return m_nSlot; }
  BYTE GetTypeByte() const { return static_cast<BYTE>(m_nType); }
  BYTE GetSlopeByte() const { return static_cast<BYTE>(m_nSlope); }
  BYTE GetSlotByte() const { return static_cast<BYTE>(m_nSlot); }
  BYTE GetKindByte() const { return static_cast<BYTE>(m_nKind); }
  double GetGain() const { return m_dGain; }
  double GetBandwidth() const { return m_dBandwidth; }
  BOOL GetDirectMode() const { return m_bDirectMode; }
  int GetGainIndex() const;
  int GetBandwidthIndex() const;
  // What every face shows of the stored values (the controls, the graph's labels, markers and
  // curves, the data view, the printout, the export) and what a file keeps: each clamped into
  // its control's range, so a value from the processor or a file beyond it shows as the limit.
  // A flat band shows 0 dB.
  int GetShownFreq() const;
  double GetShownGain() const;
  double GetShownBandwidth() const;
  // The stored gain clamped alone: a flat band keeps the gain it returns to.
  double GetClampedGain() const;
  // A frequency, gain and bandwidth clamped into their controls' ranges.
  static int ShownFreq(int hz) { return std::clamp(hz, MIN_FREQ, MAX_FREQ); }
  static double ClampedGain(double db) { return std::clamp(db, MIN_GAIN, MAX_GAIN); }
  static double ShownBandwidth(double octaves) { return std::clamp(octaves, MIN_BANDWIDTH, MAX_BANDWIDTH); }
  // A shelf shows one of its two slopes; it may store any slope of the pass-filter table.
  int GetShownShelfSlope() const;
  // An enumeration from the processor or a file outside its table [0, count) keeps the band's
  // own value: that is what the window goes on showing.
  static int Listed(int value, int count, int own) { return value >= 0 && value < count ? value : own; }
  // Whether the stored gain (bandwidth) is the index above and not clamped into the controls'
  // range: a value from the processor or a file beyond it shows as the limit, and the limit
  // chosen by the user must still be stored.
  bool HoldsGainIndex(int index) const;
  bool HoldsBandwidthIndex(int index) const;
  BOOL IsFlat() const { return m_bBypass ? m_bBypass.load() : m_bFlat.load(); }
  BOOL IsBypass() const { return m_bBypass; }
  BOOL IsChanged() const { return m_bChanged; }
  BOOL IsSubLimited() const { return m_bSubLimited; }
  BOOL IsShown() const { return m_bShown; }

  void SetFreq(int hz);
  void SetFreqNow(int hz);
  void SetGainIndex(int index);
  void SetBandwidthIndex(int index);
  void SetGain(double db);
  void SetBandwidth(double octaves);
  void SetSlope(int slope);
  void SetKind(int kind);
  void SetType(int type);
  void SetFlat(BOOL on);
  void SetBypass(BOOL on);
  void StepSentFreq(BOOL keep);
  // What the channels' all-changed setters do to each band. TRUE sends the band again
  // (StepSentFreq (TRUE)). FALSE, when a link opens and the processor's program is read over the
  // model, forgets the band's change, a stepped band's way to its frequency too: a step sent after
  // that read would leave the processor off what the window shows.
  void SetAllChanged(BOOL b);
  void SetDirectMode(BOOL direct) { m_bDirectMode = direct; }
  void SetSlot(int slot) { m_nSlot = slot; }
  void SetSubLimited(BOOL limited) { m_bSubLimited = limited; }
  void SetShown(BOOL shown) { m_bShown = shown; }
  void SetGainSlider(GainSlider* slider) { m_pGainSlider = slider; }

  // Geometry on the response graph.
  void SetGraphSize(CRect rect);
  void CalcMarker();
  void CalcPassMarker();
  void CalcBandwidthHandles();

  // Dragging on the response graph.
  void BeginDrag(CPoint point);
  void BeginBandwidthDrag(CPoint point);
  BOOL DragMarker(CPoint point);
  BOOL DragBandwidthHandle(CPoint point);
  BOOL DragPassFilter(CPoint point, int partnerFreq);

  // The response in dB at each point of g_dFreqTable. A change only marks it out of date, and it
  // is worked out again when next asked for: a model built or loaded whole sets every band's
  // values one by one, and would otherwise work out each curve many times over for nothing.
  void RecalcResponse();
  const double* GetResponse() const;

  // Texts for the data view.
  CString FreqText() const;
  CString GainText() const;
  CString BandwidthText() const;
  CString QText() const;
  CString KindText() const;
  CString SlopeText() const;
  CString TypeText() const;
  CString ShelfSlopeText() const;

  // Written and read by the response graph.
  CRect m_rcMarker;
  CRect m_rcLowHandle;
  CRect m_rcHighHandle;
  BOOL m_bMarkerHot = FALSE;
  BOOL m_bLowHandleHot = FALSE;
  BOOL m_bHighHandleHot = FALSE;
  BOOL m_bMarkerGrabbed = FALSE;
  BOOL m_bLowHandleGrabbed = FALSE;
  BOOL m_bHighHandleGrabbed = FALSE;

private:
  // An edit: the scanner sends the filter again, and the main window hears of it.
  void MarkChanged();
  void CalcResponse() const;
  void CalcPeakResponse() const;
  void CalcShelfResponse() const;
  void CalcHighPassResponse() const;
  void CalcLowPassResponse() const;
  void SetResponseFlat() const;
  void CalcAnyMarker();
  bool IsMarkerAtZero() const { return m_bBypass || m_bFlat; }
  // The geometry is placed once the graph has a size (SetGraphSize places it then): a model
  // built or loaded away from the graph, as a file's is before it is taken over, places none.
  bool HasGraph() const { return m_nGraphWidth > 0 && m_nGraphHeight > 0; }
  // Replaces the frequency pair by what change makes of the pair as it stands, even when the
  // other thread replaces it meanwhile.
  template <typename Change> void ChangeFreqs(Change change);

  // Made when first asked for: a model built only to check a file, or to hold a channel the
  // graph never shows, carries no curve.
  mutable std::unique_ptr<double[]> m_pResponse;
  // Set by any thread that changes a value; the user-interface thread clears it as it works the
  // response out again, so a change during that leaves it set.
  mutable std::atomic<bool> m_bResponseOutOfDate{true};
  CPoint m_ptDragOffset;
  int m_nLowHandleOffset = 0;
  int m_nHighHandleOffset = 0;
  GainSlider* m_pGainSlider = nullptr;

  std::atomic<int> m_nType{TYPE_PEQ};
  // The frequency and the frequency the processor was last sent. The user-interface thread's
  // edits and the worker's stepping each replace the pair whole. Aligned as a word, so that
  // every compiler reads and writes it in one instruction.
  struct alignas(8) Frequencies {
    int freq;
    int sent;
  };
  static_assert(std::atomic<Frequencies>::is_always_lock_free);
  std::atomic<Frequencies> m_freqs{Frequencies{1000, MIN_FREQ}};
  std::atomic<double> m_dGain{0.0};
  std::atomic<BOOL> m_bFlat{TRUE};
  std::atomic<BOOL> m_bBypass{FALSE};
  BOOL m_bSavedBypass = FALSE;
  std::atomic<double> m_dBandwidth{0.3};
  std::atomic<int> m_nKind{KIND_BUTTERWORTH};
  std::atomic<int> m_nSlope{0};
  std::atomic<int> m_nSlot{0};
  int m_nGraphWidth = 0;
  int m_nGraphHeight = 0;
  std::atomic<BOOL> m_bDirectMode{TRUE};
  BOOL m_bShown = TRUE;
  std::atomic<BOOL> m_bChanged{FALSE};
  std::atomic<BOOL> m_bSubLimited{FALSE};
};
