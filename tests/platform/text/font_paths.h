#pragma once
// Where the tests find the shipped fonts: the built data folder, else Debian's font folders.
#include <filesystem>
#include <string>

namespace br::text::test_fonts {

/// Path of a shipped font file by name ("DejaVuSans.ttf").
inline std::string font_path(const std::string& name) {
  const std::string built = std::string(BR_BINARY_DIR) + "/data/fonts/" + name;
  if (std::filesystem::exists(built)) return built;
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/noto/",
                          "/usr/share/fonts/truetype/comfortaa/"}) {
    const std::string path = std::string(dir) + name;
    if (std::filesystem::exists(path)) return path;
  }
  return built;
}

/// The folder that holds the shipped fonts.
inline std::string font_dir() { return std::filesystem::path(font_path("DejaVuSans.ttf")).parent_path().string(); }

}  // namespace br::text::test_fonts
