// The atlas index reader ("atlas/index.json" of the data root). The index is read from a file, so
// each input is written to a private folder first; pages it names are never present.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_quiet.h"
#include "platform/gfx/image_registry.h"

namespace {

const std::filesystem::path& data_root() {
  static const std::filesystem::path root = [] {
    auto folder = std::filesystem::temp_directory_path() / ("br-fuzz-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "atlas");
    return folder;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  {
    std::ofstream out(data_root() / "atlas/index.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  br::gfx::ImageRegistry registry;
  registry.load_atlas(data_root().string());
  const auto id = registry.find("spr_coin");
  if (registry.frame_count(id) < 1) __builtin_trap();  // even the placeholder has a frame
  registry.pixel_solid(id, registry.wrap_frame(id, 7), 1.5, 2.5);
  return 0;
}
