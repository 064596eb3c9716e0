/*
 * Widens or heightens a scene's rectangle to the display's aspect ratio and passes the result to
 * whatever draws or takes touches. fit_view is pure arithmetic; setup_view feeds it the scene and
 * display sizes, then writes the shared runtime state, the renderer's view and surface scale, and
 * last the input source's layer size, so that layout, drawing and touches agree on one rectangle.
 */
#include "runtime/view.h"

#include "platform/app/platform.h"
#include "platform/engine/runtime.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

namespace {
constexpr int kDesktopSurfaceScale = 2;
}  // namespace

FittedView fit_view(double display_w, double display_h, double scene_w, double scene_h) {
  FittedView v{scene_w, scene_h, 0, 0};
  // A size of zero or less would divide by zero or turn the view inside out, so the scene's own
  // size comes back with no offset.
  if (display_w <= 0 || display_h <= 0 || scene_w <= 0 || scene_h <= 0) return v;
  const double r = display_w / display_h;
  const double s = scene_w / scene_h;
  if (r > s) {
    // A 2000 x 1000 display and a 1024 x 575 scene give r = 2 and s of about 1.78: the width
    // becomes 1150 and delta_w (1024 - 1150) / 2 = -63, while the height stays 575.
    v.width = scene_h * r;
  } else {
    v.height = scene_w / r;
  }
  v.delta_w = (scene_w - v.width) / 2;
  v.delta_h = (scene_h - v.height) / 2;
  return v;
}

void setup_view() {
  engine::Runtime* rt = engine::Runtime::current();
  // 1024 x 575 stands in when there is no runtime yet or the scene reports no size.
  const double scene_w = rt && rt->scene_width() > 0 ? rt->scene_width() : 1024;
  const double scene_h = rt && rt->scene_height() > 0 ? rt->scene_height() : 575;
  const app::Size display = fitting_size();
  const FittedView v = fit_view(display.width, display.height, scene_w, scene_h);

  RuntimeState& st = runtime_state();
  st.view_delta_w = v.delta_w;
  st.view_delta_h = v.delta_h;
  st.view_width = v.width;
  st.view_height = v.height;
  st.view_right = v.delta_w + v.width;
  st.view_bottom = v.delta_h + v.height;

  app::Platform& platform = app::platform();
  gfx::View view;
  // Starting from the renderer's present view keeps the fields that are not set below.
  if (platform.renderer) view = platform.renderer->view();
  view.camera.x = v.delta_w;
  view.camera.y = v.delta_h;
  view.camera.width = v.width;
  view.camera.height = v.height;
  view.camera.zoom = 1;
  view.screen_width = v.width;
  view.screen_height = v.height;
  if (platform.renderer) {
    platform.renderer->set_view(view);
    // The application surface: the display's size, on desktop twice the window's width and
    // height (so captures are too).
    platform.renderer->set_surface_scale(platform.os == sdk::Os::desktop ? kDesktopSurfaceScale : 1);
  }
  // The input layer maps fingers to the screen layer: it learns the new size at once.
  if (platform.input_source) platform.input_source->set_screen_layer_size(view.screen_width, view.screen_height);
}

}  // namespace br::runtime
