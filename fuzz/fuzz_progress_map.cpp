// The progress map as a start of the game loads it: the input is the plain content of an
// authentic "game.data" (sealed with this install's key), read, repaired, completed and saved.
// The save folder lies in memory (fuzz_scratch.h): every save syncs its files, which on a disk
// held the fuzzer to a few inputs a second.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/core/state_store.h"
#include "platform/storage/files.h"
#include "platform/storage/paths.h"
#include "platform/storage/sealed_box.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace {

constexpr br::storage::SealKey kTestKey = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
                                           7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};

const br::fuzz::ScratchFolder& save_root() {
  static const br::fuzz::ScratchFolder root("progress");
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  save_root().clear();
  const std::string_view key(reinterpret_cast<const char*>(kTestKey.data()), kTestKey.size());
  save_root().put("install.key", key);
  save_root().put("install.key.copy", key);
  save_root().put("game.data", br::storage::seal(br::fuzz::as_text(data, size), kTestKey));

  br::core::StateStore state;
  br::storage::set_root(br::storage::Root::save, save_root().path());
  br::runtime::runtime_state().hooks.now_days = [] { return 20000.5; };
  br::runtime::load_setting();
  br::runtime::complete_progress();
  if (!br::runtime::runtime_state().gameProgress.is_object()) __builtin_trap();
  return 0;
}
