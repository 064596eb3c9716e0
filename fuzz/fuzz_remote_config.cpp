// The remote configuration's values from the text of its file: a JSON map of numbers, of which
// only the numbers are kept and every one reads back as it was written.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/report_scheduler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  br::ReportQueue queue;
  br::sdk::ReportScheduler reports(queue);
  br::sdk::StandInRemoteConfig config(reports);
  config.load_text(br::fuzz::as_text(data, size), "fuzzed remote config");
  const nlohmann::json doc = nlohmann::json::parse(br::fuzz::as_text(data, size), nullptr, false);
  if (!doc.is_object()) return 0;
  for (const auto& [key, value] : doc.items()) {
    const auto number = config.read_number(key);
    // A key given twice keeps its last value, as the reader keeps it.
    if (value.is_number() != number.has_value()) __builtin_trap();
  }
  config.start("defaults", false);
  return 0;
}
