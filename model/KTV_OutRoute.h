#pragma once
// The eight outputs of a program, built with their names, colours, link groups, channel indices
// and band sets. Element i is output i + 1; element 7 is the subwoofer.
#include <array>
#include <memory>

#include "model/KTV_OutData.h"
#include "platform/core/CArchive.h"
#include "platform/core/Types.h"

class CKTV_OutRoute {
public:
  static constexpr int OUTPUTS = 8;
  static constexpr int SUBWOOFER = 7;

  CKTV_OutRoute();
  virtual ~CKTV_OutRoute();
  CKTV_OutRoute(const CKTV_OutRoute&) = delete;
  CKTV_OutRoute& operator=(const CKTV_OutRoute&) = delete;

  void BuildChannels();
  int GetCount() const { return OUTPUTS; }
  int GetSize() const { return OUTPUTS; }
  // Output i (0..7), or nullptr outside.
  CKTV_OutData* GetOutput(int i) const;

  // Unpacks a 120-byte output block from the processor into output i.
  void SetOutputRecord(const BYTE* block, int i);
  void SetAllChanged(BOOL b);
  void CopyFrom(const CKTV_OutRoute& other);
  // The eight outputs as the archive holds them, read whole before any is taken.
  struct Records {
    std::array<CKTV_OutData::Record, OUTPUTS> outputs;
    void MakeShown();
  };
  void ReadRecords(CArchive& ar, Records& records) const;
  void TakeRecords(const Records& records);
  // The eight outputs one after the other, nothing before, between or after them. A load takes
  // all or none.
  virtual void Serialize(CArchive& ar);

private:
  std::unique_ptr<CKTV_OutData> m_pOutputs[OUTPUTS];
};
