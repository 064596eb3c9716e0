/*
 * Loads, checks and stores the debug mode's settings. Both readers end in settings_of, which
 * replaces an unfit combination and empties an unfit hash, so callers need only test the hash for
 * being empty. set_debug_password edits the parsed document instead of the checked struct, which
 * keeps the file's other keys.
 */
#include "runtime/dev/debug_mode_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/password_hash.h"
#include "platform/storage/paths.h"

namespace br::runtime {

namespace {
constexpr std::size_t kCombinationLength = 16;

nlohmann::json parse_file(std::string_view text) {
  nlohmann::json doc = parse_json(text, kDebugModeFile);
  // JSON of another kind, such as an array, becomes an empty object, because set_debug_password's
  // access by key would throw on it.
  return doc.is_object() ? doc : nlohmann::json::object();
}

nlohmann::json read_file() {
  const std::optional<std::string> text = storage::read_text(storage::Root::save, kDebugModeFile);
  return text ? parse_file(*text) : nlohmann::json::object();
}

DebugModeSettings settings_of(const nlohmann::json& doc) {
  DebugModeSettings settings;
  const JsonReader reader(doc, kDebugModeFile);
  const std::string combination = reader.get("combination", kDefaultCombination);
  if (valid_combination(combination)) {
    settings.combination = combination;
  } else {
    log::line(std::string(kDebugModeFile) + ": \"combination\" must be 16 digits from 1 to 4; the default is used");
  }
  settings.password_hash = reader.get("password_hash", "");
  // An empty hash is the normal state without a password, so it is passed over without a log line.
  if (!settings.password_hash.empty() && !storage::hash_has_the_game_costs(settings.password_hash)) {
    log::line(std::string(kDebugModeFile) + ": \"password_hash\" is no hash this game writes; the mode stays closed");
    // Emptying the hash is what closes the mode: the tap handler opens no prompt when it is empty.
    settings.password_hash.clear();
  }
  return settings;
}
}  // namespace

bool valid_combination(std::string_view combination) {
  if (combination.size() != kCombinationLength) return false;
  for (char c : combination) {
    if (c < '1' || c > '4') return false;
  }
  return true;
}

DebugModeSettings load_debug_mode_settings() { return settings_of(read_file()); }

DebugModeSettings read_debug_mode_settings(std::string_view text) { return settings_of(parse_file(text)); }

bool set_debug_password(std::string_view password) {
  nlohmann::json doc = read_file();
  if (password.empty()) {
    doc.erase("password_hash");
  } else {
    const std::optional<std::string> hash = storage::hash_password(password);
    // Returns before anything is written, so a password set earlier stays in force.
    if (!hash) {
      log::line("debug mode: the password could not be hashed");
      return false;
    }
    doc["password_hash"] = *hash;
  }
  const std::filesystem::path& root = storage::root_folder(storage::Root::save);
  if (root.empty()) {
    log::line("debug mode: no save folder to keep the password in");
    return false;
  }
  return storage::write_atomic_inside(root, kDebugModeFile, doc.dump(2) + "\n");
}

}  // namespace br::runtime
