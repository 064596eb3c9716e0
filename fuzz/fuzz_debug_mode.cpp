// The hidden debug mode's settings ("debug_mode.json") from the file's bytes: whatever the file
// holds, the combination that opens the mode is 16 digits from 1 to 4. (The password check is
// left out: its cost comes from the stored hash, so one try of a tampered file can take seconds.)
#include <cstddef>
#include <cstdint>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "runtime/dev/debug_mode_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  const br::runtime::DebugModeSettings settings = br::runtime::read_debug_mode_settings(br::fuzz::as_text(data, size));
  if (!br::runtime::valid_combination(settings.combination)) __builtin_trap();
  return 0;
}
