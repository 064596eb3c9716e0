// Draw calls of real race frames under the GL renderer on an offscreen context: a race in each
// location, driven with the gas held, never takes more than 40 draw calls in a frame, and a
// frame drawn with batches of several textures is the frame drawn one texture per batch.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/session.h"
#include "platform/gfx/gl_renderer.h"
#include "platform/gfx/renderer.h"
#include "platform/input/scripted_input.h"
#include "race/scene/race_start.h"
#include "support/offscreen_gl.h"
#include "ui/ui_elements.h"

namespace br::race::test {
namespace {

namespace fs = std::filesystem;
constexpr int kW = 1024, kH = 575;
constexpr int kMostDrawCalls = 40;
constexpr int kCountdownFrames = 240;

struct RaceCase {
  const char* name;
  int location, kind;
};

class RaceDrawCallsTest : public ::testing::TestWithParam<RaceCase> {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<br::test::OffscreenGl>(kW, kH, "race draw calls");
    ASSERT_TRUE(gl_->ready()) << gl_->error();
    app::SessionOptions options;
    options.gl = true;
    options.seed = 1;
    options.clock_us = [this] { return clock_us_; };
    options.data_root = fs::path(BR_BINARY_DIR) / "data";
    save_ = fs::temp_directory_path() / ("br_race_draw_calls_" + std::to_string(::getpid()));
    options.save_root = save_;
    options.display = options.window = {kW, kH};
    session_ = std::make_unique<app::Session>(options);
    ASSERT_TRUE(session_->ready());
    prepare_races(session_->runtime());
  }
  void TearDown() override {
    if (session_) end_races(session_->runtime());
    session_.reset();
    gl_.reset();
    fs::remove_all(save_);
  }

  engine::Runtime& rt() { return session_->runtime(); }
  gfx::Renderer& renderer() { return session_->renderer(); }
  void frame() {
    session_->frame(input_.next_frame(), true, {kW, kH});
    clock_us_ += 1'000'000 / 60;
  }
  // Starts the race and holds the gas from its first frames on.
  void start() {
    start_race(rt(), GetParam().location, GetParam().kind);
    for (int i = 0; i < 3; ++i) frame();
    rt().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      if (b.mt_every_check && b.x > kW / 2) input_.press(0, b.x, b.y);
    });
  }
  int countdown() const { return GetParam().kind == kChampionship ? kCountdownFrames : 0; }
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

  std::unique_ptr<br::test::OffscreenGl> gl_;
  std::int64_t clock_us_ = 0;
  input::ScriptedInput input_;
  fs::path save_;
  std::unique_ptr<app::Session> session_;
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
