#pragma once
// The two file roots of the game and the one place where file names from data files become
// paths: backslashes turn into slashes, and a name may never leave its root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace br::storage {

/// Which root a relative file name is read from or written to.
enum class Root {
  data,  ///< read-only shipped data (the built data folder beside the binary)
  save,  ///< writable per-install folder for saves, keys and logs
};

/// Sets the folder of a root; the host calls this once at start-up (tests use temporary folders).
void set_root(Root root, std::filesystem::path folder);

/// The folder of a root as last set (empty until set).
const std::filesystem::path& root_folder(Root root);

/// The name with every backslash turned into a slash ("maps\village\0.txt" -> "maps/village/0.txt").
std::string to_slash_path(std::string_view name);

/// The name (after `to_slash_path`) as a path inside `folder`, or nothing, with one log line, when
/// it is empty, absolute or has a ".." part that would leave the folder.
std::optional<std::filesystem::path> resolve_in(const std::filesystem::path& folder, std::string_view name);

/// `resolve_in` on the folder of a root.
std::optional<std::filesystem::path> resolve(Root root, std::string_view name);

}  // namespace br::storage
