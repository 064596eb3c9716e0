/*
 * Turns one frame's fingers and back key into calls on the touchable elements. The early update
 * runs mt_pool_step, which offers the key to a holder, routes it to the others, then walks the
 * elements and delivers the winning press after the walk. What must outlive a frame sits in
 * ui_state() (lifts held back) and in an element's own mt_devId_p (the finger it holds). The later
 * key phase relies on off_this_frame_, set by the early update.
 */
#include "ui/touch_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "ui/ui_state.h"

namespace br::ui {
namespace {

using Fingers = std::array<input::Finger, input::kFingerCount>;

// This frame's fingers as the elements see them: a lift that came with its press waits one
// frame, so the press is delivered first and the finger never sticks.
Fingers fingers_of(const input::Frame& frame) {
  UiState& state = ui_state();
  Fingers fingers = frame.fingers;
  for (int i = 0; i < input::kFingerCount; ++i) {
    input::Finger& f = fingers[i];
    if (state.deferred_release[i]) {
      state.deferred_release[i] = false;
      if (!f.pressed && !f.held) {
        // The whole saved finger is put back, so the lift happens where the tap was: a tap at (50,
        // 60) in frame 10 gives a press there in frame 10 and a lift there in frame 11.
        f = state.deferred_finger[i];
        f.pressed = false;
        f.held = false;
        f.released = true;
        continue;
      }
    }
    if (f.pressed && f.released) {
      state.deferred_release[i] = true;
      state.deferred_finger[i] = f;
      f.released = false;
      f.held = true;
    }
  }
  return fingers;
}

void route_back_key(engine::Runtime& rt, input::Frame& frame) {
  if (!frame.back_pressed) return;
  // Everyone who hears this key is chosen now: an answer that opens a window must not let the
  // window's own buttons hear the same key and close it again.
  const std::vector<engine::Handle<mtObj>> listeners = rt.all_of<mtObj>();
  const UiHooks hooks = ui_state().hooks;
  if (hooks.exit_prompt_back_key) hooks.exit_prompt_back_key();
  if (hooks.screen_builder_back_key) hooks.screen_builder_back_key();
  for (const auto& handle : listeners) {
    mtObj* element = handle.get();
    // Asked at the element's own turn, so an earlier answer can still change it; a listener that
    // ended meanwhile gives null and is passed over.
    if (element && element->takes_back_key()) element->on_back_key();
  }
  frame.consume_back();
}

// A card over the whole game keeps the back key from everything under it.
bool back_key_held(engine::Runtime& rt, input::Frame& frame) {
  if (!frame.back_pressed) return false;
  mtObj* holder = nullptr;
  rt.for_each_of<mtObj>([&](mtObj& e) {
    if (e.holds_back_key()) holder = &e;
    return holder == nullptr;
  });
  if (!holder) return false;
  holder->on_back_key();
  // mt_pool_step ignores the return value, so consuming the key is what keeps route_back_key from
  // handing it on.
  frame.consume_back();
  return true;
}

input::Point layer_point(const mtObj& e, const input::Finger& f) { return e.mt_gui ? f.screen : f.scene; }

void move_holder(mtObj& e, input::Point p) {
  e.mt_mouse_xprev = e.mt_mouse_x;
  e.mt_mouse_yprev = e.mt_mouse_y;
  e.mt_mouse_x = p.x;
  e.mt_mouse_y = p.y;
}

// The best press found so far in the walk. It keeps a handle because a later callback may end the
// element before the press is delivered; the infinite start lets any finite depth win.
struct PressCandidate {
  engine::Handle<mtObj> element;
  int finger = -1;
  double depth = std::numeric_limits<double>::infinity();
};

// The global pass: a global element hears every press and lift. False when the element ended.
bool global_pass(mtObj& e, const Fingers& fingers) {
  for (int i = 0; i < input::kFingerCount; ++i) {
    const input::Finger& f = fingers[i];
    const input::Point p = layer_point(e, f);
    if (f.pressed) {
      e.mt_mouse_x = p.x;
      e.mt_mouse_y = p.y;
      e.mt_devId_p = i;
      e.on_mt_global_press();
      if (!e.alive()) return false;
    }
    if (e.mt_devId_p == i) {
      e.mt_mouse_x = p.x;
      e.mt_mouse_y = p.y;
    }
    if (f.released) {
      e.mt_mouse_x = p.x;
      e.mt_mouse_y = p.y;
      e.mt_devId_r = i;
      e.on_mt_global_release();
      if (!e.alive()) return false;
    }
  }
  return true;
}

void visit(mtObj& e, const Fingers& fingers, PressCandidate& candidate) {
  // An element that is off, hidden or nearly transparent loses its finger without a release event,
  // so fading it out under a finger cancels the click.
  if (!e.mt_enable || !e.visible || e.image_alpha < 0.1) {
    e.mt_devId_p = -1;
    e.mt_over = false;
    return;
  }
  if (e.mt_global && !global_pass(e, fingers)) return;
  for (int i = 0; i < input::kFingerCount; ++i) {
    const input::Finger& f = fingers[i];
    if (!(e.mt_devId_p == i || f.pressed || f.released || e.mt_every_check)) continue;
    const input::Point p = layer_point(e, f);
    const bool over = e.hit_test(p.x, p.y);
    if (e.mt_every_check && over && f.held) e.mt_devId_p = i;
    if (e.mt_devId_p == i) {
      move_holder(e, p);
      e.mt_over = over;
    }
    // Strictly smaller, so at equal depth the element visited first keeps the press: with depths
    // 5, -10, -10 the second one gets it.
    if (f.pressed && over && !e.mt_every_check && e.depth < candidate.depth) {
      candidate = {e.handle_as<mtObj>(), i, e.depth};
    }
    if (e.mt_devId_p == i && f.released) {
      if (over) {
        e.on_mt_release_over();
        if (!e.alive()) return;
      }
      // A global element already heard this lift in global_pass and would otherwise hear it twice.
      if (!e.mt_global) {
        e.on_mt_global_release();
        if (!e.alive()) return;
      }
      // Cleared after the callbacks because they may read it: castomize_button runs its release
      // hook only while mt_over is still true.
      e.mt_over = false;
      e.mt_devId_p = -1;
    }
  }
}

}  // namespace

bool image_covers(gfx::ImageId image, const engine::Entity& placed, double px, double py, double scale, bool precise) {
  if (image == 0) return false;
  const app::Platform& platform = app::platform();
  if (!platform.renderer) return false;
  gfx::ImageRegistry& images = platform.renderer->images();
  if (!images.exists(image)) return false;
  const double xscale = placed.image_xscale * scale;
  const double yscale = placed.image_yscale * scale;
  if (xscale == 0 || yscale == 0) return false;
  const gfx::ImageInfo& info = images.info(image);
  // Into the image's own pixels: undo the position, the turn (counter-clockwise on screen,
  // y down) and the scales, then add the origin.
  const double dx = px - placed.x;
  const double dy = py - placed.y;
  const double a = placed.image_angle * std::numbers::pi / 180.0;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // Example: placed at (100, 100), origin (10, 10), scales 2, angle 90. The point (100, 80) has dx
  // 0 and dy -20, so lx = 20 / 2 + 10 = 20 and ly = 10: above the element on screen is right of
  // the origin in the image.
  const double lx = (dx * c - dy * s) / xscale + info.xorigin;
  const double ly = (dx * s + dy * c) / yscale + info.yorigin;
  if (precise) return images.pixel_solid(image, static_cast<int>(placed.image_index), lx, ly);
  // The right and bottom box values name the last pixel inside, hence the + 1: a box from 0 to 31
  // covers 0 up to, but not including, 32.
  return lx >= info.bbox_left && lx < info.bbox_right + 1 && ly >= info.bbox_top && ly < info.bbox_bottom + 1;
}

void route_back_key_touch_off(input::Frame& frame) {
  if (!frame.back_pressed) return;
  const UiHooks hooks = ui_state().hooks;
  if (hooks.exit_prompt_back_key) hooks.exit_prompt_back_key();
  if (hooks.screen_builder_back_key) hooks.screen_builder_back_key();
  frame.consume_back();
}

std::optional<TouchArea> image_area(gfx::ImageId image, const engine::Entity& placed, double scale) {
  const app::Platform& platform = app::platform();
  if (image == 0 || !platform.renderer || !platform.renderer->images().exists(image)) return std::nullopt;
  const gfx::ImageInfo& info = platform.renderer->images().info(image);
  const double xs = placed.image_xscale * scale;
  const double ys = placed.image_yscale * scale;
  const double left = placed.x + (info.bbox_left - info.xorigin) * xs;
  const double right = placed.x + (info.bbox_right + 1 - info.xorigin) * xs;
  const double top = placed.y + (info.bbox_top - info.yorigin) * ys;
  const double bottom = placed.y + (info.bbox_bottom + 1 - info.yorigin) * ys;
  // A negative scale swaps the edges: at x 100 with xscale -1, origin 0 and box 0 to 31, left is
  // 100 and right is 68, so they are sorted.
  return TouchArea{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

bool mtObj::hit_test(double px, double py) const { return image_covers(sprite_index, *this, px, py, 1, mt_prec); }

std::optional<TouchArea> mtObj::touch_area() const { return image_area(sprite_index, *this); }

void mt_pool_step(input::Frame& frame, bool enable) {
  engine::Runtime* rt = engine::Runtime::current();
  if (rt) back_key_held(*rt, frame);
  if (!enable) {
    frame.clear_left_button();
    return;
  }
  if (!rt) return;
  const Fingers fingers = fingers_of(frame);
  route_back_key(*rt, frame);

  PressCandidate candidate;
  rt->for_each_of<mtObj>([&](mtObj& e) { visit(e, fingers, candidate); });

  if (mtObj* e = candidate.element.get()) {
    const input::Point p = layer_point(*e, fingers[candidate.finger]);
    // The hold is set before the event, so a press handler can refuse it by putting mt_devId_p
    // back to -1, as the one from mt_one_touch_init does.
    e->mt_devId_p = candidate.finger;
    move_holder(*e, p);
    e->mt_over = true;
    e->on_mt_press();
  }
  frame.clear_left_button();
}

bool another_element_holds_a_finger(const mtObj* except) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return false;
  bool held = false;
  rt->for_each_of<mtObj>([&](mtObj& e) {
    // Global elements are left out because global_pass gives them a finger on a press anywhere,
    // which says nothing about what was touched.
    if (&e != except && !e.mt_global && e.mt_devId_p != -1) held = true;
    return !held;
  });
  return held;
}

void touch_pool::on_begin_step() {
  input::Frame* frame = app::platform().input;
  // Remembered because enable may change before the key phase, and on_key must go by what this
  // early update did.
  off_this_frame_ = !enable;
  if (frame) mt_pool_step(*frame, enable);
}

void touch_pool::on_key() {
  input::Frame* frame = app::platform().input;
  if (frame && off_this_frame_) route_back_key_touch_off(*frame);
}

}  // namespace br::ui
