/*
 * Tests the simulated processor on its own: frame encoding and the byte-wise frame reader,
 * per-slot block storage, names, locks and program recall, device-ID filtering, injected and
 * randomly drawn faults, the unknown-request modes, and the command-line fault option parser. The
 * helpers form a chain. Request builds a frame with sim::EncodeFrame, Send passes the bytes to
 * Processor::Receive in one call, Joined concatenates the returned outputs, and Reply decodes them
 * with a sim::FrameReader and expects exactly one frame. Every test uses a fresh Processor. Its
 * images, group records, names, locks, current program, log of received frames and pending faults
 * all persist across calls within that test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "sim/SimFaultOption.h"
#include "sim/SimProcessor.h"
#include "tests/support/ByteText.h"

namespace {

using sim::Fault;
using sim::Frame;
using sim::Output;
using sim::Processor;

// Hex text of a meters read and its reply, and of an output-record write and its acknowledgement.
// The tests compare replies with these strings exactly.
const char* kMetersRequest = "5a 5a 5a ee a2 01 00 05 03 00 00 08 00 00 00 00 00 00 00 00 ad aa";
const char* kMetersReply = "5a 5a 5a ee 53 01 00 05 03 00 00 0c 00 0a 14 1e 28 32 3c 46 50 5a 64 6e 38 aa";
const char* kOutputRecordWrite = "5a 5a 5a ee a1 01 00 04 02 09 00 08 01 02 03 04 05 06 07 08 af aa";
const char* kOutputRecordAck = "5a 5a 5a ee 51 01 00 04 02 09 00 08 00 00 00 00 00 00 00 00 57 aa";

// Turns reply bytes into a std::string so they can be compared with HexToBytes output and printed
// with BytesToHex.
std::string Bytes(const std::vector<BYTE>& v) { return std::string(v.begin(), v.end()); }

// An empty result means the processor sent nothing back. The fault and unknown-request tests rely
// on that.
std::vector<Output> Send(Processor& p, const std::string& bytes) {
  return p.Receive(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
}

// Concatenates the outputs in order. A Split reply therefore compares equal to the unsplit one,
// while delays and disconnect flags are ignored.
std::string Joined(const std::vector<Output>& out) {
  std::string all;
  for (const Output& o : out) all += Bytes(o.bytes);
  return all;
}

// Defaults to an 8-byte zero payload and device ID 1. In these tests, 0xA2 requests are reads,
// answered with 0x53, and 0xA1 requests are writes, acknowledged with 0x51.
std::string Request(BYTE cmd, BYTE slot, BYTE type, BYTE b8, BYTE b9, std::vector<BYTE> payload = std::vector<BYTE>(8, 0), BYTE id = 1) {
  Frame f;
  f.cmd = cmd;
  f.id = id;
  f.slot = slot;
  f.type = type;
  f.b8 = b8;
  f.b9 = b9;
  f.payload = std::move(payload);
  return Bytes(sim::EncodeFrame(f));
}

// The one reply to a request, decoded by the processor's own reader.
Frame Reply(Processor& p, const std::string& request) {
  std::vector<Frame> frames;
  sim::FrameReader reader;
  const std::string bytes = Joined(Send(p, request));
  reader.Feed(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), frames);
  EXPECT_EQ(frames.size(), 1u);
  // If the count is wrong, the EXPECT above has already failed. The default Frame keeps the caller
  // from indexing an empty vector.
  return frames.empty() ? Frame{} : frames[0];
}

// Encoding the same fields as kOutputRecordWrite must give that frame exactly, so EncodeFrame
// computes the sync bytes, length, check byte and trailer by itself.
TEST(SimFrame, EncodesAndReadsBackExactBytes) {
  Frame f;
  f.cmd = 0xA1;
  f.id = 1;
  f.type = 4;
  f.b8 = 2;
  f.b9 = 9;
  f.payload = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(BytesToHex(Bytes(sim::EncodeFrame(f))), kOutputRecordWrite);
}

// The stream is leading garbage that includes a partial sync, a frame with a spoilt check byte, a
// good frame, a header that declares an impossible length, and a second good frame. It is fed one
// byte at a time, so the reader must keep partial frames between calls and resynchronise after
// each rejected frame.
TEST(SimFrame, ReaderSkipsGarbageAssemblesPiecesAndDropsBadFrames) {
  sim::FrameReader reader;
  std::vector<Frame> frames;
  const std::string good = HexToBytes(kMetersRequest);
  std::string bad = good;
  // Index 20 of the 22-byte frame is the byte just before the trailer.
  bad[20] = 0x00;  // check byte
  const std::string stream = HexToBytes("00 13 5a 5a 01") + bad + good + HexToBytes("5a 5a 5a ee a2 01 00 05 03 00 00 f9") + good;
  for (char c : stream) {
    const BYTE b = static_cast<BYTE>(c);
    reader.Feed(&b, 1, frames);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].cmd, 0xA2);
  EXPECT_EQ(frames[0].b8, 3);
  // Only the two good frames come out. The bad check byte and the impossible length each count
  // once.
  EXPECT_EQ(reader.RejectedFrames(), 2);  // the bad check byte and the impossible length
}

// After the write is acknowledged, its payload is found in the live image, slot 0. The offset is
// 496 + 2 × 120 + 72 = 808, and the eight payload bytes 1 to 8 end at 815.
TEST(SimProcessor, AnswersMetersAndAcknowledgesWritesWithExactBytes) {
  Processor p;
  EXPECT_EQ(BytesToHex(Joined(Send(p, HexToBytes(kMetersRequest)))), kMetersReply);
  EXPECT_EQ(BytesToHex(Joined(Send(p, HexToBytes(kOutputRecordWrite)))), kOutputRecordAck);
  const std::vector<BYTE> live = p.Image(0);
  EXPECT_EQ(live[496 + 2 * 120 + 72], 1);  // output 3's main record
  EXPECT_EQ(live[496 + 2 * 120 + 79], 8);
}

// FillProgram puts known contents into slot 5. The read of type 4, item 7 must return the 120
// bytes at 1336 to 1455 of that slot's image, and the reply echoes the request's slot and b9.
TEST(SimProcessor, StoresAndReturnsBlocksOfEachSlot) {
  Processor p;
  p.FillProgram(5, 50);
  const Frame out7 = Reply(p, Request(0xA2, 5, 4, 7, 0x77));
  EXPECT_EQ(out7.cmd, 0x53);
  EXPECT_EQ(out7.slot, 5);
  EXPECT_EQ(out7.b9, 0x77);
  const std::vector<BYTE> image = p.Image(5);
  EXPECT_EQ(out7.payload, std::vector<BYTE>(image.begin() + 1336, image.begin() + 1456));

  // A 112-byte block written to slot 3 must read back unchanged, which shows that writes to a
  // stored slot are kept.
  std::vector<BYTE> mic(112);
  for (size_t i = 0; i < mic.size(); ++i) mic[i] = static_cast<BYTE>(i);
  EXPECT_EQ(Reply(p, Request(0xA1, 3, 3, 2, 0, mic)).cmd, 0x51);
  EXPECT_EQ(Reply(p, Request(0xA2, 3, 3, 2, 0)).payload, mic);

  // Slots 30 and 34 reach group records 6 and 10. Both are slot minus 24, in this test's values.
  p.FillGroup(6, 9);
  const Frame group = Reply(p, Request(0xA2, 30, 2, 0, 0x77));
  EXPECT_EQ(group.payload, p.GroupRecord(6));
  std::vector<BYTE> effect(96, 0x42);
  Reply(p, Request(0xA1, 34, 2, 0, 0x77, effect));
  EXPECT_EQ(p.GroupRecord(10), effect);
}

// The first 9 bytes of a meters request wait half-received in the link's reader. Seed then handles
// a whole write by a separate path, and the remaining bytes must still complete the meters
// request. Both frames appear in the Received log.
TEST(SimProcessor, ASeededFrameIsHandledApartFromTheLinksHalfReceivedOne) {
  Processor p;
  const std::string meters = HexToBytes(kMetersRequest);
  EXPECT_TRUE(Send(p, meters.substr(0, 9)).empty());
  const std::string write = HexToBytes(kOutputRecordWrite);
  EXPECT_TRUE(p.Seed(reinterpret_cast<const BYTE*>(write.data()), write.size()));
  EXPECT_EQ(p.Image(0)[496 + 2 * 120 + 72], 1);  // output 3's main record
  EXPECT_EQ(BytesToHex(Joined(Send(p, meters.substr(9)))), kMetersReply);
  EXPECT_EQ(p.Received().size(), 2u);

  // Replacing the last two bytes spoils the check byte but keeps the trailer, and Seed reports the
  // refusal by returning false.
  const std::string spoilt = write.substr(0, write.size() - 2) + HexToBytes("00 aa");  // check byte
  EXPECT_FALSE(p.Seed(reinterpret_cast<const BYTE*>(spoilt.data()), spoilt.size()));
}

TEST(SimProcessor, MusicRecordsLandAtTheirPlacesInTheMusicBlock) {
  Processor p;
  // Music input 2 (channel 2), band 3: item 2 is the band's slot, its record sits at block byte 48.
  Send(p, HexToBytes("5a 5a 5a ee a1 01 00 01 02 02 00 08 11 22 33 44 55 66 77 88 21 aa"));
  // Music input 1 (channel 1), extra record: item 11, block byte 24.
  Send(p, HexToBytes("5a 5a 5a ee a1 01 00 01 01 0b 00 08 01 02 00 00 00 00 00 00 a0 aa"));
  const std::vector<BYTE> image = p.Image(0);
  const auto at = [&](int offset) { return std::vector<BYTE>(image.begin() + offset, image.begin() + offset + 8); };
  EXPECT_EQ(at(80 + 48), (std::vector<BYTE>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}));
  // The slot where a misplaced band record could land stays zero, so the record went only to its
  // own place.
  EXPECT_EQ(at(80 + 16), std::vector<BYTE>(8, 0));
  EXPECT_EQ(at(24), (std::vector<BYTE>{1, 2, 0, 0, 0, 0, 0, 0}));
}

// A processor that does not know the music-input and route reads, or the whole music-block writes,
// leaves them unanswered and unheeded; everything else, the music records included, it answers.
TEST(SimProcessor, UnknownRequestsGoUnansweredAndChangeNothing) {
  const std::vector<BYTE> block(80, 0x5A);
  const struct {
    const char* name;
    std::string request;
    bool answeredByReadsUnknown, answeredByWritesUnknown;
  } cases[] = {
      {"music 1 read", Request(0xA2, 0, 1, 1, 0x77), false, true},
      {"music 2 read of a recall", Request(0xA2, 4, 1, 2, 0), false, true},
      {"route read", Request(0xA2, 0, 6, 0, 0x77), false, true},
      {"microphone 1 read", Request(0xA2, 0, 1, 0, 0x77), true, true},
      {"music 2 block write", Request(0xA1, 0, 1, 2, 0, block), true, false},
      {"music 1 level record write", Request(0xA1, 0, 1, 1, 1), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool readsUnknown : {true, false}) {
      Processor p;
      // Exactly one of the two groups is treated as unknown in each run.
      p.SetUnknownRequests({.musicAndRouteReads = readsUnknown, .musicBlockWrites = !readsUnknown});
      const std::vector<BYTE> before = p.Image(0);
      const bool answered = !Send(p, c.request).empty();
      EXPECT_EQ(answered, readsUnknown ? c.answeredByReadsUnknown : c.answeredByWritesUnknown);
      if (!answered) {
        EXPECT_EQ(p.Image(0), before);
      }
      EXPECT_EQ(p.Received().size(), 1u);
    }
  }
}

// Checks, in this order, program names, lock records, program recall, and the bulk-mode switch
// with its effect on a read.
TEST(SimProcessor, KeepsNamesLocksAndTheCurrentProgram) {
  Processor p;
  p.SetProgramName(3, "Ballad");
  // A name shorter than the field comes back padded with spaces to 15 bytes, followed by a NUL.
  // "Ballad" is 6 letters, plus 9 spaces and the NUL, giving 16 bytes.
  EXPECT_EQ(Bytes(Reply(p, Request(0xA2, 3, 5, 0, 0)).payload), std::string("Ballad         \0", 16));

  std::vector<BYTE> name(15, ' ');
  name[0] = 'H';
  Reply(p, Request(0xA1, 27, 5, 1, 0x77, name));
  EXPECT_EQ(Reply(p, Request(0xA2, 27, 5, 1, 0)).payload, name);

  std::vector<BYTE> lock(18, 0);
  lock[8] = 0xE1;
  lock[12] = '1';
  // The lock write uses command 0x83 and is acknowledged with 0x51. The lock read, 0x82, answers
  // with its own command byte and the 18 stored bytes.
  EXPECT_EQ(Reply(p, Request(0x83, 27, 0, 0, 0xA2, lock)).cmd, 0x51);
  const Frame lockReply = Reply(p, Request(0x82, 27, 5, 0, 0xA1, std::vector<BYTE>(18, 0)));
  EXPECT_EQ(lockReply.cmd, 0x82);
  EXPECT_EQ(lockReply.payload, lock);

  p.FillProgram(7, 70);
  // Item 128 with payload {7} recalls program 7. It sets CurrentProgram and copies slot 7's image
  // into the live slot 0.
  Reply(p, Request(0xA1, 0, 5, 128, 0, {7}));
  EXPECT_EQ(p.CurrentProgram(), 7);
  EXPECT_EQ(p.Image(0), p.Image(7));  // recalled into the live program
  EXPECT_EQ(Reply(p, Request(0xA2, 0, 5, 128, 0)).payload, std::vector<BYTE>{7});

  // Item 54 with a first byte of 1 turns bulk mode on. The read of item 50 that follows is checked
  // against fixed bytes.
  Reply(p, Request(0xA1, 0, 5, 54, 0, {1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.BulkMode());
  EXPECT_EQ(Reply(p, Request(0xA2, 0, 5, 50, 0)).payload, (std::vector<BYTE>{0xF4, 0x01}));
}

TEST(SimProcessor, AnswersOnlyItsOwnDeviceId) {
  // A processor built with ID 9 ignores frames addressed to ID 1 or ID 8 and answers only ID 9.
  Processor p(9);
  EXPECT_TRUE(Send(p, Request(0xA2, 0, 5, 3, 0, std::vector<BYTE>(8, 0), 1)).empty());
  EXPECT_EQ(Reply(p, Request(0xA2, 9, 5, 21, 0, {9}, 9)).payload, std::vector<BYTE>{9});
  EXPECT_TRUE(Send(p, Request(0xA2, 8, 5, 21, 0, {8}, 8)).empty());
}

TEST(SimProcessor, InjectedFaultsShapeTheReplies) {
  Processor p;
  const std::string meters = HexToBytes(kMetersRequest);
  const std::string good = HexToBytes(kMetersReply);

  // The arguments are a count of 1, a parameter of 0 and a skip of 1. One reply passes, the next
  // one is silenced, and the one after that is normal again because the fault is used up.
  p.InjectFault(Fault::Silence, 1, 0, 1);  // one good reply first
  EXPECT_EQ(Joined(Send(p, meters)), good);
  EXPECT_TRUE(Send(p, meters).empty());
  EXPECT_EQ(Joined(Send(p, meters)), good);

  p.InjectFault(Fault::Late, 1, 250);
  std::vector<Output> late = Send(p, meters);
  ASSERT_EQ(late.size(), 1u);
  // A Late fault keeps the reply whole and attaches a 250 ms delay for the transport to apply.
  EXPECT_EQ(late[0].delayMs, 250);

  p.InjectFault(Fault::BadCheck);
  std::string bad = Joined(Send(p, meters));
  // Index size − 2 is the check byte, just before the trailer.
  EXPECT_NE(bad[bad.size() - 2], good[good.size() - 2]);

  p.InjectFault(Fault::Split, 1, 3);
  std::vector<Output> split = Send(p, meters);
  // Split returns the reply as 3 outputs whose concatenation is the exact good reply.
  EXPECT_EQ(split.size(), 3u);
  EXPECT_EQ(Joined(split), good);

  p.InjectFault(Fault::Garbage);
  std::vector<Output> garbage = Send(p, meters);
  ASSERT_EQ(garbage.size(), 2u);
  EXPECT_EQ(Bytes(garbage[1].bytes), good);
  // 'Z' is the byte 0x5A that every frame begins with, so the garbage output can never start a
  // false frame.
  EXPECT_EQ(Bytes(garbage[0].bytes).find('Z'), std::string::npos);

  p.InjectFault(Fault::Disconnect);
  std::vector<Output> cut = Send(p, meters);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_TRUE(cut[0].disconnect);
  // The output carries the first half of the reply, 13 of 26 bytes, and the disconnect flag.
  EXPECT_EQ(Bytes(cut[0].bytes), good.substr(0, good.size() / 2));

  // A device that keeps talking: no reply, but text with no sync byte in it, again and again.
  p.InjectFault(Fault::Stream, 1, 20);
  std::vector<Output> stream = Send(p, meters);
  ASSERT_EQ(stream.size(), 1u);
  EXPECT_EQ(stream[0].repeatMs, 20);
  EXPECT_EQ(stream[0].bytes.size(), 64u);
  EXPECT_EQ(Bytes(stream[0].bytes).find('Z'), std::string::npos);
  p.InjectFault(Fault::Stream);
  // With no parameter, the Stream repeat interval is 50 ms.
  EXPECT_EQ(Send(p, meters).at(0).repeatMs, 50);

  EXPECT_EQ(Joined(Send(p, meters)), good);
  // One entry per Send: three for Silence, one each for Late, BadCheck, Split, Garbage, Disconnect
  // and the two Streams, and the final normal request, for 11 in total. Silenced and faulted
  // requests are logged as well.
  EXPECT_EQ(static_cast<int>(p.Received().size()), 11);
}

TEST(SimProcessor, AFaultAimedPastTheMetersPollCountsAndHitsOnlyOtherReplies) {
  Processor p;
  const std::string meters = HexToBytes(kMetersRequest);
  const std::string write = HexToBytes(kOutputRecordWrite);
  // With the AllButMeters target, meters replies neither count toward the skip nor receive the
  // fault. The skip of 1 therefore passes the first write, and the silence lands on the second
  // write.
  p.InjectFault(Fault::Silence, 1, 0, 1, sim::FaultTarget::AllButMeters);
  EXPECT_EQ(Joined(Send(p, meters)), HexToBytes(kMetersReply));
  EXPECT_EQ(Joined(Send(p, write)), HexToBytes(kOutputRecordAck));  // the one good reply it skips
  EXPECT_EQ(Joined(Send(p, meters)), HexToBytes(kMetersReply));
  EXPECT_TRUE(Send(p, write).empty());
  EXPECT_EQ(Joined(Send(p, write)), HexToBytes(kOutputRecordAck));
}

// The added requests are the music-input and route reads and the whole music-block writes; a
// fault aimed at them, injected or drawn, passes over every other reply without counting it.
TEST(SimProcessor, AFaultAimedAtTheAddedRequestsHitsOnlyTheirReplies) {
  const std::string meters = HexToBytes(kMetersRequest), write = HexToBytes(kOutputRecordWrite);
  const std::string musicRead = Request(0xA2, 0, 1, 2, 0), routeRead = Request(0xA2, 0, 6, 0, 0);
  const std::string musicWrite = Request(0xA1, 0, 1, 1, 0, std::vector<BYTE>(sim::kMusicBlockSize, 7));
  const std::string micRead = Request(0xA2, 0, 1, 0, 0);

  Processor injected;
  // The Silence fault has a count of 3, and each of the three added requests uses one of them. The
  // other requests are answered and leave the count untouched, so none remain afterwards.
  injected.InjectFault(Fault::Silence, 3, 0, 0, sim::FaultTarget::AddedRequests);
  for (const std::string& other : {meters, write, micRead}) EXPECT_FALSE(Send(injected, other).empty());
  for (const std::string& added : {musicRead, routeRead, musicWrite}) EXPECT_TRUE(Send(injected, added).empty());
  EXPECT_EQ(injected.PendingFaults(), 0);

  Processor drawn;
  sim::RandomFaults faults;
  // Both rates are at 1000 per mille. As the expected list shows, every added request's reply is
  // spoilt and nothing else is.
  faults.perMille = faults.metersPerMille = 1000;
  faults.maxSpoiledInARow = 1000;
  faults.target = sim::FaultTarget::AddedRequests;
  faults.kinds = {Fault::BadCheck};
  drawn.SetRandomFaults(faults);
  for (const std::string& request : {meters, write, micRead, musicRead, routeRead, musicWrite}) Send(drawn, request);
  std::vector<std::optional<Fault>> met;
  // replyFault records which fault, if any, was drawn for each logged request. The list therefore
  // follows the order in which the requests were sent.
  for (const sim::ReceivedFrame& r : drawn.Received()) met.push_back(r.replyFault);
  EXPECT_EQ(met, (std::vector<std::optional<Fault>>{std::nullopt, std::nullopt, std::nullopt, Fault::BadCheck,
                                                     Fault::BadCheck, Fault::BadCheck}));
}

}  // namespace

// Options are written as kind:count:param:skip. The kind is lowercase, a missing count defaults to
// 1, and a missing param or skip defaults to 0. Capitalised kinds, a count of 0 or below,
// non-numeric text, more than four fields, an empty field and an empty string are all refused.
TEST(SimFaultOption, ReadsTheKindAndItsNumbersAndRefusesAnythingElse) {
  struct Case {
    const char* text;
    bool valid;
    sim::Fault fault;
    int count, param, skip;
  };
  const Case cases[] = {
      {"silence", true, sim::Fault::Silence, 1, 0, 0},
      {"late:3:2500", true, sim::Fault::Late, 3, 2500, 0},
      {"split:1:4:10", true, sim::Fault::Split, 1, 4, 10},
      {"wrongid:2", true, sim::Fault::WrongId, 2, 0, 0},
      {"stream:1000:20", true, sim::Fault::Stream, 1000, 20, 0},
      {"Late", false, {}, 0, 0, 0},
      {"late:0", false, {}, 0, 0, 0},
      {"late:-1", false, {}, 0, 0, 0},
      {"late:1:2x", false, {}, 0, 0, 0},
      {"late:1:2:3:4", false, {}, 0, 0, 0},
      {"late::5", false, {}, 0, 0, 0},
      {"", false, {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<sim::FaultOption> parsed = sim::ParseFaultOption(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid);
    // A refused option has no fields to compare, and ASSERT_EQ has already checked has_value.
    if (!c.valid) continue;
    EXPECT_EQ(parsed->fault, c.fault);
    EXPECT_EQ(parsed->count, c.count);
    EXPECT_EQ(parsed->param, c.param);
    EXPECT_EQ(parsed->skip, c.skip);
  }
}
