// The race controller's rules: which models rivals are drawn from, their names and speed cap,
// and the countdown frame shown.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/hud/countdown.h"
#include "race/scene/terrain_controller.h"

namespace br::race {
namespace {

// Checks the race rules as plain calls, with no session or physics world behind them. Literal
// inputs go in and results are compared, so the tables spell out the limits at which a rule
// changes.
TEST(RivalRulesTest, CandidateModelsByTournamentLevel) {
  const struct {
    int level, player;
    std::vector<int> models;
  } table[] = {
      {0, 0, {1, 2, 4}},
      {3, 2, {0, 1, 4}},
      {4, 0, {1, 2, 3, 4}},
      {7, 4, {0, 1, 2, 3}},
      {8, 0, {1, 2, 3, 4, 5, 6, 7}},
      {14, 7, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& row : table) {
    // Model 3 joins at level 4 and models 5 to 7 at level 8; the player's own model is left out.
    EXPECT_EQ(rival_candidate_models(8, row.player, row.level), row.models) << row.level << " " << row.player;
  }
}

TEST(RivalRulesTest, NicknamesNeverRepeatAndNeverTakeThePlayers) {
  const std::vector<std::string> names{"Mia", "Leo", "Mia", "", "Sam", "Leo", "Zoe"};
  EXPECT_EQ(rival_nickname_pool(names, "Sam"), (std::vector<std::string>{"Mia", "Leo", "Zoe"}));
  // With no player name "Sam" stays, but the empty name is still dropped.
  EXPECT_EQ(rival_nickname_pool(names, "").size(), 4u);
}

TEST(RivalRulesTest, SpeedCapIsTheSlowerOfBothBySize) {
  const struct {
    double own, player, speed;
  } table[] = {{1000, 800, 736}, {800, 1000, 736}, {-1000, -800, -736}, {-800, 1000, -736}};
  // The slower size is scaled by 0.92 (800 gives 736) and takes the sign of the rival's own speed.
  for (const auto& row : table) EXPECT_DOUBLE_EQ(rival_motor_speed(row.own, row.player), row.speed) << row.own;
}

TEST(CountdownTest, FrameShownPerFramesLeft) {
  const struct {
    double left;
    std::optional<int> frame;
  } table[] = {{240, 3}, {180.5, 3}, {180, 2},  {120.1, 2},        {120, 1},
               {61, 1},  {60, 0},    {0.01, 0}, {0, std::nullopt}, {-3, std::nullopt}};
  // A frame lasts 60 counts and changes on the exact multiple: 180.5 shows 3, 180 shows 2.
  for (const auto& row : table) EXPECT_EQ(countdown_frame(row.left), row.frame) << row.left;
}

}  // namespace
}  // namespace br::race
