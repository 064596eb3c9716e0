// The protected save reader behind authentication. Raw bytes never pass the MAC, so the input
// is the plain content and a damage recipe: the content is sealed with the fixed test key, then
// the first byte picks what happens to the sealed file before it is read back (kept whole,
// one bit flipped, cut short, or the raw input read as a sealed file).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_quiet.h"
#include "platform/storage/sealed_box.h"

namespace {

// A fixed key, so a corpus of sealed files stays authentic from run to run.
constexpr br::storage::SealKey kTestKey = {0x42, 0x52, 0x66, 0x75, 0x7a, 0x7a, 0x20, 0x6b, 0x65, 0x79, 0x20,
                                           0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x61,
                                           0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x6b};

enum class Damage : std::uint8_t { none, flip_bit, cut_short, raw_input, count };

void read_back(std::string_view sealed) {
  const auto plain = br::storage::unseal(sealed, kTestKey);
  if (!plain) return;
  if (auto map = br::storage::parse_map(*plain)) {
    if (!map->is_object()) __builtin_trap();
    br::storage::map_text(*map);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  if (size < 2) return 0;
  const auto damage = static_cast<Damage>(data[0] % static_cast<std::uint8_t>(Damage::count));
  const std::size_t where = data[1];
  const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);

  if (damage == Damage::raw_input) {
    read_back(content);
    return 0;
  }
  std::string sealed = br::storage::seal(content, kTestKey);
  switch (damage) {
    case Damage::none: {
      const auto plain = br::storage::unseal(sealed, kTestKey);
      if (!plain || *plain != content) __builtin_trap();  // a sealed text must open to itself
      break;
    }
    case Damage::flip_bit:
      sealed[where % sealed.size()] ^= static_cast<char>(1 << (where % 8));
      if (br::storage::unseal(sealed, kTestKey)) __builtin_trap();  // any damage fails authentication
      return 0;
    case Damage::cut_short:
      sealed.resize(where % sealed.size());
      if (br::storage::unseal(sealed, kTestKey)) __builtin_trap();
      return 0;
    default:
      break;
  }
  read_back(sealed);
  return 0;
}
