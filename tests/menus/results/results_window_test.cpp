// The results windows in a headless session: a race's end opens them, their buttons go on to
// the next race, restart or leave, RESULTS moves the tournament ladder on, and the x2 / x3
// buttons pay once, only for their own video, and save at once.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/results/final_window.h"
#include "menus/results/results_fixture.h"
#include "menus/results/results_state.h"
#include "platform/engine/engine.h"
#include "race/car/race_car.h"
#include "race/hud/pause_window.h"
#include "race/scene/race_state.h"
#include "runtime/progress_map.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

using test::ResultsTest;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

// Frames from a race's end to its results window (one second), with a margin.
constexpr int kResultsDelayFrames = 61;

// Runs the whole path with no shortcut: the race's end hook, the delay, the window, the tap on
// NEXT RACE and the restarted scene.
TEST_F(ResultsTest, AChampionshipRaceEndsInItsResultsAndNextRaceStartsTheSecondRace) {
  // The race number counts from 0, so the first race is 0 and NEXT RACE makes it 1.
  rs().cur_lap_championship = 0;
  race::test::start_race(runtime(), race::test::kVillage, race::test::kChampionship);
  // Passing false runs frames without drawing them. Where a result depends on drawing, as the
  // player's place does below, a plain step is needed.
  step(3, false);
  race::race_state().hooks.player_wrecked();
  step(kResultsDelayFrames, false);
  final_window* window = find<final_window>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->window_type, kChampionshipResult);
  step(1);                                         // a drawn frame: the standings set the player's place
  EXPECT_EQ(results_state().touarament_place, 1);  // nobody has points yet: the tie puts the player first
  EXPECT_EQ(window->enemies_arr.size(), 3u);

  // A failed assertion inside tap_at only leaves that helper. The wrapper makes it end the test
  // too, so a missing button is not followed by misleading failures.
  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("next_race_CAPS")));
  EXPECT_EQ(rs().cur_lap_championship, 1);
  step(3, false);
  EXPECT_EQ(count<final_window>(), 0);  // the scene restarted without it
  EXPECT_EQ(runtime().scene_name(), "terrain_room");
  EXPECT_NE(race::test::player_car(), nullptr);
}

TEST_F(ResultsTest, ADistanceRaceEndsInItsResultsWhoseButtonsRestartOrLeave) {
  race::test::start_race(runtime(), race::test::kAquapark, race::test::kDistance);
  step(3, false);
  race::race_car* car = race::test::player_car();
  ASSERT_NE(car, nullptr);
  // The car stands 321 metres (and a little) past its start when the race ends.
  race::race_state().player_start_x = car->x - 321 * 50 - 25;
  race::race_state().hooks.player_wrecked();
  step(kResultsDelayFrames, false);
  final_window* window = find<final_window>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->window_type, kDistanceResult);
  // The start was put 321 * 50 + 25 = 16075 units behind the car, which is 321.5 metres and is cut
  // to 321. The spare half metre keeps a small movement of the car from changing the result. This
  // track's record has index 1.
  EXPECT_EQ(rs().gameProgress["endless_race_progress"][1], 321);
  EXPECT_EQ(rs().gameProgress["total_distance"].get<double>(), 321);

  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("restart_CAPS")));
  step(2, false);
  EXPECT_EQ(count<final_window>(), 0);
  EXPECT_EQ(runtime().scene_name(), "terrain_room");

  // The restart closed the window, so the new race must end as well before NEXT can be tapped.
  race::race_state().hooks.player_wrecked();
  step(kResultsDelayFrames, false);
  ASSERT_NE(find<final_window>(), nullptr);
  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("next_CAPS")));
  EXPECT_EQ(rs().room_next_, "rm_distance_race_menu");
}

// One tournament of the ladder: where it starts, what its result window shows, and where the
// player stands and goes afterwards.
struct LadderCase {
  int level;               // current_tournament_level at RESULTS
  const char* title;       // the number the tournament result's title shows
  int level_after;         // after RESULTS
  const char* next_scene;  // NEXT of the tournament result
};

// The parameter comes in through WithParamInterface because ResultsTest already is a gtest
// fixture; TestWithParam would bring in a second Test base.
class TournamentEnd : public ResultsTest, public ::testing::WithParamInterface<LadderCase> {};

// Follows a finished tournament through both windows: RESULTS stores the outcome and opens the
// tournament result, and NEXT clears the tournament's state and leaves.
TEST_P(TournamentEnd, ResultsStoresThePlaceMovesTheLadderOnAndNextLeaves) {
  const LadderCase& c = GetParam();
  rs().gameProgress["current_tournament_level"] = c.level;
  rs().gameProgress["cup_score"] = 500;
  rs().cur_lap_championship = 2;
  rs().tourament_data_score_map = standings(3);
  rs().clean_earnings_coins = 40;
  open_final_window(kChampionshipResult);
  // This frame must be drawn: drawing the standings sets the player's place, which RESULTS then
  // stores and counts as a win.
  step(1);
  ASSERT_NE(button_labelled("results_CAPS"), nullptr);
  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("results_CAPS")));

  // One window, not two: the championship window has gone by the time the tournament result is
  // open.
  ASSERT_EQ(count<final_window>(), 1);
  final_window* result = find<final_window>();
  EXPECT_EQ(result->window_type, kTournamentResult);
  ASSERT_NE(result->title_text.get(), nullptr);
  EXPECT_NE(result->title_text.get()->static_text.find(c.title), std::string::npos);
  ASSERT_EQ(result->final_rows.size(), 4u);
  EXPECT_EQ(result->final_rows[0].nickname, "Sam");  // 160 points
  // The points are Sam 160, Ann 140, Bob 40 and Cid 0; Bob's wreck in the second race adds
  // nothing.
  EXPECT_EQ(result->final_rows[3].nickname, "Cid");
  EXPECT_EQ(rs().gameProgress["championship_levels_progress"][c.level], 1);
  EXPECT_EQ(rs().gameProgress["current_tournament_level"], c.level_after);
  // Sam's places 1, 2, 1 give 60 + 40 + 60 = 160 points, and 500 + 160 = 660.
  EXPECT_EQ(rs().gameProgress["cup_score"].get<double>(), 660);
  EXPECT_EQ(rs().gameProgress["championship_races_won"].get<double>(), 1);
  // The player's total is kept in the rivals' map as well, under the player's own nickname.
  EXPECT_EQ(rs().tourament_enemies_data_map["Sam"]["total_score"], 160);

  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("next_CAPS")));
  EXPECT_EQ(rs().room_next_, c.next_scene);
  // Outside a tournament the race number is -1, since 0 already means the first race.
  EXPECT_EQ(rs().cur_lap_championship, -1);
  EXPECT_EQ(rs().clean_earnings_coins, 0);
  EXPECT_TRUE(rs().tourament_data_score_map.empty());
  EXPECT_TRUE(rs().tourament_enemies_data_map.empty());
  EXPECT_EQ(rs().laps_championship_score, 0);
  EXPECT_EQ(results_state().touarament_place, 0);  // the next tournament starts without a place
}

const LadderCase kLadder[] = {
    {0, "1", 1, "rm_championship_race_menu"}, {14, "15", 0, "rm_main_menu"},  // the fifteenth: the ladder starts again
};

// Test names may hold only letters and digits and must differ. Level 14 becomes "Tournament15",
// the number its title shows.
std::string ladder_name(const ::testing::TestParamInfo<LadderCase>& info) {
  return "Tournament" + std::to_string(info.param.level + 1);
}

INSTANTIATE_TEST_SUITE_P(Ladder, TournamentEnd, ::testing::ValuesIn(kLadder), ladder_name);

// The rivals have two results each and the player three, the state when the player crosses the
// line before them.
TEST_F(ResultsTest, ResultsWhileRivalsStillDriveRanksThemOnTheirRacesSoFar) {
  rs().cur_lap_championship = 2;
  nlohmann::json map = standings(2);
  map["Sam"] = race::info_tourament_constructor{{1, 2, 1}}.to_json();  // only the player finished
  rs().tourament_data_score_map = map;
  open_final_window(kChampionshipResult);
  // Asks for the standings directly, without a drawn frame. The place and the player's score
  // checked below must be set by the time it returns.
  const auto rows = find<final_window>()->live_standings();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].nickname, "Sam");
  EXPECT_EQ(rows[1].nickname, "Ann");
  // Ann's two races give 40 + 60 = 100; her unfinished third race adds nothing.
  EXPECT_EQ(rows[1].points, 100);
  EXPECT_EQ(results_state().touarament_place, 1);
  EXPECT_EQ(rs().laps_championship_score, 160);
}

// The table keeps its text elements in a cache keyed by text. The "nick" and "score" prefixes keep
// a nickname and a label with the same characters from sharing one element, and with it one
// alignment.
TEST_F(ResultsTest, ARacerNamedLikeAScoreLabelKeepsItsOwnText) {
  rs().cur_lap_championship = 0;
  nlohmann::json map = standings(1);
  // Third place earns 20 points, so this racer's nickname and its score label are both "+20".
  map["+20"] = race::info_tourament_constructor{{3}}.to_json();  // a nickname that reads as a label
  rs().tourament_data_score_map = map;
  open_final_window(kChampionshipResult);
  step(1);  // drawn: the table's texts are made
  const auto& cache = find<final_window>()->map_text_indexes;
  const auto nickname = cache.find(std::string("nick\n+20"));
  const auto label = cache.find(std::string("score\n+20"));
  ASSERT_NE(nickname, cache.end());
  ASSERT_NE(label, cache.end());
  EXPECT_NE(nickname->second, label->second);
  EXPECT_EQ(nickname->second.get()->halign, 0);  // left-aligned, unlike the centred label
  EXPECT_EQ(label->second.get()->halign, 1);
}

// ---- reward buttons ----

struct RewardCase {
  // Also becomes the test's name suffix, so it must be unique and hold only letters and digits.
  const char* name;
  int custom_event;
  double earnings, clean;              // before the grant
  double coins_paid;                   // added to the wallet
  double earnings_after, clean_after;  // after it
};

class RewardButtons : public ResultsTest, public ::testing::WithParamInterface<RewardCase> {};

// Checks the order a grant depends on: a tap starts the video and "congrat" pays. Reports before
// the tap or after the payment must leave the wallet alone.
TEST_P(RewardButtons, PayOnceForTheirOwnVideoAndSaveAtOnce) {
  const RewardCase& c = GetParam();
  rs().gameProgress["coins"] = 100;
  rs().earnings_coins = c.earnings;
  rs().clean_earnings_coins = c.clean;
  rs().cur_lap_championship = 2;
  rs().reward_is_loaded = true;
  rs().network_exists = true;
  const auto window = open_final_window(c.custom_event);
  reward_button* button = window.get()->reward.get();
  ASSERT_NE(button, nullptr);

  // A "congrat" before this button showed anything pays nothing.
  report("congrat");
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 100);

  ASSERT_NO_FATAL_FAILURE(tap_at(button));
  // The fixture's show_reward hook counts calls, so this proves that the tap asked for exactly one
  // video.
  EXPECT_EQ(videos, 1);
  report("show");
  report("congrat");
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 100 + c.coins_paid);
  EXPECT_EQ(rs().earnings_coins, c.earnings_after);
  EXPECT_EQ(rs().clean_earnings_coins, c.clean_after);
  // Once paid, the button is marked as viewed and drawn grey, and it takes no further taps.
  EXPECT_TRUE(button->reward_viewed);
  EXPECT_TRUE(button->greyed());

  // More reports and a second tap change nothing.
  report("congrat");
  ASSERT_NO_FATAL_FAILURE(tap_at(button));
  report("congrat");
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 100 + c.coins_paid);

  // The paid coins are in the save file already.
  rs().gameProgress["coins"] = 0;
  runtime::load_setting();
  EXPECT_EQ(runtime::progress_number("coins"), 100 + c.coins_paid);
}

// The x2 buttons pay the earnings once more: 15 coins are added and 15 becomes 30. The x3 button
// works on the clean earnings and pays two further shares: 2 * 40 = 80 are added and 40 becomes
// 120. Each kind leaves the other counter as it was.
const RewardCase kRewards[] = {
    {"DistanceX2", kDistanceResult, 15, 15, 15, 30, 15},
    {"ChampionshipX2", kChampionshipResult, 15, 40, 15, 30, 40},
    {"TournamentX3", kTournamentResult, 15, 40, 80, 15, 120},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RewardButtons, ::testing::ValuesIn(kRewards),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// Tries two endings, a "show" that reports failure and a "close" without a reward. Both must end
// the wait, so that a stray "congrat" afterwards finds no button to pay.
TEST_F(ResultsTest, AVideoThatFailsOrClosesUnwatchedPaysNothingAndTheButtonStaysUsable) {
  rs().gameProgress["coins"] = 0;
  rs().earnings_coins = 10;
  const auto window = open_final_window(kDistanceResult);
  reward_button* button = window.get()->reward.get();
  for (const char* ending : {"show", "close"}) {
    rs().reward_is_loaded = true;  // the next video is ready, as the poll finds
    ASSERT_NO_FATAL_FAILURE(tap_at(button));
    // The 0 is the report's status; the paid path in the test above sends 1 with "show".
    report(ending, 0);
    EXPECT_FALSE(runtime::waits_for_video(button->handle())) << ending;
    report("congrat");
    EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 0) << ending;
    EXPECT_FALSE(button->reward_viewed) << ending;
  }
  // Both taps started a video, so the first failure did not use up the button.
  EXPECT_EQ(videos, 2);
}

TEST_F(ResultsTest, WithoutAReadyVideoATapShowsNothing) {
  rs().reward_is_loaded = false;
  const auto window = open_final_window(kDistanceResult);
  ASSERT_NO_FATAL_FAILURE(tap_at(window.get()->reward.get()));
  EXPECT_EQ(videos, 0);
  // The tap must not leave the button waiting either, or a later "congrat" could pay for a video
  // that was never shown.
  EXPECT_FALSE(runtime::waits_for_video(window.get()->reward.get()->handle()));
}

// A wait belongs to the handle of one button, not to whichever reward button is on screen. Were it
// shared, the late report would pay the x3 grant of 2 * 50 = 100 coins.
TEST_F(ResultsTest, TheX2VideosLateCongratDoesNotPayTheTournamentsX3) {
  rs().gameProgress["coins"] = 0;
  rs().earnings_coins = 10;
  rs().clean_earnings_coins = 50;
  rs().cur_lap_championship = 2;
  rs().tourament_data_score_map = standings(3);
  rs().reward_is_loaded = true;
  open_final_window(kChampionshipResult);
  ASSERT_NO_FATAL_FAILURE(tap_at(find<final_window>()->reward.get()));  // the x2 video starts
  // Leaves the championship window while its video is still awaited, so that button goes away with
  // the wait open.
  ASSERT_NO_FATAL_FAILURE(tap_at(button_labelled("results_CAPS")));
  final_window* tournament = find<final_window>();
  ASSERT_NE(tournament, nullptr);
  ASSERT_EQ(tournament->window_type, kTournamentResult);
  report("congrat");  // the x2 video ends after its window has gone
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 0);
  EXPECT_EQ(rs().clean_earnings_coins, 50);
  EXPECT_FALSE(tournament->reward.get()->reward_viewed);  // x3 is still there to be earned
}

TEST_F(ResultsTest, ReportsThatAreNoRewardMapsAreIgnored) {
  rs().gameProgress["coins"] = 0;
  rs().earnings_coins = 10;
  rs().reward_is_loaded = true;
  const auto window = open_final_window(kDistanceResult);
  reward_button* button = window.get()->reward.get();
  ASSERT_NO_FATAL_FAILURE(tap_at(button));
  // Three reports that must be skipped: an array instead of an object, another advert type, and an
  // action that is a number instead of a string.
  push_social(nlohmann::json::array({"reward", "congrat"}));
  push_social({{"type", "inter"}, {"action", "congrat"}});
  push_social({{"type", "reward"}, {"action", 7}});
  step(2, false);
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 0);
  // Ignoring a report also means keeping the wait, so the real "congrat" can still pay.
  EXPECT_TRUE(runtime::waits_for_video(button->handle()));
}

// The same session and helpers as ResultsTest, run as the desktop build.
class DesktopResultsTest : public ResultsTest {
 protected:
  // The options are needed before the base class is built, which is why desktop() is static and
  // uses no member.
  DesktopResultsTest() : ResultsTest(desktop()) {}
  static br::test::HeadlessOptions desktop() {
    br::test::HeadlessOptions o;
    o.os = sdk::Os::desktop;
    return o;
  }
};

// With no video to wait for, the tap itself makes the x2 grant: 10 coins are paid and the earnings
// go from 10 to 20. The later "congrat" must not repeat it.
TEST_F(DesktopResultsTest, TheDesktopPaysAtTheTapWithNoVideoLoadedAndALaterCongratPaysNothingMore) {
  rs().gameProgress["coins"] = 0;
  rs().earnings_coins = 10;
  ASSERT_FALSE(rs().reward_is_loaded) << "the desktop build never has a video loaded";
  const auto window = open_final_window(kDistanceResult);
  ASSERT_NO_FATAL_FAILURE(tap_at(window.get()->reward.get()));
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 10);
  report("congrat");
  EXPECT_EQ(rs().gameProgress["coins"].get<double>(), 10);
  EXPECT_EQ(rs().earnings_coins, 20);
}

TEST_F(ResultsTest, WhileAResultsWindowIsOpenThePauseButtonDoesNothing) {
  race::test::start_race(runtime(), race::test::kVillage, race::test::kDistance);
  step(3, false);
  open_final_window(kDistanceResult);
  // Calls the button's action directly, so the check does not depend on where the button stands or
  // what covers it.
  race::pause_button_action();
  step(1, false);
  EXPECT_EQ(count<race::pause_window>(), 0);
  // A pause flag set without a pause window would leave the player nothing to resume with, so both
  // are checked.
  EXPECT_FALSE(rs().now_paused);
}

// Ending a scene during a race can still record places. Indexing a JSON object by a missing name
// creates that entry, so an unguarded write would put the old racers back into the cleared map and
// carry them into the next tournament.
TEST_F(ResultsTest, TheSceneEndAfterATournamentWritesNoPlacesIntoEmptiedStandings) {
  rs().cur_lap_championship = 0;
  race::test::start_race(runtime(), race::test::kVillage, race::test::kChampionship);
  step(3 + 240 + 60, false);                                 // the cars are driving
  rs().tourament_data_score_map = nlohmann::json::object();  // as NEXT of a tournament result leaves it
  race::test::end_races(runtime());
  // Gives the scene's end two frames to run, so the check below covers writes made then too.
  step(2, false);
  EXPECT_TRUE(rs().tourament_data_score_map.empty());
}

}  // namespace
}  // namespace br::menus
