/*
 * Keeps one folder per root in session state and turns names into paths beneath them. set_root
 * stores a folder; resolve looks it up and passes it to resolve_in, which judges the name by its
 * text alone, without touching the disk.
 */
#include "platform/storage/paths.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/state_store.h"

namespace br::storage {
namespace {

// The session's file roots.
struct Roots {
  std::filesystem::path data;
  std::filesystem::path save;
};

Roots& roots() { return core::current_state<Roots>(); }

}  // namespace

void set_root(Root root, std::filesystem::path folder) {
  (root == Root::data ? roots().data : roots().save) = std::move(folder);
}

const std::filesystem::path& root_folder(Root root) { return root == Root::data ? roots().data : roots().save; }

std::string to_slash_path(std::string_view name) {
  std::string out(name);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::optional<std::filesystem::path> resolve_in(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path relative(to_slash_path(name));
  bool bad = relative.empty() || relative.is_absolute() || relative.has_root_name();
  // Compares whole parts, so "a..b" passes, while "a/../b" is refused even though it would end up
  // inside the folder.
  for (const auto& part : relative) bad = bad || part == "..";
  if (bad) {
    log::line("storage: rejected file name \"" + std::string(name) + "\" (empty, absolute or leaves its folder)");
    return std::nullopt;
  }
  return folder / relative;
}

std::optional<std::filesystem::path> resolve(Root root, std::string_view name) {
  return resolve_in(root_folder(root), name);
}

}  // namespace br::storage
