// Pictures of the three results windows over a race backdrop, in English and Arabic, drawn by
// the real GL renderer on an offscreen context and written to <build>/screenshots/ for a look.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/results/final_window.h"
#include "menus/results/results_state.h"
#include "race/scene/score_records.h"
#include "runtime/locale_install.h"
#include "runtime/runtime_state.h"
#include "runtime/start_tables.h"
#include "support/screenshot_session.h"

namespace br::menus {
namespace {

constexpr int kW = 1024, kH = 575;

struct Shot {
  const char* name;
  int custom_event;
};

class ResultsScreenshots : public ::testing::TestWithParam<std::tuple<Shot, const char*>> {
 protected:
  void SetUp() override { ASSERT_TRUE(shots_.ready()) << shots_.error(); }

  // A tournament after its third race: the player "Sam" tied with "Ann" on top, a wreck and a 4th.
  static void tournament_state() {
    auto& st = runtime::runtime_state();
    runtime::build_drivers();
    st.gameProgress["user_nickname"] = "Sam";
    st.gameProgress["user_skin"] = 3;
    st.gameProgress["cup_score"] = 900;
    st.gameProgress["current_tournament_level"] = 4;
    st.gameProgress["endless_race_progress"] = {1200, 845, 0};
    st.cur_lap_championship = 2;
    st.earnings_coins = 37;
    st.clean_earnings_coins = 1250;
    st.reward_is_loaded = true;
    st.network_exists = true;
    const struct {
      const char* name;
      std::vector<int> places;
      int driver, body;
    } racers[] = {
        {"Sam", {1, 2, 2}, 3, 0}, {"Ann", {2, 1, 2}, 0, 2}, {"Bob", {3, -1, 1}, 5, 4}, {"Cid", {4, 4, 4}, 6, 6}};
    engine::Random random{7};
    for (const auto& r : racers) {
      race::info_tourament_constructor record;
      record.info_touraments_list = r.places;
      st.tourament_data_score_map[r.name] = record.to_json();
      if (std::string(r.name) != "Sam")
        st.tourament_enemies_data_map[r.name] =
            race::data_enemy_constructor(r.driver, {{"car_level_body", r.body}}, 0, random);
    }
  }

  br::test::ScreenshotSession shots_{kW, kH, "results windows"};
};

TEST_P(ResultsScreenshots, WindowOverTheRace) {
  const auto& [shot, locale] = GetParam();
  runtime::runtime_state().locale = locale;
  runtime::runtime_state().gameProgress["locale"] = locale;
  runtime::install_locale();
  tournament_state();
  if (shot.custom_event == kTournamentResult) results_state().touarament_place = 1;
  engine::Runtime& rt = shots_.runtime();
  rt.create<br::test::race_backdrop>(0, 0, 1000);
  ASSERT_NE(open_final_window(shot.custom_event).get(), nullptr);
  // Enough frames for the podium's figures to strike their poses.
  EXPECT_TRUE(shots_.shoot(std::string("results_") + shot.name + "_" + locale + ".png", 40));
}

const Shot kShots[] = {
    {"distance", kDistanceResult}, {"championship", kChampionshipResult}, {"tournament", kTournamentResult}};

INSTANTIATE_TEST_SUITE_P(Windows, ResultsScreenshots,
                         ::testing::Combine(::testing::ValuesIn(kShots), ::testing::Values("en", "ar")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace br::menus
