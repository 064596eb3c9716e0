#pragma once
// The locale files as the source tree holds them, and the key rules they must follow.
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace br::locale::testing {

/// Folder of the locale files in the source tree.
std::filesystem::path texts_dir();

/// Every locale file, by locale code, in the order its keys are written.
std::map<std::string, nlohmann::ordered_json> read_text_files();

/// Locales of each key set.
const std::set<std::string>& set_a_locales();
const std::set<std::string>& set_b_locales();
const std::set<std::string>& set_c_locales();

/// The key set a key belongs to: 'A', 'B' or 'C'.
char key_set(const std::string& key);

/// True when the key's text is written in capitals.
bool is_upper_key(const std::string& key);

/// True when the key's text starts with a capital (sentence case).
bool is_sentence_key(const std::string& key);

}  // namespace br::locale::testing
