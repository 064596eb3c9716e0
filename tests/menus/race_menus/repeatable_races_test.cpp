// A race's random content follows from the session's seed and the race's number alone: the
// game started the same way lays out the same decorations and pickups whatever the clock says
// and however long the menus ran first (a timedemo compares runs), while another seed or the
// session's next race lays out others.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gfx/renderer.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/scene/timedemo.h"
#include "race/world/decoration.h"
#include "runtime/boot.h"
#include "subsystems.h"
#include "support/headless.h"

namespace br::menus {
namespace {

constexpr int kStartUpFrames = 10 * 60;  // at most, to the main menu
constexpr int kRaceFrames = 180;         // the start of the race: its first stretches laid out

// What a race put along its track: kind and picture, and where (whole pixels).
using Placed = std::tuple<std::string, long long, long long>;
using Content = std::vector<Placed>;

// How a session is started and played up to the race that is looked at.
struct Play {
  std::uint64_t seed = 1;
  std::int64_t clock_start_us = 0;  // the clock when the game starts: the time of day it is run
  int menu_frames = 60;             // frames in the main menu before each race
  int race = 1;                     // the session's race looked at (1 the first)
};

Content placed_along_the_track(test::Headless& game) {
  Content out;
  gfx::Renderer& r = game.session().renderer();
  auto at = [](double v) { return std::llround(v); };
  for (race::race_spr* d : game.find_all<race::race_spr>())
    out.emplace_back("decoration " + r.images().info(d->image).name, at(d->x), at(d->y));
  for (race::sp_coin* c : game.find_all<race::sp_coin>())
    out.emplace_back("coin of frame " + std::to_string(c->frame), at(c->x), at(c->y));
  for (race::sp_gas_fuel* f : game.find_all<race::sp_gas_fuel>()) out.emplace_back("fuel can", at(f->x), at(f->y));
  return out;
}

// Starts the game as the executable does and plays village distance races (as the timedemo
// does) up to the one asked for; what that race laid out.
Content race_content(const Play& play) {
  test::HeadlessOptions options;
  options.seed = play.seed;
  options.start_us = play.clock_start_us;
  test::Headless game(options);
  install_subsystems();
  runtime::boot(game.runtime());
  EXPECT_TRUE(game.step_until([&] { return game.runtime().scene_name() == "rm_main_menu"; }, kStartUpFrames));
  Content content;
  for (int race = 1; race <= play.race; ++race) {
    game.runtime().start_scene("rm_main_menu");
    game.step(play.menu_frames);
    EXPECT_TRUE(race::start_track_race(*race::timedemo_track("village")));
    EXPECT_TRUE(game.step_until([&] { return game.runtime().scene_name() == "terrain_room"; }, 120));
    game.step(kRaceFrames);
    content = placed_along_the_track(game);
  }
  return content;
}

TEST(RepeatableRaces, TheSameSeedLaysOutTheSameDecorationsAndPickupsWhateverTheClockAndTheMenus) {
  const Content first = race_content({});
  ASSERT_GT(first.size(), 10u) << "the race laid out nothing to compare";
  const struct {
    const char* what;
    Play play;
  } cases[] = {
      {"started again", {}},
      {"started an hour later", {.clock_start_us = 3'600'000'000}},
      {"longer in the menu first", {.menu_frames = 400}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(race_content(c.play), first);
  }
}

TEST(RepeatableRaces, AnotherSeedOrTheSessionsNextRaceLaysOutOthers) {
  const Content first = race_content({});
  const struct {
    const char* what;
    Play play;
  } cases[] = {
      {"another seed", {.seed = 2}},
      {"the next race", {.race = 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Content other = race_content(c.play);
    ASSERT_GT(other.size(), 10u);
    EXPECT_NE(other, first);
  }
}

}  // namespace
}  // namespace br::menus
