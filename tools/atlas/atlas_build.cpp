#include "atlas/atlas_build.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "atlas/frame_grid.h"
#include "atlas/packer.h"
#include "atlas/pixels.h"
#include "atlas/raster_cache.h"
#include "atlas/sources.h"
#include "platform/gfx/page_file.h"

namespace atlas {
namespace fs = std::filesystem;
namespace {

struct Built {
  ImageSource source;
  std::vector<Pixels> frames;
  std::size_t rect = 0;  // index of its frames' block among the packed rectangles
  FrameGrid grid;
  std::vector<Placement> placed;  // each frame's place on the pages
};

// Whole numbers are written without a fraction (24, not 24.0).
nlohmann::json number(double v) {
  if (v == std::floor(v) && std::abs(v) < 1e15) return static_cast<long long>(v);
  return v;
}

// The inclusive box of pixels with any opacity, in design pixels, over every frame;
// [0, 0, 0, 0] when no pixel is opaque.
std::array<int, 4> opaque_box(const std::vector<Pixels>& frames, int scale) {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  for (const auto& f : frames)
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x)
        if (f.at(x, y)[3] != 0) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
  if (right < 0) return {0, 0, 0, 0};
  return {left / scale, top / scale, right / scale, bottom / scale};
}

// Pictures of at least this many page pixels get strips: smaller ones cost little to draw whole.
constexpr long long kStripMinPixels = 256 * 256;
// Width of a strip in page pixels.
constexpr int kStripWidth = 32;

// A picture's strips. A picture opaque throughout is one opaque strip whatever its size, so the
// sky goes without blending. Otherwise each column band of kStripWidth page pixels as the rows that show any
// pixel of it, and of those the longest run of rows that is opaque throughout, over every
// frame. Linear filtering reads the pixels on either side of a texel, so the visible rows
// reach one pixel further each way and the opaque run stays one pixel inside, and each band
// looks at the columns beside it too. Bands that show nothing are left out.
nlohmann::json strips_of(const std::vector<Pixels>& frames) {
  nlohmann::json strips = nlohmann::json::array();
  const int w = frames[0].width, h = frames[0].height;
  const bool opaque = std::all_of(frames.begin(), frames.end(), [](const Pixels& f) {
    for (std::size_t i = 3; i < f.rgba.size(); i += 4) {
      if (f.rgba[i] != 255) return false;
    }
    return true;
  });
  if (opaque) {
    // Its gutter repeats its edge, so filtering finds it opaque up to its edges.
    strips.push_back({0, w, 0, h, 0, h});
    return strips;
  }
  if (static_cast<long long>(w) * h < kStripMinPixels) return strips;
  for (int x0 = 0; x0 < w; x0 += kStripWidth) {
    const int x1 = std::min(w, x0 + kStripWidth);
    const int cl = std::max(0, x0 - 1), cr = std::min(w, x1 + 1);  // the columns filtering reads
    int first = h, last = -1, run_start = 0, best_start = 0, best_end = 0;
    for (int y = 0; y < h; ++y) {
      bool any = false, all = true;
      for (const Pixels& f : frames) {
        for (int x = cl; x < cr; ++x) {
          const std::uint8_t a = f.at(x, y)[3];
          any = any || a != 0;
          all = all && a == 255;
        }
      }
      if (any) first = std::min(first, y), last = y;
      if (!all) run_start = y + 1;
      if (all && y + 1 - run_start > best_end - best_start) best_start = run_start, best_end = y + 1;
    }
    if (last < 0) continue;
    const int top = std::max(0, first - 1), bottom = std::min(h, last + 2);
    int opaque_top = best_start + 1, opaque_bottom = best_end - 1;
    if (opaque_top >= opaque_bottom) opaque_top = opaque_bottom = top;
    strips.push_back({x0, x1, top, bottom, opaque_top, opaque_bottom});
  }
  return strips;
}

// A picture in the format its file name asks for: the page format for atlas pages and the
// large screen backgrounds a scene's first frame waits for, PNG otherwise.
bool save_picture_file(const Pixels& picture, const fs::path& path) {
  if (path.extension() != br::gfx::kPageFileExtension) return save_png(picture, path);
  return br::gfx::write_page(path.string(), picture.width, picture.height, picture.rgba);
}

bool rasterise(RasterCache& cache, Built& image) {
  for (const auto& svg : image.source.frames) {
    auto png = cache.png_for(svg, image.source.file.empty() ? image.source.scale : std::optional<int>(1));
    auto pixels = png ? load_png(*png) : std::nullopt;
    if (!pixels) {
      std::cerr << "atlas: " << image.source.name << ": cannot rasterise " << svg << "\n";
      return false;
    }
    if (!image.frames.empty() && (pixels->width != image.frames[0].width || pixels->height != image.frames[0].height)) {
      std::cerr << "atlas: " << image.source.name << ": frame " << svg << " differs in size from frame 0\n";
      return false;
    }
    image.frames.push_back(std::move(*pixels));
  }
  return true;
}

nlohmann::json describe(const Built& image, int scale) {
  const Pixels& f0 = image.frames[0];
  const int width = (f0.width + scale - 1) / scale;
  const int height = (f0.height + scale - 1) / scale;
  const auto box = opaque_box(image.frames, scale);
  nlohmann::json frames = nlohmann::json::array();
  for (std::size_t i = 0; i < image.frames.size(); ++i) {
    const Placement& p = image.placed[i];
    frames.push_back({{"page", p.page}, {"x", p.x}, {"y", p.y}, {"w", f0.width}, {"h", f0.height}});
  }
  nlohmann::json out = {{"width", width},
                        {"height", height},
                        {"xorigin", number(image.source.origin_x.value_or(width / 2.0))},
                        {"yorigin", number(image.source.origin_y.value_or(height / 2.0))},
                        {"bbox", {box[0], box[1], box[2], box[3]}},
                        {"mask", image.source.mask},
                        {"frames", frames}};
  if (nlohmann::json strips = strips_of(image.frames); !strips.empty()) out["strips"] = std::move(strips);
  return out;
}

}  // namespace

BuildResult build_atlas(const BuildOptions& options) {
  BuildResult result;
  result.ok = true;
  const int max_side = std::clamp(options.max_page_side, 16, 4096);
  RasterCache cache(options.rsvg, options.cache, options.scale);
  std::error_code ec;
  fs::create_directories(options.out / "textures", ec);

  nlohmann::json index = {{"scale", options.scale},
                          {"pages", nlohmann::json::array()},
                          {"images", nlohmann::json::object()},
                          {"textures", nlohmann::json::object()}};
  std::vector<Built> packed;
  std::vector<Size> rects;
  std::vector<std::string> rect_groups;
  for (auto& source : find_sources(options.source)) {
    Built image;
    image.source = std::move(source);
    if (!rasterise(cache, image)) {
      result.ok = false;
      continue;
    }
    if (!image.source.file.empty()) {
      // Loaded by path, drawn at its pixel size: one design pixel per pixel.
      const fs::path file = fs::path(image.source.file).lexically_normal();
      if (file.is_absolute() || file.empty() || *file.begin() == "..") {
        std::cerr << "atlas: " << image.source.name << ": file " << image.source.file << " leaves the data folder\n";
        result.ok = false;
        continue;
      }
      fs::create_directories((options.out.parent_path() / file).parent_path(), ec);
      if (!save_picture_file(image.frames[0], options.out.parent_path() / file)) result.ok = false;
      ++result.images;
      continue;
    }
    if (image.source.texture) {
      const std::string file = "textures/" + image.source.name + ".png";
      if (!save_png(image.frames[0], options.out / file)) result.ok = false;
      index["textures"][image.source.name] = file;
      ++result.images;
      continue;
    }
    image.rect = rects.size();
    const Size frame{image.frames[0].width, image.frames[0].height};
    image.grid = frame_grid(static_cast<int>(image.frames.size()), frame, options.padding, max_side);
    rects.push_back(image.grid.block);
    rect_groups.push_back(image.source.page_group);
    packed.push_back(std::move(image));
  }
  cache.save_manifest();
  result.rasterised = cache.rasterised();
  result.reused = cache.reused();

  const GroupedPacking grouped = pack_grouped(rects, rect_groups, max_side, options.padding);
  const Packing& packing = grouped.packing;
  std::vector<Pixels> pages;
  for (const auto& size : packing.pages) pages.emplace_back(size.width, size.height);
  for (auto& image : packed) {
    const Placement& block = packing.placements[image.rect];
    if (block.page < 0) {
      std::cerr << "atlas: " << image.source.name << (image.frames.size() > 1 ? " (its frames together)" : "")
                << " is larger than a page (" << max_side << " px); left out\n";
      result.ok = false;
      continue;
    }
    const Size frame{image.frames[0].width, image.frames[0].height};
    for (std::size_t i = 0; i < image.frames.size(); ++i)
      image.placed.push_back(frame_placement(image.grid, block, static_cast<int>(i), frame, options.padding));
    for (std::size_t i = 0; i < image.frames.size(); ++i) {
      const Placement& p = image.placed[i];
      Pixels& page = pages[static_cast<std::size_t>(p.page)];
      blit(image.frames[i], page, p.x, p.y);
      extrude(page, p.x, p.y, image.frames[i].width, image.frames[i].height, options.padding);
    }
    index["images"][image.source.name] = describe(image, image.source.scale.value_or(options.scale));
    ++result.images;
  }

  // Pages in the game's fast-decoding page format; pictures loaded by path stay PNG.
  const auto page_file = [](std::size_t i) { return "page_" + std::to_string(i) + br::gfx::kPageFileExtension; };
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string file = page_file(i);
    if (!save_picture_file(pages[i], options.out / file)) {
      std::cerr << "atlas: cannot write " << (options.out / file).string() << "\n";
      result.ok = false;
    }
    index["pages"].push_back(file);
  }
  index["page_groups"] = grouped.page_groups;
  // Pages left over from a larger earlier build would only confuse a reader of the folder.
  for (std::size_t i = pages.size(); fs::remove(options.out / page_file(i), ec); ++i) {
  }
  // So would the PNG pages of builds before the page format.
  for (std::size_t i = 0; fs::remove(options.out / ("page_" + std::to_string(i) + ".png"), ec); ++i) {
  }
  result.pages = static_cast<int>(pages.size());
  std::ofstream(options.out / "index.json") << index.dump(1) << "\n";
  return result;
}

}  // namespace atlas
