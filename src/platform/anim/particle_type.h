#pragma once
// A particle type: how particles of one kind look, grow, fade, move and how long they live.
// Units: frames of the game loop, pixels, pixels per frame, degrees (0 = right,
// counter-clockwise positive, so 90 is up the screen).
#include <string>
#include <vector>

#include "platform/gfx/types.h"

namespace br::anim {

/// Built-in particle shapes, for types without an image. Each is drawn from the atlas image
/// "pt_shape_<name>" (64 × 64 design pixels, origin at the centre) when the atlas has it, else
/// as a disc of radius 32 × size.
enum class ParticleShape {
  pixel,
  disk,
  square,
  line,
  star,
  circle,
  ring,
  sphere,
  flare,
  spark,
  explosion,
  cloud,
  smoke,
  snow,
};

/// The atlas image name that draws a shape ("pt_shape_explosion").
std::string shape_image_name(ParticleShape shape);

/// Which frame of its image a particle shows.
enum class ParticleFrames {
  fixed,      ///< always `ParticleType::frame`
  random,     ///< one frame chosen at birth
  animated,   ///< starts at `frame` and moves on one frame per game frame
  stretched,  ///< runs through all frames once over its life
};

/// A range a value is drawn from at a particle's birth, with its change per frame and wiggle.
struct ParticleRange {
  double min = 0;       ///< smallest start value
  double max = 0;       ///< largest start value
  double increase = 0;  ///< added every frame
  double wiggle = 0;    ///< amplitude of a sway added on top (see ParticleSystem)
};

/// Everything about one kind of particle. Set the fields directly; defaults make a white,
/// opaque, still pixel shape that lives 100 frames.
struct ParticleType {
  // Look.
  std::string image;                              ///< atlas image name; "" uses `shape`
  ParticleShape shape = ParticleShape::pixel;     ///< built-in shape when there is no image
  ParticleFrames frames = ParticleFrames::fixed;  ///< which image frame is shown
  int frame = 0;                                  ///< first (or fixed) frame
  ParticleRange size{1, 1, 0, 0};                 ///< scale factor of the image
  double scale_x = 1, scale_y = 1;                ///< extra scale per axis
  ParticleRange orientation;                      ///< turn of the image, degrees
  bool orientation_relative = false;              ///< the direction of motion is added to the turn
  /// 1 to 3 stops spread evenly over the life (made by count: on a braced list GCC 12 warns
  /// falsely, -Wmaybe-uninitialized, at -O2).
  std::vector<gfx::Colour> colours = std::vector<gfx::Colour>(1, gfx::c_white);
  std::vector<double> alphas{1};                  ///< 1 to 3 stops spread evenly over the life
  gfx::BlendMode blend = gfx::BlendMode::normal;  ///< normal or additive
  // Life and motion.
  int life_min = 100, life_max = 100;  ///< life in frames (whole, at least 1)
  ParticleRange speed;                 ///< pixels per frame (never below 0)
  ParticleRange direction;             ///< degrees
  double gravity = 0;                  ///< pixels per frame added to the velocity each frame
  double gravity_direction = 270;      ///< degrees (270 is down the screen)
};

}  // namespace br::anim
