#pragma once
// text_drawer: the text element of every screen. Its creator sets the fields below (the text or
// a text key, letter size, wrap width, width limit, alignment, colours, outline, underline,
// layer), optionally calls upscale_text, then init_text, which renders the text once into a
// cell of the text atlas. From then on the element copies its cell to the screen, scaled,
// anchored and turned; the text is rendered again only by refresh_text, by init_text(true) or
// when its atlas page was lost.
//
// Two ways to render, chosen by the element's language: the locales the game's fonts draw go
// through the glyph fonts (font 0, or font 1 for `only_draw_text`); any other locale ("ar",
// "fa") goes through the native text rasteriser, whose picture the element keeps.
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "platform/text/outline.h"
#include "platform/text/picture.h"
#include "platform/text/text_layout.h"
#include "ui/text_atlas.h"

namespace br::ui {

/// A picture made by the native text rasteriser: an image (origin at the centre of its ink box,
/// bounding box = the ink box) over a texture of its own.
struct RasterisedText {
  gfx::ImageId image = 0;      ///< 0: none
  gfx::TextureId texture = 0;  ///< the pixels
  bool has_ink = false;        ///< false for a blank text (a 1 × 1 transparent picture)
};

/// Renders text through the native rasteriser (letter size in pixels, style value, wrap width
/// in pixels; a negative wrap width counts as 0) into a new picture; nothing without a renderer.
RasterisedText _text_to_sprite(const std::string& text, double letter_size, int style = 0, double wrap_width = 0);
/// Uploads a picture as a new image over its own texture, its origin at the centre of its ink
/// box; a picture of the wrong size gives the blank picture. Nothing without a renderer.
RasterisedText sprite_from_picture(const text::Picture& picture);
/// Frees a picture of _text_to_sprite (both parts) and empties it.
void delete_text_sprite(RasterisedText& sprite);

/// Bounding-box width (right − left) and height (bottom − top) of an image, pixels.
double text_render_get_width(gfx::ImageId image);
double text_render_get_height(gfx::ImageId image);

/// Draws the outline of an image's frame 0 with its origin on (x, y): the image goes, in
/// colour, into a work target with room for the line, and that target through the outline
/// shader into a second one (then the blur shader into a third, with the image on top, when
/// blur is set); the result is drawn with the given scales, turned by angle degrees
/// (counter-clockwise). Work targets are freed before it returns.
void draw_sprite_outline(gfx::ImageId image, double x, double y, double xscale, double yscale, double angle,
                         gfx::Colour colour, double alpha, double line_width = 5, bool blur = true,
                         double blur_level = 2, gfx::Colour line_colour = gfx::c_white, double line_alpha = 1,
                         double resolution = 1, double roundness = 1, double tolerance = 0);

class text_drawer : public engine::Entity, public AtlasCellOwner {
  BR_ENTITY_TYPE(text_drawer, engine::Entity)

  // --- set by the creator -------------------------------------------------------------
  std::string static_text;      ///< the text; when empty at init_text, the text of string_name
  std::string string_name;      ///< text key
  double symbol_height = 45;    ///< letter height, pixels
  double separation = 53;       ///< line spacing of the font, font pixels
  double max_width = 600;       ///< wrap width, pixels
  double max_width_value = -1;  ///< largest width, pixels; a wider text shrinks; -1 none
  int halign = 1;               ///< 0 left, 1 centre, 2 right
  int valign = 1;               ///< 0 top, 1 centre, 2 bottom
  gfx::Colour color_text = gfx::c_white;
  gfx::Colour color_outline = gfx::c_black;
  double outline_width = 0;                ///< outline thickness, pixels
  double outline_alpha = 1;                ///< outline opacity (rasterised texts)
  bool is_underscore = false;              ///< underline the text
  int font = 0;                            ///< font of the font path (font 1 serves only_draw_text)
  bool only_draw_text = false;             ///< always the number font, whatever the language
  std::string locale_check;                ///< the language of the element: the global locale at creation
  bool draw_in_gui = false;                ///< draw in the screen layer instead of the scene
  double scale = 1;                        ///< draw factor of an owner (a button's press animation)
  double scale_w = 1;                      ///< extra horizontal draw factor
  double scale_h = 1;                      ///< extra vertical draw factor
  double alpha = 1;                        ///< opacity of the drawn cell
  gfx::Colour image_blend = gfx::c_white;  ///< tint of the drawn cell
  double angle = 0;                        ///< turn of the drawn cell about the position, radians
  bool fixed_size = false;                 ///< give the cell the fixed size instead of the text's
  double fixed_width = 100;                ///< fixed text-area size, pixels
  double fixed_height = 100;
  double surface_border = 20;      ///< margin round the text in its cell (half on each side)
  bool set_manual_params = false;  ///< font path: keep scale_draw_text, wrap at max_width as is

  // --- set by rendering ---------------------------------------------------------------
  bool is_text_render = false;           ///< the rasteriser path
  double scale_draw_text = 45.0 / 53.0;  ///< rendered text to cell
  double surface_width = 1;              ///< cell size, pixels
  double surface_height = 1;
  RasterisedText sprite_text;    ///< the rasterised picture
  double sprite_text_width = 1;  ///< its ink size, pixels
  double sprite_text_height = 1;
  std::shared_ptr<part_surface_node> struct_info_draw;  ///< the current atlas cell
  double draw_shift_x = 0;                              ///< anchor inside the cell, pixels
  double draw_shift_y = 0;
  double transform_uniform[4] = {0, 0, 0, 0};  ///< (x, y, 0, angle) of the last turned draw

  /// Renders the text into the atlas: a new cell unless `restoring`, which draws again into the
  /// current cell (a new one all the same when the size has changed or there is none).
  void init_text(bool restoring = false);
  /// Copies the cell to the current layer; renders first (and draws nothing this frame) when
  /// there is no cell or its page was lost.
  void draw_generated_text();
  /// Renders 1.6 times larger and draws at 1 / 1.6: call before init_text.
  void upscale_text();
  /// Sets the font and both alignments at once.
  void draw_text_set_parameters(int font_index, int horizontal, int vertical);
  /// The rendered text's width as drawn, pixels (before `scale`), on either path.
  double drawn_text_width() const;

  // AtlasCellOwner
  const part_surface_node* current_cell() const override { return struct_info_draw.get(); }
  void render_into_cell() override;

  void on_create() override;
  void on_clean_up() override;
  void on_scene_end() override;
  void on_draw() override;
  void on_draw_gui() override;

 private:
  void measure_with_font();
  void measure_with_rasteriser();
  void fit_cell_to_page();
  void take_new_cell();
  void paint_with_font(double left, double top);
  void paint_rasterised(double left, double top);

  const RasterisedText& outlined_sprite(double line_width);
  void forget_sprite();

  text::TextBlock block_;      // the laid-out text of the font path
  std::string sprite_source_;  // what the current picture was rendered from
  // The rasteriser's pixels of sprite_text, kept for the outline, and the finished outlined
  // picture (text over its line, made on the CPU) with the style it was made with. A page
  // rebuild draws the same outlined picture again.
  text::Picture sprite_picture_;
  RasterisedText outlined_;
  text::OutlineStyle outlined_style_;
};

/// Gives the element a new text and renders it into a new cell.
void refresh_text(text_drawer& element, const std::string& text);

}  // namespace br::ui
