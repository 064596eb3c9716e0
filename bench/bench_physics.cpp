// Cost of one physics step of a race: four two-wheel cars driving on a 10 000 px bumpy chain
// road, reported in µs per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/world.h"

namespace {

using namespace br::phys;

constexpr double kRoadLength = 10000;
constexpr int kCars = 4;
constexpr int kStepsPerRace = 600;  // the cars stay on the road for this long

BodyDef body_at(BodyKind kind, Vec2 position) {
  BodyDef d;
  d.kind = kind;
  d.position = position;
  return d;
}

// The hull and both wheels are placed from the same x, with the axles 45 px either side of it. A
// wheel's lowest point starts at y = 325 + 20 = 345, level with the highest crest the road in
// race() can reach, so no car is built sunk into the ground.
void add_car(World& world, double x, double motor_speed) {
  const BodyId body = world.create_body(body_at(BodyKind::dynamic, {x, 300}));
  const std::vector<Vec2> hull{{-70, -20}, {60, -25}, {75, 0}, {70, 15}, {-70, 15}};
  world.add_polygon(body, hull, {.density = 1, .friction = 0.05, .restitution = 0.1, .group = 1});
  world.set_mass(body, 300, {0, 10});
  for (double dx : {-45.0, 45.0}) {
    const Vec2 at{x + dx, 325};
    const BodyId wheel = world.create_body(body_at(BodyKind::dynamic, at));
    world.add_circle(wheel, 20, {}, {.density = 50, .friction = 20.5, .group = 1});
    WheelJointDef j;
    j.body = body;
    j.wheel = wheel;
    j.anchor = at;
    // Only the wheel at x - 45 is driven; the other gets no motor and zero torque, so it just
    // rolls.
    j.motor_enabled = dx < 0;
    j.motor_speed = motor_speed;
    j.max_motor_torque = dx < 0 ? 2000 : 0;
    j.frequency = 4;
    j.damping_ratio = 0.7;
    world.add_wheel_joint(j);
  }
}

std::unique_ptr<World> race() {
  auto world = std::make_unique<World>();
  world->set_iterations(5, 3);
  const BodyId road = world->create_body(body_at(BodyKind::fixed, {0, 0}));
  std::vector<Vec2> line;
  // Heights stay within 400 ± 55, and the line begins 500 px behind the first car.
  for (double x = -500; x <= kRoadLength; x += 20)
    line.push_back({x, 400 + 40 * std::sin(x / 300) + 15 * std::sin(x / 47)});
  world->add_chain(road, line, false, {.friction = 3, .group = 1});
  // Cars start at x = 0, 200, 400 and 600 with motor speeds 900 to 1350, the fastest in front;
  // hulls are 145 px long, which leaves 55 px between neighbours.
  for (int i = 0; i < kCars; ++i) add_car(*world, 200.0 * i, 900 + 150 * i);
  for (int i = 0; i < 30; ++i) world->step();  // settle on the springs
  return world;
}

void BM_RaceStep(benchmark::State& state) {
  std::unique_ptr<World> world = race();
  int steps = 0;
  for (auto _ : state) {
    world->step();
    // Rebuilding and its settling steps run with the timer paused, so they stay out of the
    // reported step time.
    if (++steps == kStepsPerRace) {
      state.PauseTiming();
      world = race();
      steps = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_RaceStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
