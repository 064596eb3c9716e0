/*
 * Reads the first-visit flag from the progress map and narrows the garage to one touchable button
 * inside a help circle. The sweep only reaches elements that exist when it runs, so it has to come
 * after the garage is complete.
 */
#include "menus/race_menus/garage_hint.h"

#include "menus/race_menus/garage_screen.h"
#include "menus/screens/screen_builder.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "ui/help_circle.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"

namespace br::menus {

// A missing flag reads as 0, so no hint is due.
bool garage_hint_due() { return runtime::progress_number("show_char_change_help_circle", 0) != 0; }

void show_garage_hint(race_menu_button_factory& builder) {
  engine::Runtime& rt = builder.runtime();
  gfx::Renderer* r = app::renderer();
  const gfx::ImageId change_image = r ? r->image(kChangeDriverImage) : 0;
  ui::castomize_button* change = change_driver_button();
  rt.for_each_of<ui::mtObj>([&](ui::mtObj& element) {
    if (&element == change) return;
    // The button is spared by its image too, so it keeps its touch even if the stored handle
    // yields null. Image 0 means there was none to compare with.
    if (change_image != 0 && element.sprite_index == change_image) return;
    element.mt_enable = false;
  });
  if (change) {
    change->visible = true;
    change->mt_enable = true;
  } else {
    log::line("garage: no change-driver button for the first-visit hint");
  }
  const auto& point = builder.change_char_coords;
  ui::set_help_circle(ui::standard_coords_to_GUI(point[0], point[1]), kGarageHintAlpha, kGarageHintRadius);
}

}  // namespace br::menus
