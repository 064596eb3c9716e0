// Reading picture files: PNGs decode to the pixels written, other formats go through SDL_image,
// and damaged or oversized files give nothing instead of a crash or a huge allocation.
#include "platform/gfx/png_file.h"

#include <sys/stat.h>

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/gfx/page_file.h"

namespace br::gfx {
namespace {
namespace fs = std::filesystem;

// Writes the highest byte first, the order PNG uses for its numbers: 100000 becomes 00 01 86 a0.
// The four bytes must already exist in the string.
void put_be32(std::string& bytes, int at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

// The CRC-32 PNG chunks carry.
std::uint32_t crc32(const std::string& bytes) {
  // The register starts with all bits set and is inverted at the end, as the PNG standard asks;
  // leaving out either step gives a checksum that readers reject.
  std::uint32_t c = 0xffffffffu;
  for (const char ch : bytes) {
    // Without the cast, a byte such as 0x89 would be sign-extended where char is signed and would
    // disturb the upper 24 bits too.
    c ^= static_cast<std::uint8_t>(ch);
    // One step for each bit, lowest first: the register shifts right, and the reversed polynomial
    // is mixed in when the bit that falls out is 1.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xffffffffu;
}

// Provides a folder for each test and a small picture in memory. Unlike the page tests' fixture it
// writes no file, so each test that needs one calls write_png itself.
class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("br_png_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // 3 × 2: opaque red, half-transparent green, clear blue; then a grey row.
    pixels_ = {3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 255, 99, 99, 99, 255, 199, 199, 199, 255}};
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  Pixels pixels_;
};

TEST_F(PngFile, APngReadsBackTheExactPixelsWritten) {
  ASSERT_TRUE(write_png(file("a.png"), pixels_));
  const auto read = read_png(file("a.png"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 3);
  EXPECT_EQ(read->height, 2);
  EXPECT_EQ(read->rgba, pixels_.rgba);
}

TEST_F(PngFile, BandsOfRowsAddUpToTheWholePicture) {
  ASSERT_TRUE(write_png(file("a.png"), pixels_));
  // For a picture of two rows these are a band for each row, one exact band, and a band size
  // beyond the height.
  for (const int band_rows : {1, 2, 5}) {
    SCOPED_TRACE(band_rows);
    std::vector<std::uint8_t> joined;
    std::vector<int> firsts;
    int width = 0, height = 0;
    ASSERT_TRUE(read_png_bands(file("a.png"), band_rows, width, height,
                               [&](int first_row, int rows, std::span<const std::uint8_t> rgba) {
                                 EXPECT_EQ(rgba.size(), static_cast<std::size_t>(rows) * 3 * 4);
                                 firsts.push_back(first_row);
                                 joined.insert(joined.end(), rgba.begin(), rgba.end());
                               }));
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    EXPECT_EQ(joined, pixels_.rgba);
    // Only bands of one row need a second call, starting at row 1; sizes 2 and 5 take both rows in
    // the call that starts at row 0.
    const std::vector<int> expected = band_rows == 1 ? std::vector<int>{0, 1} : std::vector<int>{0};
    EXPECT_EQ(firsts, expected);
  }
  int width = 0, height = 0;
  // FAIL() returns from the function around it, which compiles here because the callback returns
  // void. It turns any call at all into a failed test.
  const auto never = [](int, int, std::span<const std::uint8_t>) { FAIL() << "no band of a missing file"; };
  EXPECT_FALSE(read_png_bands(file("missing.png"), 4, width, height, never));
}

TEST_F(PngFile, AnotherFormatGivesNothing) {
  // The surface borrows the pixels instead of copying them, so pixels_ has to outlive it, and
  // SDL_FreeSurface leaves them alone. A row is 3 pixels of 4 bytes, hence the pitch of 12.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels_.rgba.data(), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  // SDL_SaveBMP returns 0 on success. The file is a valid picture, so its format is the only
  // ground for read_png to refuse it.
  ASSERT_EQ(SDL_SaveBMP(surface, file("a.bmp").c_str()), 0);
  SDL_FreeSurface(surface);
  EXPECT_FALSE(read_png(file("a.bmp")));
}

TEST_F(PngFile, DamagedAndOversizedFilesGiveNothing) {
  ASSERT_TRUE(write_png(file("a.png"), pixels_));
  std::string bytes;
  {
    std::ifstream in(file("a.png"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(file("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  EXPECT_FALSE(read_png(file("cut.png")));
  int width = 0, height = 0;
  EXPECT_FALSE(read_png_bands(file("cut.png"), 1, width, height, [](int, int, std::span<const std::uint8_t>) {}));
  // The first 8 bytes are the PNG signature: the file passes for a PNG but holds no chunk.
  std::ofstream(file("sig.png"), std::ios::binary) << bytes.substr(0, 8);
  EXPECT_FALSE(read_png(file("sig.png")));
  // A valid header claiming 100 000 × 100 000 pixels (40 GB of RGBA): nothing is allocated.
  std::string huge = bytes;
  // After the 8-byte signature come the IHDR chunk's length and type, 4 bytes each, so the width
  // stands at byte 16 and the height at byte 20.
  for (int at : {16, 20}) put_be32(huge, at, 100000);
  // The 4 bytes of type and 13 of data run from byte 12 to 28, and the checksum follows at 29.
  // Without a matching checksum the file could be refused as damaged, and the size limit would go
  // untested.
  put_be32(huge, 29, crc32(huge.substr(12, 17)));  // the IHDR chunk's checksum over type and data
  std::ofstream(file("huge.png"), std::ios::binary) << huge;
  EXPECT_FALSE(read_png(file("huge.png")));
  EXPECT_FALSE(read_png_bands(file("huge.png"), 1, width, height, [](int, int, std::span<const std::uint8_t>) {
    FAIL() << "no band of an oversized picture";
  }));
  EXPECT_FALSE(read_png(file("missing.png")));
}

TEST_F(PngFile, APictureIsCappedAtFourThousandNinetySixASideAsThePageFilesAre) {
  // The other side stays at 1, so even the widest case takes only 16384 × 4 = 65536 bytes.
  const struct {
    int width, height;
    bool read;
  } cases[] = {{4096, 1, true}, {1, 4096, true}, {4097, 1, false}, {1, 4097, false}, {16384, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const Pixels wide{c.width, c.height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height * 4, 7)};
    // write_png takes sizes that the readers refuse, unlike write_page. The files above the limit
    // are therefore complete PNGs that fail for their size alone.
    ASSERT_TRUE(write_png(file("side.png"), wide));
    EXPECT_EQ(read_png(file("side.png")).has_value(), c.read);
    int width = 0, height = 0;
    EXPECT_EQ(read_png_bands(file("side.png"), 64, width, height, [](int, int, std::span<const std::uint8_t>) {}),
              c.read);
  }
}

TEST_F(PngFile, AnythingButARegularFileUnderAPictureNameGivesNothingWithoutWaiting) {
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // does so here. A reader that simply opened the path would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(file("pipe.png").c_str(), 0600), 0);
  fs::create_directories(dir_ / "folder.png");
  for (const char* name : {"pipe.png", "folder.png"}) {
    EXPECT_FALSE(read_png(file(name))) << name;
    EXPECT_FALSE(read_picture(file(name))) << name;
    int width = 0, height = 0;
    EXPECT_FALSE(read_png_bands(file(name), 1, width, height, [](int, int, std::span<const std::uint8_t>) {}));
  }
}

}  // namespace
}  // namespace br::gfx
