/*
 * Checks how CSV text turns into JSON records. csv_decode splits the text into rows of cells,
 * ArrayToStructArray uses the first row as keys for the others, and load_csv_table does both for a
 * file of the data root.
 */
#include "runtime/csv_tables.h"

#include <gtest/gtest.h>

#include "runtime/temp_roots.h"

namespace {

using nlohmann::json;

TEST(CsvCellNumber, DecimalCommaAndNonNumbers) {
  // Cells that are no finite number give -1, including 1e400, which overflows a double.
  const std::vector<std::pair<std::string, double>> cases = {
      {"1,5", 1.5}, {"abc", -1},   {"12", 12},  {"-3,25", -3.25}, {"+4", 4},   {" 7 ", 7},   {"", -1},    {"1,5,2", -1},
      {"1.5", 1.5}, {"12abc", -1}, {"+-1", -1}, {"2e2", 200},     {"inf", -1}, {"-inf", -1}, {"nan", -1}, {"1e400", -1},
  };
  for (const auto& [cell, expected] : cases) EXPECT_DOUBLE_EQ(br::runtime::csv_cell_number(cell), expected) << cell;
}

TEST(ArrayToStructArray, RecordsNamedByHeader) {
  const auto rows = br::runtime::csv_decode("id,speed\n0,\"1,5\"\n1,abc\n");
  ASSERT_EQ(rows.size(), 3u);  // a trailing line break adds no record
  EXPECT_EQ(br::runtime::ArrayToStructArray(rows, true), json::parse(R"([{"id":0,"speed":1.5},{"id":1,"speed":-1}])"));
  EXPECT_EQ(br::runtime::ArrayToStructArray(rows),
            json::parse(R"([{"id":"0","speed":"1,5"},{"id":"1","speed":"abc"}])"));
}

TEST(ArrayToStructArray, RaggedAndEmptyTables) {
  EXPECT_EQ(br::runtime::ArrayToStructArray({}, true), json::array());
  EXPECT_EQ(br::runtime::ArrayToStructArray({{"a", "b"}}, true), json::array());
  // A cell beyond the header is dropped, and a short row simply lacks the remaining keys.
  EXPECT_EQ(br::runtime::ArrayToStructArray({{"a", "b"}, {"1", "2", "3"}, {"4"}}, true),
            json::parse(R"([{"a":1,"b":2},{"a":4}])"));
}

TEST(LoadCsvTable, ReadsFromTheDataRoot) {
  br::runtime::test::TempRoots roots;
  roots.write_data("t.csv", "0,1\r\n5,6\r\n");
  // Here numbers are converted without being asked for, and the carriage returns do not end up in
  // the cells.
  EXPECT_EQ(br::runtime::load_csv_table("t.csv"), json::parse(R"([{"0":5,"1":6}])"));
  EXPECT_EQ(br::runtime::load_csv_table("missing.csv"), json::array());
}

}  // namespace
