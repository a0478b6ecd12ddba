#pragma once
// One music input: a six-band equaliser without pass filters, a level record of two bytes and two
// words and an extra record of two bytes that no page edits, a name and a curve; the 80-byte
// device block. Threads as for CMIC_InData.
#include "model/AtomicValue.h"
#include "model/ChangeFlag.h"
#include "model/DataDefine.h"
#include "model/KTVEQ.h"
#include "model/NameField.h"
#include "platform/core/CArchive.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CFilter;

class CMusic_InData {
public:
  static constexpr int BLOCK_SIZE = 80;
  static constexpr int RECORD_SIZE = 8;
  static constexpr int BAND_COUNT = 6;
  static constexpr int LEVEL_OFFSET = 8;   // block offsets
  static constexpr int EXTRA_OFFSET = 24;
  static constexpr int BANDS_OFFSET = 32;

  CMusic_InData();
  virtual ~CMusic_InData();
  CMusic_InData(const CMusic_InData&) = delete;
  CMusic_InData& operator=(const CMusic_InData&) = delete;

  void SetName(const CString& name) { m_Name.SetName(name); }
  CString GetName() const { return m_Name.GetName(); }
  void SetChannelIndex(BYTE index) { m_byChannelIndex = index; }
  BYTE GetChannelIndex() const { return m_byChannelIndex; }

  // Level record values (raise the level flag) and extra record values (raise the extra flag).
  void SetLevelByte1(BYTE value);
  void SetLevelByte2(BYTE value);
  void SetLevelWord1(WORD value);
  void SetLevelWord2(WORD value);
  void SetExtraByte(BYTE value);
  void SetExtraFlag(int value);
  BYTE GetLevelByte1() const { return m_byLevel1; }
  BYTE GetLevelByte2() const { return m_byLevel2; }
  WORD GetLevelWord1() const { return m_wLevel1; }
  WORD GetLevelWord2() const { return m_wLevel2; }
  BYTE GetExtraByte() const { return m_byExtra; }
  int GetExtraFlag() const { return m_nExtraFlag; }

  BYTE GetLevelItem() const { return m_byLevelItem; }
  BOOL IsLevelChanged() const { return m_LevelChanged.IsSet(); }
  BOOL IsExtraChanged() const { return m_ExtraChanged.IsSet(); }
  void SetLevelChanged(BOOL changed) { m_LevelChanged.Set(changed); }
  void SetExtraChanged(BOOL changed) { m_ExtraChanged.Set(changed); }
  // The level flag and every band take b (CFilter::SetAllChanged); the extra flag keeps its state.
  void SetAllChanged(BOOL b);

  // Pack into the member and return it (callers hold g_csLink), or into the caller's bytes.
  const BYTE* BuildLevelRecord();
  const BYTE* BuildExtraRecord();
  const BYTE* BuildRecord();
  void PackLevelRecord(BYTE* record) const;
  void PackExtraRecord(BYTE* record) const;
  // Unpacks an 80-byte music block; raises no flag.
  void SetFromRecord(const BYTE* rec);

  CKTVEQ& GetEQ() { return m_EQ; }
  const CKTVEQ& GetEQ() const { return m_EQ; }
  int GetFilterCount() const { return m_EQ.GetSize(); }
  CFilter* GetFilter(int i) const { return m_EQ.GetAt(i); }

  void SetGraphRect(CRect rect);
  void UpdateCurve();
  int GetZeroRow() const { return m_nZeroRow; }
  const CPoint* GetCurve() const { return m_ptCurve; }

  // Name, the two level bytes and words, and the bands of another input.
  void CopyFrom(const CMusic_InData& other);
  // The input as its archive holds it, read whole before any of it is taken.
  struct Record {
    CString name;
    BYTE level1 = 0;
    BYTE level2 = 0;
    WORD word1 = 0;
    WORD word2 = 0;
    int extraFlag = 0;
    BYTE extra = 0;
    CKTVEQ::Records bands;
    // Makes it what the window shows, and so what a file keeps.
    void MakeShown() { bands.MakeShown(); }
    // Hands the fields between the name and the bands to visit, in archive order.
    template <typename Self, typename Visit> static void Fields(Self& r, Visit visit) {
      visit(r.level1, r.level2, r.word1, r.word2, r.extraFlag, r.extra);
    }
  };
  // The two halves of a load: the read leaves this input as it is and marks the archive failed on
  // a damaged record; the take sets the input from a sound one.
  void ReadRecord(CArchive& ar, Record& record) const;
  void TakeRecord(const Record& record);
  Record GetRecord() const;
  // Stores what the input shows; loads a record as it stands, whole or not at all.
  virtual void Serialize(CArchive& ar);

private:
  BYTE m_byLevelRecord[RECORD_SIZE] = {};
  BYTE m_byBlock[BLOCK_SIZE] = {};
  BYTE m_byExtraRecord[RECORD_SIZE] = {};
  CPoint m_ptCurve[FREQ_POINTS];
  int m_nZeroRow = 0;
  int m_nGraphHeight = 0;
  int m_nGraphWidth = 0;
  CKTVEQ m_EQ;
  CNameField m_Name;
  CAtomicValue<WORD> m_wLevel1{400};
  CAtomicValue<BYTE> m_byLevelItem{1};
  CAtomicValue<BYTE> m_byLevel1{0};
  CAtomicValue<BYTE> m_byLevel2{0};
  CAtomicValue<WORD> m_wLevel2{0};
  CAtomicValue<BYTE> m_byExtra{120};
  CAtomicValue<int> m_nExtraFlag{1};
  CChangeFlag m_LevelChanged;
  CAtomicValue<BYTE> m_byChannelIndex{0};
  CChangeFlag m_ExtraChanged;
};
