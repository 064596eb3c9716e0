/*
 * Turns CSV text into JSON records keyed by the header row's cells. load_csv_table chains the
 * steps: the file's text is decoded into rows, the first row gives the field names, and each later
 * cell passes through csv_cell_number. Problems show up as data and log lines, not as errors: a
 * cell that holds no number becomes -1.
 */
#include "runtime/csv_tables.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "runtime/save_files.h"

namespace br::runtime {

br::storage::CsvRows csv_decode(std::string_view text, char cell_delimiter, char string_delimiter) {
  return br::storage::read_csv(text, cell_delimiter, string_delimiter);
}

double csv_cell_number(std::string_view cell) {
  std::string text(cell);
  // Only the first comma is replaced: "1,5" reads as 1.5, while "1,234,5" becomes "1.234,5" and
  // fails the full-length check below.
  if (auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  // Surrounding blanks are tolerated; anything else must be part of the number.
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return -1;
  const auto last = text.find_last_not_of(" \t");
  std::string_view number(text.data() + first, last - first + 1);
  // from_chars takes no leading plus sign.
  if (number.front() == '+') {
    // Once the plus is gone, from_chars would accept the rest of "+-5" as -5, so a second sign is
    // refused here.
    number.remove_prefix(1);
    if (number.empty() || number.front() == '-') return -1;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The end test refuses a number with a tail: "12abc" parses as 12 but stops at the "a".
  if (error != std::errc() || end != number.data() + number.size()) return -1;
  // "inf" and "nan" parse, but are no numbers a table means.
  if (!std::isfinite(value)) return -1;
  return value;
}

nlohmann::json ArrayToStructArray(const br::storage::CsvRows& rows, bool numeric) {
  auto records = nlohmann::json::array();
  if (rows.empty()) return records;
  const auto& header = rows.front();
  bool ragged = false;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto& row = rows[r];
    ragged = ragged || row.size() != header.size();
    auto record = nlohmann::json::object();
    for (std::size_t j = 0; j < row.size() && j < header.size(); ++j) {
      if (numeric) {
        // When two header cells share a name, the later column overwrites the earlier one.
        record[header[j]] = csv_cell_number(row[j]);
      } else {
        record[header[j]] = row[j];
      }
    }
    records.push_back(std::move(record));
  }
  if (ragged) br::log::line("csv: a row's cell count differs from the header's; extra cells dropped");
  return records;
}

nlohmann::json load_csv_table(std::string_view file_name) {
  const std::string text = load_text_file(file_name);
  if (text.empty()) br::log::line("csv: table \"" + std::string(file_name) + "\" is missing or empty");
  return ArrayToStructArray(csv_decode(text), true);
}

}  // namespace br::runtime
