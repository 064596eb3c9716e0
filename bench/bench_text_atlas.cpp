// 200 text elements rendered into the text atlas through the GL renderer under SDL's offscreen
// driver: three in five drawn with the glyph fonts (en, ru, tr), two in five by the native
// rasteriser (ar, fa), all outlined. Reports the milliseconds to render all 200 (and per text)
// and the atlas pages they use; then the same for 200 texts of one path at a time; then the
// cost of a frame that copies the 200 cells to the screen, and its draw calls.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/offscreen_gl.h"
#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "ui/fonts.h"
#include "ui/text_atlas.h"
#include "ui/text_drawer.h"

namespace {
namespace fs = std::filesystem;
using namespace br;

constexpr int element_count = 200;

const char* const samples[][2] = {
    {"en", "Next race"},
    {"ru", "\u0421\u043B\u0435\u0434\u0443\u044E\u0449\u0430\u044F \u0433\u043E\u043D\u043A\u0430"},
    {"tr", "S\u0131radaki yar\u0131\u015F"},
    {"ar", "\u0627\u0644\u0633\u0628\u0627\u0642 \u0627\u0644\u062A\u0627\u0644\u064A"},
    {"fa", "\u0645\u0633\u0627\u0628\u0642\u0647 \u0628\u0639\u062F\u06CC"}};

fs::path data_root() {
  if (const char* env = std::getenv("BR_DATA_ROOT")) return env;
  char* base = SDL_GetBasePath();
  fs::path root = base ? fs::path(base) / ".." / "data" : fs::path("data");
  SDL_free(base);
  return root;
}

struct GlSession {
  std::unique_ptr<app::OffscreenGl> gl;
  std::unique_ptr<app::Session> session;
  fs::path save_root;

  bool open(benchmark::State& state) {
    gl = std::make_unique<app::OffscreenGl>(1024, 575, "bench");
    if (!gl->ready()) return state.SkipWithError(gl->error().c_str()), false;
    save_root = fs::temp_directory_path() / ("br_bench_text_" + std::to_string(::getpid()));
    app::SessionOptions options;
    options.data_root = data_root();
    options.save_root = save_root;
    options.gl = true;
    session = std::make_unique<app::Session>(options);
    if (!session->ready()) return state.SkipWithError("no GL renderer"), false;
    return true;
  }

  ~GlSession() {
    session.reset();
    gl.reset();
    fs::remove_all(save_root);
  }

  void begin_frame() {
    gfx::Renderer& r = session->renderer();
    r.begin_frame(1024, 575);
    gfx::View view;
    r.set_view(view);
    r.set_layer(gfx::Layer::screen);
  }

  /// Makes and renders the 200 elements, their languages taken in turn from samples
  /// [first, first + count); returns them.
  std::vector<ui::text_drawer*> make_texts(int first = 0, int count = 5) {
    std::vector<ui::text_drawer*> out;
    engine::Runtime& rt = session->runtime();
    for (int i = 0; i < element_count; ++i) {
      const auto& sample = samples[first + i % count];
      runtime::runtime_state().locale = sample[0];
      ui::text_drawer* e = rt.get(rt.create<ui::text_drawer>(40 + i % 10 * 100, 20 + i / 10 * 27, 0));
      e->static_text = std::string(sample[1]) + " " + std::to_string(i);
      e->outline_width = 4;
      e->color_outline = {31, 36, 64, 255};
      e->symbol_height = 20 + i % 4 * 6;
      e->draw_in_gui = true;
      e->init_text();
      out.push_back(e);
    }
    return out;
  }

  void destroy(std::vector<ui::text_drawer*>& texts) {
    for (auto* e : texts) e->destroy();
    texts.clear();
  }
};

// Renders 200 texts of samples [first, first + count) into an empty atlas each run.
void render_texts(benchmark::State& state, int first, int count) {
  GlSession gl;
  if (!gl.open(state)) return;
  double pages = 0, total_ms = 0;
  int runs = 0;
  for (auto _ : state) {
    ui::reset_text_atlas();  // each run fills an empty atlas
    gl.begin_frame();
    const auto start = std::chrono::steady_clock::now();
    auto texts = gl.make_texts(first, count);
    std::vector<std::uint8_t> sync;  // wait for the GPU work before the clock stops
    int w = 0, h = 0;
    sync = gl.session->renderer().read_pixels(w, h);
    total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    pages = static_cast<double>(ui::text_atlas().surface_nodes_list.size());
    ++runs;
    gl.session->renderer().end_frame();
    gl.destroy(texts);
  }
  state.counters["ms_per_200_texts"] = total_ms / runs;
  state.counters["ms_per_text"] = total_ms / runs / element_count;
  state.counters["pages_used"] = pages;
}

// The mixed set: en, ru, tr by the glyph fonts; ar, fa by the rasteriser.
void BM_RenderTextsIntoAtlas(benchmark::State& state) { render_texts(state, 0, 5); }
BENCHMARK(BM_RenderTextsIntoAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

// Glyph-font texts only (en, ru, tr).
void BM_RenderFontTextsIntoAtlas(benchmark::State& state) { render_texts(state, 0, 3); }
BENCHMARK(BM_RenderFontTextsIntoAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

// Rasterised texts only (ar, fa).
void BM_RenderRasterisedTextsIntoAtlas(benchmark::State& state) { render_texts(state, 3, 2); }
BENCHMARK(BM_RenderRasterisedTextsIntoAtlas)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DrawTextCells(benchmark::State& state) {
  GlSession gl;
  if (!gl.open(state)) return;
  gl.begin_frame();
  auto texts = gl.make_texts();
  gl.session->renderer().end_frame();
  int calls = 0;
  for (auto _ : state) {
    gl.begin_frame();
    for (auto* e : texts) e->draw_generated_text();
    int w = 0, h = 0;
    benchmark::DoNotOptimize(gl.session->renderer().read_pixels(w, h));
    calls = gl.session->renderer().draw_calls();  // counted as the batches are flushed
    gl.session->renderer().end_frame();
  }
  state.counters["draw_calls"] = calls;
  state.counters["pages_used"] = static_cast<double>(ui::text_atlas().surface_nodes_list.size());
  gl.destroy(texts);
}
BENCHMARK(BM_DrawTextCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
