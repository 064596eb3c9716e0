#pragma once
// Protected save files in the save root: a key-value map (JSON object) sealed with a random
// per-install key kept in its own file ("install.key", mode 0600).
//
// Saving writes a temporary file, flushes it, keeps the current good file as "<name>.bak" and
// renames the new one into place, so a kill at any moment leaves the old or the new map.
// The key is kept twice ("install.key" and "install.key.copy"), so one lost file loses nothing.
// Loading falls back to the backup; a file that cannot be read or authenticated is moved aside
// to "<name>.unreadable-<n>" (never overwritten) with one log line.
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace br::storage {

/// Where a loaded map came from.
enum class LoadSource {
  file,    ///< the save file itself
  backup,  ///< the save file was missing or unreadable; the previous good copy was used
  none,    ///< no readable copy: the caller uses its defaults
};

/// The result of `load_protected`.
struct ProtectedLoad {
  std::optional<nlohmann::json> map;  ///< the stored JSON object, when one could be read
  LoadSource source = LoadSource::none;
};

/// Writes `map` (must be a JSON object) as the protected file `name` of the save root.
/// False, with a log line, when it could not be written; the old file then stays as it was.
bool save_protected(std::string_view name, const nlohmann::json& map);

/// True when a loaded map holds what its owner stores in it (not just an empty shell).
using ContentCheck = std::function<bool(const nlohmann::json&)>;

/// Reads the protected file `name` of the save root (see the file comment for the fallbacks).
/// With `holds_content`, a main copy that fails it while the backup passes is suspect: it is
/// moved aside (one log line) and the backup is used.
ProtectedLoad load_protected(std::string_view name, const ContentCheck& holds_content = {});

/// True when the save root holds a file (readable or not) under `name`.
bool save_file_exists(std::string_view name);

}  // namespace br::storage
