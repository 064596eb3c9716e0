/*
 * Exercises the particle system without drawing: emitter regions and spreads, streams, lifetimes,
 * the particle limit, motion, and looks that change over life. Most tests follow one pattern: fill
 * in a ParticleType, create particles directly or through an emitter, step the system, then read
 * the particles back. Collapsing a range to one value makes a result exact; where chance remains,
 * the tests use bounds or shares over many particles instead.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/anim/particle_system.h"
#include "support/log_capture.h"

namespace br::anim {
namespace {

// Equal life bounds take chance out of the lifetime. The default of 1000 steps outlasts the short
// tests, so their counts change through emission only.
std::shared_ptr<const ParticleType> still_type(int life = 1000) {
  auto t = std::make_shared<ParticleType>();
  t->life_min = t->life_max = life;
  return t;
}

struct RegionCase {
  const char* name;
  EmitterRegion region;
  double centre_share_min, centre_share_max;  // share of particles in the middle half box
};

class BurstRegion : public ::testing::TestWithParam<RegionCase> {};

TEST_P(BurstRegion, EmitsItsCountInsideItsRegion) {
  const RegionCase& c = GetParam();
  const EmitterRegion& r = c.region;
  ParticleSystem system(7);
  system.set_position(1000, 1000);  // drawing offset only: regions stay in system coordinates
  const EmitterId emitter = system.add_emitter(r);
  system.burst(emitter, still_type(), 2000);
  ASSERT_EQ(system.count(), 2000u);
  const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
  // The absolute value keeps the half sizes positive when the corners are given in reverse.
  // Dividing by them maps the region to -1..1 on both axes, whatever its size.
  const double hw = std::fabs(r.x2 - r.x1) / 2, hh = std::fabs(r.y2 - r.y1) / 2;
  int centre = 0;
  for (const Particle& p : system.particles()) {
    const double u = (p.x - cx) / hw, v = (p.y - cy) / hh;
    if (r.shape == EmitterShape::ellipse) {
      EXPECT_LE(u * u + v * v, 1 + 1e-9) << c.name;
    } else {
      EXPECT_LE(std::fabs(u), 1 + 1e-9) << c.name;
      EXPECT_LE(std::fabs(v), 1 + 1e-9) << c.name;
    }
    // The middle half is |u| and |v| below 0.5. For the Gaussian rectangle the half width is three
    // deviations, so 0.5 is 1.5 deviations: about 0.866 on one axis and 0.75 on both, inside 0.65
    // to 0.85. A uniform ellipse gives 1/π, about 0.32.
    centre += std::fabs(u) < 0.5 && std::fabs(v) < 0.5;
  }
  const double share = centre / 2000.0;
  EXPECT_GE(share, c.centre_share_min) << c.name;
  EXPECT_LE(share, c.centre_share_max) << c.name;
}

// The middle half box holds a quarter of a uniform rectangle, about 0.32 of a uniform ellipse
// and three quarters or more of a Gaussian spread (deviation a sixth of the box).
INSTANTIATE_TEST_SUITE_P(
    Shapes, BurstRegion,
    ::testing::Values(
        RegionCase{
            "rectangle uniform", {-267, -302, 261, 2, EmitterShape::rectangle, EmitterDistribution::uniform}, 0.2, 0.3},
        RegionCase{"rectangle gaussian",
                   {-267, -302, 261, 2, EmitterShape::rectangle, EmitterDistribution::gaussian},
                   0.65,
                   0.85},
        RegionCase{
            "ellipse uniform", {100, 50, 300, 250, EmitterShape::ellipse, EmitterDistribution::uniform}, 0.27, 0.37},
        RegionCase{
            "ellipse gaussian", {100, 50, 300, 250, EmitterShape::ellipse, EmitterDistribution::gaussian}, 0.7, 0.9},
        RegionCase{
            "corners reversed", {300, 250, 100, 50, EmitterShape::rectangle, EmitterDistribution::uniform}, 0.2, 0.3}),
    [](const auto& info) {
      // Spaces are not allowed in gtest case names.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(ParticleSystem, SameSeedReplaysExactly) {
  auto type = std::make_shared<ParticleType>();
  type->life_min = 10;
  type->life_max = 40;
  type->speed = {1, 3, 0, 0.5};
  type->direction = {0, 360, 0, 4};
  // Each run builds a fresh system, so the seed is the only difference between runs. Over 30 steps
  // the earliest particles can die, as lives start at 10, so the replay also covers removal.
  auto run = [&](std::uint64_t seed) {
    ParticleSystem s(seed);
    s.stream(s.add_emitter({0, 0, 100, 100, EmitterShape::ellipse, EmitterDistribution::gaussian}), type, 2);
    for (int i = 0; i < 30; ++i) s.step();
    std::vector<double> xs;
    for (const auto& p : s.particles()) xs.push_back(p.x);
    return xs;
  };
  EXPECT_EQ(run(3), run(3));
  EXPECT_NE(run(3), run(4));
}

TEST(ParticleSystem, SharedGeneratorIsDrawnFrom) {
  // Two generators with the same seed stay in step until one is used, so differing next values
  // show that the burst drew from game. The system is given a pointer, and game, declared first,
  // outlives it.
  engine::Random game(11), untouched(11);
  ParticleSystem system(99);
  system.use_random(&game);
  system.burst(system.add_emitter({0, 0, 10, 10}), still_type(), 3);
  EXPECT_NE(game.next_bits(), untouched.next_bits());
}

TEST(ParticleSystem, ParticlesLiveTheirLifeInFrames) {
  ParticleSystem system;
  system.create_particles(5, 6, still_type(3), 2);
  ASSERT_EQ(system.count(), 2u);
  EXPECT_EQ(system.particles()[0].x, 5);
  system.step();
  system.step();
  EXPECT_EQ(system.count(), 2u);
  // A life of 3 means present after two steps and gone on the third.
  system.step();
  EXPECT_EQ(system.count(), 0u);

  auto ranged = std::make_shared<ParticleType>();
  ranged->life_min = 15;
  ranged->life_max = 30;
  // Both bounds are inclusive. With 500 draws over the 16 lives from 15 to 30, missing either end
  // is practically impossible.
  system.create_particles(0, 0, ranged, 500);
  int shortest = 1000, longest = 0;
  for (const auto& p : system.particles()) {
    shortest = std::min(shortest, p.life);
    longest = std::max(longest, p.life);
  }
  EXPECT_EQ(shortest, 15);
  EXPECT_EQ(longest, 30);
}

TEST(ParticleSystem, StreamsEmitEveryStepOrByChance) {
  ParticleSystem system(5);
  const EmitterId steady = system.add_emitter({0, 0, 10, 10});
  system.stream(steady, still_type(), 3);
  for (int i = 0; i < 10; ++i) system.step();
  EXPECT_EQ(system.count(), 30u);
  // A new count replaces the emitter's earlier one, and 0 stops the stream: the count stays at 30
  // where a further step would have made 33.
  system.stream(steady, still_type(), 0);
  system.step();
  EXPECT_EQ(system.count(), 30u);

  system.clear();
  // The emitter survives clear() and can stream again. The life of 5000 exceeds the 4000 steps, so
  // nothing dies and the count equals the emissions: 4000 / 4 = 1000, with a deviation of about
  // 27, well inside the tolerance of 100.
  system.stream(steady, still_type(5000), -4);  // one in four steps on average
  for (int i = 0; i < 4000; ++i) system.step();
  EXPECT_NEAR(static_cast<double>(system.count()), 1000, 100);

  system.remove_emitter(steady);
  EXPECT_FALSE(system.has_emitter(steady));
  const std::size_t before = system.count();
  system.step();
  // A removed id is ignored by burst, and its stream has ended with it.
  system.burst(steady, still_type(), 10);
  EXPECT_EQ(system.count(), before);
}

TEST(ParticleSystem, NeverHoldsMoreThanItsLimit) {
  br::test::LogCapture log;
  ParticleSystem system;
  const EmitterId emitter = system.add_emitter({0, 0, 10, 10});
  system.burst(emitter, still_type(), static_cast<int>(kMaxParticles) - 5);
  // Only 5 of these 10 fit.
  system.create_particles(0, 0, still_type(), 10);
  // Written as a subtraction because 2147483648 does not fit an int. Negating this value would
  // overflow, so the one-in-n reading of negative counts must cope with it.
  system.stream(emitter, still_type(), -2147483647 - 1);  // the most negative count is safe too
  system.step();
  system.burst(emitter, still_type(), 2147483647);
  EXPECT_EQ(system.count(), kMaxParticles);
  // Two calls ask for more than fits, yet only one line is logged.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ParticleSystem, MovesBySpeedDirectionAndGravity) {
  struct Case {
    const char* what;
    double speed, direction, gravity, gravity_direction;
    int steps;
    double x, y;
  };
  // Angles run counter-clockwise on a screen whose y grows downwards, so 90 gives negative y and
  // 270 is down. Gravity changes the speed before the move: falling from rest covers 0.5 + 1 = 1.5
  // in two steps, where moving first would give 0.5.
  const Case cases[] = {
      {"right", 2, 0, 0, 270, 3, 6, 0},
      {"up the screen", 2, 90, 0, 270, 3, 0, -6},
      {"falling from rest", 0, 0, 0.5, 270, 2, 0, 1.5},  // speeds 0.5 then 1
      {"thrown right, pulled down", 1, 0, 1, 270, 1, 1, 1},
  };
  for (const Case& c : cases) {
    auto type = std::make_shared<ParticleType>();
    type->speed = {c.speed, c.speed, 0, 0};
    type->direction = {c.direction, c.direction, 0, 0};
    type->gravity = c.gravity;
    type->gravity_direction = c.gravity_direction;
    ParticleSystem system;
    system.create_particles(0, 0, type, 1);
    for (int i = 0; i < c.steps; ++i) system.step();
    EXPECT_NEAR(system.particles()[0].x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(system.particles()[0].y, c.y, 1e-9) << c.what;
  }
}

TEST(ParticleSystem, IncreasesApplyEachStepAndNeverGoBelowZero) {
  auto type = std::make_shared<ParticleType>();
  type->size = {0.41, 0.41, 0.05, 0};
  type->speed = {1, 1, -0.4, 0};
  type->orientation = {10, 10, 5, 0};
  ParticleSystem system;
  system.create_particles(0, 0, type, 1);
  // Size grows to 0.41 + 4 × 0.05 = 0.61 and the angle to 10 + 4 × 5 = 30. Speed goes 0.6, 0.2,
  // then stops at 0 instead of reaching -0.2, which would send the particle backwards.
  for (int i = 0; i < 4; ++i) system.step();
  const Particle& p = system.particles()[0];
  EXPECT_NEAR(p.size, 0.61, 1e-9);
  EXPECT_EQ(p.speed, 0);
  EXPECT_NEAR(p.x, 0.6 + 0.2, 1e-9);  // 0.6, 0.2, then 0, 0
  EXPECT_NEAR(system.look(p).angle, 30, 1e-9);
}

TEST(ParticleSystem, WiggleSwaysWithinItsAmplitude) {
  auto type = std::make_shared<ParticleType>();
  type->speed = {5, 5, 0, 0.5};
  type->size = {1, 1, 0, 0.05};
  ParticleSystem system(2);
  system.create_particles(0, 0, type, 20);
  bool varied = false;
  for (int i = 0; i < 10; ++i) {
    std::vector<double> before;
    for (const auto& p : system.particles()) before.push_back(p.x);
    system.step();
    for (std::size_t k = 0; k < before.size(); ++k) {
      const Particle& p = system.particles()[k];
      const double moved = p.x - before[k];
      EXPECT_GE(moved, 4.5 - 1e-9);
      EXPECT_LE(moved, 5.5 + 1e-9);
      varied |= std::fabs(moved - 5) > 0.01;
      EXPECT_EQ(p.speed, 5);  // the sway bends the motion, not the stored speed
      EXPECT_NEAR(system.look(p).size, 1, 0.05 + 1e-9);
    }
  }
  // The bounds above would also pass with no sway at all, so at least one step must differ visibly
  // from 5.
  EXPECT_TRUE(varied);
}

TEST(ParticleSystem, ColourAndAlphaFollowTheirStopsOverLife) {
  auto type = std::make_shared<ParticleType>();
  type->life_min = type->life_max = 20;
  type->colours = {{251, 255, 140, 255}, {242, 41, 13, 255}, {245, 164, 57, 255}};
  type->alphas = {0.6, 0.38, 0};
  ParticleSystem system;
  system.create_particles(0, 0, type, 1);
  struct Stop {
    int age;
    gfx::Colour colour;
    double alpha;
  };
  // Three stops spread evenly over a life of 20 sit at ages 0, 10 and 20. At age 15 red is (242 +
  // 245) / 2 = 243.5, rounded to 244, and alpha is (0.38 + 0) / 2 = 0.19.
  const Stop stops[] = {
      {0, {251, 255, 140, 255}, 0.6},
      {5, {247, 148, 77, 255}, 0.49},  // half way to the middle stop (rounded)
      {10, {242, 41, 13, 255}, 0.38},
      {15, {244, 103, 35, 255}, 0.19},
  };
  int age = 0;
  for (const Stop& s : stops) {
    // One particle is aged through all stops, so the table must be in rising order of age.
    while (age < s.age) {
      system.step();
      ++age;
    }
    const ParticleLook look = system.look(system.particles()[0]);
    EXPECT_EQ(look.colour, s.colour) << "age " << s.age;
    EXPECT_NEAR(look.alpha, s.alpha, 1e-9) << "age " << s.age;
  }
}

}  // namespace
}  // namespace br::anim
