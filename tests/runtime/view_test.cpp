// Fitting the view around a 1024 x 575 scene.
#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"
#include "runtime/view.h"
#include "support/headless.h"
#include "support/screenshot_session.h"

namespace br::runtime {
namespace {

// The scene is scaled to fit, and the axis with room to spare shows more. For 2340 x 1080 the
// height stays 575 and the width becomes 575 * 2340 / 1080 = 1245.83. The delta is half the
// difference, (1024 - 1245.83) / 2 = -110.92, which puts the scene in the middle.
TEST(FitView, SceneStaysWholeAndCentred) {
  struct Case {
    double dw, dh, w, h, delta_w, delta_h;
  };
  const Case cases[] = {
      {1024, 575, 1024, 575, 0, 0},
      {1920, 1080, 1024, 576, 0, -0.5},
      {2340, 1080, 1245.83, 575, -110.92, 0},
      {1024, 768, 1024, 768, 0, -96.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh);
    const FittedView v = fit_view(c.dw, c.dh, 1024, 575);
    EXPECT_NEAR(v.width, c.w, 0.005);
    EXPECT_NEAR(v.height, c.h, 0.005);
    EXPECT_NEAR(v.delta_w, c.delta_w, 0.005);
    EXPECT_NEAR(v.delta_h, c.delta_h, 0.005);
  }
}

// A display of 0 x 0 has no aspect ratio to divide by, so the scene's own size is used.
TEST(FitView, DegenerateDisplayKeepsTheScene) {
  const FittedView v = fit_view(0, 0, 1024, 575);
  EXPECT_EQ(v.width, 1024);
  EXPECT_EQ(v.height, 575);
}

// What every screen lays out by: the globals setup_view leaves for the current display.
class ViewGlobals : public test::HeadlessTest {};

// The right edge is the left edge plus the width: -110.92 + 1245.83 = 1134.92. That is as far
// beyond the scene's 1024 as the left edge is before 0.
TEST_F(ViewGlobals, WideAndroidDisplayShowsMoreOnBothSidesOfTheScene) {
  app::Platform& platform = app::platform();
  platform.os = sdk::Os::android;
  platform.display = {2340, 1080};
  platform.window = {1024, 768};  // not looked at on a phone
  // Reads the platform fields, so they must be set before this call.
  setup_view();
  const RuntimeState& st = runtime_state();
  EXPECT_NEAR(st.view_width, 1245.83, 0.005);
  EXPECT_NEAR(st.view_height, 575, 0.005);
  EXPECT_NEAR(st.view_delta_w, -110.92, 0.005);
  EXPECT_NEAR(st.view_delta_h, 0, 0.005);
  EXPECT_NEAR(st.view_right, 1134.92, 0.005);
  EXPECT_NEAR(st.view_bottom, 575, 0.005);
}

// Display and window have different shapes here, so using the wrong one would show in the numbers.
// The bottom edge is -96.5 + 768 = 671.5.
TEST_F(ViewGlobals, DesktopFollowsTheWindowNotTheDisplay) {
  app::Platform& platform = app::platform();
  platform.os = sdk::Os::desktop;
  platform.display = {2340, 1080};
  platform.window = {1024, 768};
  setup_view();
  const RuntimeState& st = runtime_state();
  EXPECT_NEAR(st.view_width, 1024, 0.005);
  EXPECT_NEAR(st.view_height, 768, 0.005);
  EXPECT_NEAR(st.view_delta_w, 0, 0.005);
  EXPECT_NEAR(st.view_delta_h, -96.5, 0.005);
  EXPECT_NEAR(st.view_right, 1024, 0.005);
  EXPECT_NEAR(st.view_bottom, 671.5, 0.005);
}

// A 320 x 180 window is drawn at 640 x 360 on desktop and at its own size on Android. Screen
// captures must match the drawable size, or they would come out scaled when drawn back.
TEST(ApplicationSurface, OnDesktopItIsTwiceTheWindowAndCapturesAreToo) {
  for (const sdk::Os os : {sdk::Os::desktop, sdk::Os::android}) {
    SCOPED_TRACE(os == sdk::Os::desktop ? "desktop" : "android");
    const int scale = os == sdk::Os::desktop ? 2 : 1;
    br::test::ScreenshotSession shots(320, 180, "application surface", [os](app::SessionOptions& o) { o.os = os; });
    ASSERT_TRUE(shots.ready()) << shots.error();
    // Window and display are made equal, so the system is the only thing that differs between the
    // two passes.
    app::platform().window = app::platform().display = {320, 180};
    setup_view();
    shots.frame();
    gfx::Renderer& r = shots.renderer();
    EXPECT_EQ(r.view().drawable_width, 320 * scale);
    EXPECT_EQ(r.view().drawable_height, 180 * scale);
    const gfx::TargetId capture = screen_to_surface();
    ASSERT_NE(capture, 0u);
    EXPECT_EQ(r.target_width(capture), 320 * scale);
    EXPECT_EQ(r.target_height(capture), 180 * scale);
    // The capture is a render target the caller has to free.
    r.free_target(capture);
    int w = 0, h = 0;
    // Four bytes per pixel: 640 * 360 * 4 on desktop, 320 * 180 * 4 on Android.
    EXPECT_EQ(r.read_pixels(w, h).size(), static_cast<std::size_t>(320 * scale) * 180 * scale * 4);
  }
}

}  // namespace
}  // namespace br::runtime
