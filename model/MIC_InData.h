#pragma once
// One microphone input: its nine-band equaliser with high-pass and low-pass, level settings,
// noise gate, limiter, name and curve; the four 8-byte records and the 112-byte device block.
//
// Threads: the user-interface thread calls the setters, unpacks blocks and loads archives; the
// change scanner on a link worker clears a flag and then packs that record (under g_csLink). The
// values are atomics and the flags CChangeFlag, so the two never race.
#include "model/AtomicValue.h"
#include "model/ChangeFlag.h"
#include "model/DataDefine.h"
#include "model/KTVEQ.h"
#include "model/NameField.h"
#include "model/ValueText.h"
#include "platform/core/CArchive.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/core/Types.h"

class CFilter;

class CMIC_InData {
public:
  static constexpr int BLOCK_SIZE = 112;
  static constexpr int RECORD_SIZE = 8;
  static constexpr int BAND_COUNT = 9;          // parametric and shelf bands
  // The ranges of the input page's controls: a delay code up to 30 ms, a noise gate code up to
  // -10 dB, a limiter code up to the off code.
  static constexpr WORD MAX_DELAY_CODE = 120;
  static constexpr BYTE MAX_NOISE_GATE = 110;
  static constexpr WORD LIMITER_OFF = kLimiterOffCode;
  // The volume in percent, the feedback levels of the page's combo (0 shows as off), and the
  // last of the signal sources the page and its dialog name.
  static constexpr BYTE MAX_VOLUME = 100;
  static constexpr BYTE MAX_FEEDBACK_LEVEL = 5;
  static constexpr WORD LAST_SIGNAL_SOURCE = 9;
  static constexpr int LEVEL_OFFSET = 72;       // block offsets of the records
  static constexpr int FILTER_OFFSET = 80;
  static constexpr int NOISE_GATE_OFFSET = 88;
  static constexpr int LIMITER_OFFSET = 96;
  static constexpr int NAME_OFFSET = 104;

  CMIC_InData();
  virtual ~CMIC_InData();
  CMIC_InData(const CMIC_InData&) = delete;
  CMIC_InData& operator=(const CMIC_InData&) = delete;

  // Level record values (each setter raises the level flag).
  void SetVolume(BYTE volume);   // 0 also mutes; any other value unmutes
  void SetMute(BOOL mute);
  void SetDelay(WORD code);
  void SetPolarity(BYTE polarity);
  void SetFeedbackLevel(BYTE level);
  void SetFeedbackOff(BOOL off);
  void SetMicMode(BYTE mode);
  void SetSignalSource(WORD source);
  BYTE GetVolume() const { return m_byVolume; }
  BOOL IsMuted() const { return m_bMute; }
  WORD GetDelay() const { return m_wDelay; }
  // What every face shows and a file keeps: each code clamped into its control's range.
  WORD GetShownDelay() const;
  BYTE GetShownNoiseGate() const;
  WORD GetShownLimiterThreshold() const;   // a code past the off code shows as off
  BYTE GetShownVolume() const;              // the mute flag stays apart
  BYTE GetShownFeedbackLevel() const;
  BOOL IsShownFeedbackOff() const;          // level 0 is off, as the page's combo has no level 0
  WORD GetShownSignalSource() const;        // a source past the table shows as the last
  // Each control's range, stated once: the shown getters above and a file's record both clamp
  // through these.
  static WORD ShownDelay(WORD code);
  static BYTE ShownNoiseGate(BYTE code);
  static WORD ShownLimiterThreshold(WORD code);
  static BYTE ShownVolume(BYTE volume);
  static BYTE ShownFeedbackLevel(BYTE level);
  static WORD ShownSignalSource(WORD source);
  BYTE GetPolarity() const { return m_byPolarity; }
  BYTE GetFeedbackLevel() const { return m_byFeedbackLevel; }
  BOOL IsFeedbackOff() const { return m_bFeedbackOff; }
  BYTE GetMicMode() const { return m_byMicMode; }
  WORD GetSignalSource() const { return m_wSignalSource; }

  // Noise gate and limiter.
  void SetNoiseGate(BYTE code);            // dB = code - 120; 0 = off
  void SetLimiterThreshold(WORD code);     // dB = code x 0.1 - 30; 500 = off
  BYTE GetNoiseGate() const { return m_byNoiseGate; }
  WORD GetLimiterThreshold() const { return m_wLimiter; }
  BYTE GetNoiseGateByte2() const { return static_cast<BYTE>(m_nNoiseGateByte2.Get()); }
  BYTE GetLimiterByteA() const { return m_byLimiterA; }
  BYTE GetLimiterByteB() const { return m_byLimiterB; }
  BYTE GetArchiveByte() const { return m_byArchiveByte; }

  // Set up by the input route.
  void SetName(const CString& name) { m_Name.SetName(name); }
  CString GetName() const { return m_Name.GetName(); }
  void SetChannelIndex(BYTE index) { m_byChannelIndex = index; }
  BYTE GetChannelIndex() const { return m_byChannelIndex; }
  void SetColor(COLORREF color) { m_crColor = color; }
  COLORREF GetColor() const { return m_crColor; }
  void SetGdiColor(ArgbColor color) { m_gdiColor = color; }
  ArgbColor GetGdiColor() const { return m_gdiColor; }
  void SetCurveShown(BOOL shown) { m_bCurveShown = shown; }
  BOOL IsCurveShown() const { return m_bCurveShown; }

  // Change flags, read and cleared by the change scanner.
  BYTE GetLevelItem() const { return m_byLevelItem; }
  BOOL IsLevelChanged() const { return m_LevelChanged.IsSet(); }
  BOOL IsNoiseGateChanged() const { return m_NoiseGateChanged.IsSet(); }
  BOOL IsLimiterChanged() const { return m_LimiterChanged.IsSet(); }
  void SetLevelChanged(BOOL changed) { m_LevelChanged.Set(changed); }
  void SetNoiseGateChanged(BOOL changed) { m_NoiseGateChanged.Set(changed); }
  void SetLimiterChanged(BOOL changed) { m_LimiterChanged.Set(changed); }
  // The level flag and every filter take b (CFilter::SetAllChanged); the noise-gate and limiter
  // flags keep their state.
  void SetAllChanged(BOOL b);

  // Records and block: each packs into its member and returns its address (callers hold
  // g_csLink and copy at once). The Pack forms write into the caller's bytes instead.
  const BYTE* BuildLevelRecord();
  const BYTE* BuildFilterRecord();
  const BYTE* BuildNoiseGateRecord();
  const BYTE* BuildLimiterRecord();
  const BYTE* BuildRecord();
  void PackLevelRecord(BYTE* record) const;
  void PackFilterRecord(BYTE* record) const;
  void PackNoiseGateRecord(BYTE* record) const;
  void PackLimiterRecord(BYTE* record) const;
  // Unpacks a 112-byte block from the processor; raises no flag and recomputes no curve.
  void SetFromRecord(const BYTE* rec);

  // Band set.
  CKTVEQ& GetEQ() { return m_EQ; }
  const CKTVEQ& GetEQ() const { return m_EQ; }
  int GetFilterCount() const { return m_EQ.GetSize(); }
  CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }
  CFilter* GetHPF() const { return m_EQ.GetHPF(); }
  CFilter* GetLPF() const { return m_EQ.GetLPF(); }
  int GetHPFIndex() const { return m_EQ.GetSize() - 2; }
  int GetLPFIndex() const { return m_EQ.GetSize() - 1; }
  void SetAllBandsBypass(BOOL bypass);
  // TRUE when every filter is flat; the answer is kept for the archive.
  BOOL IsAllFlat();
  BOOL GetAllFlat() const { return m_bAllFlat; }

  // Curve on the response graph (user-interface thread).
  void SetGraphRect(CRect rect);
  void UpdateCurve();
  void UpdateBandCurve(int nBand);
  int GetZeroRow() const { return m_nZeroRow; }
  const CPoint* GetCurve() const { return m_ptCurve; }
  const PointF* GetCurveF() const { return m_ptCurveF; }

  // Name, volume, delay, signal source and bands of another input.
  void CopyFrom(const CMIC_InData& other);
  // The input as its archive holds it, read whole before any of it is taken.
  struct Record {
    CString name;
    BYTE feedbackLevel = 0;
    int feedbackOff = 0;
    BYTE archiveByte = 0;
    BYTE polarity = 0;
    BYTE volume = 0;
    WORD delay = 0;
    int noiseGateByte2 = 0;
    BYTE noiseGate = 0;
    WORD limiter = 0;
    BYTE limiterA = 0;
    BYTE limiterB = 0;
    int allFlat = 0;
    int mute = 0;
    WORD signalSource = 0;
    CKTVEQ::Records bands;
    // Makes it what the input page shows, and so what a file keeps.
    void MakeShown();
    // Hands the fields between the name and the bands to visit, in archive order.
    template <typename Self, typename Visit> static void Fields(Self& r, Visit visit) {
      visit(r.feedbackLevel, r.feedbackOff, r.archiveByte, r.polarity, r.volume, r.delay, r.noiseGateByte2,
            r.noiseGate, r.limiter, r.limiterA, r.limiterB, r.allFlat, r.mute, r.signalSource);
    }
  };
  // The two halves of a load: the read leaves this input as it is and marks the archive failed on
  // a damaged record; the take sets the input from a sound one.
  void ReadRecord(CArchive& ar, Record& record) const;
  void TakeRecord(const Record& record);
  Record GetRecord() const;
  // Stores what the input shows; loads a record as it stands, whole or not at all.
  virtual void Serialize(CArchive& ar);

  // Data-view texts.
  CString FormatFeedback() const;
  CString FormatVolume() const;
  CString FormatPolarity() const;
  CString FormatMute() const;
  CString FormatDelay() const;
  CString FormatLimiter() const;
  CString FormatNoiseGate() const;

private:
  bool UsesMusicLocks() const;
  void CopyCurveFromEQ(bool withFloat);

  BYTE m_byFilterRecord[RECORD_SIZE] = {};
  BYTE m_byLevelRecord[RECORD_SIZE] = {};
  BYTE m_byBlock[BLOCK_SIZE] = {};
  BYTE m_byNoiseGateRecord[RECORD_SIZE] = {};
  BYTE m_byLimiterRecord[RECORD_SIZE] = {};
  CPoint m_ptCurve[FREQ_POINTS];
  PointF m_ptCurveF[FREQ_POINTS];
  int m_nZeroRow = 0;
  int m_nGraphHeight = 0;
  int m_nGraphWidth = 0;
  CKTVEQ m_EQ;
  CNameField m_Name;
  CAtomicValue<BYTE> m_byVolume{90};
  CAtomicValue<BOOL> m_bMute{FALSE};
  CAtomicValue<BYTE> m_byPolarity{0};
  CAtomicValue<BYTE> m_byArchiveByte{1};
  CAtomicValue<BYTE> m_byMicMode{1};
  CAtomicValue<WORD> m_wSignalSource{1};
  CAtomicValue<WORD> m_wDelay{0};
  CAtomicValue<BYTE> m_byNoiseGate{40};
  CAtomicValue<BYTE> m_byFeedbackLevel{3};
  CAtomicValue<BOOL> m_bFeedbackOff{FALSE};
  CAtomicValue<int> m_nNoiseGateByte2{0};
  CAtomicValue<BYTE> m_byLevelItem{9};
  CChangeFlag m_LevelChanged;
  CAtomicValue<WORD> m_wLimiter{500};
  CAtomicValue<BYTE> m_byLimiterA{106};
  CAtomicValue<BYTE> m_byLimiterB{3};
  CAtomicValue<BYTE> m_byChannelIndex{0};
  COLORREF m_crColor = 0;
  ArgbColor m_gdiColor;
  BOOL m_bCurveShown = FALSE;
  CChangeFlag m_NoiseGateChanged;
  CChangeFlag m_LimiterChanged;
  CAtomicValue<BOOL> m_bAllFlat{FALSE};
};
