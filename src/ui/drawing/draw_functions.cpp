/*
 * Draws small composite figures straight to the current renderer and bakes outlined copies of
 * images through temporary render targets. Each function fetches the renderer itself and does
 * nothing, or returns an empty result, when there is none. Shaders and blend modes are shared
 * renderer state, so the functions that change them set them back before returning. Temporary text
 * images and targets are freed within the call that made them, while a baked outline is handed to
 * load_res.
 */
#include "ui/drawing/draw_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"
#include "ui/touch_pool.h"

namespace br::ui {

namespace {

constexpr double kTextLetterPx = 32;
constexpr double kMaskAlpha = 0.4;
constexpr double kHeadLengthFactor = 4;
constexpr double kHeadAngleDegrees = 30;

std::string with_line_breaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

}  // namespace

void draw_text_outline_t(double x, double y, const std::string& text, gfx::Colour text_colour,
                         gfx::Colour outline_colour, double scale, double angle) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The text is rasterised anew on each call and its image freed at the end, so a text that rarely
  // changes is cheaper to keep as an image than to draw this way every frame.
  RasterisedText picture = _text_to_sprite(with_line_breaks(text), kTextLetterPx);
  if (picture.image == 0) return;
  constexpr std::array<std::pair<int, int>, 4> kOffsets = {{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  // The outline copies come first so that the text colour covers their middle and leaves only the
  // rim.
  for (const auto& [dx, dy] : kOffsets)
    r->draw_image_ext(picture.image, 0, x + dx, y + dy, scale, scale, angle, outline_colour, 1);
  r->draw_image_ext(picture.image, 0, x, y, scale, scale, angle, text_colour, 1);
  delete_text_sprite(picture);
}

void draw_mask(const mtObj& element, gfx::Colour colour) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const std::optional<TouchArea> area = element.touch_area();
  if (!area) return;
  r->draw_rectangle(area->left, area->top, area->right, area->bottom, colour, kMaskAlpha);
}

OutlineSize outline_sprite_size(gfx::ImageId image, const OutlineOptions& o) {
  gfx::Renderer* r = app::renderer();
  if (!r) return {};
  const gfx::ImageInfo& info = r->images().info(image);
  const double w = o.width < 0 ? info.width : o.width;
  const double h = o.height < 0 ? info.height : o.height;
  // Room for the line on both sides plus the blur. With the default options a 100 × 50 image gives
  // 2 × 10 + 2 = 22 extra pixels, so 122 × 72. Negative widths and levels add nothing.
  const double extra = 2 * std::max(0.0, o.line_width) + (o.blur ? std::max(0.0, o.blur_level) : 0);
  return {static_cast<int>(std::lround(w + extra)), static_cast<int>(std::lround(h + extra))};
}

// Works in up to three targets of the final size: silhouette, line, and blur if asked. The last
// one is read back into a texture that outlives them. Each call makes a new image, so callers
// should keep the result instead of asking again every frame.
gfx::ImageId outline_sprite_get(gfx::ImageId image, const OutlineOptions& o) {
  gfx::Renderer* r = app::renderer();
  if (!r) return 0;
  const OutlineSize size = outline_sprite_size(image, o);
  if (size.width <= 0 || size.height <= 0) return 0;
  const gfx::ImageInfo& info = r->images().info(image);
  const double w = o.width < 0 ? info.width : o.width;
  const double h = o.height < 0 ? info.height : o.height;
  const double longest = std::max(info.width, info.height);
  // One factor serves both axes, so the proportions are kept: a 200 × 100 image with a requested
  // width of 100 and its own height gives max(100, 100) / 200 = 0.5.
  const double s = longest > 0 ? std::max(w, h) / longest : 1;
  const double res = o.resolution > 0 ? o.resolution : 1;
  const double lw = std::max(0.0, o.line_width);
  const int tw = size.width, th = size.height;
  const gfx::BlendMode before = r->blend_mode();

  // A: the image at the centre, then every colour set to the background: its silhouette.
  const gfx::TargetId a = r->create_target(tw, th);
  if (r->push_target(a)) {
    r->clear(gfx::c_black, 0);
    r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
    // Images are drawn by their origin, so the origin's distance from the middle is added to
    // centre the picture. With width 100, origin 0, scale 1 and a 122 wide target, cx is 61 - 50 =
    // 11, which leaves 11 pixels on each side.
    const double cx = tw / 2.0 + (info.xorigin - info.width / 2) * s;
    const double cy = th / 2.0 + (info.yorigin - info.height / 2) * s;
    r->draw_image_ext(image, 0, cx, cy, s, s, 0, gfx::c_white, 1);
    // Only colour is written from here on, so the rectangle recolours the whole target while the
    // alpha, which holds the shape, stays as drawn.
    r->set_colour_only(true);
    r->set_blend_mode(gfx::BlendMode::none);
    r->draw_rectangle(0, 0, tw, th, o.background, 1);
    r->set_colour_only(false);
    r->pop_target();
  }
  // B: the line round A's opaque pixels, then the silhouette over it at the background alpha.
  const gfx::TargetId b = r->create_target(tw, th);
  if (r->push_target(b)) {
    r->clear(gfx::c_black, 0);
    r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
    r->set_shader(r->shader("__shd_outline"));
    r->set_uniform("u_line_color", gfx::Uniform4{o.line.r / 255.f, o.line.g / 255.f, o.line.b / 255.f,
                                                 static_cast<float>(o.line_alpha)});
    // The step is divided by the resolution and the thickness multiplied by it, so their product,
    // the line width as a share of the target, is the same at any resolution.
    r->set_uniform("u_pixel_size", static_cast<float>(1.0 / tw / res), static_cast<float>(1.0 / th / res));
    r->set_uniform("u_thickness", static_cast<float>(lw * res));
    r->set_uniform("u_roundness", static_cast<float>(o.roundness));
    r->set_uniform("u_tolerance", static_cast<float>(o.tolerance));
    r->set_uniform("u_uv", gfx::Uniform4{0, 0, 1, 1});
    r->draw_target(a, 0, 0, 1, 1, 0, gfx::c_white, o.background_alpha);
    r->set_shader(gfx::plain_shader);
    r->draw_target(a, 0, 0, 1, 1, 0, gfx::c_white, o.background_alpha);
    r->pop_target();
  }
  // The silhouette is needed until both draws into the second target are done, so it is freed only
  // now.
  r->free_target(a);
  gfx::TargetId last = b;
  if (o.blur) {
    const gfx::TargetId c = r->create_target(tw, th);
    if (r->push_target(c)) {
      r->clear(gfx::c_black, 0);
      r->set_blend_mode(gfx::BlendMode::none);
      r->set_shader(r->shader("shd_blur"));
      r->set_uniform("blur_lvl", static_cast<float>(o.blur_level));
      r->set_uniform("pixel_size", static_cast<float>(1.0 / tw));
      r->draw_target(b, 0, 0, 1, 1, 0, gfx::c_white, 1);
      r->set_shader(gfx::plain_shader);
      r->pop_target();
    }
    r->free_target(b);
    last = c;
  }
  r->set_blend_mode(before);
  int pw = 0, ph = 0;
  // The pixels must be copied out before the target is freed on the next line.
  std::vector<std::uint8_t> pixels = r->read_target_pixels(last, pw, ph);
  r->free_target(last);
  // A renderer that keeps no pixels (the recording one) still gets an image of the right size.
  if (pixels.empty() || pw != tw || ph != th) pixels.assign(static_cast<std::size_t>(tw) * th * 4, 0);
  const gfx::TextureId texture = r->create_texture(tw, th, pixels);
  if (texture == 0) return 0;
  const gfx::ImageId made = r->image_from_texture(texture, 0, 0, tw, th, tw / 2.0, th / 2.0);
  // Queued with its texture for release at the scene change; a caller must not use the image after
  // that.
  runtime::runtime_state().load_res.push_back({made, texture});
  return made;
}

void draw_arrow_ext(double x1, double y1, double x2, double y2, double width, gfx::Colour colour) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_line(x1, y1, x2, y2, width, colour, 1, true);
  // The direction from the tip back to the start. For an arrow from (0, 0) to (100, 0) of width 3
  // it is 180 degrees, and the two 12 pixel strokes end near (89.6, 6) and (89.6, -6).
  const double back = std::atan2(y1 - y2, x1 - x2);
  const double spread = kHeadAngleDegrees * std::numbers::pi / 180;
  const double length = kHeadLengthFactor * width;
  for (double side : {-1.0, 1.0}) {
    const double a = back + side * spread;
    r->draw_line(x2, y2, x2 + std::cos(a) * length, y2 + std::sin(a) * length, width, colour, 1, true);
  }
}

void draw_outline_t(gfx::ImageId image, int frame, double x, double y, double xscale, double yscale, double angle,
                    gfx::Colour colour, double alpha, double outline_width, gfx::Colour outline_colour,
                    double outline_alpha) {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double i = outline_width;
  // The copies are moved by the full width on both axes at the corners, so the outline reaches
  // farther diagonally than sideways.
  if (i >= 1) {
    r->set_shader(r->shader("shd_remove_alpha"));
    const std::array<std::pair<double, double>, 8> offsets = {
        {{-i, -i}, {0, -i}, {i, -i}, {i, 0}, {i, i}, {0, i}, {-i, i}, {-i, 0}}};
    for (const auto& [dx, dy] : offsets) {
      r->draw_image_ext(image, frame, x + dx, y + dy, xscale, yscale, angle, outline_colour, outline_alpha);
    }
  }
  r->set_shader(r->shader("shd_colf"));
  r->draw_image_ext(image, frame, x, y, xscale, yscale, angle, colour, alpha);
  // Without this, whatever is drawn next would still go through the tinting shader.
  r->set_shader(gfx::plain_shader);
}

void surface_safe_delete(gfx::TargetId target) {
  gfx::Renderer* r = app::renderer();
  if (r && target != 0 && r->target_exists(target)) r->free_target(target);
}

}  // namespace br::ui
