// The picture readers on a file holding the input: the whole-picture read and the banded read
// that uploads a page a few rows at a time (other picture formats go to SDL_image). What they
// give must match the size they report.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/gfx/png_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  // SDL makes its error buffer at the first error a thread meets and keeps it: made here, before
  // any input, it is not taken for a leak of the input that first fails to decode.
  static const bool error_buffer = (SDL_SetError("none yet"), true);
  (void)error_buffer;
  static const br::fuzz::ScratchFolder folder("png");
  const std::string file = folder.put("picture.png", br::fuzz::as_text(data, size)).string();

  if (const auto pixels = br::gfx::read_png(file)) {
    if (pixels->width <= 0 || pixels->height <= 0 ||
        pixels->rgba.size() != static_cast<std::size_t>(pixels->width) * pixels->height * 4)
      __builtin_trap();
  }
  int width = 0, height = 0, next_row = 0;
  const bool whole =
      br::gfx::read_png_bands(file, 7, width, height, [&](int first_row, int rows, std::span<const std::uint8_t> rgba) {
        if (first_row != next_row || rows <= 0 || first_row + rows > height ||
            rgba.size() != static_cast<std::size_t>(rows) * width * 4)
          __builtin_trap();
        next_row += rows;
      });
  if (whole && next_row != height) __builtin_trap();
  return 0;
}
