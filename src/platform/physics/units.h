#pragma once
// The game's physics units and their conversion to the engine's. The world keeps screen axes
// (x right, y down), so an angle that grows is a clockwise turn on screen and degrees map to
// radians without a sign flip. Lengths: 1 m = 50 px. Speeds: px per frame at the world's step
// rate (one step per frame), so at 60 steps/s 1 px/frame = 1.2 m/s.
#include <numbers>

namespace br::phys {

/// Metres per pixel of the game's world.
inline constexpr double kMetresPerPixel = 0.02;
/// Pixels per metre (50).
inline constexpr double kPixelsPerMetre = 1.0 / kMetresPerPixel;

/// Pixels to metres.
constexpr double px_to_m(double px) { return px * kMetresPerPixel; }
/// Metres to pixels.
constexpr double m_to_px(double m) { return m * kPixelsPerMetre; }
/// Degrees (clockwise on screen) to radians (same sign).
constexpr double deg_to_rad(double deg) { return deg * std::numbers::pi / 180.0; }
/// Radians to degrees (clockwise on screen).
constexpr double rad_to_deg(double rad) { return rad * 180.0 / std::numbers::pi; }
/// A speed in px/frame to m/s, at `frames_per_second` frames (steps) per second.
constexpr double px_per_frame_to_m_per_s(double v, double frames_per_second) {
  return v * kMetresPerPixel * frames_per_second;
}
/// A speed in m/s to px/frame, at `frames_per_second` frames (steps) per second.
constexpr double m_per_s_to_px_per_frame(double v, double frames_per_second) {
  return v * kPixelsPerMetre / frames_per_second;
}

}  // namespace br::phys
