// The off word as a user types it, and what it means for each kind of numeric field.
#include <gtest/gtest.h>

#include "controls/NumOffWord.h"
#include "controls/NumValueKinds.h"

namespace {

TEST(NumOffWord, IsTakenInEitherLanguageAnyCaseWithBlanksAround) {
  struct Case {
    const char* typed;
    bool matches;
  } const cases[] = {
      {"OFF", true},      {"off", true},         {"Off", true},       {"oFf", true},
      {" OFF ", true},    {"\toff\t", true},     {"关闭", true},       {" 关闭 ", true},
      {"\xE3\x80\x80关闭\xE3\x80\x80", true},     // ideographic spaces of an input method
      {"OF", false},      {"OFFF", false},       {"O FF", false},     {"off1", false},
      {"0FF", false},     {"关", false},          {"关闭了", false},    {"", false},
      {"   ", false},     {"-6.0", false},       {"ＯＦＦ", false},    // full-width letters are no word
  };
  for (const Case& c : cases) EXPECT_EQ(NumOffWord::Matches(c.typed), c.matches) << '"' << c.typed << '"';
}

TEST(NumOffWord, MeansTheOffStateOnlyWhereTheKindHasOne) {
  using M = NumOffWord::Meaning;
  for (int kind : {4, 8, 9, 10}) EXPECT_EQ(NumOffWord::MeaningFor(kind), M::Nothing) << kind;
  for (int kind : {23, 24}) EXPECT_EQ(NumOffWord::MeaningFor(kind), M::OffValue) << kind;
  for (int kind : {0, 3, 7, 11, 13, 27}) EXPECT_EQ(NumOffWord::MeaningFor(kind), M::NotRead) << kind;
}

// Typed into the fields the pages have: a gain or a level keeps its value and sends nothing; a
// threshold is off. The word of either interface is taken in both.
TEST(NumOffWord, CommitOfEveryKindThatReadsIt) {
  NumKindSettings gain{10, 0, 450, 0.1, 30.0};
  NumKindSettings level{10, 0, 80, 1.0, 80.0};
  NumKindSettings frequency{4, 20, 20000};
  NumKindSettings gate{23, 0, 110, 1.0, 120.0};
  NumKindSettings limiter{24, 0, 500, 0.1, 30.0};
  struct Case {
    const NumKindSettings& field;
    const char* typed;
    bool store;
    int raw;
  } const cases[] = {
      {gain, "OFF", false, 0},     {gain, "off", false, 0},       {gain, "关闭", false, 0},
      {level, " Off ", false, 0},  {level, "关闭", false, 0},     {frequency, "off", false, 0},
      {gate, "off", true, 0},      {gate, " OFF ", true, 0},      {gate, "关闭", true, 0},
      {limiter, "off", true, 500}, {limiter, " OFF ", true, 500}, {limiter, "关闭", true, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.field.kind << " \"" << c.typed << '"');
    const NumCommit commit = NumValueKinds::Commit(c.field, c.typed, true);
    EXPECT_EQ(commit.messages, 0);
    EXPECT_EQ(commit.store, c.store);
    EXPECT_EQ(commit.notify, c.store);
    if (c.store) {
      EXPECT_EQ(commit.raw, c.raw);
    }
    int raw = 7, messages = 0;
    EXPECT_EQ(NumValueKinds::Reread(c.field, c.typed, raw, messages), c.store);
    EXPECT_EQ(raw, c.store ? c.raw : 7);
  }
}

}  // namespace
