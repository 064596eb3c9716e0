#include "platform/storage/protected_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "platform/storage/sealed_box.h"

namespace br::storage {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view key_file_name = "install.key";
constexpr std::string_view key_copy_suffix = ".copy";

fs::path with_suffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

std::optional<SealKey> read_key(const fs::path& path) {
  auto bytes = read_text(path);
  if (!bytes || bytes->size() != SealKey{}.size()) return std::nullopt;
  SealKey key;
  std::memcpy(key.data(), bytes->data(), key.size());
  return key;
}

bool write_key(const fs::path& path, const SealKey& key) {
  if (!write_atomic(path, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()))) return false;
  ::chmod(path.c_str(), 0600);
  return true;
}

// How many of the save root's sealed files `key` opens (at most kKeyTrialFiles are tried).
int files_opened_by(const fs::path& root, const SealKey& key) {
  constexpr int kKeyTrialFiles = 64;
  int tried = 0;
  int opened = 0;
  std::error_code ec;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end && tried < kKeyTrialFiles; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    const auto bytes = read_text(it->path());
    if (!bytes || !looks_sealed(*bytes)) continue;
    ++tried;
    if (unseal(*bytes, key)) ++opened;
  }
  return opened;
}

// Of two differing keys, the saves were sealed with the copy when it opens more of them than the
// main key (a flipped bit or another install's key under either name opens none).
bool saves_are_sealed_with_the_copy(const fs::path& root, const SealKey& main, const SealKey& copy) {
  return files_opened_by(root, copy) > files_opened_by(root, main);
}

// The install key, read once per save root. It is kept twice ("install.key" and its copy), each
// written atomically, so one lost or damaged file costs nothing: the other restores it. When the
// two differ, the one that opens the saves is kept and only then is the other repaired. Only
// when both are unreadable is a new key made, and every save sealed with the old one is lost.
std::optional<SealKey> install_key() {
  struct Cache {
    fs::path root;
    std::optional<SealKey> key;
  };
  Cache& cache = core::current_state<Cache>();
  const fs::path& root = root_folder(Root::save);
  if (cache.key && cache.root == root) return cache.key;
  cache = {root, std::nullopt};

  const fs::path path = root / key_file_name;
  const fs::path copy_path = with_suffix(path, key_copy_suffix);
  auto main = read_key(path);
  const auto copy = read_key(copy_path);
  if (main && copy && *main != *copy && saves_are_sealed_with_the_copy(root, *main, *copy)) {
    move_aside(path, "does not open the saves; its copy does");
    main.reset();
  }
  if (main) {
    if (copy != main) {
      if (present(copy_path)) move_aside(copy_path, "does not match the key");
      write_key(copy_path, *main);
    }
    cache.key = main;
    return cache.key;
  }
  if (present(path)) move_aside(path, "is not a key");
  if (copy) {
    log::line("storage: " + path.filename().string() + " restored from its copy");
    write_key(path, *copy);  // the copy alone still seals and opens; a failed repair is retried next start
    cache.key = copy;
    return cache.key;
  }
  if (present(copy_path)) move_aside(copy_path, "is not a key");
  std::error_code ec;
  fs::create_directories(root, ec);
  const SealKey key = random_seal_key();
  if (!write_key(path, key)) return std::nullopt;
  write_key(copy_path, key);
  cache.key = key;
  return cache.key;
}

// The game never makes a save file a link: one under a save's name is not followed.
std::optional<nlohmann::json> read_map(const fs::path& path, const SealKey& key) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) return std::nullopt;
  auto bytes = read_text(path);
  if (!bytes) return std::nullopt;
  auto plain = unseal(*bytes, key);
  if (!plain) return std::nullopt;
  return parse_map(*plain, path.filename().string());
}

// Loads one copy; a copy that exists but does not read is moved aside.
std::optional<nlohmann::json> load_copy(const fs::path& path, const SealKey& key) {
  if (!present(path)) return std::nullopt;
  auto map = read_map(path, key);
  if (!map) move_aside(path, "cannot be read or authenticated");
  return map;
}

}  // namespace

bool save_protected(std::string_view name, const nlohmann::json& map) {
  const auto path = resolve(Root::save, name);
  if (!path) return false;
  if (!map.is_object()) {
    log::line("storage: " + std::string(name) + " not saved: the value is not a key-value map");
    return false;
  }
  const auto key = install_key();
  if (!key) return false;
  std::error_code ec;
  fs::create_directories(path->parent_path(), ec);

  const auto temp = with_suffix(*path, ".tmp");
  if (!write_temporary(temp, seal(map_text(map), *key))) return false;

  // Keep the current file as the backup when it is good; set a bad one aside so it is not lost.
  if (present(*path)) {
    if (read_map(*path, *key)) {
      const auto backup = with_suffix(*path, ".bak");
      const auto backup_temp = with_suffix(*path, ".bak.tmp");
      clear_temporary(backup_temp);
      if (present(backup) && !fs::is_regular_file(fs::symlink_status(backup, ec))) move_aside(backup, "is no file");
      if (::link(path->c_str(), backup_temp.c_str()) == 0) rename_synced(backup_temp, backup);
    } else {
      move_aside(*path, "cannot be read or authenticated");
    }
  }
  return replace_with_temporary(temp, *path);
}

ProtectedLoad load_protected(std::string_view name, const ContentCheck& holds_content) {
  const auto path = resolve(Root::save, name);
  if (!path) return {};
  const auto key = install_key();
  if (!key) return {};
  const auto backup_path = with_suffix(*path, ".bak");
  if (auto map = load_copy(*path, *key)) {
    if (!holds_content || holds_content(*map)) return {std::move(map), LoadSource::file};
    // A main copy emptied by a fault must not win over a backup that holds the content: the next
    // save would make the empty one the backup and lose both.
    auto backup = read_map(backup_path, *key);
    if (!backup || !holds_content(*backup)) return {std::move(map), LoadSource::file};
    move_aside(*path, "holds none of its content while its backup does");
    return {std::move(backup), LoadSource::backup};
  }
  if (auto map = load_copy(backup_path, *key)) {
    log::line("storage: " + std::string(name) + " restored from its backup");
    return {std::move(map), LoadSource::backup};
  }
  return {};
}

bool save_file_exists(std::string_view name) {
  const auto path = resolve(Root::save, name);
  return path && present(*path);
}

}  // namespace br::storage
