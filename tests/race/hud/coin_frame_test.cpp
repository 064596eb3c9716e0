// A coin's frame comes from the track file's "img_indx", a number anything may stand in: one
// outside 0..3, even one no int can hold, reads as the one-coin frame (checked before any cast,
// which the undefined-behaviour check would stop on).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "race/hud/coin.h"
#include "race/hud/pickups_fixture.h"

namespace br::race::test {
namespace {

using CoinFrame = RaceHudTest;

TEST_F(CoinFrame, AnIndexOutsideTheFramesEvenBeyondAnyIntReadsAsTheOneCoin) {
  struct Case {
    double img_indx;
    int frame;
  };
  for (const Case c : {Case{1e300, 0}, {-1e300, 0}, {2147483648.0, 0}, {-0.5, 0}, {4, 0}, {2.7, 2}, {3, 3}}) {
    auto* coin = runtime().create<sp_coin>(0, 0, 0).get();
    coin->data = {{"img_indx", c.img_indx}};
    coin->init();
    EXPECT_EQ(coin->frame, c.frame) << c.img_indx;
    EXPECT_EQ(coin->coins_count, coin_value(c.frame)) << c.img_indx;
    coin->destroy();
  }
}

}  // namespace
}  // namespace br::race::test
