/*
 * Supplies the parts that windows are built from: buttons and decorations driven by hooks, lists
 * that end or carry along other elements, a dark touch blocker and a labelled button. Engine and
 * touch events reach an element's own methods, which pass them to its hooks through run. A
 * button's size is the product of draw_scale, eased in on_step, and scale, which a parent sets
 * through set_element_scale. create_labelled_button installs hooks that tie the label to its
 * button.
 */
#include "ui/ui_elements.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "ui/ui_state.h"

namespace br::ui {
namespace {

// Runs a hook from a copy: a hook may replace itself or end its element while it runs.
template <class Hook, class... Args>
void run(const Hook& hook, Args&&... args) {
  if (!hook) return;
  const Hook copy = hook;
  copy(std::forward<Args>(args)...);
}

void click_sound() { runtime::sm().play("snd_click"); }

}  // namespace

// ---- element lists --------------------------------------------------------------------

void window_elements::destroy_elements(bool free_list) {
  // Walks a copy, so the list may change while elements are destroyed. With free_list false the
  // old handles stay listed, and a later call skips those that have become null.
  const auto listed = list_windows_elements;
  for (const auto& handle : listed) {
    if (engine::Entity* e = handle.get()) e->destroy();
  }
  if (free_list) list_windows_elements.clear();
}

void child_elements::add_child(const engine::Entity& parent, engine::Handle<engine::Entity> element) {
  engine::Entity* e = element.get();
  if (!e) return;
  list_windows_child_elements.push_back({element, e->x - parent.x, e->y - parent.y});
  set_element_scale(*e, parent.draw_scale);
}

void child_elements::step_child_elements_refresh(const engine::Entity& parent) {
  // Backwards, so erasing an ended child does not shift the ones still to be visited. Testing
  // before the decrement stops the unsigned index at 0 and copes with an empty list.
  for (size_t i = list_windows_child_elements.size(); i-- > 0;) {
    const child c = list_windows_child_elements[i];
    engine::Entity* e = c.element.get();
    if (!e) {
      list_windows_child_elements.erase(list_windows_child_elements.begin() + static_cast<long>(i));
      continue;
    }
    // The stored shift is the distance at draw_scale 1. A child added at 140 to a parent at 100
    // has shift 40; at draw_scale 0.9 it is placed at 136, drawn in with the press.
    e->x = parent.x + c.parent_shift_x * parent.draw_scale;
    e->y = parent.y + c.parent_shift_y * parent.draw_scale;
    set_element_scale(*e, parent.draw_scale);
  }
}

void child_elements::destroy_child_elements() {
  const auto listed = list_windows_child_elements;
  // Emptied before the children end, so a nested call from one of their destroy hooks finds
  // nothing left to do.
  list_windows_child_elements.clear();
  for (const child& c : listed) {
    if (engine::Entity* e = c.element.get()) e->destroy();
  }
}

// Sets the outer size factor on the kinds of element handled here. False means the element was
// left alone; as a child it then follows its parent's position but not its size.
bool set_element_scale(engine::Entity& element, double scale) {
  if (auto* button = element.as<castomize_button>()) {
    button->scale = scale;
    return true;
  }
  if (auto* decoration = element.as<castomize_decoration>()) {
    decoration->scale = scale;
    return true;
  }
  if (auto* text = element.as<text_drawer>()) {
    text->scale = scale;
    return true;
  }
  return false;
}

// ---- castomize_button -----------------------------------------------------------------

void castomize_button::entity_vars(engine::Vars<castomize_button>& vars) {
  vars.add("scale", &castomize_button::scale);
}

void castomize_button::standard_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0) return;
  const double s = draw_scale * scale;
  r->draw_image_ext(sprite_index, static_cast<int>(image_index), x, y, s, s, image_angle, image_blend, image_alpha);
}

void castomize_button::on_step() {
  const double target = (mt_over && !is_locked_button) ? 0.9 : 1.0;
  // Covers 45 percent of the remaining way when coef_framerate is 1: from 1.0 towards 0.9 it gives
  // 0.955, then 0.93025. It does not overshoot while 0.45 * coef_framerate stays below 1.
  draw_scale += (target - draw_scale) * 0.45 * runtime::runtime_state().coef_framerate;
  run(step_handler, *this);
}

void castomize_button::on_scene_end() { destroy(); }
void castomize_button::on_destroy() { run(destroy_handler, *this); }
void castomize_button::on_async_social(const nlohmann::json& report) { run(async_social_handler, *this, report); }
void castomize_button::on_async_dialog(const nlohmann::json& report) { run(async_dialog_handler, *this, report); }

void castomize_button::on_draw() {
  // Without hooks the image is drawn once, in the layer draw_in_gui selects. With just a
  // screen-layer hook and draw_in_gui false, the image is drawn in the scene and the hook runs
  // too.
  if (draw_handler) {
    run(draw_handler, *this);
  } else if (!draw_in_gui) {
    standard_draw();
  }
}

void castomize_button::on_draw_gui() {
  if (draw_gui_handler) {
    run(draw_gui_handler, *this);
  } else if (draw_in_gui && !draw_handler) {  // a draw hook takes over the drawing
    standard_draw();
  }
}

void castomize_button::on_mt_press() {
  if (left_pressed_handler) {
    run(left_pressed_handler, *this);
  } else {
    click_sound();
  }
}

void castomize_button::on_mt_global_release() {
  // The lift also arrives when the finger has slid off the button. For a button that is not
  // global, visit has just refreshed mt_over, which tells a click from a cancelled one.
  if (mt_over) run(left_released_handler, *this);
}

void castomize_button::on_back_key() { run(back_key_handler, *this); }

// Makes the button refuse a press while another non-global element holds a finger. The dispatcher
// has already given b its finger, so b is left out of the search, and the reset to -1 hands the
// finger back with no sound and no release event. Assigning left_pressed_handler later removes
// this rule.
void mt_one_touch_init(castomize_button& button) {
  button.left_pressed_handler = [](castomize_button& b) {
    if (another_element_holds_a_finger(&b)) {
      b.mt_devId_p = -1;
      b.mt_over = false;
      return;
    }
    click_sound();
  };
}

// ---- decorations ------------------------------------------------------------------------

void castomize_decoration::draw_self() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0) return;
  r->draw_image_ext(sprite_index, static_cast<int>(image_index), x, y, image_xscale * scale, image_yscale * scale,
                    image_angle, image_blend, image_alpha);
}

void castomize_decoration::on_step() { run(step_handler, *this); }
void castomize_decoration::on_scene_end() { destroy(); }
void castomize_decoration::on_destroy() { run(destroy_handler, *this); }
void castomize_decoration::on_animation_end() { run(animation_end_handler, *this); }

void castomize_decoration::on_draw() {
  if (draw_handler) {
    run(draw_handler, *this);
  } else if (!draw_in_gui) {
    draw_self();
  }
}

void castomize_decoration::on_draw_gui() {
  if (draw_gui_handler) {
    run(draw_gui_handler, *this);
  } else if (draw_in_gui && !draw_handler) {
    draw_self();
  }
}

void simple_decoration::on_scene_end() { destroy(); }

void simple_decoration::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0) return;
  r->draw_image_ext(sprite_index, static_cast<int>(image_index), x, y, image_xscale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

// ---- block_touch ------------------------------------------------------------------------

void block_touch::on_create() {
  // Sets the darkness, but touch depends on it too: visit skips elements below 0.1, so a fainter
  // blocker would let touches through.
  image_alpha = 0.65;
  fit_to_view();
}

void block_touch::fit_to_view() {
  const runtime::RuntimeState& view = runtime::runtime_state();
  // Chosen so that kSide * image_xscale equals the view width, likewise for the height; hit_test
  // and both draw methods rely on this.
  image_xscale = view.view_width / kSide;
  image_yscale = view.view_height / kSide;
  x = mt_gui ? 0 : view.view_delta_w;
  y = mt_gui ? 0 : view.view_delta_h;
}

bool block_touch::hit_test(double px, double py) const {
  // Uses the rectangle alone, no image. The right and bottom edges lie outside: with x 0 and width
  // 1280, 1279.5 is a hit and 1280 is not.
  return px >= x && px < x + kSide * image_xscale && py >= y && py < y + kSide * image_yscale;
}

void block_touch::on_step() { fit_to_view(); }

void block_touch::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || mt_gui) return;
  r->draw_rectangle(x, y, x + kSide * image_xscale, y + kSide * image_yscale, gfx::c_black, image_alpha);
}

void block_touch::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r || !mt_gui) return;
  r->draw_rectangle(x, y, x + kSide * image_xscale, y + kSide * image_yscale, gfx::c_black, image_alpha);
}

engine::Handle<block_touch> create_block_touchscreen(double depth, bool screen_layer,
                                                     engine::Handle<engine::Entity> parent) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  // A press goes to the smallest depth, so this depth must lie behind the window's own buttons and
  // in front of what is to be blocked.
  auto handle = rt->create<block_touch>(0, 0, depth);
  if (block_touch* blocker = handle.get()) {
    blocker->mt_gui = screen_layer;
    blocker->parent_id = parent;
    // The position depends on mt_gui, which has its final value only now.
    blocker->fit_to_view();
  }
  return handle;
}

bool modal_window_open() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt && rt->count_of<block_touch>() > 0;
}

// ---- conversions ------------------------------------------------------------------------

std::pair<double, double> standard_coords_to_GUI(double x, double y) {
  const runtime::RuntimeState& view = runtime::runtime_state();
  double left = view.view_delta_w, top = view.view_delta_h;
  double width = view.view_width, height = view.view_height;
  if (gfx::Renderer* r = app::renderer()) {
    const gfx::VisibleRect seen = gfx::visible_scene(r->view().camera);
    left = seen.left;
    top = seen.top;
    width = seen.width;
    height = seen.height;
  }
  if (width == 0 || height == 0) return {0, 0};
  // Example: with a view 1280 wide and a camera showing 640 from x 100, scene x 420 becomes 1280 *
  // 320 / 640 = 640, the middle of the screen.
  return {view.view_width * (x - left) / width, view.view_height * (y - top) / height};
}

bool is_sprite_in_range(double start, double length, double low, double high) {
  // Touching ends count as in range: start 90 with length 10 meets a range that begins at 100.
  return start + length >= low && start <= high;
}

// ---- labelled button --------------------------------------------------------------------

namespace {

// The label: centred on its point (the text element's default anchor), rendered at once so it
// shows from the button's first frame.
engine::Handle<text_drawer> make_text_label(engine::Runtime& rt, const std::string& text, double x, double y,
                                            double depth, bool draw_in_gui, const label_style& style) {
  auto handle = rt.create<text_drawer>(x, y, depth);
  text_drawer* label = handle.get();
  if (!label) return handle;
  label->static_text = text;
  label->draw_in_gui = draw_in_gui;
  // Runs after the defaults, so it can override them, and before init_text, so the first rendering
  // already has the style.
  if (style) style(*label);
  if (app::renderer()) label->init_text();
  return handle;
}

// Label hidden in text_id: the button's own hooks scale it, draw it over the image and end it.
void hold_in_text_id(castomize_button& button, engine::Handle<text_drawer> label) {
  button.text_id = label;
  if (text_drawer* text = label.get()) {
    // Hidden so the text does not also draw itself; the button's draw hook draws it after the
    // image, and so on top.
    text->visible = false;
    text->scale = button.draw_scale;
  }
  // Copies the scale but not the position, so whoever moves the button must move this label too;
  // hold_as_child carries both.
  button.step_handler = [](castomize_button& b) {
    if (text_drawer* text = b.text_id.get()) text->scale = b.draw_scale;
  };
  const castomize_button::Hook draw = [](castomize_button& b) {
    b.standard_draw();
    if (text_drawer* text = b.text_id.get()) text->draw_generated_text();
  };
  // A draw hook runs in the scene layer whatever draw_in_gui, so a screen-layer button draws
  // through its screen-layer hook instead.
  (button.draw_in_gui ? button.draw_gui_handler : button.draw_handler) = draw;
  button.destroy_handler = [](castomize_button& b) {
    if (text_drawer* text = b.text_id.get()) text->destroy();
  };
}

// Label held as a child: it follows the button's position and press scale.
void hold_as_child(castomize_button& button, engine::Handle<engine::Entity> label) {
  button.children.add_child_element(button, label);
  // The label's link to the button lives in these hook slots; assigning another step or destroy
  // hook afterwards cuts it.
  button.step_handler = [](castomize_button& b) { b.children.step_child_elements_refresh(b); };
  button.destroy_handler = [](castomize_button& b) { b.children.destroy_child_elements(); };
}

}  // namespace

engine::Handle<castomize_button> create_labelled_button(double x, double y, double depth, gfx::ImageId image,
                                                        const std::string& text, bool draw_in_gui,
                                                        label_holding holding, const label_style& style) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto handle = rt->create<castomize_button>(x, y, depth);
  castomize_button* button = handle.get();
  if (!button) return handle;
  button->sprite_index = image;
  button->draw_in_gui = draw_in_gui;
  // Touch must use the layer the button is drawn in, or a scene position would be tested against
  // screen coordinates.
  button->mt_gui = draw_in_gui;
  const double label_depth = depth - 1;
  if (holding == label_holding::text_id) {
    hold_in_text_id(*button, make_text_label(*rt, text, x, y, label_depth, draw_in_gui, style));
  } else if (const auto& make_other = ui_state().hooks.make_button_label) {
    // This hook replaces the text label for child labels only, and it is not given the style.
    hold_as_child(*button, make_other(text, x, y, label_depth, draw_in_gui));
  } else {
    hold_as_child(*button, make_text_label(*rt, text, x, y, label_depth, draw_in_gui, style));
  }
  return handle;
}

}  // namespace br::ui
