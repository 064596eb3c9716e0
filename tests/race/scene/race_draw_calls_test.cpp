// Draw calls of real race frames under the GL renderer on an offscreen context: a race in each
// location, driven with the gas held, never takes more than 40 draw calls in a frame, and a
// frame drawn with batches of several textures is the frame drawn one texture per batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/renderer.h"
#include "race/scene/race_gl_session.h"
#include "race/scene/race_start.h"

namespace br::race::test {
namespace {

constexpr int kW = RaceGlSession::kWidth, kH = RaceGlSession::kHeight;
constexpr int kMostDrawCalls = 40;

struct RaceCase {
  const char* name;
  int location, kind;
};

class RaceDrawCallsTest : public ::testing::TestWithParam<RaceCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(race_.ready()) << race_.error(); }

  engine::Runtime& rt() { return race_.rt(); }
  gfx::Renderer& renderer() { return race_.renderer(); }
  void frame() { race_.frames(1); }
  // Starts the race and holds the gas from its first frames on.
  void start() { race_.start_with_gas_held(GetParam().location, GetParam().kind); }
  int countdown() const { return RaceGlSession::countdown_frames(GetParam().kind); }
  // Draws the frame that was stepped last once more; its pixels and draw calls.
  std::vector<std::uint8_t> redraw(int& calls) {
    gfx::Renderer& r = renderer();
    r.begin_frame(kW, kH);
    r.set_layer(gfx::Layer::screen);
    r.clear(gfx::Colour{0, 0, 0, 255}, 1);
    rt().draw_frame();
    r.end_frame();
    calls = r.draw_calls();
    int w = 0, h = 0;
    return r.read_pixels(w, h);
  }

  RaceGlSession race_{"race draw calls"};
};

TEST_P(RaceDrawCallsTest, NoFrameOfARaceTakesMoreThanFortyDrawCalls) {
  start();
  int worst = 0, worst_frame = 0;
  for (int i = 0; i < countdown() + 240; ++i) {
    frame();
    if (renderer().draw_calls() > worst) {
      worst = renderer().draw_calls();
      worst_frame = i;
    }
  }
  EXPECT_LE(worst, kMostDrawCalls) << GetParam().name << ", frame " << worst_frame;
  EXPECT_GT(worst, 0);
}

TEST_P(RaceDrawCallsTest, BatchesOfSeveralTexturesDrawTheSamePictureInFewerCalls) {
  start();
  for (int i = 0; i < countdown() + 60; ++i) frame();
  int one_calls = 0, several_calls = 0, again_calls = 0;
  gfx::set_textures_per_batch(renderer(), 1);
  const std::vector<std::uint8_t> one = redraw(one_calls);
  gfx::set_textures_per_batch(renderer(), 8);
  const std::vector<std::uint8_t> several = redraw(several_calls);
  const std::vector<std::uint8_t> again = redraw(again_calls);
  ASSERT_EQ(one.size(), static_cast<std::size_t>(kW) * kH * 4);
  ASSERT_EQ(several, again) << "drawing a frame twice must give the same picture";
  int differ = 0;
  for (std::size_t i = 0; i < one.size(); i += 4) {
    differ += !std::equal(one.begin() + i, one.begin() + i + 4, several.begin() + i);
  }
  EXPECT_EQ(differ, 0) << GetParam().name;
  EXPECT_LT(several_calls, one_calls) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Locations, RaceDrawCallsTest,
                         ::testing::Values(RaceCase{"village", kVillage, kDistance},
                                           RaceCase{"aquapark", kAquapark, kDistance},
                                           RaceCase{"winter", kWinter, kDistance},
                                           RaceCase{"championship", kVillage, kChampionship}),
                         [](const ::testing::TestParamInfo<RaceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace br::race::test
