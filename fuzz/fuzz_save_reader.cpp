// Feeds arbitrary bytes to the protected save reader: once as a sealed file (format checks and
// authentication) and once sealed with the right key (the map parser behind authentication).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/log.h"
#include "platform/storage/sealed_box.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (br::log::set_sink([](std::string_view) {}), true);
  (void)quiet;
  static const br::storage::SealKey key = br::storage::random_seal_key();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (auto plain = br::storage::unseal(bytes, key)) br::storage::parse_map(*plain);

  const auto plain = br::storage::unseal(br::storage::seal(bytes, key), key);
  if (!plain || *plain != bytes) __builtin_trap();  // a sealed text must open to itself
  if (auto map = br::storage::parse_map(*plain)) {
    if (!map->is_object()) __builtin_trap();
    br::storage::map_text(*map);
  }
  return 0;
}
