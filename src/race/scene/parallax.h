#pragma once
// The background of a race: a sky stretched over the view and groups of side-by-side images
// (paralax_decor) that scroll slower than the track, each group at its own factor, and
// recycle themselves so that a group never runs out.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::race {

class paralax_decor;

/// One row of layer images of a location.
struct parallax_row {
  double x_from_b = 0;              ///< start x relative to B = -view_width / 2 + view_delta_w
  double y_offset = 0;              ///< y relative to H (view_height; winter view_height - 320)
  std::vector<std::string> images;  ///< left to right
  int depth_step = 0;               ///< depth 1070 + step
  double dep = 1;                   ///< scroll factor
};

/// The rows of a location (0 village, 1 aquapark, 2 winter); other values: none.
std::vector<parallax_row> parallax_rows(int location);

/// The layer image's x for its start x, the view centre x, the zoom and the car x used:
/// start × z + centre + offset × z with z = zoom × 0.8 and offset = -(1 - dep) × car x.
double parallax_layer_x(double start_x, double centre_x, double zoom, double dep, double car_x);

/// The start x a layer takes when it rejoins its group at the right end: the start x of the
/// member furthest right plus that member's image width.
double parallax_rejoin_x(double rightmost_start_x, double rightmost_width);

/// Makes the sky and every layer group of the location.
void create_parallax_layers(int location);

class paralax_decor : public engine::Entity {
  BR_ENTITY_TYPE(paralax_decor, engine::Entity)
  using group = std::vector<engine::Handle<paralax_decor>>;

  gfx::ImageId sprite = 0;               ///< the image (0: nothing drawn)
  double image_width = 0;                ///< bounding-box width of the image, px
  double dep = 1;                        ///< scroll factor
  bool is_bg = false;                    ///< the sky
  std::shared_ptr<group> moving_groups;  ///< members of its group (none for the sky)
  double shftx = 0, shfty = 0;           ///< view centre, from the camera
  double camera_zoom_val = 1;            ///< camera zoom, from the camera
  bool lock_paralax = false;             ///< keep the car x of the last offset
  double car_x_used = 0;
  double start_x = 0, start_y = 0;  ///< position relative to the view centre, unscaled px
  int recycle_period = 30;          ///< frames between recycle checks

  /// The layer's left edge and its drawn width in the scene now.
  double left() const;
  double drawn_width() const;
  /// The recycle check: a group member far left of the view rejoins its group at the right.
  void recycle();

  void on_create() override;
  void on_alarm(int index) override;
  void on_end_step() override;
  void on_draw() override;
  void on_scene_end() override { destroy(); }
  void on_destroy() override;
};

}  // namespace br::race
