#pragma once
// The ordered set of filter bands of one channel: parametric (or shelf) bands first, then, in the
// sets that have them, the high-pass at count - 2 and the low-pass at count - 1. The set owns its
// bands, sums their responses into the channel's curve under the channel's lock group, and packs
// and unpacks the 8-byte band record every device channel block carries.
#include <array>
#include <memory>
#include <vector>

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "platform/core/CArchive.h"
#include "platform/core/CPoint.h"
#include "platform/core/CRect.h"
#include "platform/core/Types.h"

class CKTVEQ {
public:
  static constexpr int BAND_RECORD_SIZE = 8;
  static constexpr WORD FLAT_GAIN_CODE = 600;    // gain index 300 (0 dB) + 300
  static constexpr int GAIN_CODE_OFFSET = 300;   // gain code = gain index + 300
  static constexpr int MAX_BANDS = 11;           // a microphone's nine bands and two pass filters

  // A set's bands as its archive holds them, read whole before any is taken.
  struct Records {
    std::array<CFilter::Record, MAX_BANDS> bands{};
    int count = 0;
    void MakeShown();
  };

  CKTVEQ();
  ~CKTVEQ();
  CKTVEQ(const CKTVEQ&) = delete;
  CKTVEQ& operator=(const CKTVEQ&) = delete;

  // Creates the bands of one channel form; see the channel classes for the arguments they use.
  void BuildBands(BOOL firstForm, int n, int crossoverSlot, int startSlot);
  void DeleteBands();

  int GetSize() const { return static_cast<int>(m_bands.size()); }
  int GetCount() const { return GetSize(); }
  // The band at an index, or nullptr outside the set.
  CFilter* GetAt(int i) const;
  CFilter* operator[](int i) const { return GetAt(i); }
  BOOL HasPassFilters() const { return m_bPassFilters; }
  // The high-pass and low-pass; nullptr in a set without pass filters.
  CFilter* GetHPF() const;
  CFilter* GetLPF() const;
  BYTE GetBandSlot(int i) const;

  // The curve: lay it out for a graph rectangle, then sum it under one lock group.
  void CalcResponse(CRect rect);
  void CalcMicCurve();
  void CalcMusicCurve();
  void CalcEffectCurve();
  void CalcOutputCurve();
  void CalcMicBandCurve(int nBand);
  void CalcMusicBandCurve(int nBand);
  void CalcEffectBandCurve(int nBand);
  void CalcOutputBandCurve(int nBand);
  const CPoint* GetCurve() const { return m_ptCurve; }
  const PointF* GetCurveF() const { return m_ptCurveF; }
  int GetGraphHeight() const { return m_nGraphHeight; }
  int GetGraphWidth() const { return m_nGraphWidth; }

  // CFilter::SetAllChanged (b) on every band.
  void SetAllChanged(BOOL b);

  // Band settings from a set of the same shape (not slots, modes or flags). While the subwoofer
  // limit is on, this set's sub-limited filters keep their own settings.
  CKTVEQ& CopyFrom(const CKTVEQ& other);

  // Every band in index order, no count. Loading checks each band's type and slot against the
  // shape this set was built with and marks the archive failed on a band that cannot belong there;
  // a set that fails to load keeps every band as it was.
  void Serialize(CArchive& ar);
  // The two halves of a load, for a caller that checks more than one set before taking any.
  void ReadRecords(CArchive& ar, Records& records) const;
  void TakeRecords(const Records& records);
  Records GetRecords() const;

  // Packs band i into the set's record member and returns it; the next call overwrites it, so
  // callers (under g_csLink) copy the 8 bytes at once. Outside the set the record is all zero.
  const BYTE* GetBandRecord(int i);
  // The same record written into the caller's 8 bytes.
  void PackBandRecord(int i, BYTE* record) const;
  // Unpacks a record from the processor into band i; raises no change flag. A slope or type no
  // band of that place can take leaves the band's own.
  void SetBandRecord(const BYTE* rec, int i);

  // The 8-byte high-pass and low-pass record the channel blocks carry: u16 sent frequency, u8
  // kind, u8 slope of the high-pass, then the same of the low-pass. Zero in a set without pass
  // filters; unpacking leaves both filters unchanged (flags clear) and keeps values in range.
  void PackCrossoverRecord(BYTE* record) const;
  void SetCrossoverRecord(const BYTE* record);

private:
  struct LockGroup {
    const int* eqLock;
    const int* cutLock;
    int boundary;   // bands below it form the EQ group, the rest the crossover group
  };
  static LockGroup MicGroup();
  static LockGroup MusicGroup();
  static LockGroup EffectGroup();
  static LockGroup OutputGroup();
  void SumCurve(const LockGroup& group);
  void SumBandCurve(const LockGroup& group, int nBand, bool withFloat);
  CFilter* AddBand(int slot);
  bool IsPassFilterIndex(int i) const;
  static void PackPassFilter(const CFilter* filter, BYTE* at);
  static void UnpackPassFilter(CFilter* filter, const BYTE* at);
  bool LoadedBandFits(int i, const CFilter::Record& record) const;

  std::vector<std::unique_ptr<CFilter>> m_bands;
  CPoint m_ptCurve[FREQ_POINTS];
  PointF m_ptCurveF[FREQ_POINTS];
  int m_nGraphHeight = 0;
  int m_nGraphWidth = 0;
  BYTE m_byBandRecord[BAND_RECORD_SIZE] = {};
  BOOL m_bPassFilters = FALSE;
};
