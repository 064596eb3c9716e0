// The UI text table: the input is the default locale's file, and a second locale's file after
// the first NUL byte, so keys missing from either side are exercised too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_quiet.h"
#include "locale/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto split = text.find('\0');
  const br::locale::LocaleFile files[] = {
      {"en", text.substr(0, split)},
      {"de", split == std::string_view::npos ? std::string_view() : text.substr(split + 1)},
  };
  const auto table = br::locale::TextTable::from_files(files);
  if (table.size() > text.size()) __builtin_trap();  // every key takes bytes of the input
  table.find("menu_play", "de");
  return 0;
}
