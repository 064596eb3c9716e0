#include "platform/text/outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace br::text {
namespace {

// One step of the line's reach: an offset (as a distance in the grown buffer) and its weight.
struct Reach {
  std::ptrdiff_t offset = 0;
  float weight = 0;
};

// The offsets within the radius whose weight is above 0, heaviest first, the centre left out
// (a pixel's own ink already counts in full). Sorted so a pixel stops at the first offset that
// cannot beat what it has.
std::vector<Reach> reach_of(int radius, double thickness, double roundness, std::ptrdiff_t stride) {
  std::vector<Reach> out;
  for (int j = -radius; j <= radius; ++j) {
    for (int i = -radius; i <= radius; ++i) {
      if (i == 0 && j == 0) continue;
      const double square = std::max(std::abs(i), std::abs(j));
      const double round = std::sqrt(static_cast<double>(i * i + j * j));
      const double d = square + (round - square) * roundness;
      const double w = std::clamp(thickness + 0.5 - d, 0.0, 1.0);
      if (w > 0) out.push_back({j * stride + i, static_cast<float>(w)});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Reach& a, const Reach& b) { return a.weight > b.weight; });
  return out;
}

// For each pixel of a width × height grid, whether any of `solid` lies within `radius` pixels
// on both axes (a square), by running counts along the rows and then the columns.
std::vector<std::uint8_t> near_ink(const std::vector<float>& solid, int width, int height, int radius) {
  std::vector<int> across(solid.size(), 0);
  for (int y = 0; y < height; ++y) {
    const float* row = &solid[static_cast<std::size_t>(y) * width];
    int* out = &across[static_cast<std::size_t>(y) * width];
    int count = 0;
    for (int x = 0; x < std::min(radius, width); ++x) count += row[x] > 0;
    for (int x = 0; x < width; ++x) {
      if (x + radius < width) count += row[x + radius] > 0;
      out[x] = count;
      if (x - radius >= 0) count -= row[x - radius] > 0;
    }
  }
  std::vector<std::uint8_t> near(solid.size(), 0);
  std::vector<int> count(static_cast<std::size_t>(width), 0);
  for (int y = 0; y < std::min(radius, height); ++y) {
    for (int x = 0; x < width; ++x) count[x] += across[static_cast<std::size_t>(y) * width + x];
  }
  for (int y = 0; y < height; ++y) {
    if (y + radius < height) {
      for (int x = 0; x < width; ++x) count[x] += across[static_cast<std::size_t>(y + radius) * width + x];
    }
    for (int x = 0; x < width; ++x) near[static_cast<std::size_t>(y) * width + x] = count[x] > 0;
    if (y - radius >= 0) {
      for (int x = 0; x < width; ++x) count[x] -= across[static_cast<std::size_t>(y - radius) * width + x];
    }
  }
  return near;
}

// Whole pixels the line reaches, at most the shader's reach.
int reach_radius(double thickness) {
  return static_cast<int>(std::clamp(std::ceil(thickness), 0.0, static_cast<double>(kMaxOutlineRadius)));
}

std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

}  // namespace

std::vector<float> outline_coverage(const Picture& picture, int pad, double thickness, double roundness,
                                    double tolerance) {
  pad = std::max(pad, 0);
  const int out_w = picture.width + 2 * pad;
  const int out_h = picture.height + 2 * pad;
  std::vector<float> out(static_cast<std::size_t>(out_w) * out_h, 0.0f);
  if (picture.width < 1 || picture.height < 1 ||
      picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
    return out;
  }
  const double t = std::isfinite(thickness) ? thickness : 0;
  const int radius = reach_radius(t);
  // The solid values on a grid with room for the reach round the grown picture: reads past its
  // edge find no ink.
  const int margin = pad + radius;
  const int grid_w = picture.width + 2 * margin;
  const int grid_h = picture.height + 2 * margin;
  std::vector<float> solid(static_cast<std::size_t>(grid_w) * grid_h, 0.0f);
  const double tol = std::max(tolerance, 0.001);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const double a = picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3] / 255.0;
      solid[static_cast<std::size_t>(y + margin) * grid_w + x + margin] =
          static_cast<float>(std::clamp(a / tol, 0.0, 1.0));
    }
  }
  const std::vector<Reach> reach = reach_of(radius, t, std::clamp(roundness, 0.0, 1.0), grid_w);
  const std::vector<std::uint8_t> near = near_ink(solid, grid_w, grid_h, radius);
  for (int y = 0; y < out_h; ++y) {
    const std::size_t grid_row = static_cast<std::size_t>(y + radius) * grid_w + radius;
    for (int x = 0; x < out_w; ++x) {
      const std::size_t g = grid_row + x;
      float best = solid[g];
      if (best < 1 && near[g]) {
        for (const Reach& r : reach) {
          if (r.weight <= best) break;  // every later offset weighs no more
          const float v = r.weight * solid[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(g) + r.offset)];
          best = std::max(best, v);
        }
      }
      out[static_cast<std::size_t>(y) * out_w + x] = best;
    }
  }
  return out;
}

OutlinedPicture outline_picture(const Picture& picture, const OutlineStyle& style) {
  OutlinedPicture out;
  const bool has_line = std::isfinite(style.thickness) && style.thickness > 0 && style.line_alpha > 0;
  out.pad = has_line ? reach_radius(style.thickness) : 0;
  out.width = std::max(1, picture.width) + 2 * out.pad;
  out.height = std::max(1, picture.height) + 2 * out.pad;
  out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
  const bool valid = picture.width >= 1 && picture.height >= 1 &&
                     picture.rgba.size() >= static_cast<std::size_t>(picture.width) * picture.height * 4;
  if (!valid) return out;
  std::vector<float> line;
  if (has_line) line = outline_coverage(picture, out.pad, style.thickness, style.roundness, style.tolerance);
  // The text's opacity for each ink value.
  std::array<float, 256> text_alpha{};
  const double opacity = std::clamp(style.text_alpha, 0.0, 1.0) * style.text.a / 255.0;
  for (int v = 0; v < 256; ++v) text_alpha[static_cast<std::size_t>(v)] = static_cast<float>(opacity * v / 255.0);
  const float line_alpha = static_cast<float>(std::clamp(style.line_alpha, 0.0, 1.0));
  const float text_r = style.text.r, text_g = style.text.g, text_b = style.text.b;
  const float line_r = style.line.r, line_g = style.line.g, line_b = style.line.b;
  for (int y = 0; y < out.height; ++y) {
    const int sy = y - out.pad;
    const bool source_row = sy >= 0 && sy < picture.height;
    for (int x = 0; x < out.width; ++x) {
      const int sx = x - out.pad;
      const std::size_t i = static_cast<std::size_t>(y) * out.width + x;
      std::uint8_t ink = 0;
      if (source_row && sx >= 0 && sx < picture.width) {
        ink = picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4 + 3];
      }
      const float ta = text_alpha[ink];
      const float la = has_line ? line_alpha * line[i] * (1 - ta) : 0.0f;
      // The text over the line, both with colour times alpha.
      std::uint8_t* px = &out.rgba[i * 4];
      px[0] = to_byte(text_r * ta + line_r * la);
      px[1] = to_byte(text_g * ta + line_g * la);
      px[2] = to_byte(text_b * ta + line_b * la);
      px[3] = to_byte(255 * (ta + la));
    }
  }
  return out;
}

}  // namespace br::text
