// Files under a picture's name that are no PNG give nothing: the loaders of other formats trust
// what their headers claim. Each case is a damaged file a fuzzer found.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/gfx/png_file.h"
#include "support/temp_dir.h"

namespace br::gfx {
namespace {

TEST(PictureFormats, AFileThatIsNoPngGivesNothing) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a drawing (its loader leaked)",
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>"},
      {"a damaged drawing",
       "\x89PNO<svg\0\0\x1f\x15\xc4\x89\0\0\0\rIDATx\xda"
       "cd\xae\x02`\x82"s},
      {"a 50-byte image file claiming 11 GB",
       "gimp xcf \x89\xaaPNG\r\n\x1a\n\0\0\0\ryyyyyyyyyyyyyyyiyyyy\xb2yyy[IDAi\x83"s},
  };
  test::TempDir dir;
  for (const auto& c : cases) {
    const auto file = dir.path() / "picture.png";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_FALSE(read_png(file.string())) << c.name;
  }
}

}  // namespace
}  // namespace br::gfx
