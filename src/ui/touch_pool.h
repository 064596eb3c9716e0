#pragma once
// Touch input: the touchable-element base `mtObj` and the dispatcher that, once per frame at the
// early update, reads fingers 0-3, routes the back key and sends elements their touch events.
//
// Per frame (while the pool is enabled):
//   - the back key goes to the exit prompt, then the screen builder, then every button with a
//     back-key hook; who hears it is fixed before anyone answers, so a window opened by an
//     answer does not hear the same key;
//   - every element is visited once, in creation order, over a snapshot (elements destroyed
//     during the walk are skipped, elements made during it wait for the next frame);
//   - at most one new press is delivered: to the frontmost element (smallest depth) under a
//     finger that went down, after the walk; the element then holds that finger until it is
//     lifted (a lift while over it is a click);
//   - `mt_every_check` elements (the pedals) hold any finger held over them, never a press;
//   - `mt_global` elements hear every press and lift anywhere.
// A press and a lift that arrive in the same frame are spread over two frames.
#include <optional>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "platform/input/input.h"
#include "runtime/controllers.h"

namespace br::ui {

/// A rectangle of an element's layer, pixels.
struct TouchArea {
  double left = 0, top = 0, right = 0, bottom = 0;
};

/// Whether the point lies in the bounding box of the image as the entity places it
/// (position, image scales times `scale`, angle); with `precise`, in its solid pixels.
bool image_covers(gfx::ImageId image, const engine::Entity& placed, double px, double py, double scale = 1,
                  bool precise = false);
/// The axis-aligned box of the image's bounding box as the entity places it (position, image
/// scales times `scale`; the angle is left out); none without an image.
std::optional<TouchArea> image_area(gfx::ImageId image, const engine::Entity& placed, double scale = 1);

/// The touchable-element base.
class mtObj : public engine::Entity {
  BR_ENTITY_TYPE(mtObj, engine::Entity)

  /// The image whose collision box (as placed: position, image scales, angle) is the hit area;
  /// 0: no image, no hit area.
  gfx::ImageId sprite_index = 0;
  bool mt_enable = true;  ///< takes part in touch handling
  int mt_devId_p = -1;    ///< the finger (0-3) that holds the element; -1 none
  int mt_devId_r = -1;    ///< the finger last lifted anywhere (global elements)
  double mt_mouse_x = 0;  ///< the holding finger's position in the element's layer
  double mt_mouse_y = 0;
  double mt_mouse_xprev = 0;  ///< the previous mt_mouse_x / mt_mouse_y
  double mt_mouse_yprev = 0;
  bool mt_prec = false;         ///< hit test against the image's exact shape
  bool mt_over = false;         ///< the holding finger is over the element
  bool mt_global = false;       ///< hears every press and every lift anywhere
  bool mt_gui = false;          ///< lives in the screen layer (else scene coordinates)
  bool mt_every_check = false;  ///< any finger held over it holds it; never gets a press

  /// Whether a point of the element's layer lies in its hit area.
  virtual bool hit_test(double px, double py) const;
  /// The box around the hit area: the placed image's bounding box by default; elements that
  /// take touches without an image give their own. None: nothing to touch.
  virtual std::optional<TouchArea> touch_area() const;
  /// Its collision shape is its hit area.
  bool covers(double px, double py) const override { return hit_test(px, py); }

  // ---- touch events (all do nothing here) ----
  /// A new press chosen for this element.
  virtual void on_mt_press() {}
  /// The holding finger was lifted while over the element.
  virtual void on_mt_release_over() {}
  /// Any finger went down anywhere (global elements only).
  virtual void on_mt_global_press() {}
  /// Any finger was lifted anywhere (global elements), or the holding finger was lifted.
  virtual void on_mt_global_release() {}
  /// Whether the element answers the back key now (buttons with a back-key hook).
  virtual bool takes_back_key() const { return false; }
  /// Whether the element keeps every back key to itself now (a card over the whole game): while
  /// one does, the key reaches nothing else, whether touch is on or off.
  virtual bool holds_back_key() const { return false; }
  /// The back key went down.
  virtual void on_back_key() {}
};

/// One frame of the dispatcher over this frame's snapshot. `enable` false: no element is
/// touched and the back key is neither routed nor consumed (an open text prompt may take it).
/// An element that holds the back key takes it first, touch on or off.
void mt_pool_step(input::Frame& frame, bool enable);
/// The key phase's delivery of a back key nobody took, while touch is off: the exit prompt and
/// the screen builder hear it (so the main menu's second back key still leaves); buttons do not.
void route_back_key_touch_off(input::Frame& frame);

/// True when some touchable element other than `except` that is not global holds a finger.
bool another_element_holds_a_finger(const mtObj* except);

/// The persistent dispatcher: an `mtPool` that runs mt_pool_step at every early update.
class touch_pool : public runtime::mtPool {
  BR_ENTITY_TYPE(touch_pool, runtime::mtPool)
  void on_begin_step() override;
  void on_key() override;

 private:
  bool off_this_frame_ = false;  // touch was off at this frame's early update
};

}  // namespace br::ui
