/*
 * Builds the driver screen around one shared value, temp_selected_skin. Building the screen sets
 * it from the saved driver, the grid changes it, the preview figure checks it on each step to pick
 * the skeleton, and APPLY writes it to the progress map. Leaving by BACK writes nothing, so the
 * saved driver stays. Both ways lead to the garage.
 */
#include "menus/race_menus/driver_screen.h"

#include "menus/menus_state.h"
#include "menus/race_menus/garage_hint.h"
#include "menus/race_menus/garage_screen.h"
#include "menus/race_menus/screen_parts.h"
#include "menus/race_menus/window_frame.h"
#include "menus/results/results_state.h"
#include "menus/widgets/money_counter.h"
#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

// Placement on the design view: the bottom buttons from the view's bottom corners, the grid
// and its title from the top-left corner, the figure's feet from the bottom-right corner.
constexpr double kBottomButtonFromSide = 118, kBottomButtonFromBottom = 58;
constexpr double kGridX = 120, kGridY = 160;
constexpr double kTitleX = 96, kTitleY = 118, kTitleWidth = 470;
constexpr double kFigureFromRight = 250, kFigureFromBottom = 122;
constexpr double kFrameDepth = -5;
constexpr double kBottomButtonDepth = -30;
constexpr double kTitleDepth = -30;
constexpr double kFigureDepth = -40;
constexpr int kDrivers = 7;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// The candidate as an index of the drivers' list (a stray value shows the first driver).
int candidate() {
  const int skin = menus_state().temp_selected_skin;
  const int count = static_cast<int>(rs().drivers_profile_arr.size());
  // An empty list gives 0 too, which is not a valid index then, so on_step checks for an empty
  // list before it uses the result.
  return skin >= 0 && skin < count ? skin : 0;
}

}  // namespace

// The clips run in a ring: first_place, idle, third_place and back to first_place; an unknown name
// also restarts it there.
const char* next_preview_clip(std::string_view clip) {
  if (clip == "first_place") return "idle";
  if (clip == "idle") return "third_place";
  return "first_place";
}

void driver_preview_figure::on_step() {
  castomize_decoration::on_step();
  const auto& names = rs().drivers_profile_arr;
  if (names.empty()) return;
  const std::string& wanted = names[static_cast<size_t>(candidate())];
  // Comparing names means the skeleton is changed when the choice changes, not at each step. A new
  // figure starts with first_place and is not advanced until the next step.
  if (wanted != shown) {
    shown = wanted;
    figure.set_skeleton(driver_figures().get(shown));
    figure.set_game_fps(runtime().frame_rate());
    figure.set_clip("first_place");
    return;
  }
  if (figure.advance().loops_ended > 0) figure.set_clip(next_preview_clip(figure.clip_name()));
}

void driver_preview_figure::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  const double s = kPreviewScale * scale;
  // The shadow goes first so that the figure covers it, and it is drawn even while there is no
  // skeleton.
  r->draw_image_ext(r->image("spr_character_shadow"), 0, x, y, s, s, 0, gfx::c_white, image_alpha);
  if (!figure.skeleton()) return;
  anim::FigurePlacement place;
  place.x = x;
  place.y = y;
  place.xscale = place.yscale = s;
  place.alpha = image_alpha;
  anim::draw_skeleton(*r, figure, place);
}

void apply_driver() {
  runtime::RuntimeState& st = rs();
  const int skin = menus_state().temp_selected_skin;
  // A number outside 0 to 6 leaves the stored driver as it was, but the help circle is still
  // switched off, the progress saved and the garage opened.
  if (skin >= 0 && skin < kDrivers) {
    st.gameProgress["user_skin"] = skin;
  } else {
    log::line("driver screen: driver " + std::to_string(skin) + " is none; the driver stays");
  }
  st.gameProgress["show_char_change_help_circle"] = false;
  runtime::save_setting();
  runtime::room_goto_ext("rm_garage");
}

void build_driver_screen() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  const runtime::RuntimeState& view = rs();
  create_gold_and_diamond_field();
  create_window_frame(kFrameDepth);

  const bool hint = garage_hint_due();
  const double bottom = view.view_bottom - kBottomButtonFromBottom;
  // While the hint is due there is no back button, and APPLY takes the middle: in a view 1024 wide
  // starting at 0 it sits at 512 instead of 906.
  if (!hint) {
    auto back = create_text_button(view.view_delta_w + kBottomButtonFromSide, bottom, kBottomButtonDepth,
                                   kBackGarageImage, "back");
    if (ui::castomize_button* b = back.get()) {
      const auto leave = [](ui::castomize_button&) { runtime::room_goto_ext("rm_garage"); };
      b->left_released_handler = leave;
      b->back_key_handler = leave;
    }
  }
  const double apply_x = hint ? view.view_delta_w + view.view_width / 2 : view.view_right - kBottomButtonFromSide;
  auto apply = create_text_button(apply_x, bottom, kBottomButtonDepth, kStartGarageImage, "apply_CAPS");
  if (ui::castomize_button* b = apply.get()) b->left_released_handler = [](ui::castomize_button&) { apply_driver(); };

  create_screen_title("choose_your_driver_CAPS", view.view_delta_w + kTitleX, view.view_delta_h + kTitleY, kTitleWidth,
                      0, kTitleDepth);
  // Set before the grid and the figure are made, so they start from the saved driver; a choice not
  // applied on an earlier visit is dropped.
  menus_state().temp_selected_skin = static_cast<int>(runtime::progress_number("user_skin"));
  make_controller(menus_state().hooks.create_driver_grid, "the driver grid", view.view_delta_w + kGridX,
                  view.view_delta_h + kGridY);
  rt->create<driver_preview_figure>(view.view_right - kFigureFromRight, view.view_bottom - kFigureFromBottom,
                                    kFigureDepth);
}

}  // namespace br::menus
