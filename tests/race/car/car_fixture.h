#pragma once
// A race world for car tests: the physics world stepped by the runtime, the shipped tuning
// table, and a flat road (a static two-point chain owned by the road type) at y = kRoadY.
#include <memory>

#include "platform/physics/world.h"
#include "race/car/car_universal.h"
#include "support/headless.h"

namespace br::race::test {

inline constexpr double kRoadY = 300;

class CarWorldTest : public br::test::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  phys::World& world();
  /// False leaves out the flat road (a test that loads a track).
  bool flat_road = true;
  /// A car of a shipped model on the flat road at x, the player's or a rival, with the tuning
  /// of the player's levels (all `level`) or a first-tournament rival.
  car_universal* make_car(int model, bool player, double x = 0, int level = 1);
  car_universal* make_car_at(int model, bool player, double x, double y, int level = 1);
  /// Turns a car (body and wheels) to `angle` about its origin, lifted by `lift` px.
  void turn_car(car_universal& car, double angle, double lift = 0);
};

}  // namespace br::race::test
