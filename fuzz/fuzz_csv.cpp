// Feeds arbitrary text to the CSV reader, with the default delimiters and with the first two
// bytes as delimiters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/csv.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (br::log::set_sink([](std::string_view) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t cell_bytes = 0;
  for (const auto& row : br::storage::read_csv(text)) {
    if (row.empty()) __builtin_trap();  // every row has at least one cell
    for (const auto& cell : row) cell_bytes += cell.size();
  }
  if (cell_bytes > text.size()) __builtin_trap();  // cells only ever hold bytes of the text
  if (size >= 2) br::storage::read_csv(text.substr(2), text[0], text[1]);
  return 0;
}
