/*
 * Fills the touch area of those live touch elements that are both on the screen layer and visible;
 * without a runtime or renderer nothing is drawn.
 */
#include "ui/dev/touch_areas.h"

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "ui/drawing/draw_functions.h"
#include "ui/touch_pool.h"

namespace br::ui {

namespace {
constexpr gfx::Colour kTouchAreaColour{255, 255, 255, 255};
}  // namespace

void draw_touch_areas() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || !app::renderer()) return;
  rt->for_each_of<mtObj>([&](mtObj& e) {
    if (e.mt_gui && e.visible) draw_mask(e, kTouchAreaColour);
  });
}

}  // namespace br::ui
