#pragma once
// Atlas page files: the page's RGBA8 pixels as one zstd frame behind a small header. A page is
// megabytes of pixels that are mostly clear, and inflating a 2048² PNG took tens of
// milliseconds of a scene's first frame; this decodes about twenty times faster and is
// smaller on disk. Pictures that are not pages stay PNG; every reader here takes either.
//
// Layout: the 8 bytes "BRPAGE1\n", width and height (32-bit little-endian), then a zstd frame
// whose content is width × height × 4 bytes (rows top to bottom).
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/png_file.h"

namespace br::gfx {

/// The file name extension of page files.
inline constexpr const char* kPageFileExtension = ".zrgba";

/// Whether the file starts like a page file (the header only; the pixels may still be damaged).
bool is_page_file(const std::string& path);

/// Width and height from a page file's header; false when it is not a page file or claims a
/// size no texture has.
bool read_page_size(const std::string& path, int& width, int& height);

/// Decodes a page file `band_rows` rows at a time, like read_png_bands: `width` and `height`
/// are set before the first band. False when the file is not a page file, is damaged
/// (possibly after some bands) or claims a size no texture has.
bool read_page_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band);

/// Decodes a whole page file; nothing when it cannot be read (no log line: callers log).
std::optional<Pixels> read_page(const std::string& path);

/// Decodes page file bytes held in memory; nothing when they are not a whole, sound page.
std::optional<Pixels> decode_page(std::span<const std::uint8_t> bytes);

/// Writes pixels as a page file; false on failure (no log line: callers log).
bool write_page(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

/// A picture file of either kind, whole: a page file or anything read_png reads.
std::optional<Pixels> read_picture(const std::string& path);

/// A picture file of either kind, in bands (see read_png_bands); false for a picture that
/// cannot be read band by band (an interlaced PNG, another format) as well as a damaged one.
bool read_picture_bands(const std::string& path, int band_rows, int& width, int& height, const PngBand& band);

}  // namespace br::gfx
