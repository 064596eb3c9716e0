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

fs::path with_suffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

// Renames a bad file to the first free "<file>.unreadable-<n>", so nothing is ever lost.
void move_aside(const fs::path& path, std::string_view why) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    const auto target = with_suffix(path, ".unreadable-" + std::to_string(n));
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    if (!ec) {
      log::line("storage: " + path.filename().string() + " " + std::string(why) + ", moved aside to " +
                target.filename().string());
      return;
    }
    break;
  }
  log::line("storage: " + path.filename().string() + " " + std::string(why) + " and could not be moved aside");
}

// The install key, read once per save root; made (0600) when absent, replaced when unreadable.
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
  std::error_code ec;
  if (fs::exists(path, ec)) {
    auto bytes = read_text(path);
    if (bytes && bytes->size() == SealKey{}.size()) {
      SealKey key;
      std::memcpy(key.data(), bytes->data(), key.size());
      cache.key = key;
      return cache.key;
    }
    move_aside(path, "is not a key");
  }
  fs::create_directories(root, ec);
  const SealKey key = random_seal_key();
  if (!write_atomic(path, std::string_view(reinterpret_cast<const char*>(key.data()), key.size()))) return std::nullopt;
  ::chmod(path.c_str(), 0600);
  cache.key = key;
  return cache.key;
}

std::optional<nlohmann::json> read_map(const fs::path& path, const SealKey& key) {
  auto bytes = read_text(path);
  if (!bytes) return std::nullopt;
  auto plain = unseal(*bytes, key);
  if (!plain) return std::nullopt;
  return parse_map(*plain, path.filename().string());
}

// Loads one copy; a copy that exists but does not read is moved aside.
std::optional<nlohmann::json> load_copy(const fs::path& path, const SealKey& key) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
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
  if (!write_synced(temp, seal(map_text(map), *key))) return false;

  // Keep the current file as the backup when it is good; set a bad one aside so it is not lost.
  if (fs::exists(*path, ec)) {
    if (read_map(*path, *key)) {
      const auto backup = with_suffix(*path, ".bak");
      const auto backup_temp = with_suffix(*path, ".bak.tmp");
      fs::remove(backup_temp, ec);
      if (::link(path->c_str(), backup_temp.c_str()) == 0) rename_synced(backup_temp, backup);
    } else {
      move_aside(*path, "cannot be read or authenticated");
    }
  }
  return rename_synced(temp, *path);
}

ProtectedLoad load_protected(std::string_view name) {
  const auto path = resolve(Root::save, name);
  if (!path) return {};
  const auto key = install_key();
  if (!key) return {};
  if (auto map = load_copy(*path, *key)) return {std::move(map), LoadSource::file};
  if (auto map = load_copy(with_suffix(*path, ".bak"), *key)) {
    log::line("storage: " + std::string(name) + " restored from its backup");
    return {std::move(map), LoadSource::backup};
  }
  return {};
}

bool save_file_exists(std::string_view name) {
  const auto path = resolve(Root::save, name);
  std::error_code ec;
  return path && fs::exists(*path, ec);
}

}  // namespace br::storage
