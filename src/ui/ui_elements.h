#pragma once
// The elements every screen is built from: the button `castomize_button`, the display element
// `castomize_decoration`, the inert image `simple_decoration`, the modal touch blocker
// `block_touch`, element lists for windows and child elements for buttons, and two small
// conversions for screen-layer elements.
//
// The creator gives an element its image, position, depth and layer, then its behaviour
// through the hook fields right after creating it; an unset hook means the default.
//
// A window: its on-create adds, as its first element, a blocker made with
// create_block_touchscreen(window depth + 5, window layer), then its buttons, texts and
// decorations 1 to 10 depth units in front of it; its on-destroy runs destroy_elements().
// While any block_touch exists a modal window is open.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/text_drawer.h"
#include "ui/touch_pool.h"

namespace br::ui {

/// The element list of a window (or of any entity that owns elements).
struct window_elements {
  /// The elements, in the order added.
  std::vector<engine::Handle<engine::Entity>> list_windows_elements;

  /// Appends an element and returns it, so creation, registration and set-up read as one step.
  template <class T>
  engine::Handle<T> add_element(engine::Handle<T> element) {
    list_windows_elements.push_back(element);
    return element;
  }
  /// Destroys every listed element that still exists, in list order; then empties the list
  /// when `free_list` is true.
  void destroy_elements(bool free_list = true);
};

/// Elements that follow a parent's position and press scale (a button's label and icon).
struct child_elements {
  struct child {
    engine::Handle<engine::Entity> element;
    double parent_shift_x = 0;  ///< child x − parent x when added
    double parent_shift_y = 0;  ///< child y − parent y when added
  };
  std::vector<child> list_windows_child_elements;

  /// Appends a child, keeps its offset from the parent and gives it the parent's draw_scale.
  template <class T>
  engine::Handle<T> add_child_element(const engine::Entity& parent, engine::Handle<T> element) {
    add_child(parent, element);
    return element;
  }
  /// From the last child to the first: places each living child at parent + offset ×
  /// draw_scale with scale draw_scale; drops the children that no longer exist.
  void step_child_elements_refresh(const engine::Entity& parent);
  /// Destroys every child in list order and empties the list.
  void destroy_child_elements();

 private:
  void add_child(const engine::Entity& parent, engine::Handle<engine::Entity> element);
};

/// Sets the owner scale of a toolkit element (the `scale` of a button, a decoration or a text
/// element); false when the element has no such scale.
bool set_element_scale(engine::Entity& element, double scale);

/// The configurable button.
class castomize_button : public mtObj {
  BR_ENTITY_TYPE(castomize_button, mtObj)
  static void entity_vars(engine::Vars<castomize_button>& vars);

  using Hook = std::function<void(castomize_button&)>;
  using ReportHook = std::function<void(castomize_button&, const nlohmann::json&)>;

  double scale = 1;                        ///< extra scale set by an owner (a parent button, a window)
  bool draw_in_gui = false;                ///< draw in the screen layer instead of the scene
  bool is_locked_button = false;           ///< no press look (the click still reaches the release hook)
  gfx::Colour image_blend = gfx::c_white;  ///< blend colour of standard_draw

  Hook step_handler;                ///< every per-frame update, after the press animation
  Hook draw_handler;                ///< replaces the scene-layer drawing
  Hook draw_gui_handler;            ///< replaces the screen-layer drawing (with a draw hook set and
                                    ///< no screen-layer hook, nothing is drawn in the screen layer)
  Hook left_pressed_handler;        ///< the button got a press; unset: the click sound
  Hook left_released_handler;       ///< the finger that pressed it was lifted over it: the click
  Hook back_key_handler;            ///< every back-key press, whatever the touch state
  Hook destroy_handler;             ///< the button is destroyed
  ReportHook async_social_handler;  ///< every asynchronous platform report
  ReportHook async_dialog_handler;  ///< every answer of a text or number prompt

  /// The button's own elements (a window built on a button).
  window_elements elements;
  /// The button's children (label, icon), following its press.
  child_elements children;
  /// A label the button's own hooks draw (hidden from the runtime); none for other buttons.
  engine::Handle<text_drawer> text_id;

  /// Draws the image's current frame at the position, scaled by draw_scale × scale, with its
  /// angle, blend colour and alpha (the image scales shape only the hit area).
  void standard_draw();

  void on_step() override;
  void on_scene_end() override;
  void on_destroy() override;
  void on_async_social(const nlohmann::json& report) override;
  void on_async_dialog(const nlohmann::json& report) override;
  void on_draw() override;
  void on_draw_gui() override;
  void on_mt_press() override;
  void on_mt_global_release() override;
  bool takes_back_key() const override { return static_cast<bool>(back_key_handler); }
  void on_back_key() override;
};

/// Gives a button the standard press hook: the press is dropped (no press look, no release,
/// no sound) while another non-global touchable element holds a finger; else the click sound.
void mt_one_touch_init(castomize_button& button);

/// The display element: an image with step, draw, destroy and animation-end hooks; no touch.
class castomize_decoration : public engine::Entity {
  BR_ENTITY_TYPE(castomize_decoration, engine::Entity)
  using Hook = std::function<void(castomize_decoration&)>;

  gfx::ImageId sprite_index = 0;           ///< the image; 0 draws nothing
  double scale = 1;                        ///< owner scale (a parent button's press), times the image scales
  bool draw_in_gui = false;                ///< draw in the screen layer instead of the scene
  gfx::Colour image_blend = gfx::c_white;  ///< blend colour

  Hook step_handler;
  Hook draw_handler;
  Hook draw_gui_handler;
  Hook destroy_handler;
  Hook animation_end_handler;  ///< the image animation reached its last frame

  /// Draws the image as placed (position, image scales × scale, angle, blend, alpha).
  void draw_self();
  bool covers(double px, double py) const override { return image_covers(sprite_index, *this, px, py, scale); }

  void on_step() override;
  void on_scene_end() override;
  void on_destroy() override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
};

/// An inert image ("new" badges): drawn as placed in the scene layer, gone at scene end.
class simple_decoration : public engine::Entity {
  BR_ENTITY_TYPE(simple_decoration, engine::Entity)
  gfx::ImageId sprite_index = 0;  ///< the image; 0 draws nothing
  gfx::Colour image_blend = gfx::c_white;

  bool covers(double px, double py) const override { return image_covers(sprite_index, *this, px, py); }
  void on_scene_end() override;
  void on_draw() override;
};

/// The modal blocker: black at alpha 0.65 over the whole view, taking every press that reaches
/// it and doing nothing with it.
class block_touch : public mtObj {
  BR_ENTITY_TYPE(block_touch, mtObj)
  /// The square's side, pixels; the scales stretch it over the view.
  static constexpr double kSide = 5;

  /// The entity that made the blocker.
  engine::Handle<engine::Entity> parent_id;

  /// Covers the whole view: the scene layer's view rectangle, or the screen layer from (0, 0).
  void fit_to_view();
  bool hit_test(double px, double py) const override;
  std::optional<TouchArea> touch_area() const override {
    return TouchArea{x, y, x + kSide * image_xscale, y + kSide * image_yscale};
  }

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;
};

/// A new blocker at that depth, in the screen layer when `screen_layer`, made by `parent`;
/// it covers the whole view at once, so no press can slip past it in its first frames.
engine::Handle<block_touch> create_block_touchscreen(double depth, bool screen_layer = false,
                                                     engine::Handle<engine::Entity> parent = {});

/// True while any modal blocker exists.
bool modal_window_open();

/// A scene point as the screen layer shows it: [view_width × (x − left) / width,
/// view_height × (y − top) / height] of the camera's visible rectangle.
std::pair<double, double> standard_coords_to_GUI(double x, double y);

/// True when the span [start, start + length] reaches the range [low, high].
bool is_sprite_in_range(double start, double length, double low, double high);

/// How a labelled button holds its label.
enum class label_holding {
  /// A child element: it follows the button's position and press scale on its own.
  child_element,
  /// Hidden in the button's `text_id`: the button's step hook gives it the press scale and its
  /// draw hook draws it right after the button's image.
  text_id,
};

/// Sets a label's fields (letter size, colours, width limit...) before it is first rendered.
using label_style = std::function<void(text_drawer&)>;

/// A button with a text label centred on it, one depth unit in front, in the button's layer;
/// the label shrinks with the press and is destroyed with the button. `text` is the text shown
/// (already looked up); `style` runs on the label before it is rendered.
engine::Handle<castomize_button> create_labelled_button(double x, double y, double depth, gfx::ImageId image,
                                                        const std::string& text, bool draw_in_gui = false,
                                                        label_holding holding = label_holding::child_element,
                                                        const label_style& style = {});

}  // namespace br::ui
