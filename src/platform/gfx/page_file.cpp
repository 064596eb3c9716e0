#include "platform/gfx/page_file.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/storage/files.h"

namespace br::gfx {

namespace {

constexpr std::array<std::uint8_t, 8> kMagic = {'B', 'R', 'P', 'A', 'G', 'E', '1', '\n'};
constexpr std::size_t kHeaderBytes = kMagic.size() + 8;
// The atlas builder's largest page side (its screen-wide backgrounds are smaller). A header
// claiming more is no page of the game's, and refused before anything is decoded: a frame of
// zeros packs about 32 000 to one, so a 33 KB file claiming 16384² would make the reader
// allocate a whole gibibyte (and the renderer upload a texture as large).
constexpr std::uint32_t kMaxPageSide = 4096;
// The largest history window a page's frame may ask the decoder for (2^24 bytes = 16 MiB):
// a damaged header asking for more must not make the decoder allocate it.
constexpr int kMaxWindowLog = 24;
// The writer's history window (2^20 bytes = 1 MiB, 128 rows of a 2048-pixel page). Decoding in
// bands, the reader keeps a window of this size: an 8 MiB window made every page load cost
// 8 MiB more memory at its peak, for pages only a tenth smaller.
constexpr int kWriteWindowLog = 20;
// The writer's zstd level: pages are written once by the atlas build and read at every scene
// change, so they get the slow, strong end (decoding speed hardly depends on the level).
constexpr int kCompressionLevel = 19;

std::uint32_t le32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

void put_le32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The size a header gives; false when it is no page header or the size is not a texture's.
bool parse_header(std::span<const std::uint8_t> head, int& width, int& height) {
  if (head.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), head.begin())) return false;
  const std::uint32_t w = le32(head.data() + kMagic.size()), h = le32(head.data() + kMagic.size() + 4);
  if (w == 0 || h == 0 || w > kMaxPageSide || h > kMaxPageSide) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct DStreamFree {
  void operator()(ZSTD_DStream* s) const { ZSTD_freeDStream(s); }
};

// Decodes a page from `read` (fills a buffer, returns the bytes it gave; 0 at the end) band
// by band. The frame has to hold exactly the header's pixels and end the input.
template <class Read>
bool decode_bands(Read read, int band_rows, int& width, int& height, const PngBand& band) {
  width = height = 0;
  if (band_rows < 1) return false;
  std::array<std::uint8_t, kHeaderBytes> head{};
  int w = 0, h = 0;
  if (read(head.data(), head.size()) != head.size() || !parse_header(head, w, h)) return false;
  std::unique_ptr<ZSTD_DStream, DStreamFree> stream(ZSTD_createDStream());
  if (!stream || ZSTD_isError(ZSTD_DCtx_setParameter(stream.get(), ZSTD_d_windowLogMax, kMaxWindowLog))) return false;

  std::vector<std::uint8_t> in(ZSTD_DStreamInSize());
  ZSTD_inBuffer input{in.data(), 0, 0};
  // Makes input available; false at the end of the file.
  const auto refill = [&] {
    if (input.pos < input.size) return true;
    input.size = read(in.data(), in.size());
    input.pos = 0;
    return input.size > 0;
  };
  const std::size_t row_bytes = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> rows(row_bytes * static_cast<std::size_t>(std::min(band_rows, h)));
  width = w;
  height = h;
  std::size_t pending = 1;  // zstd's last answer: 0 once the frame is complete
  for (int y = 0; y < h; y += band_rows) {
    const int n = std::min(band_rows, h - y);
    ZSTD_outBuffer out{rows.data(), row_bytes * static_cast<std::size_t>(n), 0};
    while (out.pos < out.size) {
      if (pending == 0 || !refill()) return false;  // the frame or the file ended early
      pending = ZSTD_decompressStream(stream.get(), &out, &input);
      if (ZSTD_isError(pending)) return false;
    }
    band(y, n, std::span<const std::uint8_t>(rows.data(), out.size));
  }
  // Every pixel is out; what is left of the frame (its checksum) must hold no more pixels.
  std::uint8_t extra = 0;
  while (pending != 0) {
    if (!refill()) return false;
    ZSTD_outBuffer out{&extra, 1, 0};
    const std::size_t before = input.pos;
    pending = ZSTD_decompressStream(stream.get(), &out, &input);
    if (ZSTD_isError(pending) || out.pos != 0 || (pending != 0 && input.pos == before)) return false;
  }
  return input.pos == input.size && read(in.data(), in.size()) == 0;
}

}  // namespace

bool is_page_file(const std::string& path) {
  int width = 0, height = 0;
  return read_page_size(path, width, height);
}

bool read_page_size(const std::string& path, int& width, int& height) {
  File file(storage::open_for_reading(path));
  std::array<std::uint8_t, kHeaderBytes> head{};
  return file && std::fread(head.data(), 1, head.size(), file.get()) == head.size() &&
         parse_header(head, width, height);
}

bool read_page_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band) {
  width = height = 0;
  File file(storage::open_for_reading(path));
  if (!file) return false;
  const auto read = [&](std::uint8_t* into, std::size_t max) { return std::fread(into, 1, max, file.get()); };
  return decode_bands(read, band_rows, width, height, band);
}

namespace {

// Collects the bands of a decode into one picture.
template <class Decode>
std::optional<Pixels> whole(Decode decode) {
  Pixels out;
  const bool ok = decode(
      [&](int first_row, int, std::span<const std::uint8_t> rgba) {
        if (first_row == 0) out.rgba.reserve(static_cast<std::size_t>(out.width) * out.height * 4);
        out.rgba.insert(out.rgba.end(), rgba.begin(), rgba.end());
      },
      out.width, out.height);
  if (!ok) return std::nullopt;
  return out;
}

// Rows decoded at a time when a whole picture is wanted: large bands, few calls.
constexpr int kWholeBandRows = 256;

}  // namespace

std::optional<Pixels> read_page(const std::string& path) {
  return whole([&](const PngBand& band, int& width, int& height) {
    return read_page_bands(path, kWholeBandRows, width, height, band);
  });
}

std::optional<Pixels> decode_page(std::span<const std::uint8_t> bytes) {
  return whole([&](const PngBand& band, int& width, int& height) {
    std::size_t at = 0;
    const auto read = [&](std::uint8_t* into, std::size_t max) {
      const std::size_t n = std::min(max, bytes.size() - at);
      if (n > 0) std::memcpy(into, bytes.data() + at, n);
      at += n;
      return n;
    };
    return decode_bands(read, kWholeBandRows, width, height, band);
  });
}

bool write_page(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || static_cast<std::uint32_t>(width) > kMaxPageSide ||
      static_cast<std::uint32_t>(height) > kMaxPageSide ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return false;
  }
  std::vector<std::uint8_t> bytes(kHeaderBytes + ZSTD_compressBound(rgba.size()));
  std::copy(kMagic.begin(), kMagic.end(), bytes.begin());
  put_le32(bytes.data() + kMagic.size(), static_cast<std::uint32_t>(width));
  put_le32(bytes.data() + kMagic.size() + 4, static_cast<std::uint32_t>(height));
  ZSTD_CCtx* cctx = ZSTD_createCCtx();
  if (!cctx) return false;
  // The checksum lets a reader tell a damaged page from one that merely decodes.
  ZSTD_CCtx_setParameter(cctx, ZSTD_c_compressionLevel, kCompressionLevel);
  ZSTD_CCtx_setParameter(cctx, ZSTD_c_checksumFlag, 1);
  ZSTD_CCtx_setParameter(cctx, ZSTD_c_windowLog, kWriteWindowLog);
  const std::size_t packed =
      ZSTD_compress2(cctx, bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes, rgba.data(), rgba.size());
  ZSTD_freeCCtx(cctx);
  if (ZSTD_isError(packed)) return false;
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const std::size_t total = kHeaderBytes + packed;
  const bool written = std::fwrite(bytes.data(), 1, total, file.get()) == total;
  return std::fclose(file.release()) == 0 && written;
}

std::optional<Pixels> read_picture(const std::string& path) {
  return is_page_file(path) ? read_page(path) : read_png(path);
}

bool read_picture_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band) {
  if (is_page_file(path)) return read_page_bands(path, band_rows, width, height, band);
  return read_png_bands(path, band_rows, width, height, band);
}

}  // namespace br::gfx
