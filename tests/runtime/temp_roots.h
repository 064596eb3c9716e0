#pragma once
// Fresh, empty data and save roots for one test, removed afterwards. The roots belong to the
// current state store (the session's, when the test has one); a logic test without a session
// gets a fresh store of its own with them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "platform/core/state_store.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"

namespace br::runtime::test {

class TempRoots {
 public:
  TempRoots() {
    if (!br::core::StateStore::current()) own_state_.emplace();
    char pattern[] = "/tmp/br-runtime-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    base_ = made ? made : "/tmp/br-runtime-test";
    std::filesystem::create_directories(base_ / "data");
    std::filesystem::create_directories(base_ / "save");
    use();
  }
  /// Points the current state's roots at these folders (again: a later start of the game
  /// with a fresh state over the same files).
  void use() const {
    br::storage::set_root(br::storage::Root::data, data());
    br::storage::set_root(br::storage::Root::save, save());
  }
  ~TempRoots() {
    std::error_code ignored;
    std::filesystem::remove_all(base_, ignored);
  }
  TempRoots(const TempRoots&) = delete;
  TempRoots& operator=(const TempRoots&) = delete;

  std::filesystem::path data() const { return base_ / "data"; }
  std::filesystem::path save() const { return base_ / "save"; }
  /// Writes a file (folders made as needed) under the data root.
  void write_data(std::string_view name, std::string_view text) const { write(data() / name, text); }
  void write_save(std::string_view name, std::string_view text) const { write(save() / name, text); }

 private:
  std::optional<br::core::StateStore> own_state_;
  static void write(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    br::storage::write_synced(path, text);
  }
  std::filesystem::path base_;
};

}  // namespace br::runtime::test
