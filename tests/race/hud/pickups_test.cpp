// Coins, distance medals and fuel cans: values, a single payment for a body and a wheel in one
// frame, payments cancelled by a scene end, cans shared between a rival and the player, and
// the finish arch's places, medal and hand-over.
#include <gtest/gtest.h>

#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/hud/medal_distance.h"
#include "race/hud/pickup_support.h"
#include "race/hud/pickups_fixture.h"
#include "race/world/arch.h"

namespace br::race::test {
namespace {

TEST(CoinValues, ByFrame) {
  struct Case {
    int frame;
    double coins;
  };
  for (const Case c : {Case{0, 1}, {1, 5}, {2, 10}, {3, 20}, {7, 1}, {-1, 1}})
    EXPECT_EQ(coin_value(c.frame), c.coins) << c.frame;
}

class PickupsTest : public RaceHudTest {
 protected:
  sp_coin* coin(double x, double y, int frame) {
    auto* c = runtime().create<sp_coin>(x, y, 0).get();
    c->data = {{"img_indx", frame}};
    c->init();
    return c;
  }
  // Runs every handler registered for (pickup type, toucher type) as the world would.
  void touch(engine::Entity& pickup, engine::Entity& toucher) {
    const auto& reg = world().contacts();
    for (const auto& m : reg.matches(static_cast<int>(pickup.type()), static_cast<int>(toucher.type()))) {
      phys::Contact c;
      c.self = {static_cast<int>(pickup.type()), pickup.id()};
      c.other = {static_cast<int>(toucher.type()), toucher.id()};
      reg.handler(m.handler)(c);
    }
  }
};

TEST_F(PickupsTest, CoinTouchedByBodyAndWheelInOneFramePaysOnce) {
  car_universal* car = player();
  sp_coin* c = coin(car->x, car->y, 2);
  const auto coin_handle = c->handle();
  const double before = wallet();
  touch(*c, *car);
  touch(*c, *car->whells_objects[0].get());
  EXPECT_TRUE(c->draw_in_gui);
  ASSERT_TRUE(step_until([&] { return !coin_handle; }, 60));
  EXPECT_EQ(wallet(), before + 10);
  EXPECT_EQ(runtime::runtime_state().earnings_coins, 10);
  EXPECT_EQ(runtime::runtime_state().clean_earnings_coins, 10);
  EXPECT_DOUBLE_EQ(hud->add_scale_coins, 0.2 * 0.8);  // pulsed, then eased once in its draw
}

TEST_F(PickupsTest, CoinIgnoresRivals) {
  car_universal* rival = make_car(0, false, 0);
  sp_coin* c = coin(0, 0, 1);
  touch(*c, *rival);
  touch(*c, *rival->whells_objects[1].get());
  EXPECT_FALSE(c->draw_in_gui);
}

TEST_F(PickupsTest, CoinOnTheRoadIsPickedUpByDriving) {
  car_universal* car = player();
  coin(car->x, car->y, 3);
  const double before = wallet();
  step(60);
  EXPECT_EQ(wallet(), before + 20);
}

TEST_F(PickupsTest, SceneEndInsideTheFlightPaysNothing) {
  car_universal* car = player();
  sp_coin* c = coin(car->x, car->y, 3);
  touch(*c, *car);
  const double before = wallet();
  step(20);
  runtime().restart_scene();
  step(60);
  EXPECT_EQ(wallet(), before);
  EXPECT_EQ(runtime::runtime_state().earnings_coins, 0);
}

TEST_F(PickupsTest, DistanceMedalPaysItsValueToThePlayerOnly) {
  struct Case {
    bool player_car;
    double coins, paid;
  };
  for (const Case c : {Case{true, 250, 250}, {true, 1500, 1500}, {false, 500, 0}}) {
    car_universal* car = c.player_car ? player(0) : make_car(0, false, 0);
    auto handle = runtime().create<medal_distance>(car->x, car->y, 0);
    medal_distance* medal = handle.get();
    medal->coins_count = c.coins;
    const double before = wallet();
    touch(*medal, *car);
    touch(*medal, *car->whells_objects[0].get());
    step(50);
    EXPECT_EQ(wallet() - before, c.paid) << c.coins;
    car->destroy();
    EXPECT_EQ(!handle, c.player_car);
    if (handle) handle->destroy();
    step(1);
  }
}

TEST_F(PickupsTest, FuelCanTakenFirstByARivalStillRefuelsThePlayer) {
  car_universal* rival = make_car(0, false, 0);
  car_universal* me = player(0);
  auto* can = runtime().create<sp_gas_fuel>(0, 0, 0).get();
  can->init();
  me->fuel = 20;
  touch(*can, *rival);
  EXPECT_TRUE(can->visible);
  step(34);
  ASSERT_GT(rival->nitro_max_time, 0);
  EXPECT_NEAR(rival->nitro_counter, 60 * rival->nitro_max_time, 2);  // counting down since
  EXPECT_LT(me->fuel, 20.01);                                        // the rival's take refuels nobody else
  touch(*can, *me);
  touch(*can, *me->whells_objects[0].get());
  EXPECT_FALSE(can->visible);
  EXPECT_EQ(can->list_rewarded.size(), 2u);
  step(34);
  EXPECT_GT(me->fuel, 99.9);  // full, less the burn since
  EXPECT_NEAR(me->nitro_counter, 60 * me->nitro_max_time, 2);
  EXPECT_DOUBLE_EQ(hud->fuel_indicator_add_scale, 0.2 * 0.8);
}

TEST_F(PickupsTest, FinishArchPlacesEachCarOnceAndHandsOverOneSecondLater) {
  car_universal* me = player(0);
  auto* arch = runtime().create<sp_finish>(-100, 200, 0).get();
  arch->data = {{"angle", 0}};
  arch->init();
  step(1);
  const int crossed = static_cast<int>(frame());
  EXPECT_FALSE(arch->active);
  EXPECT_FALSE(me->check_crash);
  ASSERT_EQ(places.size(), 1u);
  EXPECT_EQ(places[0], (std::pair<std::string, int>{"Me", 1}));
  ASSERT_EQ(fly_out.size(), 1u);
  // 800 px past the arch and 80 px below its top (the arch stands 300 px above its foot).
  EXPECT_EQ(fly_out[0], (std::pair<double, double>{700, 280 - 300}));
  car_universal* rival = make_car(0, false, 0);
  rival->nickname = "Rival";
  step(5);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(places[1], (std::pair<std::string, int>{"Rival", 2}));
  step(60);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].second, 5);
  EXPECT_NEAR(results[0].first - crossed, 60, 1);
  EXPECT_EQ(race_state().list_finnalist.size(), 2u);
}

TEST_F(PickupsTest, NoPlacesAfterThePlayersRaceEnded) {
  race_state().is_player_destroyed = true;
  make_car(0, false, 0);
  auto* arch = runtime().create<sp_finish>(-100, 200, 0).get();
  arch->init();
  step(3);
  EXPECT_TRUE(places.empty());
  EXPECT_FALSE(arch->active);  // the first car across takes the medal all the same
}

}  // namespace
}  // namespace br::race::test
