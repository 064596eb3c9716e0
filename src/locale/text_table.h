#pragma once
// The UI text table: each key's default (English) text and its texts in other locales.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "locale/embedded_texts.h"

namespace br::locale {

/// The locale whose file holds every key and gives each key its default text.
inline constexpr std::string_view default_locale = "en";

class TextTable {
 public:
  /// Builds the table from locale files. The default locale's file defines the keys; a key
  /// found only in another file, a text that is not a string or a file that does not parse
  /// is skipped with one log line.
  static TextTable from_files(std::span<const LocaleFile> files);

  /// The key's text in the locale, or its default text when the key lacks the locale;
  /// nullptr when the table lacks the key.
  const std::string* find(std::string_view key, std::string_view locale) const;

  /// Number of keys (those of the default locale).
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string default_text;
    std::vector<std::pair<std::string, std::string>> by_locale;  // a handful per key
  };
  std::unordered_map<std::string, Entry> entries_;
};

/// The table of the embedded locale files, parsed once at first use.
const TextTable& text_table();

}  // namespace br::locale
