/*
 * Turns a built-in shape into its atlas image name.
 */
#include "platform/anim/particle_type.h"

namespace br::anim {

std::string shape_image_name(ParticleShape shape) {
  // Indexed by enum value, so the order must match ParticleShape.
  static const char* const kNames[] = {"pixel",  "disk",  "square", "line",      "star",  "circle", "ring",
                                       "sphere", "flare", "spark",  "explosion", "cloud", "smoke",  "snow"};
  return std::string("pt_shape_") + kNames[static_cast<int>(shape)];
}

}  // namespace br::anim
