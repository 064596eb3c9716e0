// The progress map as a start of the game loads it: the input is the plain content of an
// authentic "game.data" (sealed with this install's key), read, repaired, completed and saved.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "platform/core/state_store.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "platform/storage/sealed_box.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace {

constexpr br::storage::SealKey kTestKey = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                           7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

const std::filesystem::path& save_root() {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("br-fuzz-progress-" + std::to_string(::getpid()));
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  std::error_code ec;
  std::filesystem::remove_all(save_root(), ec);
  std::filesystem::create_directories(save_root(), ec);
  const std::string_view key(reinterpret_cast<const char*>(kTestKey.data()), kTestKey.size());
  br::storage::write_synced(save_root() / "install.key", key);
  br::storage::write_synced(save_root() / "install.key.copy", key);
  br::storage::write_synced(save_root() / "game.data",
                            br::storage::seal(std::string_view(reinterpret_cast<const char*>(data), size), kTestKey));

  br::core::StateStore state;
  br::storage::set_root(br::storage::Root::save, save_root());
  br::runtime::runtime_state().hooks.now_days = [] { return 20000.5; };
  br::runtime::load_setting();
  br::runtime::complete_progress();
  if (!br::runtime::runtime_state().gameProgress.is_object()) __builtin_trap();
  return 0;
}
