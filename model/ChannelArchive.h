#pragma once
// The archive of a channel (a microphone, a music input or an output): its name, its fixed fields
// in one piece, then its bands. A channel is stored as it shows, and loaded whole or not at all:
// its record is read first and taken only when the archive is sound.
#include "model/KTVEQ.h"
#include "platform/core/CArchive.h"

template <typename Record> void ReadChannelRecord(CArchive& ar, Record& record, const CKTVEQ& bands) {
  ar >> record.name;
  Record::Fields(record, [&ar](auto&... field) { ar.ReadFields(field...); });
  bands.ReadRecords(ar, record.bands);
}

template <typename Channel> void SerializeChannel(CArchive& ar, Channel& channel, CKTVEQ& bands) {
  using Record = typename Channel::Record;
  if (ar.IsStoring()) {
    Record shown = channel.GetRecord();
    shown.MakeShown();
    ar << shown.name;
    Record::Fields(shown, [&ar](const auto&... field) { ar.WriteFields(field...); });
    bands.Serialize(ar);
    return;
  }
  Record record;
  channel.ReadRecord(ar, record);
  if (!ar.Failed()) channel.TakeRecord(record);
}
