// The cloud copy as a read brings it: the input is the document text. It is decoded, compared
// with the local line of progress, its save date formatted, and taken as the progress (every
// key checked, completed and saved), which must leave a usable progress map.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/services_state.h"
#include "services/user_login.h"

namespace {

const br::fuzz::ScratchFolder& save_root() {
  static const br::fuzz::ScratchFolder root("cloud");
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  br::core::StateStore state;
  br::storage::set_root(br::storage::Root::save, save_root().path());
  br::runtime::RuntimeState& rs = br::runtime::runtime_state();
  rs.hooks.now_days = [] { return 20000.5; };
  rs.gameProgress = {{"cloud_save_id", 12345}, {"run_count", 3}};
  rs.progress_loaded = true;

  auto copy = br::services::read_cloud_document(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!copy) return 0;
  if (!copy->is_object()) __builtin_trap();
  br::services::services_state().cloud_loaded_data = std::move(*copy);
  (void)br::services::save_id_is_equal();
  (void)br::services::get_last_save_formatted_date();
  if (!br::services::adopt_cloud_copy()) __builtin_trap();
  const nlohmann::json& p = rs.gameProgress;
  if (!p.is_object() || !p["endless_race_progress"].is_array() || p["endless_race_progress"].size() != 3 ||
      !p["car_upgrade_map"].is_object() || !p["coins"].is_number())
    __builtin_trap();
  return 0;
}
