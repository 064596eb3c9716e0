// The atlas page reader: any bytes either decode to a whole page of the size its header gives
// or give nothing.
#include <cstddef>
#include <cstdint>

#include "fuzz_quiet.h"
#include "platform/gfx/page_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  const auto page = br::gfx::decode_page({data, size});
  if (page && page->rgba.size() != static_cast<std::size_t>(page->width) * page->height * 4) __builtin_trap();
  return 0;
}
