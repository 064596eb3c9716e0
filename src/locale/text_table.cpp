/*
 * Builds the UI text table in two passes over the locale files and answers look-ups from it. The
 * first pass creates the keys from the default locale; the second only attaches texts to keys that
 * exist, so the default file may stand anywhere in the list.
 */
#include "locale/text_table.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/core/log.h"

namespace br::locale {
namespace {

// Parses one file into an object; anything else is logged and read as no texts.
nlohmann::json parse_object(const LocaleFile& file) {
  nlohmann::json doc = parse_json(file.json, "text table " + std::string(file.code));
  if (!doc.is_object()) {
    log::line("text table: locale file \"" + std::string(file.code) + "\" is not a JSON object, skipped");
    return nlohmann::json::object();
  }
  return doc;
}

}  // namespace

TextTable TextTable::from_files(std::span<const LocaleFile> files) {
  TextTable table;
  for (const LocaleFile& file : files) {
    if (file.code != default_locale) continue;
    const nlohmann::json texts = parse_object(file);
    for (const auto& [key, text] : texts.items()) {
      if (!text.is_string()) {
        log::line("text table: key \"" + key + "\" of \"en\" is not a text, skipped");
        continue;
      }
      table.entries_[key].default_text = text.get<std::string>();
    }
  }
  for (const LocaleFile& file : files) {
    if (file.code == default_locale) continue;
    const nlohmann::json texts = parse_object(file);
    for (const auto& [key, text] : texts.items()) {
      auto entry = table.entries_.find(key);
      if (entry == table.entries_.end() || !text.is_string()) {
        log::line("text table: key \"" + key + "\" of \"" + std::string(file.code) +
                  "\" has no default text or is not a text, skipped");
        continue;
      }
      // Nothing merges two files with the same code: both texts are appended, and find returns the
      // earlier one.
      entry->second.by_locale.emplace_back(std::string(file.code), text.get<std::string>());
    }
  }
  return table;
}

// The pointer leads into the table itself, so it is valid only while the table lives and its entry
// is unchanged.
const std::string* TextTable::find(std::string_view key, std::string_view locale) const {
  auto entry = entries_.find(std::string(key));
  if (entry == entries_.end()) return nullptr;
  for (const auto& [code, text] : entry->second.by_locale) {
    if (code == locale) return &text;
  }
  return &entry->second.default_text;
}

const TextTable& text_table() {
  // The table is static because get_text hands out references into it.
  static const TextTable table = TextTable::from_files(embedded_locale_files());
  return table;
}

}  // namespace br::locale
