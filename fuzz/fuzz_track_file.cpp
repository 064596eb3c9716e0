// The track file reader: header, record and vertex blob, and every blob reference the record
// holds at its top level, as the track builder and the race read them.
#include <cstddef>
#include <cstdint>
#include <span>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "race/track/track_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  const auto file = br::race::parse_track_file(std::span<const std::uint8_t>(data, size), "fuzzed track");
  if (!file) return 0;
  if (file->blob.size() > size) __builtin_trap();
  if (!file->record.is_object()) return 0;
  for (const auto& [key, value] : file->record.items()) {
    if (auto slice = br::race::blob_slice(file->blob, value, key)) {
      if (slice->size() % br::race::kVertexSize != 0) __builtin_trap();
      br::race::vertices_of(*slice);
    }
  }
  return 0;
}
