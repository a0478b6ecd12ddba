// String resources: the table in res/strings.txt, read by id.
#include "DrawingFixture.h"
#include "platform/core/StringTable.h"

namespace drawing_test {
namespace {

TEST_F(DrawingLayer, TheStringTableHoldsTheProgramsTextsVerbatim) {
  const std::pair<UINT, const char*> texts[] = {
      {1582, "家庭影院  Version:W-SV1.00"}, {1583, "Home Theater  Version:W-SV1.00"},
      {1584, "关于 Mervo"},                  {1585, "About Mervo"},
      {1586, "Mervo- V1.4 版本"},            {1587, "Mervo- V1.4"},
  };
  for (const auto& [id, text] : texts) {
    CString loaded;
    EXPECT_TRUE(loaded.LoadString(id)) << id;
    EXPECT_EQ(loaded, text) << id;
  }
  // The system menu texts and the rights lines are ours to word; the program needs them non-empty,
  // and the rights line names the year.
  for (UINT id : {101u, 103u, 1588u, 1589u}) {
    CString loaded;
    EXPECT_TRUE(loaded.LoadString(id)) << id;
    EXPECT_FALSE(loaded.IsEmpty()) << id;
  }
  CString rights;
  rights.LoadString(1589);
  EXPECT_NE(rights.Find("2018"), -1);
}

TEST_F(DrawingLayer, AMissingStringLeavesTheTextAsItWas) {
  CString text = "kept";
  EXPECT_FALSE(text.LoadString(65000));
  EXPECT_EQ(text, "kept");
}

TEST(StringTable, ReadsEscapesAndComments) {
  std::map<UINT, CString> texts;
  CString error;
  ASSERT_TRUE(ParseStringTable("# head\n\n7 \"a \\\"b\\\" c\\\\d\"  # tail\r\n8\t\"line\\none\\ttab\"\n9 \"\"\n", texts,
                               error))
      << error.GetString();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[7], "a \"b\" c\\d");
  EXPECT_EQ(texts[8], "line\none\ttab");
  EXPECT_EQ(texts[9], "");
}

TEST(StringTable, RefusesBadLinesNamingTheLineAndKeepsWhatWasThere) {
  const struct {
    const char* table;
    const char* reason;
  } cases[] = {
      {"1 \"a\"\nx \"b\"\n", "line 2"},           // no id
      {"70000 \"big\"\n", "line 1"},             // past a 16-bit id
      {"1 unquoted\n", "line 1"},
      {"1 \"open\n", "line 1"},
      {"1 \"a\" \"b\"\n", "line 1"},             // something after the text
      {"1 \"a\"\n\n1 \"again\"\n", "line 3"},    // an id twice
      {"1 \"bad \\q escape\"\n", "line 1"},
  };
  for (const auto& c : cases) {
    std::map<UINT, CString> texts{{5, "before"}};
    CString error;
    EXPECT_FALSE(ParseStringTable(c.table, texts, error)) << c.table;
    EXPECT_NE(error.Find(c.reason), -1) << c.table << " -> " << error.GetString();
    EXPECT_EQ(texts.size(), 1u) << c.table;
  }
  // A table that does not read adds nothing to the resources.
  EXPECT_FALSE(RegisterStringTable("64000 \"new\"\nbroken\n"));
  CString text;
  EXPECT_FALSE(text.LoadString(64000));
}

}  // namespace
}  // namespace drawing_test
