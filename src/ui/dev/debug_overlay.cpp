/*
 * Gathers the figures as text, lays the lines out, sizes a panel around them and draws the text
 * over it. Everything is read afresh at each call, with no state kept between frames. Margins,
 * spacing and font scale all derive from one letter height, which is worked out in window pixels
 * and converted to screen-layer units.
 */
#include "ui/dev/debug_overlay.h"

#include <algorithm>
#include <cstdio>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/text/text_layout.h"
#include "runtime/runtime_state.h"
#include "ui/fonts.h"

namespace br::ui {

namespace {

constexpr gfx::Colour kPanel{16, 18, 32, 255};
constexpr double kPanelAlpha = 0.78;
constexpr gfx::Colour kInk{236, 240, 255, 255};
// Margins and line spacing in letter heights.
constexpr double kMarginLetters = 0.5;
constexpr double kLineSpacingLetters = 1.3;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// A pattern with one placeholder simply ignores b. Text beyond 95 characters is cut, not overrun.
std::string format(const char* pattern, double a, double b = 0) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, pattern, a, b);
  return buffer;
}

}  // namespace

std::vector<std::string> debug_overlay_lines() {
  const app::Platform& p = app::platform();
  const app::FrameTimes& t = p.frame_times;
  // A frame time of 0 would divide by zero, so the rate then shows as 0; 16.7 ms shows as 60 fps.
  const double rate = t.frame_ms > 0 ? 1000.0 / t.frame_ms : 0;
  const double target = p.runtime ? p.runtime->frame_rate() : 0;
  std::vector<std::string> lines;
  lines.push_back(format("frame %.1f ms  %.0f fps", t.frame_ms, rate) + format(" (game %.0f)", target));
  lines.push_back(format("update %.2f ms  draw %.2f ms", t.update_ms, t.draw_ms));
  lines.push_back("steps per drawn frame " + std::to_string(t.steps_per_draw));
  lines.push_back("draw calls " + std::to_string(t.draw_calls) + "  entities " +
                  std::to_string(p.runtime ? p.runtime->count() : 0));
  const double textures = p.renderer ? static_cast<double>(p.renderer->texture_bytes()) / kBytesPerMegabyte : 0;
  lines.push_back(format("texture memory %.1f MB", textures));
  return lines;
}

double debug_overlay_letter_height(double layer_height, double window_height) {
  if (layer_height <= 0 || window_height <= 0) return kOverlayMinLetterPx;
  // With a layer 720 units tall, a 1080-pixel window gives 1080 / 40 = 27 pixels, or 18 units. A
  // 480-pixel window would give 12, so the minimum of 16 applies, or 24 units.
  const double window_px = std::max(kOverlayMinLetterPx, window_height * kOverlayLetterShareOfWindow);
  return window_px * layer_height / window_height;
}

void draw_debug_overlay() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const runtime::RuntimeState& st = runtime::runtime_state();
  const double letter = debug_overlay_letter_height(st.view_height, app::platform().window.height);
  GameFont& font = fonts().font(font_text);
  // The font's letters stand about its line height tall at scale 1.
  const double scale = letter / font_line_height;
  const std::vector<std::string> lines = debug_overlay_lines();
  const double margin = letter * kMarginLetters;
  const double spacing = letter * kLineSpacingLetters;
  double widest = 0;
  std::vector<text::TextBlock> blocks;
  for (const std::string& line : lines) {
    blocks.push_back(text::lay_out_text(font.metrics(), line, 0, font_line_height));
    // Block widths are measured at scale 1, so they are scaled here to match the margins.
    widest = std::max(widest, blocks.back().width * scale);
  }
  // The panel is opaque enough to dim what it covers, so it goes before the text, and its width
  // needs every line laid out first.
  r->draw_rectangle(0, 0, widest + 2 * margin, 2 * margin + spacing * static_cast<double>(lines.size()), kPanel,
                    kPanelAlpha);
  for (std::size_t i = 0; i < blocks.size(); ++i)
    font.draw(*r, blocks[i], margin, margin + spacing * static_cast<double>(i), scale, kInk, 1);
}

}  // namespace br::ui
