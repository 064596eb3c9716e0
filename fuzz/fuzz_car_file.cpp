// The car file reader, from the bytes of the file's first line (the record) on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "platform/core/json_read.h"
#include "platform/core/state_store.h"
#include "race/car/car_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  br::core::StateStore state;  // the reader remembers reported faults per session
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const nlohmann::json record = br::parse_json(text.substr(0, text.find('\n')), "fuzzed car");
  if (record.is_discarded()) return 0;
  br::race::read_car_config(record, "fuzzed car");
  return 0;
}
