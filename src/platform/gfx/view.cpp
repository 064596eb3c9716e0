/*
 * Converts points between scene, screen-layer and device pixels by taking a point's fraction of
 * one extent and applying it to another. Scene conversions go through the visible rectangle, so
 * zoom is handled in one place.
 */
#include "platform/gfx/view.h"

namespace br::gfx {

VisibleRect visible_scene(const Camera& camera) {
  const double zoom = camera.zoom > 0 ? camera.zoom : 1;
  const double w = camera.width / zoom;
  const double h = camera.height / zoom;
  // Half the hidden width goes to each side: width 1024 at zoom 2 shows 512 pixels, starting 256
  // right of camera.x.
  return {camera.x + (camera.width - w) / 2, camera.y + (camera.height - h) / 2, w, h};
}

Point scene_to_screen(const View& view, Point scene) {
  const VisibleRect r = visible_scene(view.camera);
  return {(scene.x - r.left) / r.width * view.screen_width, (scene.y - r.top) / r.height * view.screen_height};
}

Point screen_to_scene(const View& view, Point screen) {
  const VisibleRect r = visible_scene(view.camera);
  return {r.left + screen.x / view.screen_width * r.width, r.top + screen.y / view.screen_height * r.height};
}

Point device_to_screen(const View& view, Point device) {
  return {device.x * view.screen_width / view.drawable_width, device.y * view.screen_height / view.drawable_height};
}

Point screen_to_device(const View& view, Point screen) {
  return {screen.x * view.drawable_width / view.screen_width, screen.y * view.drawable_height / view.screen_height};
}

}  // namespace br::gfx
