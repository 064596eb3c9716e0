#pragma once
// Spline pieces shared by curves, paths and keyframe tracks.

namespace br::anim {

/// Catmull–Rom value between p1 (u = 0) and p2 (u = 1), with p0 and p3 as the neighbours.
inline double catmull_rom(double p0, double p1, double p2, double p3, double u) {
  const double u2 = u * u;
  const double u3 = u2 * u;
  return 0.5 * (2 * p1 + (p2 - p0) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 + (3 * p1 - p0 - 3 * p2 + p3) * u3);
}

/// Quadratic Bézier value from a (u = 0) to b (u = 1) with control point c.
inline double quadratic(double a, double c, double b, double u) {
  const double v = 1 - u;
  return v * v * a + 2 * v * u * c + u * u * b;
}

/// Ease in and out between 0 and 1 (zero slope at both ends).
inline double smoothstep(double u) { return u * u * (3 - 2 * u); }

}  // namespace br::anim
