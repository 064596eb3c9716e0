/*
 * Animates buttons through a press and lets an element be dragged. start_press stores the scale
 * and sets btn_pos to its first step, advance then moves btn_pos on once per frame, and at 1 it
 * runs the action event. The locking button also switches its siblings' mt_enable off for that
 * time. The image is drawn in either the scene pass or the screen-layer pass, chosen by mt_gui.
 */
#include "ui/older/bounce_button.h"

#include <algorithm>
#include <cmath>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/older_globals.h"
#include "runtime/older_sound.h"
#include "runtime/runtime_state.h"

namespace br::ui {

namespace {

constexpr double kPressedFactor = 0.95;

// Text buttons are skipped, so a locking press leaves them usable.
void enable_every_bounce_button(engine::Runtime& rt, bool enabled, const bounce_button* except = nullptr) {
  rt.for_each_of<bounce_button>([&](bounce_button& b) {
    if (&b != except && !b.is<bounce_text_button>()) b.mt_enable = enabled;
  });
}

void draw_image(const mtObj& e) {
  gfx::Renderer* r = app::renderer();
  if (!r || e.sprite_index == 0) return;
  r->draw_image_ext(e.sprite_index, static_cast<int>(e.image_index), e.x, e.y, e.image_xscale, e.image_yscale,
                    e.image_angle, gfx::c_white, e.image_alpha);
}

}  // namespace

void bounce_button::start_press(bool lock) {
  if (btn_frozen || !br::eq(btn_pos, 0)) return;
  if (lock) runtime::snd("snd_click");
  btn_pos = btn_delta_pos;
  btn_start_scale = image_xscale;
  btn_end_scale = kPressedFactor * btn_start_scale;
  // Remembered so that a step later in the same frame does not already advance the animation.
  press_frame_ = runtime().frame();
  if (lock) {
    btn_frozen = true;
    enable_every_bounce_button(runtime(), false, this);
  }
}

// The scale follows a V over btn_pos. From scale 1, position 0.2 gives 0.95 + 0.05 * 0.6 = 0.98,
// 0.5 gives 0.95 and 1 gives 1 again.
void bounce_button::advance(bool unlock) {
  if (br::eq(btn_pos, 0) || runtime().frame() == press_frame_) return;
  btn_pos = std::min(1.0, btn_pos + btn_delta_pos);
  const double scale = btn_end_scale + (btn_start_scale - btn_end_scale) * std::abs(2 * btn_pos - 1);
  image_xscale = image_yscale = scale;
  if (!br::eq(btn_pos, 1)) return;
  btn_pos = 0;
  // Restores the stored scale exactly, so rounding does not build up over many presses.
  image_xscale = image_yscale = btn_start_scale;
  if (unlock) {
    enable_every_bounce_button(runtime(), true);
    btn_frozen = false;
  }
  // Runs last: the button is idle again and the unlock is done, so what the action sets on the
  // buttons is not overwritten here.
  event_user(kBounceActionEvent);
}

void bounce_button::on_mt_press() { start_press(true); }
void bounce_button::on_step() { advance(true); }
// A button destroyed in mid-press never reaches the unlock in advance, which would leave the
// others switched off.
void bounce_button::on_destroy() { enable_every_bounce_button(runtime(), true, this); }
void bounce_button::on_draw() {
  if (!mt_gui) draw_image(*this);
}
void bounce_button::on_draw_gui() {
  if (mt_gui) draw_image(*this);
}

void bounce_text_button::on_mt_press() { start_press(false); }
void bounce_text_button::on_step() { advance(false); }
void bounce_text_button::on_scene_start() {
  if (btn_auto_align) align_ui(*this, btn_align_type);
}

void align_ui(engine::Entity& entity, int type) {
  // (The game's scenes are never persistent, so only the type decides.)
  if (type != 0) return;
  const runtime::OlderGlobals& g = runtime::older_globals();
  const runtime::RuntimeState& view = runtime::runtime_state();
  // With a view 1000 wide and view_x 20 the centre is 520: x = 600 becomes 580, and x = 100
  // becomes 120.
  const double cx = view.view_width / 2 + g.view_x;
  const double cy = view.view_height / 2 + g.view_y;
  entity.x = entity.x > cx ? entity.x - g.view_x : entity.x + g.view_x;
  entity.y = entity.y > cy ? entity.y - g.view_y : entity.y + g.view_y;
}

// ---- draggable ----

void draggable::on_mt_press() {
  // Storing the offset at the press keeps the element from jumping its origin to the finger.
  md = true;
  md_x = x - mt_mouse_x;
  md_y = y - mt_mouse_y;
}

void draggable::on_step() {
  if (!md) return;
  x = mt_mouse_x + md_x;
  y = mt_mouse_y + md_y;
}

void draggable::on_mt_global_release() { md = false; }
void draggable::on_draw() {
  if (!mt_gui) draw_image(*this);
}
void draggable::on_draw_gui() {
  if (mt_gui) draw_image(*this);
}

}  // namespace br::ui
