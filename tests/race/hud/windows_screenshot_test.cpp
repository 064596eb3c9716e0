// Pictures of the pause and out-of-fuel windows over a race HUD, drawn by the real GL renderer
// on an offscreen context and written to <build>/screenshots/ for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/app/session.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/screenshot.h"
#include "race/hud/no_fuel_window.h"
#include "race/hud/pause_window.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "runtime/runtime_state.h"
#include "support/offscreen_gl.h"
#include "support/temp_dir.h"
#include "ui/ui_state.h"

namespace br::race {
namespace {

namespace fs = std::filesystem;
constexpr int kW = 1024, kH = 575;

// A race backdrop: the sky, a hill of grass and a road band.
class race_backdrop : public engine::Entity {
  BR_ENTITY_TYPE(race_backdrop, engine::Entity)
  void on_draw_gui() override {
    gfx::Renderer* r = app::platform().renderer;
    r->draw_image_stretched(r->image("spr_sky"), 0, 0, 0, kW, kH, gfx::c_white, 1);
    r->draw_rectangle(0, 380, kW, kH, gfx::Colour{96, 178, 64, 255}, 1);
    r->draw_rectangle(0, 370, kW, 392, gfx::Colour{150, 110, 70, 255}, 1);
  }
};

class WindowsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gl_ = std::make_unique<br::test::OffscreenGl>(kW, kH, "race windows");
    ASSERT_TRUE(gl_->ready()) << gl_->error();
    app::SessionOptions options;
    options.gl = true;
    options.data_root = fs::path(BR_BINARY_DIR) / "data";
    save_ = folder_.path();
    options.save_root = save_;
    options.display = options.window = {kW, kH};
    session_ = std::make_unique<app::Session>(options);
    ASSERT_TRUE(session_->ready());
    gfx::View v;
    v.camera = {0, 0, kW, kH, 1};
    v.screen_width = kW;
    v.screen_height = kH;
    session_->renderer().set_view(v);
    runtime::runtime_state().gameProgress["coins"] = 12345;
    race_state().fuel_indicator_angle = -20;
    race_state().speedometer_angle = 120;
    race_state().tachometer_angle = 60;
  }
  void TearDown() override {
    session_.reset();
    gl_.reset();
  }
  void shoot(const char* name) {
    for (int i = 0; i < 3; ++i) session_->frame(input::Frame{}, true, {kW, kH});
    const fs::path dir = fs::path(BR_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    EXPECT_TRUE(gfx::write_screenshot(session_->renderer(), (dir / name).string()));
  }

  std::unique_ptr<br::test::OffscreenGl> gl_;
  br::test::TempDir folder_{"br_race_windows_shots"};
  fs::path save_;
  std::unique_ptr<app::Session> session_;
};

TEST_F(WindowsScreenshotTest, PauseWindowOverTheHud) {
  engine::Runtime& rt = session_->runtime();
  rt.create<race_backdrop>(0, 0, 1000);
  rt.create<race_interface>(0, 0, -100);
  rt.create<pause_window>(kW / 2.0, kH / 2.0, -110);
  shoot("race_pause_window.png");
}

TEST_F(WindowsScreenshotTest, OutOfFuelWindowOverTheHud) {
  engine::Runtime& rt = session_->runtime();
  rt.create<race_backdrop>(0, 0, 1000);
  rt.create<race_interface>(0, 0, -100);
  runtime::runtime_state().network_exists = true;
  rt.create<no_fuel_window>(kW / 2.0, kH / 2.0, -10000);
  shoot("race_no_fuel_window.png");
}

}  // namespace
}  // namespace br::race
