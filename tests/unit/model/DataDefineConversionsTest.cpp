// Index, axis and byte-field conversions, with the clamps that keep outside values harmless.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "model/DataDefine.h"
#include "tests/support/ByteText.h"
#include "tests/support/RecordingMessageSink.h"

namespace {
// Non-finite inputs used below to check that each conversion clamps instead of passing NaN or
// infinity through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// The Q table falls as the index rises, so a Q between two entries gets the higher index, whose Q
// is smaller and bandwidth wider: 28.0 lies between entry 0 (28.852) and entry 1 (24.043) and gets
// 1, and 4.81 lies just above entry 25 (4.800) and gets 25.
TEST(QToBandwidthIndex, PicksTheWiderBandwidthBetweenEntriesAndClamps) {
  // Q above entry 0, infinity included, gives 0; Q at or below entry 295 (0.404), and zero,
  // negatives, minus infinity and NaN, give 295.
  const struct { double q; int index; } cases[] = {
      {30.0, 0}, {28.852, 0}, {28.0, 1}, {24.043, 1}, {4.8, 25}, {4.81, 25}, {4.966, 24}, {4.97, 24}, {1.414, 95},
      {0.404, 295}, {0.1, 295}, {0.0, 295}, {-1.0, 295}, {kInf, 0}, {-kInf, 295}, {kNaN, 295}};
  for (const auto& c : cases) EXPECT_EQ(QToBandwidthIndex(c.q), c.index) << c.q;
}

// Out-of-range indices give the end entries: -7 gives entry 0's Q, and 296 or 100000 give entry
// 295's.
TEST(BandwidthIndexToQ, ReadsTheTableAndClampsTheIndex) {
  EXPECT_EQ(BandwidthIndexToQ(0), 28.852);
  EXPECT_EQ(BandwidthIndexToQ(95), 1.414);
  EXPECT_EQ(BandwidthIndexToQ(295), 0.404);
  EXPECT_EQ(BandwidthIndexToQ(-7), 28.852);
  EXPECT_EQ(BandwidthIndexToQ(296), 0.404);
  EXPECT_EQ(BandwidthIndexToQ(100000), 0.404);
}

// A frequency goes to the nearest grid entry, and one exactly midway goes to the higher index:
// between 19585 (239) and 20000 (240) the midpoint is 19792.5, so 19792 gets 239 and 19793 gets
// 240. Below the grid, including 0 and minus infinity, gives 0; above it, infinity and NaN give
// 240.
TEST(FreqToTableIndex, NearestGridPointTieGoesUp) {
  const struct { double hz; int index; } cases[] = {
      {1000, 136}, {19, 0}, {19.7, 0}, {-5, 0}, {0, 0}, {20.0, 1} /* tie 19.7 | 20.3 */,
      {19.9, 0}, {20.1, 1}, {1015, 137} /* tie 1000 | 1030 */, {1014.9, 136}, {20000, 240},
      {19792, 239}, {19793, 240}, {25000, 240}, {kInf, 240}, {-kInf, 0}, {kNaN, 240}};
  for (const auto& c : cases) EXPECT_EQ(FreqToTableIndex(c.hz), c.index) << c.hz;
}

// The frequency axis is logarithmic over three decades, so 600 pixels give 200 per decade (200 Hz
// at 200, 2 kHz at 400); the level axis runs from +20 dB at the top to -40 dB at the bottom, 10
// pixels per dB, putting 0 dB at 200.
TEST(AxisConversions, WorkedPositionsOnA600PixelAxis) {
  EXPECT_EQ(FreqToAxisPos(20, 600), 0);
  EXPECT_EQ(FreqToAxisPos(200, 600), 200);
  EXPECT_EQ(FreqToAxisPos(20000, 600), 600);
  EXPECT_EQ(FreqToAxisPos(19.7, 600), -1);   // the first grid point lies just left of the origin
  EXPECT_NEAR(FreqToAxisPosF(2000, 600), 400.0, 1e-9);
  EXPECT_EQ(DbToAxisPos(20, 600), 0);
  EXPECT_EQ(DbToAxisPos(0, 600), 200);
  EXPECT_EQ(DbToAxisPos(-40, 600), 600);
  EXPECT_EQ(DbToAxisPos(-0.04, 600), 200);   // 200.4 rounds down
  EXPECT_EQ(DbToAxisPos(-0.05, 600), 201);   // 200.5 rounds up
  EXPECT_DOUBLE_EQ(DbToAxisPosF(-0.05, 600), 200.5);
  EXPECT_DOUBLE_EQ(AxisPosToDb(200, 600), -0.5);   // exactly 0 dB is not above zero
  // A position read back as a level is moved half a dB away from zero: 199 is 0.1 dB above zero
  // and gives 0.6, the top (+20) gives 20.5 and the bottom (-40) gives -40.5.
  EXPECT_NEAR(AxisPosToDb(199, 600), 0.6, 1e-9);
  EXPECT_DOUBLE_EQ(AxisPosToDb(0, 600), 20.5);
  EXPECT_DOUBLE_EQ(AxisPosToDb(600, 600), -40.5);
  EXPECT_EQ(AxisPosToFreq(-50, 600), 20);
  EXPECT_EQ(AxisPosToFreq(0, 600), 20);
  EXPECT_EQ(AxisPosToFreq(200, 600), 200);
  EXPECT_EQ(AxisPosToFreq(700, 600), 20000);
}

TEST(AxisConversions, FrequencyAxisTruncatesTheDecadeLength) {
  // 601 / 3 = 200: 20 kHz lands at 600, one pixel short of the length.
  EXPECT_EQ(FreqToAxisPos(20000, 601), 600);
  // 602 / 3 also truncates to 200, so the 20 kHz position does not grow with the extra pixels.
  EXPECT_EQ(FreqToAxisPos(20000, 602), 600);
  EXPECT_EQ(AxisPosToFreq(100, 602), 63);    // 20 * 10^(100 / 200), truncated
}

// Lengths 0 to 3 leave less than a pixel per decade or per dB; floating results must stay finite
// and integer results must come from an in-range conversion, even for NaN, both infinities and
// 1e300.
TEST(AxisConversions, NonFiniteValuesAndTinyGraphsStayFinite) {
  for (int length : {0, 1, 2, 3, 600}) {
    for (double v : {kNaN, kInf, -kInf, 0.0, -20.0, 1e300}) {
      EXPECT_TRUE(std::isfinite(DbToAxisPosF(v, length))) << v << " / " << length;
      EXPECT_TRUE(std::isfinite(FreqToAxisPosF(v, length))) << v << " / " << length;
      (void)DbToAxisPos(v, length);    // no undefined conversion (UBSan watches)
      (void)FreqToAxisPos(v, length);
    }
    for (int pos : {-1000, -1, 0, 1, 1000}) {
      EXPECT_TRUE(std::isfinite(AxisPosToDb(pos, length)));
      const int f = AxisPosToFreq(pos, length);
      EXPECT_GE(f, 20);
      EXPECT_LE(f, 20000);
    }
  }
  // On a 2-pixel axis each decade gets 2 / 3 = 0 pixels, so position 0 reads 20 Hz and position 5
  // reads 20000 Hz.
  EXPECT_EQ(AxisPosToFreq(0, 2), 20);
  EXPECT_EQ(AxisPosToFreq(5, 2), 20000);
  EXPECT_EQ(AxisPosToFreq(-5, 0), 20);
  EXPECT_EQ(FreqToAxisPos(0.0, 600), 0);       // a frequency of 0 sits at the origin
  EXPECT_EQ(FreqToAxisPos(kInf, 600), 600);
  EXPECT_DOUBLE_EQ(AxisPosToDb(5, 0), 20.5);
  // NaN and minus infinity land past the bottom edge and plus infinity above the top, so none of
  // them is drawn inside the scale.
  EXPECT_GT(DbToAxisPos(kNaN, 600), 600);      // no level: far below the scale
  EXPECT_GT(DbToAxisPos(-kInf, 600), 600);
  EXPECT_LT(DbToAxisPos(kInf, 600), 0);
}

// Numbers 1..12 counted along rows of two become numbers counted down two columns of six: odd n
// goes to (n + 1) / 2, even n to 6 + n / 2, so 4 gives 8.
TEST(RowOrderToColumnOrder, TwoColumnsOfSix) {
  const int expected[] = {1, 7, 2, 8, 3, 9, 4, 10, 5, 11, 6, 12};
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(RowOrderToColumnOrder(n), expected[n - 1]) << n;
  for (int n : {0, 13, -3, 100}) EXPECT_EQ(RowOrderToColumnOrder(n), n);
}

// IsOutputLinked reads the global g_nOutLinkGroup, so the fixture copies it before each test and
// restores it after, keeping one test's groups out of the next.
class OutputLinkGroups : public ::testing::Test {
protected:
  void SetUp() override { for (int i = 0; i < OUTPUT_COUNT; ++i) m_saved[i] = g_nOutLinkGroup[i]; }
  void TearDown() override { for (int i = 0; i < OUTPUT_COUNT; ++i) g_nOutLinkGroup[i] = m_saved[i]; }
  int m_saved[OUTPUT_COUNT] = {};
};

TEST_F(OutputLinkGroups, LinkedOnlyWhenAnotherOutputSharesTheGroup) {
  for (int i = 0; i < OUTPUT_COUNT; ++i) g_nOutLinkGroup[i] = i;
  for (int i = 0; i < OUTPUT_COUNT; ++i) EXPECT_FALSE(IsOutputLinked(i)) << i;
  // Moving output 5 into group 2 makes exactly outputs 2 and 5 linked.
  g_nOutLinkGroup[5] = 2;
  for (int i = 0; i < OUTPUT_COUNT; ++i) EXPECT_EQ(IsOutputLinked(i), i == 2 || i == 5) << i;
  EXPECT_FALSE(IsOutputLinked(-1));
  EXPECT_FALSE(IsOutputLinked(8));
}

// ---------------------------------------------------------------------------------------------
// Byte fields

namespace {

// Bytes a conversion leaves alone keep the fill, so an untouched byte shows in the expected hex
// and a write past n would be caught.
std::string Field(int n, char fill = 'X') { return std::string(static_cast<size_t>(n), fill); }

}  // namespace

TEST(StringToCharBuf, PadsWithSpacesAndEndsWithZero) {
  RecordingMessageSink sink;
  // Text up to n - 1 bytes is copied, the rest up to byte n - 1 is spaces, and the last byte is
  // zero; a 7-byte text fills an 8-byte field exactly.
  const struct { const char* text; int n; const char* bytes; } cases[] = {
      {"Out1", 8, "4f 75 74 31 20 20 20 00"},
      {"", 8, "20 20 20 20 20 20 20 00"},
      {"Out1234", 8, "4f 75 74 31 32 33 34 00"},
      {"中文", 8, "d6 d0 ce c4 20 20 20 00"},   // GBK bytes, counted in bytes
      {"A", 1 + 1, "41 00"},
  };
  for (const auto& c : cases) {
    std::string field = Field(c.n);
    StringToCharBuf(field.data(), c.n, c.text);
    EXPECT_EQ(BytesToHex(field), c.bytes) << c.text;
  }
  EXPECT_TRUE(sink.Texts().empty());
}

TEST(StringToCharBuf, TooLongTextShowsTheMessageAndChangesNothing) {
  RecordingMessageSink sink;
  // Each text has n or more bytes (a GBK character counts two), leaving no room for the
  // terminator; both functions refuse it, leave the field as filled and show one message each, six
  // in all.
  for (const char* text : {"Out12345", "Out123456789", "中文中文"}) {
    std::string field = Field(8);
    StringToCharBuf(field.data(), 8, text);
    EXPECT_EQ(field, Field(8)) << text;
    field = Field(8);
    StringToCharBufZero(field.data(), 8, text);
    EXPECT_EQ(field, Field(8)) << text;
  }
  ASSERT_EQ(sink.Texts().size(), 6u);
  EXPECT_EQ(sink.Texts()[0], "char Len error");
}

TEST(StringToCharBufZero, PadsWithZeros) {
  RecordingMessageSink sink;
  std::string field = Field(8);
  StringToCharBufZero(field.data(), 8, "1234");
  EXPECT_EQ(BytesToHex(field), "31 32 33 34 00 00 00 00");
  EXPECT_TRUE(sink.Texts().empty());
}

// Here n counts bytes written with no terminator, so a 7-byte text fills all seven; shorter text
// is padded with spaces, and the byte past n keeps its fill.
TEST(StringToCharBufExact, FillsUpToNBytesWithoutTerminator) {
  RecordingMessageSink sink;
  const struct { const char* text; const char* bytes; } cases[] = {
      // n = 7 over a 6-byte password field; the eighth byte is the neighbour's.
      {"123", "31 32 33 20 20 20 58 58"},
      {"123456", "31 32 33 34 35 36 58 58"},
      {"1234567", "31 32 33 34 35 36 37 58"},
      {"", "20 20 20 20 20 20 58 58"},
  };
  for (const auto& c : cases) {
    std::string field = Field(8);
    StringToCharBufExact(field.data(), 7, c.text);
    EXPECT_EQ(BytesToHex(field), c.bytes) << c.text;
  }
  EXPECT_TRUE(sink.Texts().empty());
  std::string field = Field(8);
  StringToCharBufExact(field.data(), 7, "12345678");
  EXPECT_EQ(field, Field(8));
  EXPECT_EQ(sink.Texts(), std::vector<CString>{"char Len error"});
}

// At most n - 1 bytes are read, stopping at a zero byte, with leading and trailing spaces trimmed;
// a GBK character whose second byte falls past the cut is dropped whole, and n of 1 or 0 reads
// nothing.
TEST(CharBufToString, TakesNMinusOneBytesAndTrims) {
  const struct { const char* hex; int n; const char* text; } cases[] = {
      {"20 20 4f 75 74 31 20 20", 8, "Out1"},       // no terminator: the last byte is ignored
      {"4f 75 74 31 32 33 34 35", 8, "Out1234"},
      {"20 20 20 20 20 20 20 00", 8, ""},
      {"4f 00 74 31 32 33 34 00", 8, "O"},
      {"d6 d0 ce c4 20 20 20 00", 8, "中文"},
      {"41 d6 d0 ce c4 00", 6, "A中文"},
      {"41 42 d6 d0 00", 4, "AB"},                  // the cut would split 中: it is dropped
      {"41 d6 d0 00", 4, "A中"},
      {"41 42 43", 1, ""},
      {"41 42 43", 0, ""},
  };
  for (const auto& c : cases) {
    const std::string field = HexToBytes(c.hex);
    EXPECT_EQ(CharBufToString(field.data(), c.n), c.text) << c.hex;
  }
  EXPECT_EQ(CharBufToString(nullptr, 8), "");
}

// The result is UTF-8: a byte that does not decode becomes U+FFFD (EF BF BD) and decoding carries
// on with the next byte.
TEST(CharBufToString, BytesThatDoNotDecodeBecomeReplacementCharacters) {
  const std::string field = HexToBytes("41 ff 42 00");
  EXPECT_EQ(CharBufToString(field.data(), 4), "A\xEF\xBF\xBD" "B");
}
