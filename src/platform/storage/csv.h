#pragma once
// The CSV reader of the data tables: quoted cells, doubled quotes, LF / CRLF / CR line breaks.
#include <string>
#include <string_view>
#include <vector>

namespace br::storage {

/// One table: rows in file order, each a list of cell texts.
using CsvRows = std::vector<std::vector<std::string>>;

/// Splits `text` into rows and cells.
/// - A cell that starts with `string_delimiter` is quoted: it runs to the next lone delimiter
///   and may hold cell delimiters and line breaks; a doubled delimiter inside stands for one.
///   Text after the closing delimiter, up to the next cell delimiter, is kept as it stands.
/// - A row ends at LF, CRLF or CR outside quotes; an empty line (also the last line break)
///   adds no row. A leading UTF-8 byte order mark is skipped.
/// - A quoted cell left open runs to the end of the text (with one log line).
CsvRows read_csv(std::string_view text, char cell_delimiter = ',', char string_delimiter = '"');

}  // namespace br::storage
