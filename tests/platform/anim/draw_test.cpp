/*
 * Draws a posed skeleton and a particle system into a recording renderer, then compares the
 * records with values worked out separately. The skeleton test rebuilds a transform from each
 * record and checks it against figure times pose. The particle test checks image, frame, colour,
 * blend mode and offset for three kinds of particle, including one whose shape has no image in the
 * atlas.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "null_renderer_fixture.h"
#include "platform/anim/particle_system.h"
#include "platform/anim/skeleton_draw.h"
#include "skeleton_fixture.h"
#include "support/log_capture.h"

namespace br::anim {
namespace {

TEST(SkeletonDraw, DrawsEachPartAtTheFigureTimesItsPose) {
  auto renderer = testing::renderer_with_images({{"spr_body", 1}, {"spr_arm", 4}});
  SkeletonPlayer player(testing::swing_skeleton());
  ASSERT_TRUE(player.set_clip("swing"));
  player.set_frame(5);
  struct Case {
    const char* what;
    FigurePlacement at;
  };
  const Case cases[] = {
      {"scaled and faded", {100, 200, 2, 2, 0, gfx::Colour{255, 0, 0, 255}, 0.5}},
      {"mirrored and turned", {-50, 30, -1, 1, 30, gfx::c_white, 1}},
  };
  for (const Case& c : cases) {
    // Records pile up across draws, and the index i below has to match the parts of this case
    // alone.
    renderer->clear_records();
    draw_skeleton(*renderer, player, c.at);
    const auto parts = player.pose();
    // Stops the test on a mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(renderer->records().size(), parts.size()) << c.what;
    const Affine figure = Affine::from_parts(c.at.x, c.at.y, c.at.angle, c.at.xscale, c.at.yscale);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const gfx::DrawRecord& r = renderer->records()[i];
      EXPECT_EQ(r.image, renderer->images().find(parts[i].image)) << c.what;
      EXPECT_EQ(r.frame, parts[i].frame) << c.what;
      EXPECT_EQ(r.colour, c.at.colour) << c.what;
      EXPECT_DOUBLE_EQ(r.alpha, c.at.alpha) << c.what;
      // The drawn position, turn and scale rebuild the same transform as figure × pose.
      const Affine expected = figure * parts[i].transform;
      const Affine drawn = Affine::from_parts(r.x, r.y, r.angle, r.xscale, r.yscale);
      // Matrix entries are compared because angle and scales are not unique: a half turn with both
      // scales negated is the same transform, so comparing the parts could fail on a correct
      // drawing.
      for (const auto& [got, want] : {std::pair{drawn.a, expected.a},
                                      {drawn.b, expected.b},
                                      {drawn.c, expected.c},
                                      {drawn.d, expected.d},
                                      {drawn.tx, expected.tx},
                                      {drawn.ty, expected.ty}})
        EXPECT_NEAR(got, want, 1e-9) << c.what << " part " << i;
    }
  }
  // Scaled figure: the arm (drawn first) sits 2 × (10 + 20 cos 45°) right of the origin.
  renderer->clear_records();
  // The figure has scale 2 and no turn, so x is 100 + 2 × (10 + 14.142) = 148.284 and the recorded
  // angle is the arm's own 45 degrees.
  draw_skeleton(*renderer, player, cases[0].at);
  EXPECT_NEAR(renderer->records()[0].x, 100 + 2 * (10 + 20 / std::sqrt(2.0)), 1e-9);
  EXPECT_NEAR(renderer->records()[0].angle, 45, 1e-9);
}

TEST(ParticleDraw, DrawsEveryParticleWithItsLookBlendAndOffset) {
  auto renderer = testing::renderer_with_images({{"spr_firework_part", 4}, {"pt_shape_explosion", 1}});
  auto firework = std::make_shared<ParticleType>();
  firework->image = "spr_firework_part";
  firework->frames = ParticleFrames::stretched;
  firework->blend = gfx::BlendMode::additive;
  // A fixed life of 8 fixes the frame as well, and it outlasts the 6 steps below, so both
  // fireworks are still there to be drawn.
  firework->life_min = firework->life_max = 8;
  auto puff = std::make_shared<ParticleType>();
  puff->shape = ParticleShape::explosion;
  puff->colours = {{251, 255, 140, 255}};
  auto smoke = std::make_shared<ParticleType>();  // no "pt_shape_smoke" in the atlas: a disc
  smoke->shape = ParticleShape::smoke;
  smoke->size = {0.5, 0.5, 0, 0};

  ParticleSystem system(1);
  system.set_position(300, 400);
  system.create_particles(10, 20, firework, 2);
  system.create_particles(0, 0, puff, 1);
  system.create_particles(5, 5, smoke, 1);
  for (int i = 0; i < 6; ++i) system.step();  // the fireworks are on frame 6 × 4 / 8 = 3

  // Capturing starts just before the draw, so the empty log shows that falling back to a disc is
  // not reported.
  br::test::LogCapture log;
  system.draw(*renderer);
  EXPECT_TRUE(log.lines().empty());
  const auto& records = renderer->records();
  ASSERT_EQ(records.size(), 4u);
  // Records follow the order of creation: two fireworks, the puff, then the smoke. The system's
  // position is added when drawing, so x is 300 + 10 and y is 400 + 20.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(records[i].kind, gfx::DrawKind::image);
    EXPECT_EQ(records[i].image, renderer->images().find("spr_firework_part"));
    EXPECT_EQ(records[i].frame, 3);
    EXPECT_EQ(records[i].blend, gfx::BlendMode::additive);
    EXPECT_DOUBLE_EQ(records[i].x, 310);
    EXPECT_DOUBLE_EQ(records[i].y, 420);
  }
  EXPECT_EQ(records[2].image, renderer->images().find("pt_shape_explosion"));
  EXPECT_EQ(records[2].blend, gfx::BlendMode::normal);
  EXPECT_EQ(records[2].colour, (gfx::Colour{251, 255, 140, 255}));
  EXPECT_EQ(records[3].kind, gfx::DrawKind::circle);
  EXPECT_DOUBLE_EQ(records[3].x2, 16);  // radius 32 × size 0.5
  EXPECT_DOUBLE_EQ(records[3].x, 305);
  // Drawing has to leave the renderer in normal blending although the fireworks switched to
  // additive; otherwise later drawing would inherit it.
  EXPECT_EQ(renderer->blend_mode(), gfx::BlendMode::normal);
}

}  // namespace
}  // namespace br::anim
