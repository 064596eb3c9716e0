// Atlas page files: they read back the exact pixels written, whole or band by band, from a file
// or from memory, and damaged, cut or oversized files give nothing instead of a crash, a huge
// allocation or wrong pixels.
#include "platform/gfx/page_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace br::gfx {
namespace {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, because the iterator of a failed stream
// equals the end iterator straight away.
std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Overwrites four bytes in place, lowest byte first whatever the host's byte order: 100000
// (0x000186a0) becomes a0 86 01 00. The string must already reach at + 4 bytes, as nothing here
// grows it.
void put_le32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

// Gives each test one valid page on disk and the same bytes in good_. Tests that need a bad page
// change a copy of good_ and write it under another name, so the valid page stays intact to
// compare against.
class PageFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process use the same folder in turn, which is why TearDown removes it with
    // everything in it.
    dir_ = fs::path(::testing::TempDir()) / ("br_page_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // 5 × 7 pixels, every byte different from its neighbours, so a row out of place shows.
    pixels_.width = 5;
    pixels_.height = 7;
    // The cast keeps the value modulo 256. As 7 and 256 share no factor and there are only 140
    // bytes, no value occurs twice: a swapped channel, pixel or row changes the result.
    for (int i = 0; i < 5 * 7 * 4; ++i) pixels_.rgba.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    // A fatal failure in SetUp keeps the test body from running, so no test works from a page that
    // was never written.
    ASSERT_TRUE(write_page(file("a.zrgba"), pixels_.width, pixels_.height, pixels_.rgba));
    good_ = bytes_of(file("a.zrgba"));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string file(const char* name) const { return (dir_ / name).string(); }

  fs::path dir_;
  Pixels pixels_;
  std::string good_;  // the bytes of a.zrgba
};

TEST_F(PageFile, APageReadsBackTheExactPixelsWrittenFromAFileOrFromMemory) {
  const auto read = read_page(file("a.zrgba"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 5);
  EXPECT_EQ(read->height, 7);
  EXPECT_EQ(read->rgba, pixels_.rgba);
  // The string holds char while the decoder takes unsigned bytes, hence the cast; the span only
  // points into good_.
  const auto decoded = decode_page({reinterpret_cast<const std::uint8_t*>(good_.data()), good_.size()});
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->rgba, pixels_.rgba);
  int width = 0, height = 0;
  ASSERT_TRUE(read_page_size(file("a.zrgba"), width, height));
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 7);
}

TEST_F(PageFile, BandsOfRowsAddUpToTheWholePage) {
  // One row at a time, a size that leaves a short last band (3 + 3 + 1), the exact height, and a
  // size beyond the height, which must give a single band of 7 rows.
  for (const int band_rows : {1, 3, 7, 64}) {
    SCOPED_TRACE(band_rows);
    std::vector<std::uint8_t> joined;
    std::vector<int> firsts;
    int width = 0, height = 0;
    ASSERT_TRUE(read_page_bands(file("a.zrgba"), band_rows, width, height,
                                [&](int first_row, int rows, std::span<const std::uint8_t> rgba) {
                                  // The callback captures width by reference, so this sees what
                                  // read_page_bands has stored by the time it hands over a band. A
                                  // caller may rely on that to size its own buffers in the first
                                  // call.
                                  EXPECT_EQ(width, 5) << "the size is known before the first band";
                                  EXPECT_EQ(rgba.size(), static_cast<std::size_t>(rows) * 5 * 4);
                                  firsts.push_back(first_row);
                                  joined.insert(joined.end(), rgba.begin(), rgba.end());
                                }));
    EXPECT_EQ(joined, pixels_.rgba);
    EXPECT_EQ(firsts.front(), 0);
    // Rounds the division up: bands of 3 give (7 + 2) / 3 = 3 calls, bands of 64 give 70 / 64 = 1.
    EXPECT_EQ(static_cast<int>(firsts.size()), (7 + band_rows - 1) / band_rows);
  }
}

TEST_F(PageFile, EitherKindOfPictureFileIsReadByItsContentNotItsName) {
  ASSERT_TRUE(write_png(file("b.png"), pixels_));
  // A page under a PNG's name: a reader choosing its decoder by the extension would fail on this
  // one.
  fs::copy_file(file("a.zrgba"), file("page.png"));
  for (const char* name : {"a.zrgba", "b.png", "page.png"}) {
    SCOPED_TRACE(name);
    const auto whole = read_picture(file(name));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->rgba, pixels_.rgba);
    std::vector<std::uint8_t> joined;
    int width = 0, height = 0;
    // Seven rows in bands of two end with a band of one row, for the page and the PNG alike.
    ASSERT_TRUE(read_picture_bands(file(name), 2, width, height, [&](int, int, std::span<const std::uint8_t> rgba) {
      joined.insert(joined.end(), rgba.begin(), rgba.end());
    }));
    EXPECT_EQ(joined, pixels_.rgba);
  }
  EXPECT_FALSE(is_page_file(file("b.png")));
  EXPECT_TRUE(is_page_file(file("page.png")));
}

TEST_F(PageFile, DamagedCutAndOversizedPagesGiveNothing) {
  // Each damage function edits its own fresh copy of the valid bytes, so the cases do not build on
  // one another.
  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  // The pixel data starts after these 16 bytes. The cases below also rely on the width standing at
  // byte 8 and the height at byte 12, both little-endian; a change of the layout has to be
  // followed here.
  constexpr std::size_t kHeader = 16;
  const Case cases[] = {
      {"cut in half", [](std::string& b) { b.resize(b.size() / 2); }},
      {"the header only", [&](std::string& b) { b.resize(kHeader); }},
      {"the header cut", [](std::string& b) { b.resize(10); }},
      {"an empty file", [](std::string& b) { b.clear(); }},
      {"another magic", [](std::string& b) { b[0] = 'X'; }},
      {"a byte of the pixels flipped", [&](std::string& b) { b[kHeader + (b.size() - kHeader) / 2] ^= 0x5a; }},
      {"the checksum changed", [](std::string& b) { b.back() ^= 1; }},
      {"bytes after the pixels", [](std::string& b) { b += "more"; }},
      {"a second page after the first", [&](std::string& b) { b += b.substr(kHeader); }},
      {"a header one row taller than its pixels", [](std::string& b) { put_le32(b, 12, 8); }},
      {"a header one row shorter than its pixels", [](std::string& b) { put_le32(b, 12, 6); }},
      {"a zero width", [](std::string& b) { put_le32(b, 8, 0); }},
      // 100 000 × 100 000 pixels (40 GB of RGBA): nothing is allocated.
      {"a size no texture has", [](std::string& b) { put_le32(b, 8, 100000), put_le32(b, 12, 100000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    c.damage(bytes);
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // readers open it. Truncating matters because the cases differ in length, and a longer earlier
    // case would otherwise leave its tail behind.
    std::ofstream(file("bad.zrgba"), std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_FALSE(read_page(file("bad.zrgba")));
    EXPECT_FALSE(read_picture(file("bad.zrgba")));
    EXPECT_FALSE(decode_page({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    int width = 0, height = 0;
    // The callback accepts bands without complaint: the test leaves open whether some arrive
    // before the damage is found. A caller therefore has to wait for the return value before it
    // trusts the rows it was given.
    EXPECT_FALSE(read_page_bands(file("bad.zrgba"), 2, width, height, [](int, int, std::span<const std::uint8_t>) {}));
  }
  EXPECT_FALSE(read_page(file("missing.zrgba")));
  // 5 × 7 pixels need 140 bytes, and only 10 are offered.
  EXPECT_FALSE(write_page(file("short.zrgba"), 5, 7, std::span(pixels_.rgba).first(10)))
      << "fewer pixels than the size";
  // The parent folder does not exist, and write_page is expected to fail rather than create it.
  EXPECT_FALSE(write_page((dir_ / "no" / "folder.zrgba").string(), 5, 7, pixels_.rgba));
}

TEST_F(PageFile, AHeaderLargerThanTheAtlasBuildersLargestPageIsRefusedBeforeAnythingIsDecoded) {
  // A page file is tiny beside its pixels, so only the header bounds what a file can cost.
  struct Case {
    std::uint32_t width, height;
    bool read;
  };
  // The limit holds for each side, not for the area: 4097 × 16 is refused although it has far
  // fewer pixels than 4096 × 4096, which is accepted.
  for (const Case c : {Case{4096, 4096, true}, Case{4097, 16, false}, Case{16, 4097, false}, Case{8192, 8192, false},
                       Case{16384, 16384, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::string bytes = good_;
    put_le32(bytes, 8, c.width);
    put_le32(bytes, 12, c.height);
    std::ofstream(file("big.zrgba"), std::ios::binary | std::ios::trunc) << bytes;
    int width = 0, height = 0;
    // Reading the size looks no further than the header's claim, so 4096 × 4096 succeeds here even
    // though the whole read below fails for want of pixels.
    EXPECT_EQ(read_page_size(file("big.zrgba"), width, height), c.read);
    EXPECT_FALSE(read_page(file("big.zrgba"))) << "its frame holds 5 x 7 pixels";
  }
  // The buffer matches the size exactly, which leaves the width as the only reason to refuse the
  // write.
  const std::vector<std::uint8_t> too_wide(std::size_t{4097} * 4, 0);
  EXPECT_FALSE(write_page(file("wide.zrgba"), 4097, 1, too_wide)) << "a page no reader takes is not written";
}

}  // namespace
}  // namespace br::gfx
