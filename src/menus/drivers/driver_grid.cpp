/*
 * Builds the driver buttons and the scrollbar once, then moves the buttons every frame. The
 * controller turns wheel and finger movement into one shift of the list, and each button eases
 * toward its rest place plus that shift. Buttons clip their own drawing to the band and share the
 * chosen driver through menus_state, from which each picks its picture. The controller destroys
 * its buttons and bar, and a button destroys its badge.
 */
#include "menus/drivers/driver_grid.h"

#include <algorithm>

#include "menus/drivers/new_chars.h"
#include "menus/menus_state.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr int kColumns = 3;
constexpr double kCellPitch = 140;         // between two buttons' centres, both directions, pixels
constexpr double kBandMargin = 10;         // between the band's edge and the first row and column
constexpr double kRowScroll = 150;         // how far each full row lets the list scroll, pixels
constexpr double kBandWidth = 420;         // on the design view; the view's extra width widens it
constexpr double kBandHeight = 260;        // on the design view; the view's extra height heightens it
constexpr double kScrollbarGap = 25;       // the bar stands this far left of the band
constexpr double kBadgeOffset = 0.4;       // of the button's size, right of and above its centre
constexpr double kInertia = 0.2;           // of the velocity left each frame after a fling
constexpr double kWheelStepVelocity = 80;  // pixels per frame per wheel notch (desktop)
// Button size when no renderer gives the image's (headless runs without the atlas).
constexpr double kFallbackButtonSize = 130;

gfx::ImageId image_named(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

}  // namespace

// ---- skin_btn ---------------------------------------------------------------------------

void skin_btn::on_mt_global_release() {
  // mt_over limits the choice to the button under the release, and the coming-soon button never
  // chooses.
  if (mt_over && driver != kComingSoonDriver) choose();
}

void skin_btn::choose() {
  menus_state().temp_selected_skin = driver;
  // True only on the first tap of a badged driver. The badge object must go as well, because
  // on_draw paints it for as long as the handle finds it.
  if (take_new_badge(driver)) {
    if (ui::simple_decoration* badge = new_sign.get()) badge->destroy();
    new_sign = {};
  }
}

void skin_btn::on_step() {
  list_item_button::on_step();
  // The picture follows the shared candidate and not the tap, so the button chosen before turns
  // back by itself when another one is chosen.
  if (driver != kComingSoonDriver)
    sprite_index = menus_state().temp_selected_skin == driver ? image_selected : image_unselected;
}

void skin_btn::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r || sprite_index == 0) return;
  // The clip lasts until the end of this method, so the lock and the badge are cut off at the
  // band's edges too.
  const cutout_scope clip(*r, list_axis::vertical, cutout_coords[0], cutout_coords[1]);
  // The coming-soon driver is -1, which is no frame, so frame 0 is used.
  const int frame = driver == kComingSoonDriver ? 0 : driver;
  r->draw_image_ext(sprite_index, frame, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  if (driver == kComingSoonDriver) {
    if (const gfx::ImageId lock = r->image("spr_coming_soon_lock")) r->draw_image(lock, 0, x, y);
  }
  if (const ui::simple_decoration* badge = new_sign.get()) {
    const gfx::ImageInfo& info = r->images().info(sprite_index);
    // For a picture 130 pixels square the badge stands 52 pixels right of the centre and 52 above
    // it.
    r->draw_image(badge->sprite_index, 0, x + kBadgeOffset * info.width, y - kBadgeOffset * info.height);
  }
}

void skin_btn::on_destroy() {
  if (ui::simple_decoration* badge = new_sign.get()) badge->destroy();
  list_item_button::on_destroy();
}

// ---- skin_change_controller -------------------------------------------------------------

void skin_change_controller::on_create() {
  const runtime::RuntimeState& st = runtime::runtime_state();
  axis = list_axis::vertical;
  list.inertia = kInertia;
  // The deltas are subtracted, so a negative delta enlarges the band. The height takes its delta
  // twice, the width once.
  band_width = kBandWidth - st.view_delta_w;
  band_height = kBandHeight - 2 * st.view_delta_h;
  button_width = button_height = kFallbackButtonSize;
  const gfx::ImageId coming_soon = image_named("spr_new_char_btn");
  if (gfx::Renderer* r = app::renderer(); r && coming_soon != 0) {
    button_width = r->images().info(coming_soon).width;
    button_height = r->images().info(coming_soon).height;
  }
  const int count = static_cast<int>(kGridDrivers.size()) + 1;
  // With 8 buttons there are 8 / 3 = 2 full rows. At the fallback size and the design height this
  // gives 150 * 2 + 130 - 260 = 170 pixels of scroll.
  list.max_shift = kRowScroll * (count / kColumns) + button_height - band_height;

  const std::vector<int> badged = new_char_drivers();
  const gfx::ImageId badge_image = image_named("spr_new");
  for (int i = 0; i < count; ++i) {
    // The remainder picks the column and the quotient the row. At the fallback size button 7 is in
    // column 1, row 2, with its centre 215 pixels right of the corner and 355 below it.
    const double bx = x + kBandMargin + button_width / 2 + kCellPitch * (i % kColumns);
    const double by = y + kBandMargin + button_height / 2 + kCellPitch * (i / kColumns);
    auto handle = runtime().create<skin_btn>(bx, by, depth - 1);
    skin_btn* b = handle.get();
    if (!b) continue;
    // The rest place never changes afterwards; on_step measures every scrolled position from it.
    b->rest_x = bx;
    b->rest_y = by;
    b->cutout_coords = {y, y + band_height};
    b->list_owner = handle_as<scrolled_list>();
    b->image_speed = 0;
    if (i < static_cast<int>(kGridDrivers.size())) {
      b->driver = kGridDrivers[static_cast<std::size_t>(i)];
      b->image_unselected = image_named("spr_skin_btn");
      b->image_selected = image_named("spr_skin_btn_selected");
      b->sprite_index = b->image_unselected;
      b->image_index = b->driver;
      if (std::find(badged.begin(), badged.end(), b->driver) != badged.end()) {
        auto sign = runtime().create<ui::simple_decoration>(bx, by, depth - 2);
        if (ui::simple_decoration* s = sign.get()) {
          s->sprite_index = badge_image;
          s->visible = false;  // drawn by its button, inside the band
          b->new_sign = sign;
        }
      }
    } else {
      // The last button keeps the default driver kComingSoonDriver and gets no selected picture,
      // as its on_step leaves the sprite alone.
      b->sprite_index = coming_soon;
    }
    buttons.push_back(handle);
  }

  scrollbar = runtime().create<scrollbar_vertical>(x - kScrollbarGap, y, depth - 1);
  if (scrollbar_vertical* bar = scrollbar.get()) {
    bar->axis = list_axis::vertical;
    bar->list_owner = handle_as<scrolled_list>();
    bar->set_up(image_named("spr_scrollbar_vertical"), image_named("spr_scroll_pointer_vertical"), band_height);
    // When all rows fit into the band there is nothing to scroll and the bar stays hidden.
    bar->visible = list.max_shift > 0;
  }
}

void skin_change_controller::on_step() {
  const app::Platform& platform = app::platform();
  // The wheel changes the velocity before list.step runs, so a notch counts in the same frame. A
  // positive wheel_y lowers the velocity by 80 per notch.
  if (platform.os == sdk::Os::desktop && platform.input) list.velocity -= kWheelStepVelocity * platform.input->wheel_y;
  list.step(finger_along());
  for (const auto& handle : buttons) {
    // Each frame covers a fixed share of the way left, so the buttons glide after the shift and no
    // error builds up over time.
    if (skin_btn* b = handle.get()) b->y += (b->rest_y + list.shift - b->y) * kListEasing;
  }
}

void skin_change_controller::on_destroy() {
  // Destroying a button also takes its badge, through skin_btn::on_destroy.
  for (const auto& handle : buttons) {
    if (skin_btn* b = handle.get()) b->destroy();
  }
  if (scrollbar_vertical* bar = scrollbar.get()) bar->destroy();
}

engine::Handle<skin_change_controller> create_driver_grid(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<skin_change_controller>(x, y, kDriverGridDepth);
}

}  // namespace br::menus
