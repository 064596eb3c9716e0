#include "runtime/view.h"

#include "platform/engine/runtime.h"
#include "platform/gfx/renderer.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

FittedView fit_view(double display_w, double display_h, double scene_w, double scene_h) {
  FittedView v{scene_w, scene_h, 0, 0};
  if (display_w <= 0 || display_h <= 0 || scene_w <= 0 || scene_h <= 0) return v;
  const double r = display_w / display_h;
  const double s = scene_w / scene_h;
  if (r > s) {
    v.width = scene_h * r;
  } else {
    v.height = scene_w / r;
  }
  v.delta_w = (scene_w - v.width) / 2;
  v.delta_h = (scene_h - v.height) / 2;
  return v;
}

void setup_view() {
  engine::Runtime* rt = engine::Runtime::active();
  const double scene_w = rt && rt->scene_width() > 0 ? rt->scene_width() : 1024;
  const double scene_h = rt && rt->scene_height() > 0 ? rt->scene_height() : 575;
  const PixelSize display = fitting_size();
  const FittedView v = fit_view(display.width, display.height, scene_w, scene_h);

  RuntimeState& st = runtime_state();
  st.view_delta_w = v.delta_w;
  st.view_delta_h = v.delta_h;
  st.view_width = v.width;
  st.view_height = v.height;
  st.view_right = v.delta_w + v.width;
  st.view_bottom = v.delta_h + v.height;

  const BootOptions& options = boot_options();
  gfx::View view;
  if (options.renderer) view = options.renderer->view();
  view.camera.x = v.delta_w;
  view.camera.y = v.delta_h;
  view.camera.width = v.width;
  view.camera.height = v.height;
  view.camera.zoom = 1;
  view.screen_width = v.width;
  view.screen_height = v.height;
  if (options.renderer) options.renderer->set_view(view);
  if (options.view_changed) options.view_changed(view);
}

}  // namespace br::runtime
