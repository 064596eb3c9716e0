#pragma once
// Fill cost of frames: the pixels each draw covers, summed by what drew them (a picture, a
// texture, shapes, render targets), blended and not. A phone's GPU and a software renderer
// pay for every pixel shaded, so these sums say where a frame's cost lies.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/view.h"

namespace br::gfx {

/// Pixels of a triangle (drawable pixels) inside the rectangle 0..width × 0..height.
double triangle_pixels(Point a, Point b, Point c, double width, double height);

/// Sums of counted frames.
class FillStats {
 public:
  /// What one label drew over the counted frames.
  struct Entry {
    std::string label;   ///< picture name, "texture <name>", "shapes", "render targets", "text"
    double pixels = 0;   ///< pixels covered
    double blended = 0;  ///< of them, drawn with blending on
  };

  /// A counted frame on a drawable of that many pixels begins.
  void begin_frame(double drawable_pixels);
  /// A draw covered `pixels` pixels.
  void add(std::string_view label, double pixels, bool blended);

  long long frames() const { return frames_; }
  /// Sum of the counted frames' drawable pixels.
  double screen_pixels() const { return screen_pixels_; }
  double pixels() const { return pixels_; }
  double blended() const { return blended_; }
  /// Pixels drawn per drawable pixel: 1 when every pixel of the screen is drawn once.
  double overdraw() const { return screen_pixels_ > 0 ? pixels_ / screen_pixels_ : 0; }
  /// Every label, most pixels first (ties by name).
  std::vector<Entry> by_pixels() const;
  /// Report lines "<prefix>fill ..." with the overdraw and the `top` labels that drew most.
  std::string report(const std::string& prefix, std::size_t top) const;

 private:
  long long frames_ = 0;
  double screen_pixels_ = 0, pixels_ = 0, blended_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace br::gfx
