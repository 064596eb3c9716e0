#pragma once
// What text layout needs to know of a font, so layout runs on a real glyph font or on a fake
// one in tests.
namespace br::text {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  /// True when the font draws c (a glyph of its own or of a fallback face).
  virtual bool has_glyph(char32_t c) const = 0;
  /// How far the pen moves after c, in font pixels; 0 for a glyph the font lacks.
  virtual double advance(char32_t c) const = 0;
  /// Distance between baselines, in font pixels.
  virtual double line_height() const = 0;
};

}  // namespace br::text
