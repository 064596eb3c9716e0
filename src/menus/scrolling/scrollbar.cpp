/*
 * Keeps a pointer on a bar and a list's offset in agreement, in both directions. While md is set,
 * the finger places the pointer and the pointer's share of its travel sets the offset; otherwise
 * the list's part() gives a target and the pointer eases towards it. The axis and position must be
 * set before set_up, which reads them to size and place the pointer.
 */
#include "menus/scrolling/scrollbar.h"

#include <algorithm>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"

namespace br::menus {
namespace {
// Thickness of the bar when the atlas is not loaded (headless runs), pixels.
constexpr double kFallbackThickness = 24;
constexpr double kFallbackPointerSize = 60;
}  // namespace

void list_scrollbar::set_up(gfx::ImageId bar, gfx::ImageId pointer, double length) {
  bar_image = bar;
  pointer_image = pointer;
  bar_length = length;
  scroll_pointer_size = kFallbackPointerSize;
  if (gfx::Renderer* r = app::renderer(); r && pointer != 0) {
    const gfx::ImageInfo& info = r->images().info(pointer);
    scroll_pointer_size = axis == list_axis::vertical ? info.height : info.width;
  }
  scroll_pointer = bar_start();
}

double list_scrollbar::bar_start() const { return axis == list_axis::vertical ? y : x; }
// Never negative, which keeps the upper bound of the clamps below from falling under the lower one
// when the pointer is longer than the bar.
double list_scrollbar::pointer_travel() const { return std::max(bar_length - scroll_pointer_size, 0.0); }

double list_scrollbar::thickness() const {
  if (gfx::Renderer* r = app::renderer(); r && bar_image != 0) {
    const gfx::ImageInfo& info = r->images().info(bar_image);
    return axis == list_axis::vertical ? info.width : info.height;
  }
  return kFallbackThickness;
}

list_scroll* list_scrollbar::list() const {
  scrolled_list* owner = list_owner.get();
  return owner ? &owner->list : nullptr;
}

bool list_scrollbar::hit_test(double px, double py) const {
  const double along = axis == list_axis::vertical ? py : px;
  const double across = axis == list_axis::vertical ? px - x : py - y;
  return across >= 0 && across <= thickness() && along >= bar_start() && along <= bar_start() + bar_length;
}

std::optional<ui::TouchArea> list_scrollbar::touch_area() const {
  if (axis == list_axis::vertical) return ui::TouchArea{x, bar_start(), x + thickness(), bar_start() + bar_length};
  return ui::TouchArea{bar_start(), y, bar_start() + bar_length, y + thickness()};
}

void list_scrollbar::scroll_list_to_pointer() {
  list_scroll* l = list();
  if (!l) return;
  const double travel = pointer_travel();
  // With the bar starting at 100 and a travel of 440, a pointer at 320 gives 220 / 440, so the
  // list jumps to its middle. Zero travel would divide by zero, so it means the start.
  l->jump_to(travel > 0 ? (scroll_pointer - bar_start()) / travel : 0);
}

void list_scrollbar::on_mt_press() {
  const double f = finger();
  if (f < scroll_pointer || f > scroll_pointer + scroll_pointer_size) {
    // Centres the pointer on the finger, except near the ends, where the clamp holds it on the
    // bar.
    scroll_pointer = std::clamp(f - scroll_pointer_size / 2, bar_start(), bar_start() + pointer_travel());
    scroll_list_to_pointer();
  }
  md = true;
  // Taken after any jump, so the next step leaves the pointer where the press put it.
  press_diff = f - scroll_pointer;
}

void list_scrollbar::on_step() {
  if (md) {
    scroll_pointer = std::clamp(finger() - press_diff, bar_start(), bar_start() + pointer_travel());
    scroll_list_to_pointer();
    return;
  }
  const list_scroll* l = list();
  const double target = bar_start() + pointer_travel() * (l ? l->part() : 0);
  // Covers a fifth of the remaining distance: 100 pixels away becomes 80, then 64.
  scroll_pointer += (target - scroll_pointer) * kListEasing;
}

void list_scrollbar::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || bar_image == 0) return;
  const gfx::ImageInfo& bar = r->images().info(bar_image);
  // The pointer images have their origin at the top-left corner.
  if (axis == list_axis::vertical) {
    r->draw_image_stretched(bar_image, 0, x, y, bar.width, bar_length, gfx::c_white, image_alpha);
    if (pointer_image != 0) r->draw_image_ext(pointer_image, 0, x, scroll_pointer, 1, 1, 0, gfx::c_white, image_alpha);
  } else {
    r->draw_image_stretched(bar_image, 0, x, y, bar_length, bar.height, gfx::c_white, image_alpha);
    if (pointer_image != 0) r->draw_image_ext(pointer_image, 0, scroll_pointer, y, 1, 1, 0, gfx::c_white, image_alpha);
  }
}

}  // namespace br::menus
