#pragma once
// The five inputs of a program (three microphones, then two music inputs) and the 16-byte input
// route block with its change flags and the item bytes of the route, noise-gate and music extra
// frames.
#include <array>
#include <memory>

#include "model/AddedBlocksRead.h"
#include "model/AtomicValue.h"
#include "model/ChangeFlag.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/CArchive.h"
#include "platform/core/Types.h"

class CKTV_InRoute {
public:
  static constexpr int MIC_COUNT = 3;
  static constexpr int MUSIC_COUNT = 2;
  static constexpr int ROUTE_BYTES = 8;
  static constexpr int ROUTE_BLOCK_SIZE = 16;
  static constexpr int RECORD_SIZE = 8;
  static constexpr BYTE LAST_SELECTOR = 7;

  CKTV_InRoute();
  virtual ~CKTV_InRoute();
  CKTV_InRoute(const CKTV_InRoute&) = delete;
  CKTV_InRoute& operator=(const CKTV_InRoute&) = delete;

  void BuildChannels();
  void DeleteChannels();

  int GetMicCount() const { return MIC_COUNT; }
  int GetMusicCount() const { return MUSIC_COUNT; }
  int GetSize() const { return MIC_COUNT + MUSIC_COUNT; }
  // nullptr outside 0..2 and 0..1: an index never reinterprets one kind of input as the other.
  CMIC_InData* GetMic(int i) const;
  CMusic_InData* GetMusic(int i) const;

  // Clears both route flags whatever b is, then passes b to every input.
  void SetAllChanged(BOOL b);
  // Lowers every change flag of what a program read brought back (noise gates, limiters and the
  // music inputs' extra records included): the microphones always, a music input and the route
  // (its bytes and selector) only when `read` says their block came.
  void ForgetChangesOfRead(const AddedBlocksRead& read);
  void SetMicRecord(const BYTE* rec, int i);
  void SetMusicRecord(const BYTE* rec, int i);
  // Route bytes 0..7 and the selector (byte 8, above 7 stored as 7); raises no flag.
  void SetRouteRecord(const BYTE* rec);
  const BYTE* BuildRouteRecord();
  const BYTE* BuildExtraRecord();
  void PackRouteRecord(BYTE* block) const;
  void PackExtraRecord(BYTE* record) const;

  BOOL IsRouteChanged() const { return m_RouteChanged.IsSet(); }
  void SetRouteChanged(BOOL changed) { m_RouteChanged.Set(changed); }
  BOOL IsSelectChanged() const { return m_SelectChanged.IsSet(); }
  void SetSelectChanged(BOOL changed) { m_SelectChanged.Set(changed); }

  int GetRouteAddress() const { return m_nRouteAddress; }
  int GetMusicAddress() const { return m_nMusicAddress; }
  int GetSelectAddress() const { return m_nSelectAddress; }
  void SetRouteAddress(int item) { m_nRouteAddress = item; }
  void SetMusicAddress(int item) { m_nMusicAddress = item; }
  void SetSelectAddress(int item) { m_nSelectAddress = item; }

  // Route values. Bytes 1, 3 and 5 raise the route flag only when they change; the others always.
  void SetRouteByte(int i, BYTE value);
  BYTE GetRouteByte(int i) const;
  void SetNinthRouteByte(BYTE value);
  BYTE GetNinthRouteByte() const { return m_byNinthRouteByte; }
  void SetRouteValue(int value);
  int GetRouteValue() const { return m_nRouteValue; }
  void SetSelector(BYTE selector);
  BYTE GetSelector() const { return m_bySelector; }

  // Every input copies the input of the same index; the route block is not copied.
  CKTV_InRoute& CopyFrom(const CKTV_InRoute& other);
  // The five inputs as the archive holds them, read whole before any is taken.
  struct Records {
    std::array<CMIC_InData::Record, MIC_COUNT> mics;
    std::array<CMusic_InData::Record, MUSIC_COUNT> music;
    void MakeShown();
  };
  void ReadRecords(CArchive& ar, Records& records) const;
  void TakeRecords(const Records& records);
  // The five inputs in element order; nothing of the route block. A load takes all or none.
  virtual void Serialize(CArchive& ar);

private:
  std::unique_ptr<CMIC_InData> m_pMics[MIC_COUNT];
  std::unique_ptr<CMusic_InData> m_pMusic[MUSIC_COUNT];
  BYTE m_byRouteBlock[ROUTE_BLOCK_SIZE] = {};
  BYTE m_byExtraRecord[RECORD_SIZE] = {};
  CAtomicValue<BYTE> m_byRoute[ROUTE_BYTES] = {10, 20, 8, 20, 8, 40, 0, 0};
  CAtomicValue<BYTE> m_byNinthRouteByte{0};
  CAtomicValue<int> m_nRouteValue{0};
  CAtomicValue<int> m_nRouteAddress{11};
  CAtomicValue<int> m_nMusicAddress{11};
  CChangeFlag m_RouteChanged;
  CAtomicValue<BYTE> m_bySelector{LAST_SELECTOR};
  CAtomicValue<int> m_nSelectAddress{1};
  CChangeFlag m_SelectChanged;
};
