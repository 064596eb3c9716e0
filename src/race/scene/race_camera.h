#pragma once
// camera_controller: the race view. It follows the player's car from behind and zooms out
// with speed and with the car's height above the road, flies out to a fixed point after the
// finish, can shake, never goes more than 2500 px back from its furthest left edge (the
// invisible back_wall marks the limit) and never shows more than 1700 px beyond the finish
// arch. Every late update it publishes the view as the cam0_* globals and hands the parallax
// layers their offsets. The zoom is a size factor: the view shows camera_zoom times the
// default view size.
#include "platform/engine/engine.h"
#include "platform/physics/handles.h"

namespace br::race {

/// Zoom added by speed: clamp(speed × 0.015 / coef_framerate, 0, 0.84); speed in px/frame.
double camera_speed_zoom_for(double speed, double coef_framerate);
/// The base zoom for a speed zoom: 1.45 - 0.6 × (1 - speed_zoom / 0.64).
double camera_standard_zoom_for(double speed_zoom);
/// The zoom eased toward: clamp(standard + speed zoom, 0, 2.3) + ground zoom.
double camera_zoom_target(double standard_zoom, double speed_zoom, double ground_zoom);

/// A shake preset: frames of full shake (at 30 frames per second), amplitude px, amplitude
/// lost per frame afterwards.
struct shake_preset {
  double time = 0;
  double magnitude = 0;
  double fade = 0;
};
/// Preset 2: 4, 10, 0.7; preset 1: 15, 3, 0.3; any other: 7, 2, 0.4.
shake_preset screen_shake_preset(int preset);

/// A running shake and its displacement.
struct camera_shake {
  bool shake = false;
  double shake_time = 0;
  double shake_magnitude = 0;
  double shake_fade = 0.5;
  double offset_x = 0, offset_y = 0;

  void start(const shake_preset& preset);
  /// One frame: the offsets ease toward ±magnitude (signs from `random`), then the amplitude
  /// fades once the full-shake time is over; the shake ends (offsets 0) at amplitude 0.
  /// Returns the amplitude used this frame (0 when not shaking).
  double step(double coef_framerate, engine::Random& random);
};

/// The invisible static wall 80 × 10000 px behind the view: it limits the camera and holds the
/// player's car, so a car driven backwards stops at the view's left edge instead of leaving the
/// view and the track behind it. It shares the player's collision group (1: the wheels, and
/// the body of every shipped car) and no contact handler, so a rival (group -1) left behind by
/// a faster player drives on through it instead of being wrecked or trapped.
class back_wall : public engine::Entity {
  BR_ENTITY_TYPE(back_wall, engine::Entity)
  /// Half the wall's width, px: its right face, where the player's car stops, lies this far
  /// right of its x.
  static constexpr double kHalfWidth = 40;
  phys::BodyId body;
  /// Moves the wall (and its body) to (wx, wy).
  void move_to(double wx, double wy);
  void on_create() override;
  void on_destroy() override;
  void on_scene_end() override { destroy(); }
};

class camera_controller : public engine::Entity {
  BR_ENTITY_TYPE(camera_controller, engine::Entity)
  /// The followed car (the player's).
  engine::Handle<engine::Entity> target;

  double camera_x = 0, camera_y = 0;                ///< view top-left in the scene, px
  double camera_width = 1024, camera_height = 575;  ///< view size = default size × zoom
  double camera_zoom = 0.54;
  double standard_zoom = 0.54;
  double camera_speed_zoom = 0;
  double camera_ground_zoom = 0;
  double current_diff = 1;      ///< eased height of the car above the road, 0..500 px
  double current_target_y = 1;  ///< eased y the view keeps the car around
  double camera_offset_xy[2] = {0.26, 0.65};
  double prew_height = 575;  ///< reference height for the ground zoom
  bool move_by_target = true;
  double move_to_position[2] = {0, 0};  ///< where the view centre goes when not following
  bool smooth_move = true;
  double camera_zoom_need_value = 1;
  bool lock_paralax_move = false;
  camera_shake shaking;
  bool grid = false;  ///< draw the debug grid once
  engine::Handle<back_wall> back_wall_id;

  /// Eases the zoom toward its target by 0.034 × coef_framerate of the difference (not while
  /// the race is paused or the layers are locked).
  void camera_zoom_refresh();
  /// Sets position, size and zoom at once.
  void set_camera_standard_values(double x, double y, double width, double height, double zoom);
  /// The finish: ease toward (px, py) and zoom 1.9, stop following, freeze the layers.
  void fly_out(double px, double py);

  void on_create() override;
  void on_end_step() override;
  void on_key() override;
  void on_draw() override;
  void on_scene_end() override;
  void on_destroy() override;
};

/// Starts a shake of every camera (presets as screen_shake_preset).
void screen_shake(int preset);

}  // namespace br::race
