// 2 000 sprites from two atlas pages through the GL renderer under SDL's offscreen driver.
// Prints draw calls per frame and the CPU time to build and submit a frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/offscreen_gl.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/png_file.h"

namespace {
namespace fs = std::filesystem;
using namespace br::gfx;

constexpr int sprite_count = 2000;
constexpr int images_per_page = 16;

// Two 512² pages, each holding 16 images of 64² in a 4 × 4 grid.
fs::path make_atlas() {
  const fs::path root = fs::temp_directory_path() / ("br_bench_sprites_" + std::to_string(::getpid()));
  fs::create_directories(root / "atlas");
  std::string images;
  for (int page = 0; page < 2; ++page) {
    Pixels p{512, 512, std::vector<std::uint8_t>(512 * 512 * 4, 0)};
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
      p.rgba[i] = static_cast<std::uint8_t>(page * 200);
      p.rgba[i + 1] = static_cast<std::uint8_t>(i / 4 % 251);
      p.rgba[i + 2] = 120;
      p.rgba[i + 3] = 255;
    }
    write_png((root / "atlas" / ("page_" + std::to_string(page) + ".png")).string(), p);
    for (int i = 0; i < images_per_page; ++i) {
      const int x = i % 4 * 128, y = i / 4 * 128;
      if (!images.empty()) images += ',';
      images += std::string("\"spr_") + std::to_string(page) + "_" + std::to_string(i) +
                "\": {\"width\": 32, \"height\": 32, " +
                "\"xorigin\": 16, \"yorigin\": 16, \"bbox\": [0, 0, 31, 31], \"mask\": false, " +
                "\"frames\": [{\"page\": " + std::to_string(page) + ", \"x\": " + std::to_string(x) +
                ", \"y\": " + std::to_string(y) + ", \"w\": 64, \"h\": 64}]}";
    }
  }
  std::ofstream(root / "atlas" / "index.json")
      << "{\"scale\": 2, \"pages\": [\"page_0.png\", \"page_1.png\"], \"images\": {" << images
      << "}, \"textures\": {}}";
#ifdef BR_SOURCE_DIR
  std::error_code ec;  // without the shipped shaders the renderer uses its built-in plain one
  fs::copy(fs::path(BR_SOURCE_DIR) / "data" / "shaders", root / "shaders", ec);
#endif
  return root;
}

void BM_Sprites(benchmark::State& state) {
  const br::app::OffscreenGl gl(1024, 575, "bench");
  if (!gl.ready()) {
    state.SkipWithError(gl.error().c_str());
    return;
  }
  const fs::path root = make_atlas();
  {
    auto renderer = make_gl_renderer(root.string());
    std::vector<ImageId> ids;
    for (int page = 0; page < 2; ++page) {
      for (int i = 0; i < images_per_page; ++i) {
        ids.push_back(renderer->image("spr_" + std::to_string(page) + "_" + std::to_string(i)));
      }
    }
    int calls = 0;
    double cpu_ms = 0;
    for (auto _ : state) {
      const std::clock_t start = std::clock();
      renderer->begin_frame(1024, 575);
      renderer->clear({30, 40, 60, 255}, 1);
      // Depth order keeps each page's sprites together, as a scene's layers do.
      for (int s = 0; s < sprite_count; ++s) {
        const int page = s * 2 / sprite_count;
        const ImageId id = ids[page * images_per_page + s % images_per_page];
        renderer->draw_image_ext(id, 0, s * 37 % 1024, s * 53 % 575, 1 + s % 3 * 0.25, 1, s % 360, c_white, 1);
      }
      renderer->end_frame();
      calls = renderer->draw_calls();
      cpu_ms += 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      state.PauseTiming();
      glFinish();  // the GPU's share is not the CPU cost being measured
      state.ResumeTiming();
    }
    state.counters["draw_calls"] = calls;
    state.counters["cpu_ms_per_frame"] = benchmark::Counter(cpu_ms, benchmark::Counter::kAvgIterations);
  }
  fs::remove_all(root);
}
BENCHMARK(BM_Sprites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
