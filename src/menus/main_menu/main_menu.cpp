/*
 * Places the main menu's parts and ties its buttons to the hooks in menus_state(). The hooks are
 * read when a button is pressed, not when the menu is built, so a hook installed later still
 * works. Windows open at the view's centre through open_window, while screens are opened directly
 * through open_or_log. The two race buttons get a text label as a child, and the distance button
 * may also get a badge, which has to be added after the label.
 */
#include "menus/main_menu/main_menu.h"

#include "menus/main_menu/car_frame.h"
#include "menus/main_menu/chest_button.h"
#include "menus/menus_state.h"
#include "menus/screens/screen_builder.h"
#include "menus/widgets/menu_button.h"
#include "menus/widgets/money_counter.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"

namespace br::menus {
namespace {

// Placement on the design view, scene pixels: the top-right buttons from the view's right and
// top edges, the bottom row from its bottom edge (the championship button a little higher).
constexpr double kCornerButtonFromRight = 62;
constexpr double kSettingsFromTop = 50, kProfileFromTop = 136;
constexpr double kDistanceX = 165, kChampionshipX = 452, kShopX = 700;
constexpr double kRowFromBottom = 78, kChampionshipFromBottom = 92;
constexpr double kChestFromRight = 118, kChestFromBottom = 130;
constexpr double kBadgeCorner = 0.4;  // of the button's size, toward its top-right corner
constexpr double kLabelLetterHeight = 30;
// Labels sit right of the buttons' icons, shrunk to the room there.
constexpr double kChampionshipLabelDx = 46, kChampionshipLabelWidth = 165;
constexpr double kDistanceLabelDx = 44, kDistanceLabelWidth = 150;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

void open_window(const std::function<void(double, double, double)>& hook, const char* what, double depth) {
  // An empty hook becomes an empty function rather than a lambda around nothing, so open_or_log
  // can still tell that there is nothing to open. The centre is worked out when the window opens,
  // from the view as it is then.
  const std::function<void()> open = hook ? std::function<void()>([hook, depth] {
    hook(rs().view_delta_w + rs().view_width / 2, rs().view_delta_h + rs().view_height / 2, depth);
  })
                                          : std::function<void()>();
  open_or_log(open, what);
}

// A big bottom-row button with its text label held as a child, so it shrinks with the press.
void labelled(ui::castomize_button& button, const char* key, double label_dx, double label_width) {
  auto label = button.runtime().create<ui::text_drawer>(button.x + label_dx, button.y, button.depth - 1);
  ui::text_drawer* t = label.get();
  if (!t) return;
  // choose_language remakes texts that have a string_name, so setting the key here lets the label
  // follow the language.
  t->string_name = key;
  t->symbol_height = kLabelLetterHeight;
  t->max_width_value = label_width;
  t->color_outline = gfx::Colour{31, 36, 64, 255};
  t->outline_width = 4;
  if (app::renderer()) t->init_text();
  button.children.add_child_element(button, label);
  // This replaces any step handler set before, so labelled must come before add_new_badge, which
  // wraps the handler it finds.
  button.step_handler = [](ui::castomize_button& b) { b.children.step_child_elements_refresh(b); };
  button.destroy_handler = [](ui::castomize_button& b) { b.children.destroy_child_elements(); };
}

void add_new_badge(ui::castomize_button& button) {
  auto badge = button.runtime().create<ui::simple_decoration>(button.x, button.y, button.depth - 1);
  ui::simple_decoration* b = badge.get();
  if (!b) return;
  if (gfx::Renderer* r = app::renderer()) b->sprite_index = r->image("spr_new");
  place_new_badge(button, *b);
  // The label's step is kept and run first; overwriting it would stop the label following the
  // button. The badge is held by handle, so once it is gone its placing is skipped.
  const auto step = button.step_handler;
  button.step_handler = [badge, step](ui::castomize_button& self) {
    if (step) step(self);
    if (engine::Entity* e = badge.get()) place_new_badge(self, *e);
  };
}

}  // namespace

void place_new_badge(const ui::castomize_button& button, engine::Entity& badge) {
  double w = 0, h = 0;
  if (gfx::Renderer* r = app::renderer(); r && button.sprite_index) {
    const gfx::ImageInfo& info = r->images().info(button.sprite_index);
    w = info.width;
    h = info.height;
  }
  // Y grows downward, so subtracting moves up. A 200 by 100 image on a button at (165, 497) with
  // draw_scale 1 puts the badge at (245, 457); with no image the size is 0 and the badge sits on
  // the button's centre.
  badge.x = button.x + kBadgeCorner * w * button.draw_scale;
  badge.y = button.y - kBadgeCorner * h * button.draw_scale;
  badge.image_xscale = badge.image_yscale = button.draw_scale;
}

void build_main_menu() {
  const runtime::RuntimeState& view = rs();
  create_gold_and_diamond_field();

  const double corner_x = view.view_right - kCornerButtonFromRight;
  create_menu_button(corner_x, view.view_delta_h + kSettingsFromTop, kMenuButtonDepth, "spr_setting_btn",
                     [] { open_window(menus_state().hooks.open_settings, "the settings window", kMenuWindowDepth); });
  create_menu_button(corner_x, view.view_delta_h + kProfileFromTop, kMenuButtonDepth, "spr_account_btn",
                     [] { open_window(menus_state().hooks.open_profile, "the profile window", kMenuWindowDepth); });

  create_main_menu_car_frame(kCarFrameDepth);

  const double row_y = view.view_bottom - kRowFromBottom;
  auto championship = create_menu_button(
      kChampionshipX, view.view_bottom - kChampionshipFromBottom, kMenuButtonDepth, "spr_championship_btn",
      [] { open_or_log(menus_state().hooks.open_championship_menu, "the championship menu"); });
  if (ui::castomize_button* b = championship.get())
    labelled(*b, "championship_CAPS", kChampionshipLabelDx, kChampionshipLabelWidth);

  auto distance =
      create_menu_button(view.view_delta_w + kDistanceX, row_y, kMenuButtonDepth, "spr_distance_race_btn",
                         [] { open_or_log(menus_state().hooks.open_distance_menu, "the distance-race menu"); });
  if (ui::castomize_button* b = distance.get()) {
    labelled(*b, "distanceRace_CAPS", kDistanceLabelDx, kDistanceLabelWidth);
    // -1 stands for no new track and is also the fallback for the read, so a missing entry shows
    // no badge.
    if (runtime::progress_number("new_distance_race_track", -1) != -1) add_new_badge(*b);
  }

  create_menu_button(kShopX, row_y, kMenuButtonDepth, "spr_shop_btn", [] {
    // The hook takes no arguments, so the page and the return scene are handed over through the
    // runtime state before the call.
    rs().now_shop_page = 0;
    rs().shop_return_to_room = "rm_main_menu";
    open_or_log(menus_state().hooks.open_shop, "the shop");
  });

  create_chest_button(view.view_right - kChestFromRight, view.view_bottom - kChestFromBottom);
}

}  // namespace br::menus
