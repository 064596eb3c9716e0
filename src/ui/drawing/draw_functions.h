#pragma once
// Drawing helpers of the toolkit: outlined text, a tinted bounding box, an outlined copy of an
// image made once as a new image, an arrow, an outlined image drawn directly, and the safe
// freeing of a render target. They draw in the current draw phase and change no state, but
// outline_sprite_get queues the image it makes in load_res (freed at the next scene change).
#include <string>

#include "platform/gfx/types.h"

namespace br::ui {

class mtObj;

/// The text ("#" breaks lines) four times in the outline colour, one pixel off on each
/// diagonal, then once in the text colour, with that scale and angle (degrees).
void draw_text_outline_t(double x, double y, const std::string& text, gfx::Colour text_colour,
                         gfx::Colour outline_colour, double scale, double angle);

/// Fills the element's bounding box (its touch area) with the colour at alpha 0.4.
void draw_mask(const mtObj& element, gfx::Colour colour = gfx::Colour{0, 128, 0, 255});

/// Options of outline_sprite_get; width and height -1 mean the image's own.
struct OutlineOptions {
  double width = -1;
  double height = -1;
  double line_width = 10;
  bool blur = true;
  double blur_level = 2;
  gfx::Colour background = gfx::Colour{68, 68, 68, 255};
  double background_alpha = 1;
  gfx::Colour line = gfx::c_white;
  double line_alpha = 1;
  double resolution = 1;
  double roundness = 1;
  double tolerance = 0;
};
/// The size of the image outline_sprite_get makes: the requested size plus twice the line
/// width, plus the blur level when blurred.
struct OutlineSize {
  int width = 0;
  int height = 0;
  bool operator==(const OutlineSize&) const = default;
};
OutlineSize outline_sprite_size(gfx::ImageId image, const OutlineOptions& options = {});
/// A new image: the image's silhouette in the background colour, scaled to the requested
/// size, with a line round it (and blurred when asked); origin at its centre, queued in
/// load_res. 0 without a renderer.
gfx::ImageId outline_sprite_get(gfx::ImageId image, const OutlineOptions& options = {});

/// A line with round ends and an arrow head at (x2, y2): two strokes 4 × width long at 30
/// degrees on either side of the way back to (x1, y1).
void draw_arrow_ext(double x1, double y1, double x2, double y2, double width = 3, gfx::Colour colour = gfx::c_white);

/// The frame drawn eight times as a flat silhouette in the outline colour, `outline_width`
/// pixels off in the eight directions, then once tinted by `colour` (an outline width below
/// 1 draws the image alone).
void draw_outline_t(gfx::ImageId image, int frame, double x, double y, double xscale, double yscale, double angle,
                    gfx::Colour colour, double alpha, double outline_width, gfx::Colour outline_colour,
                    double outline_alpha = 1);

/// Frees the render target when it exists; nothing otherwise.
void surface_safe_delete(gfx::TargetId target);

}  // namespace br::ui
