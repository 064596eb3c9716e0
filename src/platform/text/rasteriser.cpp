/*
 * Lays out a UTF-8 text in lines and draws it as white pixels with coverage as alpha. The
 * constructor measures the first face once, and lay_out uses that ratio to turn a letter size into
 * a point size. lay_out then splits the text into paragraphs, picks a face for each code point,
 * wraps, puts the runs in visual order and places them; render calls it first and draws the runs
 * at the places it returned. Both reach opened faces through one cache keyed by point size and
 * bold. Without a measured first face, lay_out returns an empty layout and render a blank picture.
 */
#include "platform/text/rasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/lru_cache.h"
#include "platform/text/bidi_runs.h"
#include "platform/text/face_set.h"
#include "platform/text/style.h"
#include "platform/text/ttf_session.h"
#include "platform/text/utf8.h"
#include "platform/text/wrap.h"

namespace br::text {

namespace {

constexpr int reference_point_size = 100;
constexpr int largest_letter_size = 1024;
constexpr int largest_side = 8192;  // pictures are clipped to this many pixels a side
// Point sizes (regular or bold) whose opened faces stay: a screen draws with a few sizes, and
// the least recently used goes when a new one is needed.
constexpr std::size_t cached_sizes = 8;

void log_missing_font(const std::string& path) {
  static std::set<std::string> logged;
  if (logged.insert(path).second) br::log::line("text: font not found: " + path);
}

void log_missing_glyph(char32_t c) {
  static std::set<char32_t> logged;
  if (!logged.insert(c).second) return;
  char code[16];
  SDL_snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  br::log::line(std::string("text: no font draws ") + code + ", left out");
}

bool is_blank_text(const std::u32string& text) {
  return std::all_of(text.begin(), text.end(), [](char32_t c) { return is_blank(c) || c == U'\n' || c == U'\r'; });
}

std::vector<std::u32string> split_paragraphs(const std::u32string& text) {
  std::vector<std::u32string> out;
  for (const LineRange& p : paragraphs(text)) out.push_back(text.substr(p.begin, p.end - p.begin));
  return out;
}

// Copies the coverage of a blended surface into the picture, keeping the larger coverage where
// runs overlap.
void blit_coverage(SDL_Surface* surface, int left, int top, int width, int height,
                   std::vector<std::uint8_t>& coverage) {
  // In ARGB8888 alpha is the top byte of the 32-bit value on any byte order, so the shift by 24
  // below finds it. If the conversion fails, the coverage stays as it was.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb == nullptr) return;
  if (SDL_LockSurface(argb) == 0) {
    for (int y = 0; y < argb->h; ++y) {
      const int py = top + y;
      if (py < 0 || py >= height) continue;
      // The pitch counts bytes and may exceed 4 × w, so the row is found in bytes before the cast
      // to pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        const int px = left + x;
        if (px < 0 || px >= width) continue;
        const auto a = static_cast<std::uint8_t>(row[x] >> 24);
        auto& dst = coverage[static_cast<std::size_t>(py) * width + px];
        dst = std::max(dst, a);
      }
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
}

// Fills columns x0 to x1 - 1 and rows y0 to y1 - 1 with full coverage, clipped to the picture: x0
// = -5, x1 = 3 fills columns 0 to 2.
void fill_rows(int x0, int x1, int y0, int y1, int width, int height, std::vector<std::uint8_t>& coverage) {
  for (int y = std::max(y0, 0); y < std::min(y1, height); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
      coverage[static_cast<std::size_t>(y) * width + x] = 255;
    }
  }
}

}  // namespace

struct Rasteriser::Impl {
  TtfSession session;
  std::vector<FaceFiles> faces;
  double line_skip_per_point = 0;  // the first face's line skip divided by its point size
  // Declared after session, so the cached face sets are destroyed before it.
  core::LruCache<std::pair<int, bool>, std::unique_ptr<FaceSet>> sets{cached_sizes};

  // The reference lasts until the cache drops the set, so fetch it anew for each layout or drawing
  // rather than keeping it.
  FaceSet& faces_at(int point_size, bool bold) {
    return *sets.get_or_make(std::make_pair(point_size, bold),
                             [&] { return std::make_unique<FaceSet>(faces, point_size, bold, &log_missing_font); });
  }

  // A font keeps its direction and script between calls and is shared by many runs, so this must
  // come before each sizing and each drawing.
  static void set_shaping(TTF_Font* font, const Run& run) {
    TTF_SetFontDirection(font, run.right_to_left() ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script.c_str());
  }

  static int run_width(const FaceSet& set, const Paragraph& p, const Run& run) {
    TTF_Font* font = set.font(run.face);
    const std::string utf8 = encode_utf8(std::u32string_view(p.text).substr(run.begin, run.end - run.begin));
    set_shaping(font, run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  LaidLine lay_out_line(const FaceSet& set, const Paragraph& p, const std::vector<int>& chosen, LineRange range) {
    LaidLine line;
    std::vector<Run> runs = logical_runs(p, chosen, range.begin, range.end);
    order_visually(runs);
    for (const Run& run : runs) {
      LaidRun laid;
      laid.text = encode_utf8(std::u32string_view(p.text).substr(run.begin, run.end - run.begin));
      laid.right_to_left = run.right_to_left();
      laid.script = run.script;
      laid.face = run.face;
      // Runs are in visual order by now, so the width so far is this run's left edge, counted from
      // the line's start until lay_out adds line.x.
      laid.x = line.width;
      laid.width = run_width(set, p, run);
      line.width += laid.width;
      line.runs.push_back(std::move(laid));
    }
    return line;
  }

  // Gives each code point the index of its face, or -1 when none draws it. A miss leaves previous
  // alone, so the next choice still gets the last face that worked.
  std::vector<int> choose_faces(const FaceSet& set, const Paragraph& p) {
    std::vector<int> chosen(p.text.size(), -1);
    int previous = -1;
    for (std::size_t i = 0; i < p.text.size(); ++i) {
      const char32_t c = p.text[i];
      chosen[i] = set.choose(c, p.scripts[i], previous);
      if (chosen[i] >= 0) {
        previous = chosen[i];
      } else if (!is_bidi_control(c)) {
        log_missing_glyph(c);
      }
    }
    return chosen;
  }
};

Rasteriser::Rasteriser(std::vector<FaceFiles> faces) : impl_(std::make_unique<Impl>()) {
  impl_->faces = std::move(faces);
  if (!impl_->session.ok() || impl_->faces.empty()) return;
  TTF_Font* probe = open_font(impl_->faces.front().regular, reference_point_size);
  if (probe == nullptr) {
    log_missing_font(impl_->faces.front().regular);
    return;
  }
  // Line skips are whole pixels, so a large probe size keeps the ratio fine: 120 pixels at 100
  // points gives 1.2. On the early returns above it stays 0, which ready() reports and which
  // lay_out must never divide by.
  impl_->line_skip_per_point = static_cast<double>(TTF_FontLineSkip(probe)) / reference_point_size;
  TTF_CloseFont(probe);
}

Rasteriser::~Rasteriser() = default;

bool Rasteriser::ready() const { return impl_->line_skip_per_point > 0; }

// The next layout opens the faces it needs again through faces_at.
void Rasteriser::close_faces() { impl_->sets.clear(); }

std::size_t Rasteriser::open_sizes() const { return impl_->sets.size(); }

TextLayout Rasteriser::lay_out(std::string_view text, double letter_size, int style, double wrap_width) {
  TextLayout layout;
  if (!ready()) return layout;
  if (!(letter_size >= 0.5)) {  // also refuses NaN
    br::log::line("text: letter size below 1, nothing drawn");
    return layout;
  }
  // 0.5 is the smallest size that rounds to 1, so the pitch lies within 1..1024.
  const int pitch = static_cast<int>(std::lround(std::min<double>(letter_size, largest_letter_size)));
  const std::u32string code_points = decode_utf8(text);
  if (is_blank_text(code_points)) return layout;
  if (!(wrap_width > 0)) wrap_width = 0;

  const Style s = decode_style(style);
  // The letter size is the line pitch, not the point size: at 1.2 pixels per point, a pitch of 30
  // gives 25 points.
  layout.point_size = std::max(1, static_cast<int>(std::lround(pitch / impl_->line_skip_per_point)));
  layout.line_pitch = pitch;
  FaceSet& set = impl_->faces_at(layout.point_size, s.bold);

  // Face 0 counts even when no run uses it, so text drawn wholly by other faces still gets at
  // least the first face's ascent and descent.
  std::set<int> used_faces{0};
  for (std::u32string& paragraph_text : split_paragraphs(code_points)) {
    const Paragraph p = analyse_paragraph(std::move(paragraph_text));
    const std::vector<int> chosen = impl_->choose_faces(set, p);
    const MeasureText measure = [&](std::u32string_view piece) {
      // The piece must be a view into p.text, as its position comes from the pointer difference.
      // Measuring the same runs that lay_out_line builds keeps wrapping in step with the drawn
      // widths.
      const auto begin = static_cast<std::size_t>(piece.data() - p.text.data());
      double width = 0;
      for (const Run& run : logical_runs(p, chosen, begin, begin + piece.size())) {
        width += Impl::run_width(set, p, run);
      }
      return width;
    };
    std::vector<LineRange> ranges = wrap_at_blanks(p.text, wrap_width, measure);
    // An empty paragraph still takes up a line, so blank lines in the text keep their height.
    if (ranges.empty()) ranges.push_back({0, 0});
    for (const LineRange& range : ranges) {
      layout.lines.push_back(impl_->lay_out_line(set, p, chosen, range));
      for (const LaidRun& run : layout.lines.back().runs) used_faces.insert(run.face);
    }
  }

  // Nothing drawable (only blanks, bidi marks or glyphs no face holds): a blank picture.
  if (std::all_of(layout.lines.begin(), layout.lines.end(), [](const LaidLine& line) { return line.width == 0; })) {
    // render takes an empty list of lines as the sign for a blank picture, so the lines gathered
    // so far are dropped.
    return TextLayout{};
  }

  int ascent = 0, descent = 0;
  for (const int face : used_faces) {
    if (TTF_Font* font = set.font(face)) {
      ascent = std::max(ascent, TTF_FontAscent(font));
      descent = std::max(descent, -TTF_FontDescent(font));
    }
  }
  // render repeats these two formulas, and they must agree or the underline may be cut off at the
  // bottom. A pitch of 36 gives a gap of 2 and a thickness of 2, so descent is at least 4.
  const int underline_gap = std::max(1, static_cast<int>(std::lround(pitch * 0.06)));
  const int underline_thickness = std::max(1, static_cast<int>(std::lround(pitch / 18.0)));
  if (s.underline) descent = std::max(descent, underline_gap + underline_thickness);

  for (const LaidLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.width = std::min(layout.width, largest_side);
  const int count = static_cast<int>(layout.lines.size());
  // With ascent 28, descent 8 and three lines at pitch 30 the height is 28 + 60 + 8 = 96, and the
  // baselines are at 28, 58 and 88.
  layout.height = std::clamp(ascent + (count - 1) * pitch + descent, 1, largest_side);
  for (int i = 0; i < count; ++i) {
    LaidLine& line = layout.lines[static_cast<std::size_t>(i)];
    line.baseline = ascent + i * pitch;
    // Negative when the line is wider than the clipped picture: a right-aligned line of 9000
    // pixels starts at 8192 - 9000 = -808 and loses its left part in blit_coverage.
    const int spare = layout.width - line.width;
    line.x = s.align == Align::right ? spare : s.align == Align::centre ? spare / 2 : 0;
    for (LaidRun& run : line.runs) run.x += line.x;
  }
  return layout;
}

Picture Rasteriser::render(std::string_view text, double letter_size, int style, double wrap_width) {
  const TextLayout layout = lay_out(text, letter_size, style, wrap_width);
  if (layout.lines.empty()) return blank_picture();
  const Style s = decode_style(style);
  FaceSet& set = impl_->faces_at(layout.point_size, s.bold);
  const SDL_Color white{255, 255, 255, 255};
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(layout.width) * layout.height, 0);
  for (const LaidLine& line : layout.lines) {
    for (const LaidRun& run : line.runs) {
      TTF_Font* font = set.font(run.face);
      // set_shaping needs just the direction and script, so a bare Run carries them over from the
      // layout.
      Run shaping;
      shaping.level = run.right_to_left ? 1 : 0;
      shaping.script = run.script;
      Impl::set_shaping(font, shaping);
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), white);
      if (surface == nullptr) continue;  // a run of blanks has nothing to draw
      // The surface's top lies its own font's ascent above the baseline, so faces of different
      // ascents share one baseline: baseline 28 and ascent 24 put the top at row 4.
      blit_coverage(surface, run.x, line.baseline - TTF_FontAscent(font), layout.width, layout.height, coverage);
      SDL_FreeSurface(surface);
    }
    // Drawn once over the whole line rather than per run, so it has no breaks between runs or
    // under blanks.
    if (s.underline && line.width > 0) {
      const int gap = std::max(1, static_cast<int>(std::lround(layout.line_pitch * 0.06)));
      const int thickness = std::max(1, static_cast<int>(std::lround(layout.line_pitch / 18.0)));
      fill_rows(line.x, line.x + line.width, line.baseline + gap, line.baseline + gap + thickness, layout.width,
                layout.height, coverage);
    }
  }
  return picture_from_coverage(layout.width, layout.height, coverage);
}

}  // namespace br::text
