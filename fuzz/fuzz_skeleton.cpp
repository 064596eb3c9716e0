// The skeleton file reader, from the bytes of a file on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "platform/anim/skeleton.h"
#include "platform/core/json_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json document = br::parse_json(text, "fuzzed skeleton");
  if (document.is_discarded()) return 0;
  if (auto skeleton = br::anim::Skeleton::from_json(document)) {
    if (skeleton->bones.empty()) __builtin_trap();  // a loaded skeleton has bones
  }
  return 0;
}
