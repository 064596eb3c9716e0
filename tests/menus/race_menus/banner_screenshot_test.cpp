// A phone-flavour race as the game ships, reached with taps from the main menu and drawn by the
// real GL renderer: the placeholder banner stands at the top centre inside its glowing frame,
// which shows as a border around it, not as a slab over it. Written to <build>/screenshots/.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game_wiring.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/input/scripted_input.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/mediation_controller.h"
#include "support/screenshot_session.h"
#include "ui/ui_elements.h"

namespace br::menus {
namespace {

constexpr int kW = 1024, kH = 575;
constexpr std::int64_t kFrameUs = 1'000'000 / 60;

class BannerScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    HostHooks host;  // the window's part: nothing to resize or quit in a picture test
    host.input = &input_;
    game_ = std::make_unique<ShippedGame>(shots_.session(), std::move(host));
    ASSERT_TRUE(reaches("rm_main_menu", 10 * 60));
  }

  void TearDown() override { game_.reset(); }

  std::string scene() { return shots_.runtime().scene_name(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      input::Frame f = input_.next_frame();
      input::set_scene_positions(f, {}, kW, kH);
      shots_.frame(f);
      clock_us_ += kFrameUs;
    }
  }
  bool frames_until(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) frames(1);
    return done();
  }
  bool reaches(const std::string& name, int most = 120) {
    const bool there = frames_until([&] { return scene() == name; }, most);
    frames(12);  // the cross-fade keeps touch off until it ends
    return there;
  }
  /// Taps the visible button with that image where the player sees it (the menus' view is the
  /// design view), or one of the scene's touchable elements with it.
  void tap(const std::string& image, int frame = -1) {
    const gfx::ImageId id = shots_.renderer().image(image);
    ui::mtObj* found = nullptr;
    shots_.runtime().for_each_of<ui::mtObj>([&](ui::mtObj& e) {
      if (!found && e.sprite_index == id && e.visible && e.mt_enable && (frame < 0 || e.image_index == frame))
        found = &e;
    });
    ASSERT_NE(found, nullptr) << "no " << image << " in " << scene();
    input_.tap(0, found->x, found->y);
    frames(3);
  }
  std::array<int, 3> at(const std::vector<std::uint8_t>& px, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
    if (px.size() < i + 3) return {-1, -1, -1};
    return {px[i], px[i + 1], px[i + 2]};
  }
  static bool near(std::array<int, 3> a, std::array<int, 3> b, int tolerance) {
    for (int k = 0; k < 3; ++k)
      if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
  }

  std::int64_t clock_us_ = 0;
  input::ScriptedInput input_;
  std::unique_ptr<ShippedGame> game_;
  test::ScreenshotSession shots_{kW, kH, "race banner", [this](app::SessionOptions& o) {
                                   o.os = sdk::Os::android;
                                   o.seed = 1;
                                   o.clock_us = [this] { return clock_us_; };
                                 }};
};

TEST_F(BannerScreenshot, APhoneRaceShowsThePlaceholderBannerInsideItsFrame) {
  tap("spr_distance_race_btn");
  ASSERT_TRUE(reaches("rm_distance_race_menu"));
  tap("spr_play_btn_disrance_race");
  ASSERT_TRUE(reaches("rm_garage"));
  if (runtime::progress_number("show_char_change_help_circle") != 0) {
    frames(2);
    tap("spr_mage_change_btn");
    ASSERT_TRUE(reaches("rm_skin_change"));
    tap("spr_next_green_btn_garage");  // APPLY
    ASSERT_TRUE(reaches("rm_garage"));
  }
  tap("spr_next_green_btn_garage");  // START
  ASSERT_TRUE(reaches("terrain_room"));
  sdk::StandInAdverts& ads = shots_.session().stand_ins().adverts;
  ASSERT_TRUE(frames_until([&] { return ads.banner_on_display(); }, 10 * 60)) << "no banner in the race";
  frames(3);
  ASSERT_TRUE(shots_.write("race_banner_android.png"));
  const std::vector<std::uint8_t> px = shots_.pixels();

  const services::advert_mediation* m = services::mediation_controller();
  ASSERT_NE(m, nullptr);
  const int left = static_cast<int>(m->xx_pad), top = static_cast<int>(m->yy_pad);
  const int width = static_cast<int>(m->b_width), height = static_cast<int>(m->b_height);
  ASSERT_EQ(left, (kW - width) / 2) << "the banner stands at the top centre";
  const std::array<int, 3> frame_colour{services::kBannerFrameColour.r, services::kBannerFrameColour.g,
                                        services::kBannerFrameColour.b};
  // Inside the banner: its own stripes, hardly any of the frame's pale green.
  int pale = 0, orange = 0, inside = 0;
  for (int y = top + 4; y < top + height - 4; ++y) {
    for (int x = left + 8; x < left + width - 8; ++x) {
      const auto c = at(px, x, y);
      ++inside;
      pale += near(c, frame_colour, 12);
      orange += c[0] > 220 && c[1] > 120 && c[1] < 190 && c[2] < 80;
    }
  }
  EXPECT_LT(pale, inside / 50) << "the frame covers the banner";
  EXPECT_GT(orange, inside / 4) << "the banner's picture is not drawn";
  // Around it: the frame's solid border, one display pixel wide at this banner width.
  EXPECT_TRUE(near(at(px, left + width / 2, top + height), frame_colour, 12)) << "no border under the banner";
  EXPECT_TRUE(near(at(px, left - 1, top + height / 2), frame_colour, 12)) << "no border left of the banner";
  EXPECT_TRUE(near(at(px, left + width, top + height / 2), frame_colour, 12)) << "no border right of the banner";
}

}  // namespace
}  // namespace br::menus
