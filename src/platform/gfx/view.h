#pragma once
// The two drawing layers and the conversions between them.
//
// Scene layer: a camera looks at (x, y) of the scene, sees width × height scene pixels
// divided by zoom (zoom 2 shows half as much), and fills the whole drawable.
// Screen layer: its own size (the view's size), drawn over the whole drawable.
// A positive draw angle turns counter-clockwise on screen (y grows downward), so an entity
// with physics rotation r (clockwise-positive) is drawn at angle −r.
namespace br::gfx {

/// A 2D point in pixels.
struct Point {
  double x = 0, y = 0;  ///< coordinates
};

/// The scene-layer camera.
struct Camera {
  double x = 0;         ///< left edge of the unzoomed view in scene pixels
  double y = 0;         ///< top edge of the unzoomed view in scene pixels
  double width = 1024;  ///< unzoomed view width in scene pixels
  double height = 575;  ///< unzoomed view height in scene pixels
  double zoom = 1;      ///< magnification about the view's centre (> 0)
};

/// Everything needed to map layers onto the drawable.
struct View {
  Camera camera;               ///< the scene layer's camera
  double screen_width = 1024;  ///< screen-layer width in its own pixels
  double screen_height = 575;  ///< screen-layer height in its own pixels
  int drawable_width = 1024;   ///< drawable size in device pixels
  int drawable_height = 575;   ///< drawable size in device pixels
};

/// The scene rectangle the camera shows (zoom applied about the centre).
struct VisibleRect {
  double left, top, width, height;  ///< in scene pixels
};
VisibleRect visible_scene(const Camera& camera);

/// Scene point → screen-layer point.
Point scene_to_screen(const View& view, Point scene);
/// Screen-layer point → scene point.
Point screen_to_scene(const View& view, Point screen);
/// Device (drawable) pixel → screen-layer point.
Point device_to_screen(const View& view, Point device);
/// Screen-layer point → device (drawable) pixel.
Point screen_to_device(const View& view, Point screen);

}  // namespace br::gfx
