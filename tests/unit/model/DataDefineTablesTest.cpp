// The value tables against the rules they were computed from.
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "model/DataDefine.h"

namespace {

// Rounds half up to 1 / scale (scale 10 gives tenths).
double RoundHalfUp(double value, double scale) { return std::floor(value * scale + 0.5) / scale; }

// Points where the processor's grid differs from the 1/24-octave rule: index -> (stored, rule).
const std::map<int, std::pair<double, double>> kProcessorPoints = {
    {72, {158, 157}},     {76, {179, 177}},     {99, {344, 343}},     {105, {409, 408}},
    {137, {1030, 1029}},  {138, {1060, 1059}},  {139, {1090, 1091}},  {140, {1123, 1122}},
    {142, {1190, 1189}},  {182, {3776, 3775}},  {217, {10374, 10375}}, {222, {11987, 11986}},
    {240, {20000, 20159}},
};

// Index 136 is 1000 Hz and each step is 1/24 octave; entries through index 56 round to tenths,
// later ones to whole hertz, so index 16 is 1000 / 2^5 = 31.25, stored as 31.3.
double FreqRule(int i) {
  const double exact = 1000.0 * std::pow(2.0, (i - 136) / 24.0);
  return i <= 56 ? RoundHalfUp(exact, 10) : RoundHalfUp(exact, 1);
}

}  // namespace

// For a listed point the test also checks that the rule gives the map's second value, so the map
// cannot drift from the rule it departs from.
TEST(FreqTable, EveryEntryFollowsTheRuleExceptTheProcessorsOwnPoints) {
  for (int i = 0; i < FREQ_POINTS; ++i) {
    const auto special = kProcessorPoints.find(i);
    if (special == kProcessorPoints.end()) {
      EXPECT_EQ(g_dFreqTable[i], FreqRule(i)) << "index " << i;
    } else {
      EXPECT_EQ(FreqRule(i), special->second.second) << "rule at index " << i;
      EXPECT_EQ(g_dFreqTable[i], special->second.first) << "index " << i;
    }
  }
}

TEST(FreqTable, TellingRowsAndOctavePointsAndStrictRise) {
  const std::map<int, double> rows = {{0, 19.7},  {1, 20.3},   {16, 31.3},    {56, 99.2},
                                      {57, 102},  {136, 1000}, {239, 19585},  {240, 20000},
                                      {40, 62.5}, {64, 125},   {88, 250},     {112, 500},
                                      {160, 2000}, {184, 4000}, {208, 8000},  {232, 16000}};
  for (const auto& [index, hz] : rows) EXPECT_EQ(g_dFreqTable[index], hz) << "index " << index;
  // Neighbouring entries must rise strictly, so no two grid points share a frequency.
  for (int i = 1; i < FREQ_POINTS; ++i) EXPECT_LT(g_dFreqTable[i - 1], g_dFreqTable[i]) << i;
}

TEST(QTable, EveryEntryFollowsTheRule) {
  for (int i = 0; i < BANDWIDTH_STEPS; ++i) {
    // Index i stands for 0.05 + 0.01 i octaves; with b = 2 to that power, Q = sqrt(b) / (b - 1)
    // rounded half up to thousandths: index 95 is one octave, b = 2, Q = 1.414; index 295 is three
    // octaves, b = 8, Q = 2.828 / 7 = 0.404.
    const double b = std::pow(2.0, 0.05 + 0.01 * i);
    const double q = RoundHalfUp(std::sqrt(b) / (b - 1), 1000);
    EXPECT_EQ(g_dQTable[i], q) << "index " << i;
  }
}

TEST(QTable, TellingRowsAndStrictFall) {
  const std::map<int, double> rows = {{0, 28.852}, {1, 24.043}, {25, 4.800},
                                      {95, 1.414}, {195, 0.667}, {295, 0.404}};
  for (const auto& [index, q] : rows) EXPECT_EQ(g_dQTable[index], q) << "index " << index;
  for (int i = 1; i < BANDWIDTH_STEPS; ++i) EXPECT_GT(g_dQTable[i - 1], g_dQTable[i]) << i;
}

TEST(DefaultBandFrequencies, NineSevenAndSubwooferSets) {
  const int nine[] = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
  const int seven[] = {47, 112, 266, 631, 1495, 3544, 8399};
  const int sub[] = {24, 30, 36, 44, 54, 66, 80};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g_nBandFreq[i], nine[i]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g_nOutBandFreq[i], seven[i]);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g_nSubBandFreq[i], sub[i]);
  EXPECT_EQ(g_nMaxDeviceId, 250);
  // The device id must also survive narrowing to short unchanged.
  EXPECT_EQ(static_cast<short>(g_nMaxDeviceId), 250);
  EXPECT_EQ(g_nSubLpfLimit, 500);
}
