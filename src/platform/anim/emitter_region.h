#pragma once
// Where an emitter places new particles: a rectangle or the ellipse inside it, filled evenly
// or crowded toward the centre.
#include "platform/engine/random.h"

namespace br::anim {

/// Outline of an emitter's region.
enum class EmitterShape {
  rectangle,  ///< the whole box
  ellipse,    ///< the ellipse touching the box's sides
};

/// How positions spread over the region.
enum class EmitterDistribution {
  uniform,   ///< every point equally likely
  gaussian,  ///< normal around the centre (deviation a sixth of the box), never outside
};

/// An emitter's region in the particle system's coordinates. Corners may come in any order.
struct EmitterRegion {
  double x1 = 0, y1 = 0;                                            ///< one corner, pixels
  double x2 = 0, y2 = 0;                                            ///< the opposite corner, pixels
  EmitterShape shape = EmitterShape::rectangle;                     ///< outline
  EmitterDistribution distribution = EmitterDistribution::uniform;  ///< spread
};

/// A point of the region drawn from `random`; always inside the region (edges included).
void sample_region(const EmitterRegion& region, engine::Random& random, double& x, double& y);

}  // namespace br::anim
