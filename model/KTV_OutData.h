#pragma once
// One of the eight outputs: seven parametric bands with high-pass and low-pass, output volume and
// mute, the master volume (kept in output 1), delay, polarity, the mix of the microphone, effect
// and music signals (level, mute, polarity of each, reverb share of the effect), limiter, link
// group, name and curve; its four 8-byte records and the 120-byte device block.
//
// Threads: as for CMIC_InData. Values are atomics and the record flags CChangeFlag.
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

class CKTV_OutData {
public:
  static constexpr int BLOCK_SIZE = 120;
  static constexpr int RECORD_SIZE = 8;
  static constexpr int MAIN_OFFSET = 72;   // block offsets
  static constexpr int CROSSOVER_OFFSET = 80;
  static constexpr int MIX_OFFSET = 88;
  static constexpr int LIMITER_OFFSET = 104;
  static constexpr int NAME_OFFSET = 112;
  static constexpr BYTE SUB_ATTENUATION_DEFAULT = 74;
  // The ranges of the output page's controls: a delay code up to 60 ms, a threshold code up to
  // the off code.
  static constexpr WORD MAX_DELAY_CODE = 150;
  static constexpr WORD THRESHOLD_OFF = kLimiterOffCode;
  // The highest level the output pages and the main panel show: percent for the output volume,
  // the mix levels and the reverb share, 200 for the master volume.
  static constexpr BYTE MAX_LEVEL = 100;
  static constexpr BYTE MAX_MASTER_VOLUME = 200;

  CKTV_OutData();
  virtual ~CKTV_OutData();
  CKTV_OutData(const CKTV_OutData&) = delete;
  CKTV_OutData& operator=(const CKTV_OutData&) = delete;

  void BuildBands(BOOL firstForm, int count, int crossoverSlot, int startSlot);

  // Main record values (raise the main flag).
  void SetVolume(BYTE volume);   // the mute flag is left alone
  void SetMute(BOOL mute);       // the volume is left alone
  void SetMasterVolume(BYTE volume);
  void SetMasterMute(BOOL off);
  void SetDelay(WORD code);
  void SetPolarity(BYTE polarity);
  void SetSubAttenuation(BYTE code);
  void SetMicPolarity(BYTE polarity);
  void SetEffectPolarity(BYTE polarity);
  void SetMusicPolarity(BYTE polarity);
  void SetMainByte0(BYTE value);
  void SetMainByte7(BYTE value);
  BYTE GetVolume() const { return m_byVolume; }
  BOOL IsMuted() const { return m_bMute; }
  // Only SetMasterMute and unpacking change the master-off flag: reading the volume never does.
  BYTE GetMasterVolume() const { return m_byMasterVolume; }
  BOOL IsMasterMuted() const { return m_bMasterOff; }
  // What every face shows and a file keeps: the level clamped into its control's range (the
  // mute flags stay apart).
  BYTE GetShownVolume() const;
  BYTE GetShownMasterVolume() const;
  WORD GetDelay() const { return m_wDelay; }
  // What every face shows and a file keeps: the code clamped into its control's range.
  WORD GetShownDelay() const;
  BYTE GetPolarity() const { return m_byPolarity; }
  BYTE GetSubAttenuation() const { return m_bySubAttenuation; }
  BYTE GetMicPolarity() const { return m_byMicPolarity; }
  BYTE GetEffectPolarity() const { return m_byEffectPolarity; }
  BYTE GetMusicPolarity() const { return m_byMusicPolarity; }
  BYTE GetMainByte0() const { return m_byMainByte0; }
  BYTE GetMainByte7() const { return m_byMainByte7; }

  // Mix record values (raise the mix flag). A level of 0 mutes its source, any other unmutes.
  void SetMicLevel(BYTE level);
  void SetEffectLevel(BYTE level);
  void SetMusicLevel(BYTE level);
  void SetMicMute(BOOL mute);
  void SetEffectMute(BOOL mute);
  void SetMusicMute(BOOL mute);
  void SetEffectRatio(BYTE ratio);
  void SetLinkGroup(BYTE group);
  BYTE GetMicLevel() const { return m_byMicLevel; }
  BYTE GetEffectLevel() const { return m_byEffectLevel; }
  BYTE GetMusicLevel() const { return m_byMusicLevel; }
  BOOL IsMicMuted() const { return m_bMicMute; }
  BOOL IsEffectMuted() const { return m_bEffectMute; }
  BOOL IsMusicMuted() const { return m_bMusicMute; }
  BYTE GetEffectRatio() const { return m_byEffectRatio; }
  // The same, for the mix levels and the reverb share.
  BYTE GetShownMicLevel() const;
  BYTE GetShownEffectLevel() const;
  BYTE GetShownMusicLevel() const;
  BYTE GetShownEffectRatio() const;
  BYTE GetLinkGroup() const { return m_byLinkGroup; }
  // The link group the window shows: 0..7, or NO_LINK_GROUP for a byte from the processor or a
  // file past the eight groups, which links the output to none.
  static constexpr int NO_LINK_GROUP = -1;
  int GetShownLinkGroup() const;
  // The output's entry in the link table: its shown group, or for no group a number past the
  // groups that is the output's own, so no two outputs compare equal through it.
  int GetLinkTableEntry() const;

  // Limiter record values (raise the limiter flag).
  void SetThreshold(WORD code);   // dB = code x 0.1 - 30; 500 = off
  void SetLimiterByte0(BYTE value);
  void SetLimiterByte1(BYTE value);
  WORD GetThreshold() const { return m_wThreshold; }
  WORD GetShownThreshold() const;   // a code past the off code shows as off
  // Each control's range, stated once: the shown getters above and a file's record both clamp
  // through these.
  static WORD ShownDelay(WORD code);
  static WORD ShownThreshold(WORD code);
  static BYTE ShownLevel(BYTE level);   // the output volume, the mix levels and the reverb share
  static BYTE ShownMasterVolume(BYTE volume);
  BYTE GetLimiterByte0() const { return m_byLimiter0; }
  BYTE GetLimiterByte1() const { return m_byLimiter1; }

  void SetName(const CString& name) { m_Name.SetName(name); }
  CString GetName() const { return m_Name.GetName(); }
  void SetChannelIndex(BYTE index) { m_byChannelIndex = index; }
  BYTE GetChannelIndex() const { return m_byChannelIndex; }
  void SetShown(BOOL shown) { m_bShown = shown; }
  BOOL IsShown() const { return m_bShown; }
  void SetColor(COLORREF color) { m_crColor = color; }
  COLORREF GetColor() const { return m_crColor; }
  void SetCurveColor(ArgbColor color) { m_curveColor = color; }
  ArgbColor GetCurveColor() const { return m_curveColor; }
  const ArgbColor* GetCurveColor(ArgbColor* color) const;

  // Item bytes of the record frames.
  BYTE GetMainItem() const { return m_byMainItem; }
  BYTE GetMixItem() const { return m_byMixItem; }
  BYTE GetLimiterItem() const { return m_byLimiterItem; }
  BYTE GetCrossoverItem() const;
  void SetMainItem(BYTE item) { m_byMainItem = item; }
  void SetMixItem(BYTE item) { m_byMixItem = item; }
  void SetLimiterItem(BYTE item) { m_byLimiterItem = item; }

  // Record change flags.
  BOOL IsMainDirty() const { return m_MainChanged.IsSet(); }
  BOOL IsMixDirty() const { return m_MixChanged.IsSet(); }
  BOOL IsLimiterDirty() const { return m_LimiterChanged.IsSet(); }
  void SetMainDirty(BOOL dirty) { m_MainChanged.Set(dirty); }
  void SetMixDirty(BOOL dirty) { m_MixChanged.Set(dirty); }
  void SetLimiterDirty(BOOL dirty) { m_LimiterChanged.Set(dirty); }
  // All three record flags and every band take b (CFilter::SetAllChanged).
  void MarkAllChanged(BOOL b);

  // Band set.
  CKTVEQ& GetEQ() { return m_EQ; }
  const CKTVEQ& GetEQ() const { return m_EQ; }
  int GetBandCount() const { return m_EQ.GetSize(); }
  CFilter* GetBand(int i) const { return m_EQ.GetAt(i); }
  int GetHPFIndex() const { return m_EQ.GetSize() - 2; }
  int GetLPFIndex() const { return m_EQ.GetSize() - 1; }
  CFilter* GetHPF() const { return m_EQ.GetHPF(); }
  CFilter* GetLPF() const { return m_EQ.GetLPF(); }
  // TRUE when every band, the pass filters included, is flat; the answer is kept for the archive.
  BOOL IsEQFlat();
  BOOL GetAllBandsFlat() const { return m_bAllFlat; }
  void SetEQBypass(BOOL bypass);

  // Records and block: pack into the member and return it (callers hold g_csLink), or into the
  // caller's bytes; unpack from the processor without raising a record flag.
  const BYTE* PackMainRecord();
  const BYTE* PackCrossoverRecord();
  const BYTE* PackMixRecord();
  const BYTE* PackLimiterRecord();
  const BYTE* PackBlock();
  void PackMainRecord(BYTE* record) const;
  void PackCrossoverRecord(BYTE* record) const;
  void PackMixRecord(BYTE* record) const;
  void PackLimiterRecord(BYTE* record) const;
  void UnpackBlock(const BYTE* block);
  void UnpackMainRecord(const BYTE* record);
  void UnpackCrossoverRecord(const BYTE* record);
  void UnpackMixRecord(const BYTE* record);
  void UnpackLimiterRecord(const BYTE* record);

  // Copies for the output route (CopyFrom) and for joining a link group (CopySettings); neither
  // raises a flag.
  void CopyFrom(const CKTV_OutData& other);
  void CopySettings(const CKTV_OutData& other);

  // Curve on the response graph (user-interface thread).
  void SetGraphRect(CRect rect);
  void CalcCurve();
  void CalcBandCurve(int band);
  void CalcCurveOffset();
  int GetCurveOffset() const { return m_nCurveOffset; }
  const CPoint* GetCurve() const { return m_ptCurve; }
  const PointF* GetCurveF() const { return m_ptCurveF; }

  // The output as its archive holds it, read whole before any of it is taken.
  struct Record {
    CString name;
    BYTE mainByte0 = 0;
    BYTE polarity = 0;
    BYTE micPolarity = 0;
    BYTE effectPolarity = 0;
    BYTE musicPolarity = 0;
    BYTE volume = 0;
    int mute = 0;
    WORD delay = 0;
    BYTE micLevel = 0;
    BYTE effectLevel = 0;
    BYTE musicLevel = 0;
    BYTE effectRatio = 0;
    int micMute = 0;
    int effectMute = 0;
    int musicMute = 0;
    BYTE linkGroup = 0;
    BYTE limiter0 = 0;
    WORD threshold = 0;
    BYTE limiter1 = 0;
    int allFlat = 0;
    BYTE subAttenuation = 0;
    BYTE mainByte7 = 0;
    BYTE masterVolume = 0;
    int masterOff = 0;
    CKTVEQ::Records bands;
    // Makes it what the output pages show, and so what a file keeps.
    void MakeShown();
    // Hands the fields between the name and the bands to visit, in archive order.
    template <typename Self, typename Visit> static void Fields(Self& r, Visit visit) {
      visit(r.mainByte0, r.polarity, r.micPolarity, r.effectPolarity, r.musicPolarity, r.volume, r.mute, r.delay,
            r.micLevel, r.effectLevel, r.musicLevel, r.effectRatio, r.micMute, r.effectMute, r.musicMute,
            r.linkGroup, r.limiter0, r.threshold, r.limiter1, r.allFlat, r.subAttenuation, r.mainByte7,
            r.masterVolume, r.masterOff);
    }
  };
  // The two halves of a load: the read leaves this output as it is and marks the archive failed
  // on a damaged record; the take sets the output from a sound one.
  void ReadRecord(CArchive& ar, Record& record) const;
  void TakeRecord(const Record& record);
  Record GetRecord() const;
  // Stores what the output shows; loads a record as it stands, whole or not at all.
  virtual void Serialize(CArchive& ar);

  // Data-view texts.
  CString VolumeText() const;
  CString MasterVolumeText() const;
  CString PolarityText() const;
  CString MicPolarityText() const;
  CString EffectPolarityText() const;
  CString MusicPolarityText() const;
  CString MuteText() const;
  CString DelayText() const;
  CString ThresholdText() const;
  CString MicLevelText() const;
  CString EffectLevelText() const;
  CString MusicLevelText() const;
  CString EffectRatioText() const;

private:
  static CString LevelText(BYTE level, BOOL muted);

  BYTE m_byMainRecord[RECORD_SIZE] = {};
  BYTE m_byCrossoverRecord[RECORD_SIZE] = {};
  BYTE m_byMixRecord[RECORD_SIZE] = {};
  BYTE m_byLimiterRecord[RECORD_SIZE] = {};
  BYTE m_byBlock[BLOCK_SIZE] = {};
  CPoint m_ptCurve[FREQ_POINTS];
  PointF m_ptCurveF[FREQ_POINTS];
  int m_nCurveOffset = 0;
  int m_nGraphHeight = 0;
  int m_nGraphWidth = 0;
  CKTVEQ m_EQ;
  CNameField m_Name;
  CAtomicValue<BYTE> m_byVolume{90};
  CAtomicValue<BYTE> m_byMasterVolume{20};
  CAtomicValue<BYTE> m_bySubAttenuation{SUB_ATTENUATION_DEFAULT};
  CAtomicValue<BYTE> m_byMainByte7{34};
  CAtomicValue<BOOL> m_bMute{FALSE};
  CAtomicValue<BOOL> m_bMasterOff{FALSE};
  CAtomicValue<WORD> m_wDelay{0};
  CAtomicValue<BYTE> m_byMainByte0{1};
  CAtomicValue<BYTE> m_byPolarity{0};
  CAtomicValue<BYTE> m_byMainItem{9};
  CAtomicValue<WORD> m_wThreshold{500};
  CAtomicValue<BYTE> m_byLimiter0{106};
  CAtomicValue<BYTE> m_byLimiter1{3};
  CAtomicValue<BYTE> m_byLimiterItem{13};
  CAtomicValue<BYTE> m_byMicPolarity{0};
  CAtomicValue<BYTE> m_byEffectPolarity{0};
  CAtomicValue<BYTE> m_byMusicPolarity{0};
  CAtomicValue<BYTE> m_byMicLevel{100};
  CAtomicValue<BYTE> m_byEffectLevel{100};
  CAtomicValue<BYTE> m_byMusicLevel{100};
  CAtomicValue<BYTE> m_byEffectRatio{32};
  CAtomicValue<BYTE> m_byLinkGroup{0};
  CAtomicValue<BYTE> m_byMixItem{11};
  CAtomicValue<BOOL> m_bMicMute{FALSE};
  CAtomicValue<BOOL> m_bEffectMute{FALSE};
  CAtomicValue<BOOL> m_bMusicMute{FALSE};
  CChangeFlag m_MixChanged;
  CChangeFlag m_MainChanged;
  CChangeFlag m_LimiterChanged;
  CAtomicValue<BYTE> m_byChannelIndex{0};
  BOOL m_bShown = FALSE;
  COLORREF m_crColor = 0;
  ArgbColor m_curveColor;
  CAtomicValue<BOOL> m_bAllFlat{FALSE};
};
