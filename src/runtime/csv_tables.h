#pragma once
// The data tables: CSV text decoded into rows, then into records named by the header row.
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/csv.h"

namespace br::runtime {

/// The rows of a CSV text, each a list of cell texts, in file order.
br::storage::CsvRows csv_decode(std::string_view text, char cell_delimiter = ',', char string_delimiter = '"');

/// Records of a table whose first row is the header: cell j of every further row is stored
/// under header cell j. With `numeric` each cell becomes a number (a first comma reads as a
/// decimal point; a cell that is no number gives -1). Cells beyond the header are dropped and a
/// short row lacks the missing fields (one log line per table for either). No rows: no records.
nlohmann::json ArrayToStructArray(const br::storage::CsvRows& rows, bool numeric = false);

/// The number a CSV cell holds: its first comma becomes a point; -1 when it is no number.
double csv_cell_number(std::string_view cell);

/// A shipped table read whole, decoded and turned into numeric records; none when missing.
nlohmann::json load_csv_table(std::string_view file_name);

}  // namespace br::runtime
