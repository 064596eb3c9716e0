#pragma once
// The locale files of the UI text table, compiled into the program from src/locale/texts/.
#include <span>
#include <string_view>

namespace br::locale {

/// One locale's texts as written in its file.
struct LocaleFile {
  /// Two-letter lower-case locale code, the file's name ("en", "de", ...).
  std::string_view code;
  /// The file's JSON text: a flat object of key to text.
  std::string_view json;
};

/// Every embedded locale file, in code order.
std::span<const LocaleFile> embedded_locale_files();

}  // namespace br::locale
