// A later tournament raced as a child races it with a fully upgraded car: the gas held from the
// countdown to the arch, then the race left running behind the results. The rivals, left far
// behind the view, still drive on to the finish.
#include <gtest/gtest.h>

#include "race/car/race_car.h"
#include "race/scene/race_start.h"
#include "support/headless.h"
#include "ui/ui_elements.h"

namespace br::race::test {
namespace {

constexpr int kSceneStartFrames = 3;
constexpr int kCountdownFrames = 240;
constexpr int kLateTournament = 13;  // the last village tournament but one
constexpr int kItsFirstTrack = 18;   // the village's tracks 18 to 20
constexpr int kFullUpgrade = 20;
constexpr int kRaceFrames = 60 * 120;
constexpr int kRivalsFrames = 60 * 120;

class LaterTournamentTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override {
    prepare_races(runtime());
    race_state().hooks.open_final_window = [](int) {};  // the race runs on behind the results
    auto& st = runtime::runtime_state();
    st.gameProgress["current_tournament_level"] = kLateTournament;
    st.gameProgress["car_upgrade_map"]["0"] = {
        {"0", kFullUpgrade}, {"1", kFullUpgrade}, {"2", kFullUpgrade}, {"3", kFullUpgrade}};
  }
  void TearDown() override { end_races(runtime()); }
  void hold_gas() {
    for (ui::castomize_button* b : find_all<ui::castomize_button>()) {
      if (b->mt_every_check && b->x > runtime::runtime_state().view_width / 2) press(0, b->x, b->y);
    }
  }
};

TEST_F(LaterTournamentTest, TheRivalsFinishBehindAnUpgradedPlayer) {
  auto& st = runtime::runtime_state();
  st.paralax_style = kVillage;
  st.player_entered_type_race = kChampionship;
  st.load_map_path = st.type_maps_map[kVillage][kChampionship].at(kItsFirstTrack);
  runtime().start_scene("terrain_room");
  step(kSceneStartFrames, false);
  race_car* car = player_car();
  ASSERT_NE(car, nullptr);
  hold_gas();
  step(kCountdownFrames, false);
  ASSERT_TRUE(step_until([&] { return car->added_to_finnalist; }, kRaceFrames, false))
      << "stuck at x " << car->x << " of " << race_state().finish_arch_x;
  EXPECT_EQ(car->finish_place, 0) << "a fully upgraded car wins";
  release(0, 0, 0);
  const auto& finalists = race_state().list_finnalist;
  EXPECT_TRUE(step_until([&] { return finalists.size() == 4; }, kRivalsFrames, false))
      << finalists.size() << " of 4 cars finished";
  for (const race_car* rival : find_all<race_car>()) {
    if (rival->AI) {
      EXPECT_FALSE(rival->bot_destroyed) << rival->nickname << " wrecked at x " << rival->x << " of "
                                         << race_state().finish_arch_x;
    }
  }
}

}  // namespace
}  // namespace br::race::test
