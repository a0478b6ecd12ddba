#pragma once
// The program root: the effect channel (echo, reverb, level and mute, its band set), the program
// name, the effect-group names and flags, the input and output routes, the device program image
// in wire layout, the packed effect records and the effect curve.
//
// Threads: the user-interface thread calls the setters, unpacks and loads; the change scanner and
// the frame builders run on a link worker under g_csLink, clear a flag and then pack. Values are
// atomics and flags CChangeFlag; the device image, the pending group names and the effect-group
// names are shared through g_csLink, which the setters that touch them take themselves.
#include <array>
#include <memory>

#include "model/AddedBlocksRead.h"
#include "model/AtomicValue.h"
#include "model/ChangeFlag.h"
#include "model/DataDefine.h"
#include "model/DeviceFrame.h"
#include "model/DeviceImage.h"
#include "model/KTVEQ.h"
#include "model/KTV_InRoute.h"
#include "model/KTV_OutRoute.h"
#include "platform/core/CArchive.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Colour.h"
#include "platform/core/Types.h"

class CFilter;

class CKTV_Data {
public:
  static constexpr int GROUPS = 11;        // effect group 0 (the live effect) and groups 1..10
  static constexpr int ECHO_BYTES = 8;
  static constexpr int SECOND_ECHO_BYTES = 6;
  static constexpr int RECORD_SIZE = 8;
  static constexpr int EFFECT_RECORD_SIZE = DeviceImage::EFFECT_RECORD_SIZE;
  // Offsets inside an effect record.
  static constexpr int EFFECT_FILTER_OFFSET = 64;
  static constexpr int ECHO_OFFSET = 72;
  static constexpr int REVERB_OFFSET = 80;
  static constexpr int EFFECT_NAME_OFFSET = 88;
  // The highest value each control of the effect page takes.
  static constexpr BYTE MAX_REVERB_TIME = 60;     // 6.0 s
  static constexpr BYTE MAX_PRE_DELAY = 250;      // ms, of the reverb and the echoes
  static constexpr BYTE MAX_PERCENT = 100;        // the reverb level and the effect level
  static constexpr BYTE MAX_DAMP = 50;            // 0.50
  static constexpr BYTE MAX_ECHO_DELAY = 200;     // 400 ms
  static constexpr BYTE MAX_ECHO_REPEAT = 99;     // percent

  CKTV_Data();
  virtual ~CKTV_Data();
  CKTV_Data(const CKTV_Data&) = delete;
  CKTV_Data& operator=(const CKTV_Data&) = delete;

  // Echo (each raises echo-record flag 0 and mirrors its byte into image record 0).
  void SetLeftEchoDelay(BYTE value);
  void SetRightEchoDelay(BYTE value);
  void SetLeftEchoRepeat(BYTE value);
  void SetRightEchoRepeat(BYTE value);
  void SetLeftEchoPreDelay(BYTE value);
  void SetRightEchoPreDelay(BYTE value);
  void SetLeftEchoDamp(BYTE value);
  void SetRightEchoDamp(BYTE value);
  BYTE GetLeftEchoDelay() const { return m_byEcho[0]; }
  BYTE GetRightEchoDelay() const { return m_byEcho[1]; }
  BYTE GetLeftEchoRepeat() const { return m_byEcho[2]; }
  BYTE GetRightEchoRepeat() const { return m_byEcho[3]; }
  BYTE GetLeftEchoPreDelay() const { return m_byEcho[4]; }
  BYTE GetRightEchoPreDelay() const { return m_byEcho[5]; }
  BYTE GetLeftEchoDamp() const { return m_byEcho[6]; }
  BYTE GetRightEchoDamp() const { return m_byEcho[7]; }
  // What every face shows and a file keeps: each byte clamped into its control's range.
  BYTE GetShownLeftEchoDelay() const { return ShownEcho(LEFT_DELAY); }
  BYTE GetShownRightEchoDelay() const { return ShownEcho(RIGHT_DELAY); }
  BYTE GetShownLeftEchoRepeat() const { return ShownEcho(LEFT_REPEAT); }
  BYTE GetShownRightEchoRepeat() const { return ShownEcho(RIGHT_REPEAT); }
  BYTE GetShownLeftEchoPreDelay() const { return ShownEcho(LEFT_PRE); }
  BYTE GetShownRightEchoPreDelay() const { return ShownEcho(RIGHT_PRE); }
  BYTE GetShownLeftEchoDamp() const { return ShownEcho(LEFT_DAMP); }
  BYTE GetShownRightEchoDamp() const { return ShownEcho(RIGHT_DAMP); }

  // Reverb, polarities, effect level and mute, echo mode (each raises reverb-record flag 0).
  void SetReverbTime(BYTE value);
  void SetReverbLevel(BYTE value);
  void SetReverbDamp(BYTE value);
  void SetReverbPreDelay(BYTE value);
  void SetLeftEchoPolarity(BYTE value);
  void SetRightEchoPolarity(BYTE value);
  void SetReverbPolarity(BYTE value);
  void SetEffectLevel(BYTE value);   // 0 also mutes, any other level unmutes
  void SetEffectMute(BOOL mute);     // the level stays
  void SetStereoEcho(BYTE value);
  BYTE GetReverbTime() const { return m_byReverbTime; }
  BYTE GetReverbLevel() const { return m_byReverbLevel; }
  BYTE GetReverbDamp() const { return m_byReverbDamp; }
  BYTE GetReverbPreDelay() const { return m_byReverbPreDelay; }
  BYTE GetLeftEchoPolarity() const { return m_byLeftEchoPolarity; }
  BYTE GetRightEchoPolarity() const { return m_byRightEchoPolarity; }
  BYTE GetReverbPolarity() const { return m_byReverbPolarity; }
  BYTE GetEffectLevel() const { return m_byEffectLevel; }
  BOOL IsEffectMuted() const { return m_bEffectMute; }
  BYTE GetStereoEcho() const { return m_byStereoEcho; }
  // The same, for the reverb and the effect level (the mute flag stays apart).
  BYTE GetShownReverbTime() const;
  BYTE GetShownReverbLevel() const;
  BYTE GetShownReverbDamp() const;
  BYTE GetShownReverbPreDelay() const;
  BYTE GetShownEffectLevel() const;
  // Each control's range, stated once: the shown getters above, the packed records and a file's
  // record all clamp through these.
  static BYTE ShownReverbTime(BYTE value);
  static BYTE ShownPercent(BYTE value);     // the reverb level and the effect level
  static BYTE ShownDamp(BYTE value);        // of the reverb and the echoes
  static BYTE ShownPreDelay(BYTE value);    // of the reverb and the echoes
  static BYTE ShownEchoDelay(BYTE value);
  static BYTE ShownEchoRepeat(BYTE value);

  // The second echo set, carried only in program and effect files (raises echo-record flag 0).
  void SetSecondEcho(int i, BYTE value);
  BYTE GetSecondEcho(int i) const;

  // Effect groups and their flags (group 0..10; other indices are ignored).
  void SetNameChanged(int i, BOOL b);
  BOOL IsNameChanged(int i) const;
  void SetEffectBlockChanged(int i, BOOL b);
  BOOL IsEffectBlockChanged(int i) const;
  BOOL IsEffectBlockChanged() const { return IsEffectBlockChanged(m_nCurrentGroup); }
  void SetEchoChanged(int i, BOOL b);
  BOOL IsEchoChanged(int i) const;
  void SetReverbChanged(int i, BOOL b);
  BOOL IsReverbChanged(int i) const;
  void SetCurrentGroup(int group) { m_nCurrentGroup = group; }
  int GetCurrentGroup() const { return m_nCurrentGroup; }
  // The name group i's next user group-name frame sends; kept by value. Each group keeps its own,
  // as its flag is its own: names stored for two groups before the link sends them go out each
  // under its own group.
  void SetPendingGroupName(int i, const CString& name);
  CString GetPendingGroupName(int i) const;
  void SetEffectGroupName(int i, const CString& name);
  CString GetEffectGroupName(int i) const;

  // Effect records: pack into the member and return it (callers hold g_csLink), or unpack a
  // record from the processor into the live effect without raising a flag.
  const BYTE* BuildEffectRecord();
  const BYTE* BuildEchoRecord();
  const BYTE* BuildReverbRecord();
  const BYTE* BuildEffectFilterRecord();
  void PackEchoRecord(BYTE* record) const;
  void PackReverbRecord(BYTE* record) const;
  void PackEffectFilterRecord(BYTE* record) const;
  void SetEffectRecord(const BYTE* rec);

  // Effect band set: five parametric bands (slots 0..4), high-pass and low-pass (slot 8).
  CKTVEQ& GetEffectEQ() { return m_EffectEQ; }
  const CKTVEQ& GetEffectEQ() const { return m_EffectEQ; }
  int GetEffectBandCount() const { return m_EffectEQ.GetSize() - 2; }
  CFilter* GetEffectBand(int i) const { return m_EffectEQ.GetAt(i); }
  int GetEffectHPFIndex() const { return m_EffectEQ.GetSize() - 2; }
  int GetEffectLPFIndex() const { return m_EffectEQ.GetSize() - 1; }
  CFilter* GetEffectHPF() const { return m_EffectEQ.GetHPF(); }
  CFilter* GetEffectLPF() const { return m_EffectEQ.GetLPF(); }
  BYTE GetEffectCrossoverItem() const { return m_EffectEQ.GetBandSlot(GetEffectHPFIndex()); }
  // TRUE when the five parametric bands are flat; the answer is kept.
  BOOL IsEffectEQFlat();
  void SetEffectEQBypass(BOOL bypass);

  // Response graph (user-interface thread).
  void SetGraphRect(CRect rect);
  void UpdateCurve();
  void UpdateBandCurve(int band);
  const CPoint* GetCurve() const { return m_ptCurve; }
  const PointF* GetCurveF() const { return m_ptCurveF; }
  void SetColor(COLORREF color) { m_crColor = color; }
  COLORREF GetColor() const { return m_crColor; }
  void SetGdiColor(ArgbColor color) { m_gdiColor = color; }
  ArgbColor GetGdiColor() const { return m_gdiColor; }
  void SetCurveShown(BOOL shown) { m_bCurveShown = shown; }
  BOOL IsCurveShown() const { return m_bCurveShown; }

  // Program.
  void SetName(const CString& name) { m_strName = name; }
  CString GetName() const { return m_strName; }
  void SetDeviceID(UINT id) { m_nDeviceID = static_cast<int>(id); }
  UINT GetDeviceID() const { return static_cast<UINT>(m_nDeviceID.Get()); }
  CKTV_InRoute& GetInRoute() { return m_InRoute; }
  const CKTV_InRoute& GetInRoute() const { return m_InRoute; }
  CKTV_OutRoute& GetOutRoute() { return m_OutRoute; }
  const CKTV_OutRoute& GetOutRoute() const { return m_OutRoute; }
  // Clears the current group's effect-block flag and passes b to every filter and channel; the
  // echo, reverb and group-name flags are left as they are.
  void SetAllChanged(BOOL b);
  // Lowers every change flag of what a read of the live program brings back: the microphones
  // (noise gate and limiter included), the music inputs, the input route, the outputs and the
  // live effect (its bands, echo, reverb, level and whole record). The read replaces those
  // values, so a change not yet sent must not follow it. The stored effect groups' flags stay,
  // and so do those of a music input or the route whose block the read did not bring (`read`):
  // the window keeps those values, and the processor is still to be sent what changed of them.
  void ForgetLiveProgramChanges(const AddedBlocksRead& read = AddedBlocksRead::All());
  void UpdateOutputLinkTable();

  // Device program image. The pointer forms are for callers that hold g_csLink (the frame
  // builders); the copying forms take it themselves.
  BYTE* GetDeviceImage() { return m_byImage; }
  const BYTE* GetDeviceImage() const { return m_byImage; }
  void ReadDeviceImage(int offset, BYTE* out, int count) const;
  void WriteDeviceImage(int offset, const BYTE* bytes, int count);
  // Spreads a whole image (inputs, route block, outputs; not the effect) into the model.
  void UnpackDeviceImage(const BYTE* image);
  BOOL UnpackDeviceImage(const BYTE* image, size_t length);
  // Bytes 72..81 of effect records 0..10 from another image into this one's.
  void CopyEffectBytesFromImage(const BYTE* image);

  // The effect set as an archive holds it: its bytes, the mute and the bands.
  static constexpr int EFFECT_ARCHIVE_BYTES = 22;
  struct EffectSetRecord {
    std::array<BYTE, EFFECT_ARCHIVE_BYTES> bytes{};
    int mute = 0;
    CKTVEQ::Records bands;
    // Makes it what the effect page shows, and so what a file keeps: each byte with the highest
    // value its control takes, a two-state byte in one of its two states.
    void MakeShown();
  };

  // A program as the archive of a one-program file holds it.
  struct ProgramRecord {
    CString name;
    EffectSetRecord effect;
    CKTV_InRoute::Records inputs;
    CKTV_OutRoute::Records outputs;
    // Makes it what the window shows, and so what a file keeps.
    void MakeShown();
  };

  // Archives: the program body of a one-program file and the body of an effect file. Loading
  // straight into an object takes the values as the archive has them, whole or not at all; use
  // the entries below for the live model.
  virtual void Serialize(CArchive& ar);
  virtual void SerializeEffect(CArchive& ar);
  // Reads a program (or an effect set) and takes it over, as it shows, only when the whole read
  // succeeded and every value is valid; otherwise this object is left untouched and FALSE is
  // returned (the archive is then Failed()).
  BOOL LoadIfValid(CArchive& ar);
  BOOL LoadEffectIfValid(CArchive& ar);
  // The two halves of loading a program (an effect set), for callers that check a whole file
  // before taking it: the read leaves this object as it is and marks the archive failed on a
  // damaged one; the take sets the model from the record as it stands (the live model takes it
  // made shown).
  void ReadProgram(CArchive& ar, ProgramRecord& record) const;
  void TakeProgram(const ProgramRecord& record);
  void ReadEffectSet(CArchive& ar, EffectSetRecord& record) const;
  void TakeEffectSet(const EffectSetRecord& record);

  // Data-view texts of the effect channel.
  CString FormatLeftEchoDelay() const;
  CString FormatRightEchoDelay() const;
  CString FormatLeftEchoPreDelay() const;
  CString FormatRightEchoPreDelay() const;
  CString FormatLeftEchoRepeat() const;
  CString FormatRightEchoRepeat() const;
  CString FormatLeftEchoDamp() const;
  CString FormatRightEchoDamp() const;
  CString FormatLeftEchoPolarity() const;
  CString FormatRightEchoPolarity() const;
  CString FormatReverbPolarity() const;
  CString FormatReverbTime() const;
  CString FormatReverbLevel() const;
  CString FormatReverbDamp() const;
  CString FormatReverbPreDelay() const;
  CString FormatEffectMute() const;
  CString FormatEffectLevel() const;
  CString FormatEchoMode() const;
  CString FormatSecondEcho0() const;
  CString FormatSecondEcho1() const;
  CString FormatSecondEcho3() const;
  CString FormatSecondEcho5() const;

  // Frames for the processor (KTV_DataFrames.cpp). Each builder packs its record or block into the
  // device image and returns the finished write or request frame; callers hold g_csLink. An index
  // outside the program gives an empty frame, which the send queue refuses.
  DeviceFrame BuildMusicLevelFrame(int m);
  DeviceFrame BuildMusicExtraFrame(int m);
  DeviceFrame BuildMusicBandFrame(int m, int band);
  DeviceFrame BuildMicLevelFrame(int i);
  DeviceFrame BuildMicFilterFrame(int i);
  DeviceFrame BuildMicNoiseGateFrame(int i);
  DeviceFrame BuildMicLimiterFrame(int i);
  DeviceFrame BuildMicBandFrame(int i, int band);
  DeviceFrame BuildOutputMainFrame(int o);
  DeviceFrame BuildOutputCrossoverFrame(int o);
  DeviceFrame BuildOutputMixFrame(int o);
  DeviceFrame BuildOutputLimiterFrame(int o);
  DeviceFrame BuildOutputBandFrame(int o, int band);
  DeviceFrame BuildEffectBandFrame(int band);
  // Group 0..10; without a record the live effect is packed.
  DeviceFrame BuildEffectFilterFrame(int group, const BYTE* record = nullptr);
  DeviceFrame BuildEchoFrame(int group, const BYTE* record = nullptr);
  DeviceFrame BuildReverbFrame(int group, const BYTE* record = nullptr);
  DeviceFrame BuildSelectorFrame();
  DeviceFrame BuildRouteBytesFrame();
  // Whole blocks to a slot (0 live, 1..24 a program; effect groups 25..34); a given block is
  // copied into the image first, without one the model is packed.
  DeviceFrame BuildMicBlockFrame(int i, int slot, const BYTE* block = nullptr);
  DeviceFrame BuildMusicBlockFrame(int m, int slot, const BYTE* block = nullptr);
  DeviceFrame BuildOutputBlockFrame(int o, int slot, const BYTE* block = nullptr);
  DeviceFrame BuildRouteBlockFrame(int slot, const BYTE* block = nullptr);
  DeviceFrame BuildEffectBlockFrame(BYTE group, int slot, BYTE item, const BYTE* block = nullptr);
  // Item 119: the stored name of group g; any other item: its pending group name.
  DeviceFrame BuildGroupNameFrame(int group, BYTE item);
  DeviceFrame BuildMicNameFrame(int i, int slot);
  DeviceFrame BuildMusicNameFrame(int m, int slot);
  DeviceFrame BuildOutputNameFrame(int o, int slot);
  DeviceFrame BuildSystemBytesFrame(int slot, BYTE item, const BYTE* bytes, int n);
  DeviceFrame BuildSystemWordFrame(int slot, BYTE item, WORD value, int n = 2);
  DeviceFrame BuildBulkModeFrame(BOOL on);
  DeviceFrame BuildPayloadFrame(BYTE command, int slot, BYTE item, const BYTE* bytes, int n);
  DeviceFrame BuildCommandFrame(BYTE command, int slot, BYTE item, BYTE channel, const BYTE* bytes, int n);
  DeviceFrame BuildRequestFrame(int slot, BYTE type, BYTE channel, BYTE item);
  DeviceFrame BuildSystemRequestFrame(int slot, BYTE item);
  DeviceFrame BuildIdQueryFrame(int id, BYTE fill, int n);
  // Needs the six-digit access code, a setting with no built-in value; without it: empty frame.
  DeviceFrame BuildCodeRequestFrame(int slot, BYTE type, BYTE channel, BYTE item);
  void SetAccessCode(const CString& code);

  // The change scanner (KTV_DataScan.cpp): the write frame of the first pending change in the
  // fixed scan order, that change cleared; the meters request when nothing is pending.
  DeviceFrame BuildNextChangedFrame();
  // The same scan without the meters request: an empty frame when nothing is pending.
  DeviceFrame BuildPendingChangeFrame();

private:
  // Frame building.
  FrameAddress FrameAddressOf(BYTE command, int slot, BYTE type, BYTE channel, BYTE item) const;
  DeviceFrame FinishFrame(const FrameAddress& address, const BYTE* payload, int length) const;
  DeviceFrame ImageRecordFrame(int place, BYTE type, BYTE channel, BYTE item, BYTE linkFlag = 0,
                               int slot = 0);
  DeviceFrame ImageBlockFrame(int place, int size, const BYTE* block, int slot, BYTE type, BYTE channel,
                              BYTE item);
  DeviceFrame MicRecordFrame(int i, int placeInBlock, BYTE item,
                             void (CMIC_InData::*pack)(BYTE*) const);
  DeviceFrame OutputRecordFrame(int o, int placeInBlock, BYTE item, BYTE linkFlag,
                                void (CKTV_OutData::*pack)(BYTE*) const);
  DeviceFrame EffectRecordFrame(int group, const BYTE* record, int placeInRecord, BYTE item,
                                void (CKTV_Data::*pack)(BYTE*) const);
  DeviceFrame ChannelNameFrame(int slot, BYTE type, BYTE channel, const CString& name) const;
  bool ScanEffect(DeviceFrame& frame);
  bool ScanRoute(DeviceFrame& frame);
  bool ScanMusic(int m, DeviceFrame& frame);
  bool ScanMic(int i, DeviceFrame& frame);
  bool ScanOutput(int o, DeviceFrame& frame);

  enum EchoByte { LEFT_DELAY, RIGHT_DELAY, LEFT_REPEAT, RIGHT_REPEAT, LEFT_PRE, RIGHT_PRE, LEFT_DAMP, RIGHT_DAMP };
  // How a byte shows: clamped into its control's range, kept as it stands, or as one of two states.
  using ShownByte = BYTE (*)(BYTE);
  static BYTE AsStored(BYTE value) { return value; }
  static const ShownByte kEchoShown[ECHO_BYTES];
  BYTE ShownEcho(int which) const;
  void InitDeviceImage();
  void SetEchoByte(int which, BYTE value);
  void SetReverbByte(CAtomicValue<BYTE>& field, int recordByte, BYTE value);
  void SetImageByte(int recordByte, BYTE value);
  BYTE PolarityBits() const;
  void SetPolarity(CAtomicValue<BYTE>& field, BYTE value);
  void SerializeEffectPart(CArchive& ar);
  // The effect bytes in archive order, and how each shows (the second echo set, which has no
  // control, as it stands; a polarity or the echo mode as one of its two states).
  static const ShownByte kEffectArchiveShown[EFFECT_ARCHIVE_BYTES];
  static bool IsTwoStateArchiveByte(int i);
  // The fields of those bytes, of a const or a changeable object.
  template <typename Self> static auto EffectArchiveFields(Self& self);
  EffectSetRecord GetEffectSet() const;
  static bool IsGroup(int i) { return i >= 0 && i < GROUPS; }

  BYTE m_byImage[DeviceImage::SIZE] = {};
  CString m_strName = "NewProgram";
  CString m_strPendingGroupNames[GROUPS];
  CString m_strGroupNames[GROUPS];
  CAtomicValue<int> m_nDeviceID{1};
  CString m_strAccessCode;   // the code request's access code; none until set
  CAtomicValue<BYTE> m_byEcho[ECHO_BYTES] = {84, 84, 68, 68, 5, 5, 0, 0};
  CAtomicValue<BYTE> m_byLeftEchoPolarity{0};
  CAtomicValue<BYTE> m_byRightEchoPolarity{0};
  CAtomicValue<BYTE> m_byReverbPolarity{0};
  CAtomicValue<BYTE> m_bySecondEcho[SECOND_ECHO_BYTES] = {5, 84, 0, 68, 1, 0};
  CAtomicValue<BYTE> m_byReverbTime{18};
  CAtomicValue<BYTE> m_byReverbLevel{80};
  CAtomicValue<BYTE> m_byReverbDamp{0};
  CAtomicValue<BYTE> m_byReverbPreDelay{0};
  CAtomicValue<BYTE> m_byEffectLevel{90};
  CAtomicValue<BYTE> m_byStereoEcho{1};
  CAtomicValue<BOOL> m_bEffectMute{FALSE};
  CChangeFlag m_EffectBlockChanged[GROUPS];
  CChangeFlag m_EchoChanged[GROUPS];
  CChangeFlag m_ReverbChanged[GROUPS];
  CChangeFlag m_NameChanged[GROUPS];
  BYTE m_byEffectRecord[EFFECT_RECORD_SIZE] = {};
  BYTE m_byEchoRecord[RECORD_SIZE] = {};
  BYTE m_byReverbRecord[RECORD_SIZE] = {};
  BYTE m_byFilterRecord[RECORD_SIZE] = {};
  CAtomicValue<int> m_nCurrentGroup{0};
  CPoint m_ptCurve[FREQ_POINTS];
  PointF m_ptCurveF[FREQ_POINTS];
  int m_nGraphHeight = 0;
  int m_nGraphWidth = 0;
  COLORREF m_crColor = 0;
  ArgbColor m_gdiColor;
  BOOL m_bCurveShown = FALSE;
  CKTVEQ m_EffectEQ;
  BOOL m_bEffectBandsFlat = FALSE;
  CKTV_InRoute m_InRoute;
  CKTV_OutRoute m_OutRoute;
};
