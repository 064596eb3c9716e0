/*
 * Turns an element's string into pixels in two stages, measuring and painting, with the atlas cell
 * between them. init_text measures through the glyph fonts or the rasteriser, stores scale, cell
 * size and anchor in the element, takes a cell and calls render_into_cell. That method paints from
 * the stored measurements alone, so a page rebuild can call it without laying out again.
 * draw_generated_text copies the finished cell and sends the element back to init_text or to the
 * page's restore when the cell cannot be used. Picture helpers manage the rasteriser's textures,
 * and draw_sprite_outline works apart from the atlas on temporary targets.
 */
#include "ui/text_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "locale/get_text.h"
#include "locale/locale_lists.h"
#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "ui/fonts.h"

namespace br::ui {
namespace {

// The value -1 stands for no limit, so callers test it here before comparing or scaling a limit.
bool has_limit(double value) { return !br::eq(value, -1); }

// Cells are whole pixels, at least one each way.
int cell_size(double size) { return std::max(1, static_cast<int>(std::ceil(size - 1e-9))); }

// The largest page sizes a cell may take, a hair under the page so rounding up still fits.
double page_room_w() { return text_atlas().page_width - 0.01; }
double page_room_h() { return text_atlas().page_height - 0.01; }

text::Align align_of(int halign) {
  return halign == 0 ? text::Align::left : halign == 2 ? text::Align::right : text::Align::centre;
}

// Serves both directions, as halign and valign share the 0, 1, 2 coding. With size 200 and border
// 20 the anchor is 10, 100 or 190, so the margin stays outside the aligned edge.
double anchor(int align, double size, double border) {
  return align == 0 ? border / 2 : align == 2 ? size - border / 2 : size / 2;
}

}  // namespace

// --- rasterised pictures ---------------------------------------------------------------

namespace {

// True when a picture's pixels match its size.
bool whole_picture(const text::Picture& picture) {
  // Four bytes a pixel. Negative sides are clamped before the cast, since they would otherwise
  // wrap to huge unsigned values.
  const std::size_t expected =
      static_cast<std::size_t>(std::max(0, picture.width)) * static_cast<std::size_t>(std::max(0, picture.height)) * 4;
  return picture.width >= 1 && picture.height >= 1 && picture.rgba.size() == expected;
}

// A new image over a new texture of width × height pixels, with a bounding box and origin.
RasterisedText upload(gfx::Renderer& r, int width, int height, std::span<const std::uint8_t> rgba,
                      const text::InkBox& box, double xorigin, double yorigin) {
  // The image only refers to the texture, so the two handles travel together in the result and
  // delete_text_sprite has to release both.
  RasterisedText out;
  out.texture = r.create_texture(width, height, rgba);
  gfx::ImageInfo info;
  info.name = "<text>";
  info.width = width;
  info.height = height;
  info.bbox_left = box.left;
  info.bbox_top = box.top;
  info.bbox_right = box.right;
  info.bbox_bottom = box.bottom;
  info.xorigin = xorigin;
  info.yorigin = yorigin;
  info.frames.push_back({gfx::SourceKind::texture, out.texture, 0, 0, width, height});
  out.image = r.images().add(std::move(info));
  out.has_ink = !box.empty;
  return out;
}

}  // namespace

RasterisedText sprite_from_picture(const text::Picture& source) {
  gfx::Renderer* r = app::renderer();
  if (!r) return {};
  const text::Picture blank = text::blank_picture();
  // Both operands are const lvalues of one type, so this binds a reference and copies no pixels;
  // blank must therefore live until upload has returned.
  const text::Picture& picture = whole_picture(source) ? source : blank;
  // With the origin at the ink centre, paint_rasterised can centre the visible text by drawing at
  // the middle of the cell. Ink from 4 to 104 gives an x origin of 54.
  return upload(*r, picture.width, picture.height, picture.rgba, picture.ink,
                (picture.ink.left + picture.ink.right) / 2.0, (picture.ink.top + picture.ink.bottom) / 2.0);
}

RasterisedText _text_to_sprite(const std::string& text, double letter_size, int style, double wrap_width) {
  if (!app::renderer()) return {};
  return sprite_from_picture(fonts().rasterise(text, letter_size, style, std::max(0.0, wrap_width)));
}

void delete_text_sprite(RasterisedText& sprite) {
  if (gfx::Renderer* r = app::renderer()) {
    // The image goes before the texture it refers to, and only if the image list still has it.
    if (sprite.image && r->images().exists(sprite.image)) r->free_image(sprite.image);
    if (sprite.texture) r->free_texture(sprite.texture);
  }
  // Zeroed handles make a second call harmless and tell the caches that there is nothing to reuse.
  sprite = {};
}

double text_render_get_width(gfx::ImageId image) {
  gfx::Renderer* r = app::renderer();
  if (!r || !image) return 0;
  const gfx::ImageInfo& info = r->images().info(image);
  return info.bbox_right - info.bbox_left;
}

double text_render_get_height(gfx::ImageId image) {
  gfx::Renderer* r = app::renderer();
  if (!r || !image) return 0;
  const gfx::ImageInfo& info = r->images().info(image);
  return info.bbox_bottom - info.bbox_top;
}

// --- element ---------------------------------------------------------------------------

void text_drawer::on_create() { locale_check = runtime::runtime_state().locale; }

void text_drawer::on_clean_up() { forget_sprite(); }

// The outlined picture must go together with the plain one: outlined_sprite compares only the
// style, so a kept outline would show the previous text after a change of text.
void text_drawer::forget_sprite() {
  delete_text_sprite(sprite_text);
  delete_text_sprite(outlined_);
  sprite_picture_ = {};
}

void text_drawer::on_scene_end() { destroy(); }

void text_drawer::on_draw() {
  if (!draw_in_gui) draw_generated_text();
}

void text_drawer::on_draw_gui() {
  if (draw_in_gui) draw_generated_text();
}

// A letter height of 45 becomes 72 and a wrap width of 600 becomes 960, while draw_scale goes from
// 1 to 0.625, so the text keeps its size on screen with more pixels behind it. Calls accumulate.
// The margin is not enlarged: 20 pixels in the cell cover 12.5 on screen.
void text_drawer::upscale_text() {
  symbol_height *= 1.6;
  max_width *= 1.6;
  // An absent limit has to stay exactly -1; as -1.6 it would pass has_limit and give a negative
  // scale.
  if (has_limit(max_width_value)) max_width_value *= 1.6;
  draw_scale /= 1.6;
}

void text_drawer::draw_text_set_parameters(int font_index, int horizontal, int vertical) {
  font = font_index;
  halign = horizontal;
  valign = vertical;
}

double text_drawer::drawn_text_width() const {
  if (is_text_render && !only_draw_text) return sprite_text_width * scale_draw_text;
  return block_.width * scale_draw_text;
}

// Layout runs in font pixels and scale_draw_text converts them to cell pixels. Height 45 over
// spacing 53 gives about 0.849, so a wrap width of 600 becomes about 707 font pixels. The
// resulting block_ is what paint_with_font draws.
void text_drawer::measure_with_font() {
  const double sep = separation > 0 ? separation : font_line_height;
  double wrap = max_width;
  if (!set_manual_params) {
    scale_draw_text = symbol_height / sep;
    wrap = scale_draw_text > 0 ? max_width / scale_draw_text : 0;
  }
  GameFont& f = fonts().font(only_draw_text ? font_numbers : font);
  block_ = text::lay_out_text(f.metrics(), static_text, wrap, sep, align_of(halign));
  // The limit shrinks the finished layout without wrapping it again. A block 800 wide at 0.849
  // covers 679 pixels; under a limit of 500 the scale becomes 500 / 800 = 0.625, and the height
  // shrinks with it.
  if (has_limit(max_width_value) && block_.width * scale_draw_text > max_width_value && block_.width > 0) {
    scale_draw_text = max_width_value / block_.width;
  }
  const double w = fixed_size ? fixed_width : block_.width * scale_draw_text;
  const double h = fixed_size ? fixed_height : block_.height * scale_draw_text;
  // A text too big for a page shrinks until its cell fits one.
  double fit = 1;
  // The margin is added unscaled afterwards, so it is taken off the room first. With a 2048 page,
  // margin 20 and w 3000, fit is 2027.99 / 3000, and the cell comes to 2047.99, which rounds up to
  // 2048.
  if (w + surface_border > page_room_w() && w > 0) fit = std::min(fit, (page_room_w() - surface_border) / w);
  if (h + surface_border > page_room_h() && h > 0) fit = std::min(fit, (page_room_h() - surface_border) / h);
  // A margin larger than the page room makes the quotient negative; zero keeps the sizes from
  // going below the margin.
  fit = std::max(fit, 0.0);
  scale_draw_text *= fit;
  surface_width = w * fit + surface_border;
  surface_height = h * fit + surface_border;
}

void text_drawer::measure_with_rasteriser() {
  // Alignment is coded differently here than in halign: left adds 0, right 1, centre 2. Centred
  // and underlined gives 4 + 2 + 16 = 22.
  const int style = 4 + (halign == 0 ? 0 : halign == 2 ? 1 : 2) + (is_underscore ? 16 : 0);
  std::string source = static_text;
  // The key holds what the rasteriser receives, so an unchanged text reuses its picture. The
  // separators keep fields apart: text 7 at height 45 and text 74 at height 5 would otherwise both
  // start with 745. Colours and max_width_value are left out because they are applied later,
  // without rasterising again.
  source += '\x1f' + br::to_text(symbol_height) + '\x1f' + std::to_string(style) + '\x1f' + br::to_text(max_width);
  if (!sprite_text.image || source != sprite_source_) {
    forget_sprite();
    if (app::renderer()) {
      text::Picture picture = fonts().rasterise(static_text, symbol_height, style, std::max(0.0, max_width));
      // Replaced here as well as in sprite_from_picture, so that the pixels kept for the outline
      // are the same ones that were uploaded.
      if (!whole_picture(picture)) picture = text::blank_picture();
      sprite_text = sprite_from_picture(picture);
      sprite_picture_ = std::move(picture);
    }
    sprite_source_ = std::move(source);
  }
  sprite_text_width = text_render_get_width(sprite_text.image);
  sprite_text_height = text_render_get_height(sprite_text.image);
  // The picture is already at letter size, so the scale starts at 1 and can only go down from
  // there.
  scale_draw_text = 1;
  if (has_limit(max_width_value) && sprite_text_width > max_width_value && sprite_text_width > 0) {
    scale_draw_text = max_width_value / sprite_text_width;
  }
  if (fixed_size) {
    sprite_text_width = fixed_width;
    sprite_text_height = fixed_height;
  }
  // Unlike the font path, the margin is scaled with the text: ink 780, margin 20 and limit 600
  // give a scale of 0.769 and a cell about 615 wide. That is why the page fit below is a plain
  // ratio with no margin taken off.
  double w = (sprite_text_width + surface_border) * scale_draw_text;
  double h = (sprite_text_height + surface_border) * scale_draw_text;
  double fit = 1;
  if (w > page_room_w()) fit = std::min(fit, page_room_w() / w);
  if (h > page_room_h()) fit = std::min(fit, page_room_h() / h);
  scale_draw_text *= fit;
  surface_width = w * fit;
  surface_height = h * fit;
}

void text_drawer::take_new_cell() {
  struct_info_draw = std::make_shared<part_surface_node>(cell_size(surface_width), cell_size(surface_height));
  // Set before placement, because a page rebuilt on the way finds the element through this handle.
  struct_info_draw->part_draw_instance_id = handle();
  // The new cell is current before it is placed, so a compaction on the way sees the old one
  // as idle.
  add_part_to_surface(struct_info_draw);
}

// The order matters: the path is chosen first, measuring needs the text, anchors need the measured
// size, and the cell needs that size before anything is painted.
void text_drawer::init_text(bool restoring) {
  if (gfx::Renderer* r = app::renderer()) r->set_shader(gfx::plain_shader);
  is_text_render = !locale::is_drawn_by_game_fonts(locale_check);
  // The looked-up text is stored, so a later change of string_name has no effect while static_text
  // is not empty.
  if (static_text.empty()) static_text = locale::get_text(string_name, locale_check);
  if (is_text_render && !only_draw_text) {
    measure_with_rasteriser();
  } else {
    measure_with_font();
  }
  draw_shift_x = anchor(halign, surface_width, surface_border);
  draw_shift_y = anchor(valign, surface_height, surface_border);

  // The old cell may be reused only at the same whole-pixel size; a larger text would paint over
  // its neighbours on the page.
  const bool same_cell = struct_info_draw && !struct_info_draw->parent_id.expired() &&
                         struct_info_draw->width == cell_size(surface_width) &&
                         struct_info_draw->height == cell_size(surface_height);
  // Outside a restore a new cell is taken even at an equal size. The old one stays in its page's
  // list, idle, until the page is rebuilt or emptied.
  if (!restoring || !same_cell) take_new_cell();
  const std::shared_ptr<surface_parts> page = struct_info_draw->parent_id.lock();
  if (!page) return;  // the atlas refused the cell; the next draw tries again
  if (page->lost()) {
    page->restore();  // renders this element too
    return;
  }
  render_into_cell();
}

void text_drawer::render_into_cell() {
  gfx::Renderer* r = app::renderer();
  if (!r || !struct_info_draw) return;
  const std::shared_ptr<surface_parts> page = struct_info_draw->parent_id.lock();
  // A refused target returns before the blend mode is touched, so the pop below always matches a
  // successful push.
  if (!page || !r->push_target(page->surface_id)) return;
  const gfx::BlendMode before = r->blend_mode();
  // Blending over transparent black leaves colour multiplied by its alpha in the cell, which is
  // why draw_generated_text copies it with premultiplied blending.
  r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
  const part_surface_node& cell = *struct_info_draw;
  // Clears just this cell, since other texts share the target, and removes the earlier picture
  // when the same cell is painted again.
  r->clear_rect(cell.x_shift, cell.y_shift, cell.width, cell.height, gfx::c_black, 0);
  if (is_text_render && !only_draw_text) {
    paint_rasterised(cell.x_shift, cell.y_shift);
  } else {
    paint_with_font(cell.x_shift, cell.y_shift);
  }
  r->set_blend_mode(before);
  r->pop_target();
}

void text_drawer::paint_with_font(double left, double top) {
  gfx::Renderer& r = *app::renderer();
  // Must be the same choice as in measure_with_font, whose metrics block_ was laid out with.
  GameFont& f = fonts().font(only_draw_text ? font_numbers : font);
  const double b = surface_border / 2;
  if (is_underscore) {
    // Three pixels above the bottom margin: a cell 65 high with margin 20 puts the line at 65 - 10
    // - 3 = 52. It is drawn first, so the glyphs lie over it.
    const double y_line = top + surface_height - b - 3;
    r.draw_line(left + b, y_line, left + surface_width - b, y_line, 3, color_text, image_alpha);
  }
  const double ox = left + anchor(halign, surface_width, surface_border);
  // Text starts at the top margin whatever valign says; valign acts only through draw_shift_y when
  // the cell is copied to the screen.
  const double oy = top + b;
  const double d = outline_width * scale_draw_text;
  // The outline is eight shifted copies under the text. Diagonal copies move by d in both
  // directions, so they reach about 1.41 d.
  static constexpr int offsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  for (const auto& o : offsets) {
    f.draw(r, block_, ox + o[0] * d, oy + o[1] * d, scale_draw_text, color_outline, image_alpha);
  }
  f.draw(r, block_, ox, oy, scale_draw_text, color_text, image_alpha);
}

const RasterisedText& text_drawer::outlined_sprite(double line_width) {
  text::OutlineStyle style;
  style.thickness = line_width;
  style.roundness = 1;
  style.tolerance = 0.3;
  style.line = color_outline;
  style.line_alpha = outline_alpha;
  style.text = color_text;
  style.text_alpha = image_alpha;
  // The style covers thickness, both colours and both alphas, so a change to one of them makes a
  // new picture while a page rebuild reuses this one.
  if (outlined_.image && style == outlined_style_) return outlined_;
  delete_text_sprite(outlined_);
  gfx::Renderer* r = app::renderer();
  if (!r) return outlined_;
  const text::OutlinedPicture done = text::outline_picture(sprite_picture_, style);
  const text::InkBox& ink = sprite_picture_.ink;
  // The outlined picture is larger by pad on each side. Shifting the ink box by the same amount
  // keeps its centre on the text: ink 4 to 104 with pad 6 becomes 10 to 110, centre 60 instead of
  // 54.
  text::InkBox box{ink.left + done.pad, ink.top + done.pad, ink.right + done.pad, ink.bottom + done.pad, ink.empty};
  outlined_ =
      upload(*r, done.width, done.height, done.rgba, box, (box.left + box.right) / 2.0, (box.top + box.bottom) / 2.0);
  outlined_style_ = style;
  return outlined_;
}

void text_drawer::paint_rasterised(double left, double top) {
  gfx::Renderer& r = *app::renderer();
  if (!sprite_text.has_ink) return;  // a blank text: the cleared cell is all there is
  // Centred whatever halign is, because the cell is normally the ink plus its margin; alignment
  // enters through draw_shift_x.
  const double cx = left + surface_width / 2;
  const double cy = top + surface_height / 2;
  const double s = scale_draw_text;
  if (outline_width > 0) {
    // The text over its line, finished on the CPU: one picture, drawn once. Its colour is
    // already multiplied by its alpha.
    const RasterisedText& outlined = outlined_sprite(outline_width * s * 0.7);
    const gfx::BlendMode before = r.blend_mode();
    r.set_blend_mode(gfx::BlendMode::premultiplied);
    // White at full opacity, as the text and line colours are already in the picture and would
    // otherwise be applied twice.
    r.draw_image_ext(outlined.image, 0, cx, cy, s, s, 0, gfx::c_white, 1);
    r.set_blend_mode(before);
    return;
  }
  r.draw_image_ext(sprite_text.image, 0, cx, cy, s, s, 0, color_text, image_alpha);
}

void text_drawer::draw_generated_text() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The cell knows its page only weakly, so a freed page shows up here as null and leads to a
  // fresh init_text.
  std::shared_ptr<surface_parts> page = struct_info_draw ? struct_info_draw->parent_id.lock() : nullptr;
  if (!page) {
    init_text(false);
    return;
  }
  if (page->lost()) {
    page->restore();
    return;
  }
  const part_surface_node& cell = *struct_info_draw;
  const double s = scale * draw_scale;
  const double sx = s * scale_w;
  const double sy = s * scale_h;
  const gfx::BlendMode before = r->blend_mode();
  r->set_blend_mode(gfx::BlendMode::premultiplied);
  if (br::eq(angle, 0)) {
    // The anchor inside the cell is scaled before it is subtracted: x 100, shift 10 and sx 0.5 put
    // the left edge at 95. Tint and opacity are applied in this copy, so fades need no new
    // rendering.
    r->draw_target_part(page->surface_id, cell.x_shift, cell.y_shift, surface_width, surface_height,
                        x - draw_shift_x * sx, y - draw_shift_y * sy, sx, sy, 0, image_blend, alpha);
  } else {
    // Turned about the element's position: find where the cell's top-left corner lands.
    const double degrees = angle * 180 / std::numbers::pi;
    const auto corners =
        gfx::quad_corners(x, y, surface_width, surface_height, draw_shift_x, draw_shift_y, sx, sy, degrees);
    r->draw_target_part(page->surface_id, cell.x_shift, cell.y_shift, surface_width, surface_height, corners[0].x,
                        corners[0].y, sx, sy, degrees, image_blend, alpha);
    transform_uniform[0] = x;
    transform_uniform[1] = y;
    transform_uniform[2] = 0;
    transform_uniform[3] = angle;
  }
  r->set_blend_mode(before);
}

// An empty string makes init_text fall back to the text of string_name.
void refresh_text(text_drawer& element, const std::string& text) {
  element.static_text = text;
  element.init_text(false);
}

// --- outline of a picture ----------------------------------------------------------------

void draw_sprite_outline(gfx::ImageId image, double x, double y, double xscale, double yscale, double angle,
                         gfx::Colour colour, double alpha, double line_width, bool blur, double blur_level,
                         gfx::Colour line_colour, double line_alpha, double resolution, double roundness,
                         double tolerance) {
  gfx::Renderer* r = app::renderer();
  if (!r || br::eq(xscale, 0) || br::eq(yscale, 0)) return;
  const gfx::ImageInfo& info = r->images().info(image);
  const double ox = info.xorigin, oy = info.yorigin;
  const double lw = std::max(0.0, line_width);
  // Room for the line on both sides: a picture 100 wide with a line of 5 needs 110.
  const int work_w = cell_size(info.width + 2 * lw);
  const int work_h = cell_size(info.height + 2 * lw);
  const gfx::BlendMode before = r->blend_mode();
  const double res = resolution > 0 ? resolution : 1;

  // A: the picture in the given colour, with room for the line all round.
  const gfx::TargetId a = r->create_target(work_w, work_h);
  if (r->push_target(a)) {
    r->clear(gfx::c_black, 0);
    r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
    // Shifted by the line width, so the picture's top-left corner lands at (lw, lw). Full opacity
    // here keeps alpha from weakening the shape the outline is found from.
    r->draw_image_ext(image, 0, ox + lw, oy + lw, 1, 1, 0, colour, 1);
    r->pop_target();
  }
  // B: the line round A's opaque pixels. The outline shader ignores the vertex colour.
  const gfx::TargetId b = r->create_target(work_w, work_h);
  if (r->push_target(b)) {
    r->clear(gfx::c_black, 0);
    r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
    r->set_shader(r->shader("__shd_outline"));
    r->set_uniform("u_line_color", gfx::Uniform4{line_colour.r / 255.f, line_colour.g / 255.f, line_colour.b / 255.f,
                                                 static_cast<float>(line_alpha)});
    r->set_uniform("u_pixel_size", static_cast<float>(1.0 / work_w / res), static_cast<float>(1.0 / work_h / res));
    r->set_uniform("u_thickness", static_cast<float>(lw * res));
    r->set_uniform("u_roundness", static_cast<float>(roundness));
    r->set_uniform("u_tolerance", static_cast<float>(tolerance));
    r->set_uniform("u_uv", gfx::Uniform4{0, 0, 1, 1});
    r->draw_target(a, 0, 0, 1, 1, 0, gfx::c_white, 0);
    // Back to the plain shader before leaving the target, so later draws do not run through the
    // outline shader.
    r->set_shader(gfx::plain_shader);
    r->pop_target();
  }
  r->free_target(a);
  gfx::TargetId result = b;
  if (blur) {
    // C: B blurred with blending off, then the picture itself on top.
    const gfx::TargetId c = r->create_target(work_w, work_h);
    if (r->push_target(c)) {
      r->clear(gfx::c_black, 0);
      r->set_blend_mode(gfx::BlendMode::none);
      r->set_shader(r->shader("shd_blur"));
      r->set_uniform("blur_lvl", static_cast<float>(blur_level));
      r->set_uniform("pixel_size", static_cast<float>(1.0 / work_w));
      r->draw_target(b, 0, 0, 1, 1, 0, gfx::c_white, 1);
      r->set_shader(gfx::plain_shader);
      r->set_blend_mode(gfx::BlendMode::normal_separate_alpha);
      r->draw_image_ext(image, 0, ox + lw, oy + lw, 1, 1, 0, colour, alpha);
      r->pop_target();
    }
    // B was the source of the blur and is released only after C is drawn; result then names C, so
    // the final free does not hit B twice.
    r->free_target(b);
    result = c;
  }
  // The work targets hold colour already multiplied by alpha.
  const auto corners = gfx::quad_corners(x, y, work_w, work_h, ox + lw, oy + lw, xscale, yscale, angle);
  r->set_blend_mode(gfx::BlendMode::premultiplied);
  // The pivot used for the corners includes the line width, so the picture's own origin, not the
  // enlarged target's, lands on (x, y).
  r->draw_target(result, corners[0].x, corners[0].y, xscale, yscale, angle, gfx::c_white, 1);
  r->set_blend_mode(before);
  r->free_target(result);
}

}  // namespace br::ui
