// The championship map in a headless menu: its icons per tournament state, the stored levels
// and places it reads (and repairs in memory), the drag with a finger, the glide on an icon
// tap, presses outside the frame and the play button's hand-over to the garage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/championship_map/chempionship_level_selector.h"
#include "menus/championship_map/level_states.h"
#include "menus/menus_fixture.h"
#include "menus/menus_state.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"
#include "support/log_capture.h"

namespace br::menus {
namespace {

using nlohmann::json;

TEST(MapIconLooks, EachTournamentShowsLockedOpenOrItsPlace) {
  struct Case {
    int level, current, place;
    level_icon_look look;
  };
  const Case cases[] = {
      {0, 0, 3, {level_icon_kind::open, 0, true}},      // a new player's first tournament
      {1, 0, 3, {level_icon_kind::locked, 0, true}},    // ahead of the player
      {17, 14, 3, {level_icon_kind::locked, 0, true}},  // past the fifteenth: always locked
      {7, 7, 1, {level_icon_kind::open, 0, true}},      // current, whatever is stored for it
      {0, 7, 1, {level_icon_kind::place, 0, false}},    // won
      {3, 7, 2, {level_icon_kind::place, 1, false}},   {5, 7, 3, {level_icon_kind::place, 2, false}},
      {6, 7, 4, {level_icon_kind::place, 3, false}},    // finished fourth
      {13, 14, 0, {level_icon_kind::place, 0, false}},  // a place out of range never gives frame -1
      {12, 14, 9, {level_icon_kind::place, 3, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(level_icon_look_of(c.level, c.current, c.place), c.look)
        << "level " << c.level << " current " << c.current << " place " << c.place;
  }
}

TEST(MapStoredValues, TheCurrentLevelIsBroughtIntoTheLadder) {
  struct Case {
    json stored;
    int level;
    bool clamped;
  };
  const Case cases[] = {
      {json(), 0, false},  {json(7), 7, false},     {json(14), 14, false}, {json(15), 14, true},
      {json(-3), 0, true}, {json(1e300), 14, true}, {json("7"), 0, true},  {json(2.5), 2, true},
  };
  for (const Case& c : cases) {
    json progress = json::object();
    if (!c.stored.is_null()) progress["current_tournament_level"] = c.stored;
    bool clamped = false;
    EXPECT_EQ(map_current_level(progress, 15, clamped), c.level) << c.stored.dump();
    EXPECT_EQ(clamped, c.clamped) << c.stored.dump();
  }
}

TEST(MapStoredValues, PlacesArePaddedWithThirdPlacesAndBroughtIntoOneToFour) {
  json progress = {{"championship_levels_progress", {1, 2, 9, 0, "x", -1, 4}}};
  bool clamped = false;
  const std::vector<int> places = map_places(progress, 18, clamped);
  EXPECT_TRUE(clamped);
  ASSERT_EQ(places.size(), 18u);
  EXPECT_EQ(std::vector<int>(places.begin(), places.begin() + 8), (std::vector<int>{1, 2, 4, 1, 3, 1, 4, 3}));
  // The stored list grows to 18 entries; what was stored stays as it was.
  const json& list = progress["championship_levels_progress"];
  ASSERT_EQ(list.size(), 18u);
  EXPECT_EQ(list[2], 9);
  EXPECT_EQ(list[4], "x");
  EXPECT_EQ(list[17], 3);

  json broken = {{"championship_levels_progress", "lost"}};
  EXPECT_EQ(map_places(broken, 18, clamped), std::vector<int>(18, 3));
  EXPECT_TRUE(clamped);
  EXPECT_EQ(broken["championship_levels_progress"], json(std::vector<int>(18, 3)));
}

class ChampionshipMapTest : public testing::MenusTest {
 protected:
  chempionship_level_selector& make_map(int level, json places = json::array()) {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.gameProgress["current_tournament_level"] = level;
    st.gameProgress["championship_levels_progress"] = places;
    map_ = create_chempionship_level_selector(st.view_delta_w, st.view_delta_h);
    EXPECT_NE(map_.get(), nullptr);
    step();
    return *map_.get();
  }
  std::vector<chempionship_level_icon*> icons() { return find_all<chempionship_level_icon>(); }
  chempionship_level_play_button* play() { return find<chempionship_level_play_button>(); }
  chempionship_level_selector& map() { return *map_.get(); }
  // Steps until the road stops, at most ten seconds.
  void settle() {
    step_until([&] { return map().scroll.velocity == 0; }, 600);
  }

  engine::Handle<chempionship_level_selector> map_;
};

TEST_F(ChampionshipMapTest, ANewPlayerSeesTheFirstIconOpenWithThePlayButtonAndEveryOtherLocked) {
  chempionship_level_selector& m = make_map(0);
  const auto all = icons();
  ASSERT_EQ(all.size(), 18u);
  const gfx::ImageId open = session().renderer().image("spr_open_green_chempionat");
  const gfx::ImageId locked = session().renderer().image("spr_block_chempionat");
  EXPECT_EQ(all[0]->sprite_index, open);
  for (size_t i = 1; i < all.size(); ++i) EXPECT_EQ(all[i]->sprite_index, locked) << "icon " << i;
  ASSERT_NE(play(), nullptr);
  EXPECT_DOUBLE_EQ(play()->xstart, all[0]->xstart);
  EXPECT_DOUBLE_EQ(play()->ystart, all[0]->ystart + kPlayBelowIconPx);
  // Centring the first icon would move the road past its start: it sits at the right-hand limit.
  EXPECT_EQ(m.scroll.shift_x, 0);
  EXPECT_EQ(runtime::runtime_state().gameProgress["championship_levels_progress"], json(std::vector<int>(18, 3)));
}

TEST_F(ChampionshipMapTest, FinishedTournamentsShowTheirPlaceAndTheCurrentOneIsCentred) {
  chempionship_level_selector& m = make_map(7, {1, 2, 3, 4, 1, 2, 3});
  const auto all = icons();
  ASSERT_EQ(all.size(), 18u);
  const gfx::ImageId place = session().renderer().image("spr_place_chempionat_icon");
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(all[i]->sprite_index, place) << "icon " << i;
    EXPECT_EQ(all[i]->image_index, i % 4) << "icon " << i;
    EXPECT_FALSE(all[i]->is_marker);
  }
  EXPECT_EQ(all[7]->kind, level_icon_kind::open);
  EXPECT_TRUE(all[7]->is_marker);
  for (int i = 8; i < 18; ++i) EXPECT_EQ(all[i]->kind, level_icon_kind::locked) << "icon " << i;
  // The current icon stands in the middle of the frame.
  EXPECT_NEAR(all[7]->x - m.x, m.frame_width / 2, 1e-9);
  EXPECT_NEAR(play()->x, all[7]->x, 1e-9);
}

TEST_F(ChampionshipMapTest, AnOutOfRangeLevelFromTheSaveShowsTheLastTournamentAtTheRoadsEnd) {
  test::LogCapture log;
  chempionship_level_selector& m = make_map(40);
  EXPECT_EQ(m.current_level, 14);
  EXPECT_EQ(icons()[14]->kind, level_icon_kind::open);
  EXPECT_EQ(m.scroll.shift_x, -m.scroll.max_shift_x);
  EXPECT_TRUE(log.contains("out of range"));
}

TEST_F(ChampionshipMapTest, OnADisplayWiderThanTheWholeRoadTheRoadStaysAtItsStart) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.view_width = 3400;  // wider than the reachable road: the range would be negative
  st.view_right = st.view_delta_w + st.view_width;
  chempionship_level_selector& m = make_map(9);
  EXPECT_EQ(m.scroll.max_shift_x, 0);
  EXPECT_EQ(m.scroll.shift_x, 0);
  EXPECT_DOUBLE_EQ(m.frame_width, 3400);
  press(0, 600, 90);
  step();
  move(0, 100, 90);
  step();
  release(0, 100, 90);
  step(30);
  EXPECT_EQ(m.scroll.shift_x, 0);
}

TEST_F(ChampionshipMapTest, IconsBobButFinishedOnesStandStill) {
  make_map(2, {1, 1});
  const auto all = icons();
  std::vector<double> lowest(all.size(), -1e9), highest(all.size(), 1e9);
  for (int f = 0; f < 120; ++f) {
    step();
    for (size_t i = 0; i < all.size(); ++i) {
      lowest[i] = std::max(lowest[i], all[i]->y);
      highest[i] = std::min(highest[i], all[i]->y);
    }
  }
  EXPECT_EQ(lowest[0], highest[0]);  // a finished tournament
  for (size_t i : {2u, 3u}) {        // the current one and a locked one
    EXPECT_LE(lowest[i], all[i]->ystart);
    EXPECT_GE(highest[i], all[i]->ystart - 9);
    EXPECT_GT(lowest[i] - highest[i], 1) << "icon " << i;
  }
}

TEST_F(ChampionshipMapTest, DraggingTheSkyMovesTheRoadAndAFlingRunsOnToTheRoadsEnd) {
  chempionship_level_selector& m = make_map(0);
  // A finger on the sky above the road, dragged left 30 pixels a frame.
  press(0, 900, 90);
  step();
  EXPECT_TRUE(m.scroll.left_pressed);
  for (int i = 1; i <= 10; ++i) {
    move(0, 900 - 30 * i, 90);
    step();
  }
  EXPECT_NEAR(m.scroll.shift_x, -300, 1e-9);
  EXPECT_NEAR(icons()[0]->x, icons()[0]->xstart - 300, 1e-9);
  release(0, 600, 90);
  step();
  EXPECT_FALSE(m.scroll.left_pressed);
  settle();
  EXPECT_EQ(m.scroll.velocity, 0);
  const double glide = 30 * kMapInertia / (1 - kMapInertia);
  EXPECT_NEAR(m.scroll.shift_x, -300 - glide, 2);

  // A fast fling to the left stops at the road's end.
  press(0, 1000, 90);
  step();
  move(0, 20, 90);
  step();
  release(0, 20, 90);
  settle();
  EXPECT_EQ(m.scroll.shift_x, -m.scroll.max_shift_x);
}

TEST_F(ChampionshipMapTest, TappingALockedIconFarAwayGlidesBackToThePlayButtonAndStartsNothing) {
  chempionship_level_selector& m = make_map(4);
  const double home = m.scroll.shift_x;
  m.scroll.shift_x = -m.scroll.max_shift_x;  // dragged to the road's end
  step();
  chempionship_level_icon* far = nullptr;
  for (chempionship_level_icon* icon : icons()) {
    if (!far && icon->visible && icon->level > 10 && icon->x > 100 && icon->x < 900) far = icon;
  }
  ASSERT_NE(far, nullptr);
  tap(0, far->x, far->y);
  step(2);
  EXPECT_LT(m.scroll.velocity, 0);  // running back to the right
  settle();
  EXPECT_NEAR(m.scroll.shift_x, home, 0.01 * m.scroll.max_shift_x);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
  EXPECT_EQ(runtime::runtime_state().cur_lap_championship, -1);
}

TEST_F(ChampionshipMapTest, APressOnThePartOfThePlayButtonOutsideTheFrameDoesNothing) {
  chempionship_level_selector& m = make_map(0);
  // The road moved so that the play button hangs over the frame's left edge.
  m.scroll.shift_x = m.x + 10 - play()->xstart;
  m.scroll.max_shift_x = 1e6;
  m.scroll.shift_x = std::min(0.0, m.scroll.shift_x);
  m.place_elements();
  ASSERT_LT(play()->x, 30);
  ASSERT_TRUE(play()->hit_test(1, play()->y));
  ASSERT_FALSE(m.in_frame(1, play()->y));
  tap(0, 1, play()->y);
  step(3);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
}

TEST_F(ChampionshipMapTest, PlayStartsTheCurrentTournamentsFirstRaceInTheGarage) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.levels_championship_num = runtime::build_tournaments();
  runtime::build_type_maps_map();
  st.cur_lap_championship = 2;  // a tournament left halfway
  make_map(2);
  ASSERT_NE(play(), nullptr);
  tap(0, play()->x, play()->y);
  step(2);
  EXPECT_EQ(st.cur_lap_championship, 0);
  EXPECT_EQ(st.current_structure_chempionship, 2);
  EXPECT_EQ(st.paralax_style, st.levels_championship_num[2].location_type);
  EXPECT_EQ(st.load_map_path, runtime::championship_track_file(2, 0).value_or("none"));
  EXPECT_FALSE(st.load_map_path.empty());
  EXPECT_EQ(st.room_next_, "rm_garage");
  EXPECT_TRUE(step_until([&] { return runtime().scene_name() == "rm_garage"; }, 60));
}

TEST_F(ChampionshipMapTest, HoldingThePlayButtonShrinksItAndSlidingOffBeforeTheLiftStartsNothing) {
  make_map(0);
  chempionship_level_play_button* p = play();
  ASSERT_NE(p, nullptr);
  press(0, p->x, p->y);
  step();
  EXPECT_NEAR(p->draw_scale, 1 + (0.9 - 1) * 0.2, 1e-9);  // one frame of easing at 60 frames per second
  step(60);
  EXPECT_NEAR(p->draw_scale, 0.9, 1e-3);
  move(0, p->x, p->y + 150);
  step(60);
  EXPECT_NEAR(p->draw_scale, 1, 1e-3);
  release(0, p->x, p->y + 150);
  step(2);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
}

TEST_F(ChampionshipMapTest, ATapOnAnIconWithASecondFingerEndsTheDragOfTheFirst) {
  chempionship_level_selector& m = make_map(4);
  press(0, 100, 90);  // the first finger holds the sky
  step();
  move(0, 60, 90);
  step();
  ASSERT_TRUE(m.scroll.left_pressed);
  chempionship_level_icon* icon = icons()[2];
  ASSERT_TRUE(icon->visible);
  tap(1, icon->x, icon->y);
  step(2);
  EXPECT_FALSE(m.scroll.left_pressed);
  EXPECT_EQ(m.mt_devId_p, -1);
  // The glide takes over from the drag: moving the first finger no longer moves the road.
  const double velocity = m.scroll.velocity;
  move(0, 10, 90);
  step();
  EXPECT_NEAR(m.scroll.velocity, velocity * kMapInertia, 1e-9);
  release(0, 10, 90);
  step();
}

TEST_F(ChampionshipMapTest, ALostRenderTargetIsMadeAgainAtTheNextDraw) {
  chempionship_level_selector& m = make_map(3);
  ASSERT_NE(m.surface, 0u);
  session().renderer().lose_all_targets();
  EXPECT_FALSE(session().renderer().target_exists(m.surface));
  step();
  EXPECT_TRUE(session().renderer().target_exists(m.surface));
}

TEST_F(ChampionshipMapTest, TheRaceMenusHookMakesTheMapAndTheSceneEndTakesItAway) {
  ASSERT_TRUE(menus_state().hooks.create_championship_map);
  menus_state().hooks.create_championship_map(0, 0);
  step();
  EXPECT_EQ(count<chempionship_level_selector>(), 1);
  EXPECT_EQ(count<chempionship_level_icon>(), 18);
  open("rm_main_menu");
  EXPECT_EQ(count<chempionship_level_selector>(), 0);
  EXPECT_EQ(count<chempionship_level_icon>(), 0);
  EXPECT_EQ(count<chempionship_level_play_button>(), 0);
}

}  // namespace
}  // namespace br::menus
