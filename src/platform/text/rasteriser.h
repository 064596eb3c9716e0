#pragma once
// The native text rasteriser: turns a text into an owned picture, white with alpha = coverage,
// for the languages the game's glyph fonts do not draw (Arabic and Persian among them).
// Shaping by HarfBuzz through SDL_ttf, bidi order by GNU FriBidi; CPU only, no GL.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/face_files.h"
#include "platform/text/picture.h"

namespace br::text {

/// One run of a laid-out line: text that shapes in one direction with one face.
struct LaidRun {
  std::string text;            ///< UTF-8, in logical order (the shaper turns right-to-left runs)
  bool right_to_left = false;  ///< shaped right to left
  std::string script;          ///< ISO 15924 tag the shaper is given
  int face = 0;                ///< index in the face chain
  int x = 0;                   ///< left edge in the picture, pixels
  int width = 0;               ///< advance width, pixels
};

/// One line of a laid-out text, its runs in visual order from left to right.
struct LaidLine {
  std::vector<LaidRun> runs;
  int x = 0;         ///< left edge in the picture, pixels (set by the alignment)
  int width = 0;     ///< pixels
  int baseline = 0;  ///< row of the baseline, pixels from the picture's top
};

/// Where everything of a text goes, before drawing.
struct TextLayout {
  std::vector<LaidLine> lines;
  int width = 1;       ///< picture width: the widest line, at least 1
  int height = 1;      ///< picture height, at least 1
  int point_size = 0;  ///< the faces' point size for the letter size
  int line_pitch = 0;  ///< baseline-to-baseline distance, pixels
};

class Rasteriser {
 public:
  /// Opens the face chain (the first face is required; other missing faces are skipped with
  /// one log line each).
  explicit Rasteriser(std::vector<FaceFiles> faces);
  ~Rasteriser();
  Rasteriser(const Rasteriser&) = delete;
  Rasteriser& operator=(const Rasteriser&) = delete;

  /// False when the first face cannot be opened; render then gives blank pictures.
  bool ready() const;

  /// Renders text at a letter size (the line pitch in pixels, rounded), with a style value
  /// (alignment code 0 left, 1 right, 2 centre; +4 bold faces; +16 underline) and a wrap width
  /// in pixels (0 or less: lines break only at "\n"). Right-to-left lines come out in visual
  /// order with digits in reading order. An empty or blank text, or a letter size below 1,
  /// gives a 1 × 1 transparent picture.
  Picture render(std::string_view text, double letter_size, int style, double wrap_width);

  /// The layout that render draws (for measuring without pixels).
  TextLayout lay_out(std::string_view text, double letter_size, int style, double wrap_width);

  /// Closes the faces opened so far. Each point size keeps its faces (the whole chain, a few
  /// hundred KiB) open for the next text of that size; when the screen that drew them is gone,
  /// this lets them go, and the next text opens what it needs again.
  void close_faces();
  /// Point sizes (regular or bold) whose faces are open.
  std::size_t open_sizes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace br::text
