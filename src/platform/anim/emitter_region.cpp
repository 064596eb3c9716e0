#include "platform/anim/emitter_region.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace br::anim {

namespace {

// Tries before a Gaussian draw gives up and keeps the centre; each try lands inside with a
// probability above 0.98, so this is never reached in practice.
constexpr int kMaxTries = 32;

double standard_normal(engine::Random& random) {
  const double u1 = 1.0 - random.unit();  // in (0, 1]: keeps the logarithm finite
  const double u2 = random.unit();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

// A point of the unit box [-1, 1]² or unit disc, by shape and distribution.
void unit_point(const EmitterRegion& r, engine::Random& random, double& u, double& v) {
  const bool disc = r.shape == EmitterShape::ellipse;
  for (int i = 0; i < kMaxTries; ++i) {
    if (r.distribution == EmitterDistribution::gaussian) {
      u = standard_normal(random) / 3;
      v = standard_normal(random) / 3;
    } else {
      u = random.unit() * 2 - 1;
      v = random.unit() * 2 - 1;
    }
    const bool inside = disc ? u * u + v * v <= 1 : std::fabs(u) <= 1 && std::fabs(v) <= 1;
    if (inside) return;
  }
  u = v = 0;
}

}  // namespace

void sample_region(const EmitterRegion& r, engine::Random& random, double& x, double& y) {
  double u = 0, v = 0;
  unit_point(r, random, u, v);
  const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2;
  const double hw = std::fabs(r.x2 - r.x1) / 2, hh = std::fabs(r.y2 - r.y1) / 2;
  x = std::clamp(cx + u * hw, std::min(r.x1, r.x2), std::max(r.x1, r.x2));
  y = std::clamp(cy + v * hh, std::min(r.y1, r.y2), std::max(r.y1, r.y2));
}

}  // namespace br::anim
