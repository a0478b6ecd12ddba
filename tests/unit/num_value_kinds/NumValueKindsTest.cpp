// The value kinds of the numeric edit: the worked examples, the off word of either interface,
// hostile text, and the round trip of every stored value of every kind through its text.
#include <gtest/gtest.h>

#include "controls/ExactDecimal.h"
#include "controls/NumValueKinds.h"
#include "model/DataDefine.h"

namespace {

// Builds the settings of one field; scale and offset default to 0 for kinds whose text does not
// use them.
NumKindSettings Kind(int kind, int minimum, int maximum, double scale = 0.0, double offset = 0.0) {
  NumKindSettings s;
  s.kind = kind;
  s.minimum = minimum;
  s.maximum = maximum;
  s.scale = scale;
  s.offset = offset;
  return s;
}

// A Format that returns false records a test failure but still hands back whatever text holds, so
// a comparison made on the result fails as well.
CString Shown(const NumKindSettings& s, int raw, bool chinese = false) {
  CString text;
  EXPECT_TRUE(NumValueKinds::Format(s, raw, chinese, text));
  return text;
}

// One typed text and what committing it must store; every row commits with the field marked as
// typed.
struct Typed {
  const char* name;
  NumKindSettings settings;
  const char* text;  // the same in either interface: the commit takes no language
  int raw;       // stored raw value
  int messages;  // "Out of Range" boxes
};

class TypedText : public ::testing::TestWithParam<Typed> {};

// Every worked example must store and notify, even when the text was out of range and raised a
// message.
TEST_P(TypedText, CommitsTheWorkedValue) {
  const Typed& t = GetParam();
  NumCommit c = NumValueKinds::Commit(t.settings, t.text, true);
  EXPECT_TRUE(c.store);
  EXPECT_TRUE(c.notify);
  EXPECT_EQ(c.raw, t.raw);
  EXPECT_EQ(c.messages, t.messages);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TypedText,
    ::testing::Values(
        Typed{"DelayTruncatesAbove10ms", Kind(0, 0, 120), "12.7", 102, 0},
        Typed{"DelayRoundsUpToTheNearestTenthBelow10ms", Kind(0, 0, 120), "9.96", 100, 0},
        Typed{"DelayRoundsDownToTheNearestTenthBelow10ms", Kind(0, 0, 120), "9.94", 99, 0},
        Typed{"OutputDelayRoundsToTheNearestTenthBelow10ms", Kind(19, 0, 150), "9.96", 100, 0},
        Typed{"DelayAboveLimitStoresMaximum", Kind(0, 0, 120), "31", 120, 1},
        Typed{"DelayBelowZeroStoresMinimum", Kind(0, 0, 120), "-1", 0, 1},
        Typed{"OutputDelayTo60ms", Kind(19, 0, 150), "60", 150, 0},
        Typed{"DistanceOf10ms", Kind(26, 0, 120), "3.44", 100, 0},
        Typed{"DistanceBeyond30ms", Kind(26, 0, 120), "20", 120, 1},
        Typed{"BandwidthRoundsToTheNearestStep", Kind(7, 0, 295, 0.01), "0.999", 95, 0},
        Typed{"BandwidthOnAStep", Kind(7, 0, 295, 0.01), "0.35", 30, 0},
        Typed{"GainBackToItsIndex", Kind(10, 0, 450, 0.1, 30), "-29.8", 2, 0},
        Typed{"GainRoundsDownToTheNearestStep", Kind(10, 0, 450, 0.1, 30), "-29.79", 2, 0},
        Typed{"GainRoundsUpToTheNearestStep", Kind(10, 0, 450, 0.1, 30), "1.96", 320, 0},
        Typed{"GainJustBelowZeroIsZero", Kind(10, 0, 450, 0.1, 30), "-0.05", 300, 0},
        Typed{"GainOfATinyNumberIsZero", Kind(10, 0, 450, 0.1, 30), "0.001e-24", 300, 0},
        Typed{"LevelInDbRoundsToTheNearestDb", Kind(10, 0, 80, 1, 80), "-10.4", 70, 0},
        Typed{"Hundredths", Kind(14, 0, 100), "0.29", 29, 0},
        Typed{"GateOffWord", Kind(23, 0, 110, 1, 120), "OFF", 0, 0},
        Typed{"GateOffWordChinese", Kind(23, 0, 110, 1, 120), "关闭", 0, 0},
        Typed{"GateBelowLimit", Kind(23, 0, 110, 1, 120), "-130", 0, 1},
        Typed{"LimiterOffWordIsMaximum", Kind(24, 0, 500, 0.1, 30), "OFF", 500, 0},
        Typed{"FrequencyAboveMaximum", Kind(8, 20, 20000), "25000", 20000, 1},
        Typed{"PercentWithSign", Kind(13, 0, 100, 1), "50%", 50, 0},
        Typed{"LevelTensAbove100", Kind(27, 0, 200, 1), "155", 150, 0},
        Typed{"LevelBelow100", Kind(27, 0, 200, 1), "95", 95, 0},
        Typed{"QAboveTableIsIndex0", Kind(11, 0, 295), "30", 0, 1},
        Typed{"QOfTheTable", Kind(11, 0, 295), "1.414", 95, 0},
        // Text the standard reader would take in other ways: no NaN, no hex, no wrap-around.
        Typed{"NanIsNoNumber", Kind(0, 0, 120), "nan", 0, 0},
        Typed{"HexIsNoNumber", Kind(15, 0, 100), "0x10", 0, 0},
        Typed{"HugeWholeNumberSaturates", Kind(4, 20, 20000), "4294967316", 20000, 1},
        Typed{"HugeNegativeSaturates", Kind(4, 20, 20000), "-4294966296", 20, 1},
        Typed{"ExponentIsRead", Kind(15, 0, 1000), "1e2", 100, 0},
        Typed{"NoNumberReadsAsZero", Kind(21, 10, 100), "abc", 10, 1}),
    [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

// Delay code 35 shows as 3.500 and code 120 as 30.000. Gain index 450 shows as 15.0 through index
// × 0.1 − 30. The gate's 0 and the limiter's 500 show as the off word of the chosen language, and
// a Q index past the table shows as the table's nearer end. Kinds 6 and 28 have no text, so Format
// reports false.
TEST(NumValueKinds, ShowsTheWorkedTexts) {
  EXPECT_EQ(Shown(Kind(0, 0, 120), 35), "3.500");
  EXPECT_EQ(Shown(Kind(0, 0, 120), 100), "10.000");
  EXPECT_EQ(Shown(Kind(0, 0, 120), 120), "30.000");
  EXPECT_EQ(Shown(Kind(26, 0, 120), 100), "3.440");
  EXPECT_EQ(Shown(Kind(10, 0, 450, 0.1, 30), 2), "-29.8");
  EXPECT_EQ(Shown(Kind(10, 0, 450, 0.1, 30), 450), "15.0");
  EXPECT_EQ(Shown(Kind(10, 0, 450, 0.1, 30), 300), "0.0");
  EXPECT_EQ(Shown(Kind(23, 0, 110, 1, 120), 0), "OFF");
  EXPECT_EQ(Shown(Kind(23, 0, 110, 1, 120), 0, true), "关闭");
  EXPECT_EQ(Shown(Kind(24, 0, 500, 0.1, 30), 500), "OFF");
  EXPECT_EQ(Shown(Kind(24, 0, 500, 0.1, 30), 500, true), "关闭");
  EXPECT_EQ(Shown(Kind(24, 0, 500, 0.1, 30), 499), "19.9");
  EXPECT_EQ(Shown(Kind(8, 20, 20000), 20), "20");
  EXPECT_EQ(Shown(Kind(8, 20, 20000), 20000), "20000");
  EXPECT_EQ(Shown(Kind(13, 0, 100, 1), 50), "50%");
  EXPECT_EQ(Shown(Kind(20, 0, 100, 1), 50), "50");
  EXPECT_EQ(Shown(Kind(12, 0, 200), 71), "21C(70F)");
  EXPECT_EQ(Shown(Kind(11, 0, 295), 400), "0.404");  // outside the Q table: the nearer end
  CString untouched = "keep";
  EXPECT_FALSE(NumValueKinds::Format(Kind(6, 0, 10), 3, false, untouched));
  EXPECT_FALSE(NumValueKinds::Format(Kind(28, 0, 10), 3, false, untouched));
}

// A frequency has no off state, so the off word is neither stored nor sent and raises no message.
TEST(NumValueKinds, OffWordOfAFrequencyCommitsNothing) {
  NumCommit c = NumValueKinds::Commit(Kind(8, 20, 20000), "OFF", true);
  EXPECT_FALSE(c.store);
  EXPECT_FALSE(c.notify);
  EXPECT_EQ(c.messages, 0);
}

// The last argument, false, marks the text as not typed by the user; then no kind stores or
// notifies, even for text that is in range.
TEST(NumValueKinds, UntypedFieldsNeverStoreOrNotify) {
  for (int kind : {0, 4, 10, 13, 26}) {
    NumCommit c = NumValueKinds::Commit(Kind(kind, 0, 120, 1, 0), "5", false);
    EXPECT_FALSE(c.store) << kind;
    EXPECT_FALSE(c.notify) << kind;
  }
}

// The quiet re-read gives up on a value outside the range without touching raw or adding a
// message; only the Q kind still counts one.
TEST(NumValueKinds, RereadLeavesOutOfRangeValuesAlone) {
  int raw = 7, messages = 0;
  EXPECT_FALSE(NumValueKinds::Reread(Kind(0, 0, 120), "99", raw, messages));
  EXPECT_EQ(raw, 7);
  EXPECT_EQ(messages, 0);
  EXPECT_FALSE(NumValueKinds::Reread(Kind(11, 0, 295), "99", raw, messages));
  EXPECT_EQ(messages, 1);  // the Q kind still says so
  // In range, the distance text 3.44 reads back to its stored 100.
  EXPECT_TRUE(NumValueKinds::Reread(Kind(26, 0, 120), "3.44", raw, messages));
  EXPECT_EQ(raw, 100);
  EXPECT_FALSE(NumValueKinds::Reread(Kind(8, 20, 20000), "500", raw, messages));  // never re-read
}

// A kind's whole stored range, walked from minimum to maximum in steps of step.
struct Range {
  const char* name;
  NumKindSettings settings;
  int step = 1;
};

class RoundTrip : public ::testing::TestWithParam<Range> {};

// Every stored value shows a text that the commit and the quiet re-read turn back into it.
TEST_P(RoundTrip, EveryStoredValueComesBackFromItsText) {
  // Both languages run because the gate and limiter off texts differ between them, and each of
  // those texts must commit back to its value.
  const Range& r = GetParam();
  for (bool chinese : {false, true}) {
    for (int raw = r.settings.minimum; raw <= r.settings.maximum; raw += r.step) {
      if (r.settings.kind == 27 && raw > 100 && raw % 10) continue;  // levels above 100 are tens
      CString text;
      // ASSERT stops at the first failing value, so one broken kind does not flood the log with
      // every later raw value.
      ASSERT_TRUE(NumValueKinds::Format(r.settings, raw, chinese, text));
      NumCommit c = NumValueKinds::Commit(r.settings, text, true);
      ASSERT_EQ(c.raw, raw) << "text " << text.GetString();
      ASSERT_EQ(c.messages, 0) << "text " << text.GetString();
      if (r.settings.kind == 8 || r.settings.kind == 9) continue;  // no quiet re-read
      int back = -1, messages = 0;
      ASSERT_TRUE(NumValueKinds::Reread(r.settings, text, back, messages)) << text.GetString();
      ASSERT_EQ(back, raw) << "text " << text.GetString();
    }
  }
}

// Kinds 10 and 27 each appear with two ranges, named as a gain and a volume level, and as master
// and volume dialog level; kinds 6 and 12 are not walked.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, RoundTrip,
    ::testing::Values(Range{"Delay30", Kind(0, 0, 120)}, Range{"Distance60", Kind(1, 0, 150)},
                      Range{"FeetEncodingB", Kind(2, 0, 14000)}, Range{"Centred", Kind(3, 0, 100, 0.5)},
                      Range{"Frequency", Kind(4, 20, 20000)}, Range{"TenthsThenWhole", Kind(5, 0, 112)},
                      Range{"Bandwidth", Kind(7, 0, 295, 0.01)}, Range{"HighPass", Kind(8, 20, 20000)},
                      Range{"LowPass", Kind(9, 20, 20000)}, Range{"Gain", Kind(10, 0, 450, 0.1, 30)},
                      Range{"VolumeLevel", Kind(10, 0, 80, 1, 80)}, Range{"Q", Kind(11, 0, 295)},
                      Range{"Percent", Kind(13, 0, 100, 1)}, Range{"Hundredths", Kind(14, 0, 500)},
                      Range{"Whole", Kind(15, 0, 255)}, Range{"DelayEncodingB", Kind(16, 0, 14000)},
                      Range{"Centimetres", Kind(17, 0, 9000)}, Range{"Feet", Kind(18, 0, 9000)},
                      Range{"OutputDelay", Kind(19, 0, 150)}, Range{"PercentBare", Kind(20, 0, 100, 1)},
                      Range{"Tenths", Kind(21, 0, 1000)}, Range{"Doubled", Kind(22, 0, 127)},
                      Range{"Gate", Kind(23, 0, 110, 1, 120)}, Range{"Limiter", Kind(24, 0, 500, 0.1, 30)},
                      Range{"Percent25", Kind(25, 0, 100, 1)}, Range{"Distance30", Kind(26, 0, 120)},
                      Range{"Master", Kind(27, 0, 200, 1)}, Range{"VolumeDialogLevel", Kind(27, 10, 200, 1)}),
    [](const ::testing::TestParamInfo<Range>& info) { return std::string(info.param.name); });

// Like the standard reader, ParseNumber skips leading blanks, stops at the first character that is
// not part of a number and accepts a leading point; unlike it, inf reads as 0 and an exponent past
// the range caps at 1e12.
TEST(ExactDecimal, ReadsTheWayTheStandardReaderDoesWithoutItsSurprises) {
  EXPECT_EQ(ExactDecimal::ParseNumber("  -12.5abc").ToDouble(), -12.5);
  EXPECT_EQ(ExactDecimal::ParseNumber(".5").ToDouble(), 0.5);
  EXPECT_EQ(ExactDecimal::ParseNumber("inf").ToDouble(), 0.0);
  EXPECT_EQ(ExactDecimal::ParseNumber("1e999").ToDouble(), 1e12);
  // A tiny number keeps twelve places at most and reads as what it is, near 0, never as a huge one.
  EXPECT_EQ(ExactDecimal::ParseNumber("25e-1").ToDouble(), 2.5);
  EXPECT_EQ(ExactDecimal::ParseNumber("1e-12").ToDouble(), 1e-12);
  // 0.001e-24 lies beyond the twelve places kept, so it reads as 0; this is why the gain example
  // with the same text stores index 300.
  EXPECT_EQ(ExactDecimal::ParseNumber("0.001e-24").ToDouble(), 0.0);
  EXPECT_EQ(ExactDecimal::ParseNumber("-123456.789012345678e-99").ToDouble(), 0.0);
  // ParseWhole truncates toward zero, so 12.9 gives 12, and it saturates at the largest int
  // instead of wrapping.
  EXPECT_EQ(ExactDecimal::ParseWhole("12.9").Truncate(), 12);
  EXPECT_EQ(ExactDecimal::ParseWhole("99999999999").Truncate(), 2147483647);
  // 0.29 x 100 is exactly 29, where binary doubles give 28.999...
  EXPECT_EQ((ExactDecimal::ParseNumber("0.29") * ExactDecimal::FromInt(100)).Truncate(), 29);
}

}  // namespace
