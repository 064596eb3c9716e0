// The stand-in SDK's placeholder cards in a phone flavour: the video card counts down, shows
// its close button only then, and a tap on it grants the video; the interstitial can be
// closed at once. Both are drawn by the real GL renderer and written to
// <build>/screenshots/ for a look.
#include <gtest/gtest.h>

#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "services/advert_placeholder.h"
#include "services/cloud_windows.h"
#include "services/mediation_controller.h"
#include "services/services_state.h"
#include "services_fixture.h"
#include "support/screenshot_session.h"
#include "ui/install.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

namespace br::services {
namespace {

class PlaceholderCardTest : public testing::ServicesTest {
 protected:
  // The advert script is set before the controller exists, because creating the controller starts
  // the SDK. With a load delay of 2 frames, the 3 steps at the end are enough for the first video.
  PlaceholderCardTest() {
    runtime().add_scene("rm_main_menu", 1024, 575, {});
    runtime().start_scene("rm_main_menu");
    runtime().create<ui::touch_pool>(0, 0, 0).get()->persistent = true;
    on_frame_input([](input::Frame&) {});
    sdk().adverts.script().wait_for_close = true;
    sdk().adverts.script().load_delay_frames = 2;
    runtime().create<advert_mediation>(0, 0, 0).get()->persistent = true;
    step(3);  // the first video is ready
  }
  int rewards_watched() const {
    int n = 0;
    for (const auto& e : const_cast<PlaceholderCardTest*>(this)->sdk().adverts.calls()) n += e == "close_on_screen";
    return n;
  }
  // The button sits equally far from the right and top edges of the 1024-wide room.
  static constexpr double kCloseX = 1024 - advert_placeholder_card::kCloseInset;
  static constexpr double kCloseY = advert_placeholder_card::kCloseInset;
};

// Listens for the video's reports as a reward button does.
class reward_listener : public engine::Entity {
  BR_ENTITY_TYPE(reward_listener, engine::Entity)
  int congrats = 0, closes = 0;
  void on_async_social(const nlohmann::json& r) override {
    // Missing keys read as empty text, so reports of other kinds pass through without an
    // exception.
    if (r.value("type", "") != "reward") return;
    congrats += r.value("action", "") == "congrat";
    closes += r.value("action", "") == "close";
  }
};

TEST_F(PlaceholderCardTest, VideoCardClosesOnlyAfterItsCountdownAndThenGrants) {
  auto listener = runtime().create<reward_listener>(0, 0, 0);
  ASSERT_TRUE(sdk().adverts.reward_ready());
  show_reward();
  step();
  // This pointer is used only until the next step. Later checks look the card up again, since it
  // may have ended meanwhile.
  advert_placeholder_card* card = find<advert_placeholder_card>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->seconds_left, 3);
  EXPECT_FALSE(card->can_close());
  // One of the three seconds has passed, so the tap lands where the button will be while about two
  // remain.
  step(60);
  tap(0, kCloseX, kCloseY);
  step(3);
  EXPECT_NE(find<advert_placeholder_card>(), nullptr) << "no close button during the countdown";
  // With the 60 and 3 steps before it, this passes the 180 frames of the countdown, so only the
  // wait for a tap can keep the card up.
  step(150);
  ASSERT_NE(find<advert_placeholder_card>(), nullptr) << "the card waits for the player after its countdown";
  EXPECT_TRUE(find<advert_placeholder_card>()->can_close());
  tap(0, 500, 300);
  step(3);
  EXPECT_NE(find<advert_placeholder_card>(), nullptr) << "a tap beside the close button does nothing";
  tap(0, kCloseX, kCloseY);
  step(4);
  // The closed card is still there, no longer showing, until its guard time is over; that is why
  // it can be looked up and asked here.
  EXPECT_FALSE(find<advert_placeholder_card>()->showing());
  // One tap must give exactly one grant and one close. A doubled report would show as 2.
  EXPECT_EQ(listener.get()->congrats, 1);
  EXPECT_EQ(listener.get()->closes, 1);
}

TEST_F(PlaceholderCardTest, InterstitialCardClosesAtOnceAndRunsTheCallback) {
  // The controller asks for its first interstitial after 1800 frames, 30 seconds; the extra second
  // covers the load delay.
  step_seconds(31);  // the first interstitial is loaded
  advert_mediation* m = mediation_controller();
  ASSERT_TRUE(m->interstitial_ready());
  m->event_user(advert_mediation::kInterstitialRequest);
  step();
  ASSERT_NE(find<advert_placeholder_card>(), nullptr);
  EXPECT_TRUE(find<advert_placeholder_card>()->can_close());
  tap(0, kCloseX, kCloseY);
  step(4);
  EXPECT_FALSE(find<advert_placeholder_card>()->showing());
  EXPECT_FALSE(m->time_inter) << "closed: the cool-down runs";
  step_seconds(advert_placeholder_card::kCloseGuardSeconds);
  EXPECT_EQ(find<advert_placeholder_card>(), nullptr) << "the closed card ends after its guard";
}

// Frame and room have the same size, so a room position is also a pixel position.
constexpr int kW = 1024, kH = 575;

class PlaceholderCardScreenshot : public ::testing::Test {
 protected:
  // Done here and not in a constructor because ASSERT_TRUE returns from the function, which a
  // constructor does not allow. If the session is not ready, the test body is skipped.
  void SetUp() override {
    ASSERT_TRUE(shots_.ready()) << shots_.error();
    testing::prepare(sdk::Os::android);
    engine::Runtime& rt = shots_.runtime();
    rt.add_scene("rm_main_menu", kW, kH, {});
    rt.start_scene("rm_main_menu");
    rt.create<ui::text_atlas_controller>(0, 0, 0).get()->persistent = true;
    // This fixture does not derive from ServicesTest, so it has to create the tween manager
    // itself.
    rt.create<runtime::tween_manager>(0, 0, 0).get()->persistent = true;
    shots_.session().stand_ins().adverts.script().wait_for_close = true;
    shots_.session().stand_ins().adverts.script().load_delay_frames = 2;
    rt.create<advert_mediation>(0, 0, 0).get()->persistent = true;
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) shots_.frame();
  }
  std::vector<std::uint8_t> shoot(const std::string& name) {
    // A failed write is only an expectation, so the pixels are still returned and compared.
    EXPECT_TRUE(shots_.write(name));
    return shots_.pixels();
  }
  // The system is set in the session's options here and in the platform state by prepare(); both
  // must name Android.
  br::test::ScreenshotSession shots_{kW, kH, "advert cards", [](app::SessionOptions& o) { o.os = sdk::Os::android; }};
};

// The pixel at (x, y) from the top-left (read_pixels gives rows top first).
std::array<int, 3> at(const std::vector<std::uint8_t>& px, int x, int y) {
  // Four bytes a pixel, row by row: (962, 62) gives (62 * 1024 + 962) * 4 = 257800. The fourth
  // byte is left out of the result.
  const size_t i = (static_cast<size_t>(y) * kW + x) * 4;
  // A missing or short picture reads as black, so the tests' "not equal" checks fail on it instead
  // of reading past the end.
  if (px.size() < i + 3) return {0, 0, 0};
  return {px[i], px[i + 1], px[i + 2]};
}

TEST_F(PlaceholderCardScreenshot, VideoCardWithItsCountdownThenItsCloseButton) {
  show_reward();
  frames(4);
  const auto counting = shoot("advert_video_card.png");
  EXPECT_NE(at(counting, kW / 2, kH / 2), (std::array<int, 3>{0, 0, 0})) << "the card covers the screen";
  // Together with the 4 frames before, 204 frames pass the 180 of the countdown. The same pixel,
  // 62 from the right and top edges, is then compared between the two pictures.
  frames(200);
  const auto done = shoot("advert_video_card_close.png");
  EXPECT_NE(at(done, kW - 62, 62), at(counting, kW - 62, 62)) << "the close button appears";
}

TEST_F(PlaceholderCardScreenshot, InterstitialCard) {
  // 1860 frames, past the 1800 of the first interstitial's timer. They go straight to the session,
  // not through frames().
  for (int i = 0; i < 31 * 60; ++i) shots_.session().frame(input::Frame{}, false, {kW, kH});
  advert_mediation* m = mediation_controller();
  ASSERT_TRUE(m && m->interstitial_ready());
  m->event_user(advert_mediation::kInterstitialRequest);
  frames(4);
  const auto px = shoot("advert_interstitial_card.png");
  EXPECT_NE(at(px, kW / 2, kH / 2), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(PlaceholderCardScreenshot, OldSaveDialogAndSavedPlaque) {
  engine::Runtime& rt = shots_.runtime();
  rt.create<ui::touch_pool>(0, 0, 0).get()->persistent = true;
  // Filled in before the dialog is created, so the cloud save's data is there from its first
  // frame.
  services_state().cloud_loaded_data = {{"cloud_save_id", 777}, {"cloud_last_save_date", 11485.45}};
  rt.create<old_save_exists_window>(kW / 2.0, kH / 2.0, old_save_exists_window::kDepth);
  frames(4);
  const auto px = shoot("old_save_dialog.png");
  EXPECT_NE(at(px, kW / 2, kH / 2), at(px, 5, 5)) << "the dialog stands over the dimmed screen";
  rt.create<cloud_save_notification>(kW, 100, cloud_save_notification::kDepth);
  // Gives the plaque, created at the right edge, time to slide in. It is compared with the picture
  // taken before it existed, at the same pixel.
  frames(40);
  const auto plaque = shoot("cloud_save_plaque.png");
  EXPECT_NE(at(plaque, kW - 10, 100), at(px, kW - 10, 100)) << "the plaque has slid in at the right edge";
}

}  // namespace
}  // namespace br::services
