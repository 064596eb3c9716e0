#pragma once
// The championship map's sideways scroll: the road follows a holding finger pixel for pixel,
// runs on with its last frame's movement after release and slows by a fixed factor per frame,
// and a tap on an icon glides it back to the play button. Pure arithmetic, no entities.
#include <optional>

namespace br::menus {

/// Share of the velocity kept from one frame to the next once the finger is lifted (per frame
/// at 60 frames per second, not scaled by the frame-rate factor).
inline constexpr double kMapInertia = 0.93;
/// Fastest scroll, pixels per frame.
inline constexpr double kMapMaxVelocityPx = 1000;
/// Below this speed, pixels per frame, the road stops.
inline constexpr double kMapStopVelocityPx = 0.1;
/// A glide covers 93 % of its way in this many frames.
inline constexpr int kMapGlideFrames = 36;
/// Road segments and icon places on each.
inline constexpr int kMapSegments = 3;
inline constexpr int kIconsPerSegment = 6;
/// Road kept out of reach at the right end, pixels: the last segment's tail never shows.
inline constexpr double kMapRightReservePx = 322;

/// The scroll range: how far left the road may go from its start, for road segments laid at
/// `segment_pitch` and a view `extra_width` wider than the design view. Never negative, so on
/// a view wider than the whole road the range is empty instead of inverted.
double map_max_shift_x(double segment_pitch, double extra_width);

/// The velocity (pixels per frame) that, decaying by kMapInertia each frame, moves the road by
/// `distance` pixels in all (93 % of it in kMapGlideFrames frames); the road moves left for a
/// positive distance.
double map_glide_velocity(double distance);

struct map_scroll {
  /// The road's offset, from -max_shift_x to 0.
  double shift_x = 0;
  double max_shift_x = 0;
  /// Pixels per frame; the road moves by -velocity each frame.
  double velocity = 0;
  /// A finger holds the map.
  bool left_pressed = false;
  /// The finger's x at the previous frame of the drag; none at its first frame.
  std::optional<double> touchX_previous;
  double touchX_current = 0;

  /// Keeps shift_x inside [-max_shift_x, 0].
  void clamp();
  /// One frame: while left_pressed, the velocity is the finger's movement since the previous
  /// frame (`finger_x` is its x now); otherwise it decays and stops below kMapStopVelocityPx.
  /// Then the road moves and is clamped.
  void step(double finger_x);
};

}  // namespace br::menus
