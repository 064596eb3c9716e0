/*
 * Builds either race menu from shared parts: counters, back button, garage button and title are
 * made for both kinds, and only the middle of the screen differs. The chosen kind is stored in the
 * runtime state first, where start_race_from_garage later reads it to decide which race to set up.
 */
#include "menus/race_menus/race_menu.h"

#include <algorithm>

#include "menus/menus_state.h"
#include "menus/race_menus/screen_parts.h"
#include "menus/widgets/back_button.h"
#include "menus/widgets/menu_button.h"
#include "menus/widgets/money_counter.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

// Placement on the design view: the garage button under the back button, the locations at
// their scene point, the title between the diamond counter and the back button.
constexpr double kGarageFromRight = 81, kGarageFromTop = 182;
constexpr double kGarageButtonDepth = -20;
constexpr double kFrameDepth = -5;
constexpr double kLocationsX = 454, kLocationsY = 343;
constexpr double kTitleLeft = 450, kTitleRightGap = 150, kTitleY = 46;
constexpr double kTitleDepth = -30;
constexpr double kTitleMargin = 20;

}  // namespace

void build_race_menu(int race_kind) {
  runtime::RuntimeState& st = runtime::runtime_state();
  const bool championship = race_kind == kChampionshipRace;
  // Any kind other than the championship is stored as a distance race, matching the branch taken
  // below.
  st.player_entered_type_race = championship ? kChampionshipRace : kDistanceRace;
  create_gold_and_diamond_field();
  create_back_button();
  create_menu_button(
      st.view_right - kGarageFromRight, st.view_delta_h + kGarageFromTop, kGarageButtonDepth, "spr_garage_btn",
      [] { runtime::room_goto_ext("rm_garage"); }, press_rule::every_press);
  if (championship) {
    // The map starts at the view's corner, whereas the carousel gets a fixed scene point that does
    // not move with the view.
    make_controller(menus_state().hooks.create_championship_map, "the championship map", st.view_delta_w,
                    st.view_delta_h);
  } else {
    create_stretched_frame("spr_frame_main_disrance_race", kFrameDepth);
    make_controller(menus_state().hooks.create_location_carousel, "the location carousel", kLocationsX, kLocationsY);
  }
  // With view_delta_w 0 and view_right 1024 the gap runs from 450 to 874, so the title is centred
  // on 662 and may be 404 wide. The lower bound of 100 keeps the width positive in a narrow view.
  const double left = st.view_delta_w + kTitleLeft, right = st.view_right - kTitleRightGap;
  create_screen_title(championship ? "championship_CAPS" : "distanceRace_CAPS", (left + right) / 2,
                      st.view_delta_h + kTitleY, std::max(right - left - kTitleMargin, 100.0), 1, kTitleDepth);
}

}  // namespace br::menus
