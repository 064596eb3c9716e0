#pragma once
// A hidden window with an OpenGL ES 3.0 context under the offscreen driver, a test data
// root with the shipped shaders and a small generated atlas, and pixel read-back helpers.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/offscreen_gl.h"
#include "platform/gfx/png_file.h"
#include "platform/gfx/renderer.h"

namespace br::gfx::testing {

/// RGBA of one pixel.
struct Rgba {
  std::array<int, 4> c{};
  Rgba() = default;
  Rgba(int r, int g, int b, int a) : c{r, g, b, a} {}
  int operator[](int i) const { return c[i]; }
  friend bool operator==(const Rgba&, const Rgba&) = default;
};
/// Prints an Rgba in failure messages.
std::ostream& operator<<(std::ostream& out, const Rgba& c);

/// Writes a temporary data root: "shaders" copied from the source tree, an atlas of one page
/// with the images the tests use (see atlas_fixture.cpp).
std::filesystem::path make_test_data_root();

/// Pixels read back from the renderer, rows top to bottom.
struct Readback {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Rgba at(int x, int y) const;
};

/// Channel-wise |a − b| ≤ tolerance.
bool near(const Rgba& a, const Rgba& b, int tolerance = 2);

class GlFixture : public ::testing::Test {
 protected:
  static constexpr int width = 64;
  static constexpr int height = 64;

  void SetUp() override;
  void TearDown() override;
  /// Starts a frame on the whole 64 × 64 window, screen layer of the same size, cleared black.
  void begin();
  Readback screen();
  Readback target(TargetId id);

  std::unique_ptr<app::OffscreenGl> gl_;
  std::filesystem::path root_;
  std::unique_ptr<Renderer> r_;
};

}  // namespace br::gfx::testing
