/*
 * Builds 2D transforms from position, turn and scale, chains them, applies them to points and
 * reads the parts back.
 */
#include "platform/anim/affine.h"

#include <cmath>
#include <numbers>

namespace br::anim {

namespace {
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
}

Affine Affine::from_parts(double x, double y, double degrees, double scale_x, double scale_y) {
  const double r = degrees * kRadiansPerDegree;
  const double cs = std::cos(r), sn = std::sin(r);
  // Counter-clockwise on a y-down screen: the x axis (1, 0) turns toward (0, -1).
  return {cs * scale_x, -sn * scale_x, sn * scale_y, cs * scale_y, x, y};
}

Affine Affine::operator*(const Affine& m) const {
  // The inner translation passes through this linear part before tx and ty are added.
  return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

void Affine::apply(double x, double y, double& out_x, double& out_y) const {
  out_x = a * x + c * y + tx;
  out_y = b * x + d * y + ty;
}

// Negating b undoes the sign from_parts gave it; a negative x scale reads as an extra half turn.
double Affine::rotation() const { return std::atan2(-b, a) / kRadiansPerDegree; }
double Affine::scale_x() const { return std::hypot(a, b); }
double Affine::scale_y() const {
  const double sx = scale_x();
  // Determinant over x length keeps the sign; a collapsed x axis leaves only the length.
  return sx > 0 ? (a * d - b * c) / sx : std::hypot(c, d);
}

}  // namespace br::anim
