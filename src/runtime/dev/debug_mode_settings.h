#pragma once
// The hidden debug mode's settings, kept in "debug_mode.json" of the save root: the salted
// hash of the password a developer set (none: the mode never opens) and, optionally, the tap
// combination. The game ships no password.
#include <optional>
#include <string>
#include <string_view>

namespace br::runtime {

/// The settings file's name in the save root.
inline constexpr const char* kDebugModeFile = "debug_mode.json";
/// The combination used when the file names none (or a bad one): 16 quarters, 1 to 4.
inline constexpr const char* kDefaultCombination = "1423324114233241";

struct DebugModeSettings {
  std::string combination = kDefaultCombination;
  /// The password's hash text; empty: no password is set.
  std::string password_hash;
};

/// Reads the settings; a missing or bad file gives the defaults (no password), with one log
/// line for a bad one.
DebugModeSettings load_debug_mode_settings();
/// The settings a file's text holds; bad text gives the defaults, with one log line.
DebugModeSettings read_debug_mode_settings(std::string_view text);
/// True for 16 characters, each a digit 1 to 4.
bool valid_combination(std::string_view combination);
/// Stores the hash of `password` (keeping the file's combination); an empty password removes
/// the password, switching the mode off. False, with a log line, when it cannot be written.
bool set_debug_password(std::string_view password);

}  // namespace br::runtime
