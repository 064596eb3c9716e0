// The distance-race locations carousel: the arrows' wrap and saves, buying a locked location
// (diamonds and coins), the "new" mark, the progress bar and its rank marks from the stored
// records, a locked location never starting a race, and what entering hands over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/distance_locations/distance_race_map_selector.h"
#include "menus/distance_locations/location_rules.h"
#include "menus/menus_fixture.h"
#include "menus/widgets/money_counter.h"
#include "platform/gfx/null_renderer.h"
#include "platform/storage/protected_file.h"
#include "runtime/progress_map.h"
#include "runtime/sound_manager.h"
#include "runtime/start_tables.h"
#include "support/log_capture.h"

namespace br::menus {
namespace {

// Position passed to the carousel hook when opening the menu scene has not already made a
// carousel.
constexpr double kPointX = 454, kPointY = 343;

// Each test starts on location 0, with locations 0 and 1 unlocked, 2 locked and no distance
// records. Values that decide how the carousel opens, such as the stored location or the "new"
// mark, have to be written before open_carousel. Balances can also change while it is open.
class DistanceLocations : public testing::MenusTest {
 protected:
  DistanceLocations() {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.gameProgress["unlock_distance_race_maps"] = {{"0", true}, {"1", true}, {"2", false}};
    st.gameProgress["endless_race_progress"] = {0, 0, 0};
    st.gameProgress["last_distance_race_map_selected"] = 0;
    st.progress_loaded = true;
    // Fills the track lists that distance_track reads, so expected paths come from the same table
    // as the game's and are not spelled out in the tests.
    runtime::build_type_maps_map();
  }

  /// The distance-race menu with its counters and the carousel made through the menus' hook
  /// (made here only where the menu's screen did not make them).
  distance_race_map_selector& open_carousel() {
    // The scene has to come first: only after it has started can the two checks below tell whether
    // its screen already made the counters and the carousel. Making them regardless could leave
    // two carousels answering one tap.
    open("rm_distance_race_menu");
    if (!runtime::runtime_state().diamonds_filed_id.get()) create_gold_and_diamond_field();
    if (!runtime().first_of<distance_race_map_selector>()) {
      // The hook is tested again before the call because EXPECT_TRUE records a failure but lets
      // the function run on.
      const auto& make = menus_state().hooks.create_location_carousel;
      EXPECT_TRUE(make);
      if (make) make(kPointX, kPointY);
    }
    step();
    auto* carousel = runtime().first_of<distance_race_map_selector>();
    EXPECT_NE(carousel, nullptr);
    return *carousel;
  }

  ui::castomize_button& arrow(distance_race_map_selector& c, bool right) {
    return *(right ? c.right_arrow : c.left_arrow).get();
  }

  /// Names of the effects played so far.
  std::vector<std::string> sounds() {
    std::vector<std::string> names;
    for (const auto& s : runtime::sm().list_all_sounds[0]) names.push_back(s.name);
    return names;
  }
  bool played(const std::string& name) {
    // The vector returned by sounds() is a temporary, but the range-for keeps it alive for the
    // whole loop.
    for (const auto& s : sounds())
      if (s == name) return true;
    return false;
  }

  // Reads the save file back from storage, so a check through it proves that the value was written
  // and not just changed in memory. If nothing loads, the result is a null json, on which value()
  // throws, so a missing save fails the test instead of passing on a default.
  nlohmann::json saved() { return storage::load_protected("game.data").map.value_or(nlohmann::json()); }

  // The same tap serves both states: on a locked location it tries to buy, on an unlocked one it
  // enters. The extra frames let the tap take effect before the caller checks.
  void tap_play(distance_race_map_selector& c) {
    tap(0, c.x, c.y);
    step(3);
  }

  // Entry 1 of a location holds its distance-race tracks, and the first of them is the one a race
  // gets. The result is a reference into the table, so it must not be kept across a change to that
  // list.
  const std::string& distance_track(int location) { return runtime::runtime_state().type_maps_map[location][1].at(0); }
};

// The rows cover both directions from each location. Stepping back from 0 is the delicate one: in
// C++ (0 - 1) % 3 is -1, not 2.
TEST(DistanceLocationRules, TheArrowsStepRoundTheThreeLocations) {
  struct Case {
    int from;
    bool forward;
    int to;
  };
  const Case cases[] = {{0, false, 2}, {2, true, 0}, {0, true, 1}, {1, true, 2}, {2, false, 1}, {1, false, 0}};
  for (const Case& c : cases) EXPECT_EQ(next_location_index(c.from, c.forward), c.to) << c.from << " " << c.forward;
}

TEST_F(DistanceLocations, ANewPlayerSeesTheVillageWithThePlayButtonAndWinterLockedForFiftyDiamonds) {
  distance_race_map_selector& c = open_carousel();
  EXPECT_EQ(c.map_index, 0);
  EXPECT_FALSE(c.draw_lock);
  EXPECT_FALSE(c.new_track_sign.get()->visible);
  EXPECT_TRUE(c.name_texts[0].get()->visible);
  EXPECT_FALSE(c.name_texts[1].get()->visible);
  EXPECT_DOUBLE_EQ(runtime::runtime_state().paralax_style, 0);

  // One step back from location 0 wraps to 2, the locked one.
  tap_on(arrow(c, false));
  EXPECT_EQ(c.map_index, 2);
  EXPECT_TRUE(c.draw_lock);
  EXPECT_EQ(c.price_texts[2].get()->static_text, "50");
  EXPECT_FALSE(c.buy_map_text.get()->visible);  // drawn by the carousel itself, over the lock
  EXPECT_TRUE(c.name_texts[2].get()->visible);
  EXPECT_FALSE(c.name_texts[0].get()->visible);
}

TEST_F(DistanceLocations, EachArrowStepWrapsAndSavesTheLocationShown) {
  distance_race_map_selector& c = open_carousel();
  struct Step {
    bool right;
    int shown;
  };
  // Starting at 0, the sequence crosses the seam between 2 and 0 in both directions and also takes
  // plain steps, so both wraps are saved as well as shown.
  const Step steps[] = {{false, 2}, {true, 0}, {true, 1}, {true, 2}, {true, 0}, {false, 2}, {false, 1}};
  for (const Step& s : steps) {
    tap_on(arrow(c, s.right));
    EXPECT_EQ(c.map_index, s.shown);
    EXPECT_EQ(runtime::progress_number("last_distance_race_map_selected"), s.shown);
    // The default -1 is no location, so a key absent from the file cannot match.
    EXPECT_EQ(saved().value("last_distance_race_map_selected", -1), s.shown);
    EXPECT_TRUE(c.name_texts[static_cast<size_t>(s.shown)].get()->visible);
  }
  EXPECT_EQ(runtime::runtime_state().room_next_, "");  // the arrows never leave the screen
}

TEST_F(DistanceLocations, WinterIsRefusedWithFortyNineDiamondsAndBoughtWithFifty) {
  runtime::runtime_state().gameProgress["diamonds"] = 49;
  runtime::runtime_state().gameProgress["last_distance_race_map_selected"] = 2;
  distance_race_map_selector& c = open_carousel();
  ASSERT_TRUE(c.draw_lock);

  tap_play(c);
  EXPECT_TRUE(played("snd_no_money"));
  // Has to be checked before the purchase below, since sounds() gathers what has been played so
  // far and would then hold this name too.
  EXPECT_FALSE(played("snd_car_register"));
  EXPECT_EQ(runtime::progress_number("diamonds"), 49);
  EXPECT_FALSE(distance_location_unlocked(2));
  EXPECT_TRUE(c.draw_lock);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");

  // The balance changes while the carousel is open, so the purchase has to read it at the tap and
  // not when the carousel was made.
  runtime::runtime_state().gameProgress["diamonds"] = 50;
  tap(0, c.x, c.y - 80);  // on the lock's shackle, above where the play button would be
  step(3);
  EXPECT_TRUE(played("snd_car_register"));
  EXPECT_EQ(runtime::progress_number("diamonds"), 0);
  EXPECT_TRUE(distance_location_unlocked(2));
  EXPECT_FALSE(c.draw_lock);
  // The fallbacks, false here and -1 for the diamonds, differ from the expected values, so both
  // the unlock and the payment must really be in the file.
  EXPECT_EQ(saved()["unlock_distance_race_maps"].value("2", false), true);
  EXPECT_EQ(saved().value("diamonds", -1.0), 0);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");  // the player stays on the screen
  // The counter on screen shows the new balance.
  auto* counter = engine::handle_cast<money_counter>(runtime::runtime_state().diamonds_filed_id).get();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->text_id.get()->static_text, "0");

  // Buying and entering take separate taps; the first one left room_next_ empty.
  tap_play(c);  // a second tap enters
  EXPECT_EQ(runtime::runtime_state().room_next_, "rm_garage");
  EXPECT_EQ(runtime::runtime_state().load_map_path, distance_track(2));
}

TEST(DistanceLocationPurchase, ACoinPriceIsPaidInCoinsOnlyWhenTheyReachIt) {
  test::Headless game;
  runtime::RuntimeState& st = runtime::runtime_state();
  st.gameProgress = {{"coins", 299}, {"diamonds", 500}, {"unlock_distance_race_maps", {{"1", false}}}};
  // A location made up for this test with a price of 300 coins. The 500 diamonds would cover 300,
  // so the refusal at 299 coins shows that the other currency is not used instead.
  const distance_location coin_priced{1, "aquapark_race", 1, 300, location_currency::coins};

  EXPECT_EQ(buy_location(coin_priced), purchase_result::short_of_money);
  EXPECT_EQ(runtime::progress_number("coins"), 299);
  EXPECT_FALSE(distance_location_unlocked(1));

  st.gameProgress["coins"] = 300;
  EXPECT_EQ(buy_location(coin_priced), purchase_result::bought);
  EXPECT_EQ(runtime::progress_number("coins"), 0);
  EXPECT_EQ(runtime::progress_number("diamonds"), 500);
  EXPECT_TRUE(distance_location_unlocked(1));
}

TEST_F(DistanceLocations, ALockedLocationNeverStartsARaceNorBecomesTheRaceLocation) {
  runtime::runtime_state().gameProgress["diamonds"] = 0;
  distance_race_map_selector& c = open_carousel();
  tap_on(arrow(c, true));  // aquapark, unlocked
  EXPECT_DOUBLE_EQ(runtime::runtime_state().paralax_style, 1);
  tap_on(arrow(c, true));  // winter, locked
  ASSERT_TRUE(c.draw_lock);
  // The garage's START races paralax_style: it stays on the last unlocked location shown.
  EXPECT_DOUBLE_EQ(runtime::runtime_state().paralax_style, 1);
  const std::string track_before = runtime::runtime_state().load_map_path;
  // With no diamonds each tap is a refused purchase. Repeating it shows that refusals do not add
  // up to an entry.
  for (int i = 0; i < 4; ++i) tap_play(c);
  // Calls the action directly, without a touch, so the lock has to hold inside the method and not
  // just in the button's hit area.
  c.buy_or_enter();
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
  EXPECT_EQ(runtime::runtime_state().load_map_path, track_before);
  EXPECT_DOUBLE_EQ(runtime::runtime_state().paralax_style, 1);
  EXPECT_FALSE(distance_location_unlocked(2));

  // A damaged unlock entry counts as locked too; a number is an older save's flag.
  nlohmann::json& unlocks = runtime::runtime_state().gameProgress["unlock_distance_race_maps"];
  unlocks["2"] = "yes";
  EXPECT_FALSE(distance_location_unlocked(2));
  unlocks["2"] = 1;
  EXPECT_TRUE(distance_location_unlocked(2));
  unlocks["2"] = 0;
  EXPECT_FALSE(distance_location_unlocked(2));
  unlocks["2"] = "yes";
  // Location 2 is locked, so the answer falls back to paralax_style, which is still 1 and
  // unlocked.
  EXPECT_EQ(last_unlocked_location(2), 1);
  // Now paralax_style itself names the locked location, so the fallback goes on to 0.
  runtime::runtime_state().paralax_style = 2;
  EXPECT_EQ(last_unlocked_location(2), 0);
}

TEST_F(DistanceLocations, EnteringHandsOverTheShownLocationsDistanceTrackAndGoesToTheGarage) {
  distance_race_map_selector& c = open_carousel();
  tap_on(arrow(c, true));  // aquapark
  // Set to 0 first, so that the 1 checked below can only come from entering.
  runtime::runtime_state().player_entered_type_race = 0;
  tap_play(c);
  const runtime::RuntimeState& st = runtime::runtime_state();
  EXPECT_EQ(st.room_next_, "rm_garage");
  EXPECT_DOUBLE_EQ(st.paralax_style, 1);
  EXPECT_EQ(st.player_entered_type_race, 1);
  EXPECT_EQ(st.load_map_path, distance_track(1));
  // The check above compares with the same table the game reads; this one makes sure that the
  // table's entry really belongs to the aquapark.
  EXPECT_NE(st.load_map_path.find("aquapark"), std::string::npos);
}

TEST_F(DistanceLocations, ALocationWithoutADistanceTrackStaysOnTheScreenWithALogLine) {
  distance_race_map_selector& c = open_carousel();
  // Emptied only after the carousel is open, so the missing track is met when the player tries to
  // enter location 0.
  runtime::runtime_state().type_maps_map[0][1].clear();
  test::LogCapture log;
  tap_play(c);
  EXPECT_EQ(runtime::runtime_state().room_next_, "");
  EXPECT_TRUE(log.contains("no distance-race track"));
}

TEST_F(DistanceLocations, WinterMarkedNewOpensLockedWithTheBadgeUntilThePlayerEntersIt) {
  runtime::RuntimeState& st = runtime::runtime_state();
  st.gameProgress["new_distance_race_track"] = 2;
  st.gameProgress["diamonds"] = 60;
  // The fixture stored 0 as the last location, so opening on 2 shows that the "new" mark wins over
  // it, even for a locked location.
  distance_race_map_selector& c = open_carousel();
  EXPECT_EQ(c.map_index, 2);
  EXPECT_TRUE(c.draw_lock);
  EXPECT_TRUE(c.new_track_sign.get()->visible);

  tap_on(arrow(c, true));  // the village: no badge
  EXPECT_FALSE(c.new_track_sign.get()->visible);
  tap_on(arrow(c, false));
  EXPECT_TRUE(c.new_track_sign.get()->visible);

  // The 60 diamonds cover the price of 50, so this tap buys and does not yet enter.
  tap_play(c);  // bought: the mark stays
  EXPECT_FALSE(c.draw_lock);
  EXPECT_TRUE(c.new_track_sign.get()->visible);
  EXPECT_EQ(runtime::progress_number("new_distance_race_track"), 2);

  tap_play(c);  // entered: the mark is gone, and saved so
  EXPECT_EQ(runtime::progress_number("new_distance_race_track"), -1);
  // -1 stands for no new location; the default 0 makes a missing key fail.
  EXPECT_EQ(saved().value("new_distance_race_track", 0), -1);
  EXPECT_EQ(st.room_next_, "rm_garage");
}

TEST_F(DistanceLocations, StoredIndicesOutsideTheLocationsAreClampedWithALogLine) {
  struct Case {
    nlohmann::json stored;
    int shown;
    bool logged;
  };
  // Whole numbers out of range go to the nearest end: 7 gives 2 and -3 gives 0. A fraction is not
  // rounded, so 1.5 gives 0 with a log line, while a value that is no number gives 0 silently.
  const Case cases[] = {{1, 1, false}, {7, 2, true}, {-3, 0, true}, {1.5, 0, true}, {"two", 0, false}};
  for (const Case& k : cases) {
    runtime::runtime_state().gameProgress["last_distance_race_map_selected"] = k.stored;
    // A fresh capture for each case, so a line logged by an earlier one cannot count for this one.
    test::LogCapture log;
    EXPECT_EQ(stored_location_index(), k.shown) << k.stored;
    EXPECT_EQ(log.contains("stored location"), k.logged) << k.stored;
  }
  runtime::runtime_state().gameProgress["last_distance_race_map_selected"] = 9;
  runtime::runtime_state().gameProgress["new_distance_race_track"] = 5;
  test::LogCapture log;
  distance_race_map_selector& c = open_carousel();
  EXPECT_EQ(c.map_index, 2);
  // An out-of-range "new" mark is dropped, not clamped: brought down to 2, it would put the badge
  // on the location shown here.
  EXPECT_FALSE(c.new_track_sign.get()->visible);
  EXPECT_TRUE(log.contains("stored new location 5"));
}

// Adds a look at what was really drawn, taken from the null renderer's records and not from the
// carousel's fields.
class DistanceProgressBar : public DistanceLocations {
 protected:
  /// Where the glow and the rank marks were drawn in the last frame.
  struct Drawn {
    int glows = 0;
    std::vector<double> mark_x;
    // Stays 0 if the bar's fill was not drawn.
    double fill_xscale = 0;
  };
  Drawn drawn_frame() {
    auto* null = dynamic_cast<gfx::NullRenderer*>(&session().renderer());
    EXPECT_NE(null, nullptr);
    // Dropping the older records leaves those of the single step below, so glows and marks are
    // counted for one frame.
    null->clear_records();
    step();
    Drawn d;
    gfx::Renderer& r = session().renderer();
    for (const gfx::DrawRecord& rec : null->records()) {
      if (rec.image == r.image("spr_rank_completed_disrance_race")) ++d.glows;
      if (rec.image == r.image("spr_progress_1_disrance_race")) d.fill_xscale = rec.xscale;
      // Positions are gathered in drawing order, and the test compares them by index, so the marks
      // have to be drawn in the order of kRankMarks.
      for (const rank_mark& m : kRankMarks)
        if (rec.image == r.image(m.image)) d.mark_x.push_back(rec.x);
    }
    return d;
  }
};

TEST_F(DistanceProgressBar, TheBestDistanceOfAnyLocationFillsTheBarAndLightsTheMarksItReached) {
  struct Case {
    nlohmann::json records;
    double progress;
    int lit;
  };
  // Progress is the best record divided by 10000 and capped at 1: 2500 gives 0.25 and 25000 gives
  // 1. The best one counts, not the sum, so 4999, 5000 and 12 give 0.5. A value that is not a list
  // gives 0.
  const Case cases[] = {
      {{0, 2500, 0}, 0.25, 2},
      {{999, 0, 0}, 0.0999, 0},
      {{0, 0, 1000}, 0.1, 1},
      {{4999, 5000, 12}, 0.5, 3},
      {{0, 25000, 0}, 1, 4},
      {{"far", nullptr, -40, 2000}, 0.2, 2},  // damaged entries are skipped
      {nlohmann::json::object(), 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.records.dump());
    runtime::runtime_state().gameProgress["endless_race_progress"] = k.records;
    EXPECT_NEAR(distance_progress(), k.progress, 1e-9);
  }

  runtime::runtime_state().gameProgress["endless_race_progress"] = {0, 2500, 0};
  distance_race_map_selector& c = open_carousel();
  tap_on(arrow(c, false));  // winter shows the same overall best
  // The best record belongs to location 1 while 2 is on screen, so a bar filled from the shown
  // location's own record would be empty here.
  const Drawn d = drawn_frame();
  EXPECT_DOUBLE_EQ(d.fill_xscale, 0.25);
  EXPECT_EQ(d.glows, 2);
  ASSERT_EQ(d.mark_x.size(), 4u);
  // Width of the unscaled fill image, which is the full bar; the fill's xscale is the progress
  // itself.
  const double fill_width =
      session().renderer().images().info(session().renderer().image("spr_progress_1_disrance_race")).width;
  // The bar is centred on c.x, so its left end is half a width before it. A mark with fraction 0.5
  // would stand exactly at c.x.
  for (size_t i = 0; i < kRankMarks.size(); ++i)
    EXPECT_NEAR(d.mark_x[i], c.x - fill_width / 2 + kRankMarks[i].fraction * fill_width, 1e-9);
}

// Checks both ends of the pulse: as |sin(t / 400)| goes from 0 to 1, scale rises from 0.8 to 1 and
// alpha from 0.6 to 1. The angle grows steadily with the time.
TEST(DistanceRankGlow, PulsesAndTurnsWithTheClock) {
  const rank_glow still = rank_glow_at(0);
  EXPECT_DOUBLE_EQ(still.scale, 0.8);
  EXPECT_DOUBLE_EQ(still.alpha, 0.6);
  EXPECT_DOUBLE_EQ(still.angle, 0);
  // A quarter of the sine's period, about 628.3, where the angle is 628.3 / 25, about 25.13.
  const double peak = 400 * 3.14159265358979 / 2;  // |sin| = 1
  const rank_glow full = rank_glow_at(peak);
  EXPECT_NEAR(full.scale, 1, 1e-9);
  EXPECT_NEAR(full.alpha, 1, 1e-9);
  EXPECT_NEAR(full.angle, peak / 25, 1e-9);
}

}  // namespace
}  // namespace br::menus
