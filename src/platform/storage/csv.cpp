/*
 * Splits CSV text into rows in one pass over its characters. Finished cells collect in the current
 * row and finished rows in the result, while one flag tells an empty line from a line with an
 * empty cell. An unclosed quote is logged, not refused.
 */
#include "platform/storage/csv.h"

#include "platform/core/log.h"

namespace br::storage {

CsvRows read_csv(std::string_view text, char cell_delimiter, char string_delimiter) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  CsvRows rows;
  std::vector<std::string> row;
  std::string cell;
  bool row_started = false;  // false until the line holds anything, so empty lines add no row

  const auto end_cell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has no promised content, so it is cleared before reuse.
    cell.clear();
  };
  const auto end_row = [&] {
    if (row_started) {
      end_cell();
      rows.push_back(std::move(row));
      row.clear();
    }
    row_started = false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      end_row();
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    row_started = true;
    if (c == cell_delimiter) {
      end_cell();
      ++i;
    } else if (c == string_delimiter && cell.empty()) {
      // Quoted cell: read to the closing delimiter; a doubled one is a literal delimiter.
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == string_delimiter) {
          // "a""b" gives a"b: the pair adds one delimiter, and the last one, standing alone,
          // closes the cell.
          if (i + 1 < text.size() && text[i + 1] == string_delimiter) {
            cell += string_delimiter;
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        cell += text[i++];
      }
      if (!closed) log::line("csv: a quoted cell is not closed; it runs to the end of the text");
    } else {
      cell += c;
      ++i;
    }
  }
  // Ends a last line that has no line break; after a line break it adds nothing.
  end_row();
  return rows;
}

}  // namespace br::storage
