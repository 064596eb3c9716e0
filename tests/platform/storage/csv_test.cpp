/*
 * Checks how CSV text is split into rows of text cells, mostly through a table of inputs and
 * expected rows. Separate tests cover other delimiters and a quote that is never closed.
 */
#include "platform/storage/csv.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace br::storage {
namespace {

// An empty line gives no row, but a line holding just "" gives a row with one empty cell. The byte
// order mark is a literal of its own because a hex escape takes in all hex digits after it, and
// the "a" of "a,b" is one.
TEST(Csv, Cases) {
  const struct {
    const char* name;
    std::string text;
    CsvRows rows;
  } cases[] = {
      {"empty text", "", {}},
      {"one cell", "a", {{"a"}}},
      {"header and row", "0,1,2\n10,20,30", {{"0", "1", "2"}, {"10", "20", "30"}}},
      {"trailing newline adds no record", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"CRLF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"lone CR", "a\rb", {{"a"}, {"b"}}},
      {"empty lines add no row", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
      {"empty cells kept", ",x,,\n", {{"", "x", "", ""}}},
      {"decimal comma inside quotes", "\"1,5\",2", {{"1,5", "2"}}},
      {"doubled quote", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
      {"line break inside quotes", "\"two\r\nlines\",x\ny", {{"two\r\nlines", "x"}, {"y"}}},
      {"quoted empty cell is a row", "\"\"\n", {{""}}},
      {"quote inside unquoted cell is literal", "ab\"c,d", {{"ab\"c", "d"}}},
      {"text after closing quote kept", "\"ab\"cd,e", {{"abcd", "e"}}},
      {"byte order mark skipped",
       "\xEF\xBB\xBF"
       "a,b",
       {{"a", "b"}}},
      {"letters stay text", "abc,-1", {{"abc", "-1"}}},
      {"rows of different length", "a,b,c\n1\n", {{"a", "b", "c"}, {"1"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_csv(c.text), c.rows) << c.name;
}

TEST(Csv, OtherDelimiters) {
  EXPECT_EQ(read_csv("a;'b;c';'it''s'\n", ';', '\''), (CsvRows{{"a", "b;c", "it's"}}));
  EXPECT_EQ(read_csv("\"1,5\",2", ';', '\''), (CsvRows{{"\"1,5\",2"}}));
}

TEST(Csv, UnclosedQuoteRunsToEndWithOneLogLine) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  // The open quote takes in the line break as well, so "c" joins the second cell and no second row
  // starts.
  EXPECT_EQ(read_csv("a,\"b\nc"), (CsvRows{{"a", "b\nc"}}));
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace br::storage
