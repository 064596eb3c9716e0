#pragma once
// Particle systems: particles of many types, emitters that burst or stream them into a
// region, one step per game frame, and a draw through the renderer.
//
// A step first ages and moves every particle, then lets each streaming emitter add its
// particles, so a new particle is drawn once where it was born before it moves. Per frame a
// particle: gets one frame older and is removed when its age reaches its life; changes
// speed, direction, size and turn by their increases; adds gravity to its velocity; moves by
// its speed along its direction. Wiggles sway a value by wiggle × sin(2π(phase + age / 30))
// with a phase drawn at birth: on speed and direction they bend the motion, on size and turn
// only the drawing. Everything random comes from one seeded generator.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/anim/emitter_region.h"
#include "platform/anim/particle_type.h"
#include "platform/engine/random.h"

namespace br::gfx {
class Renderer;
}

namespace br::anim {

/// Frames of one full sway of a wiggle.
inline constexpr double kWigglePeriodFrames = 30;
/// Most particles one system holds; emissions beyond it are dropped (one log line).
inline constexpr std::size_t kMaxParticles = 20000;

/// One live particle, in the system's coordinates.
struct Particle {
  std::shared_ptr<const ParticleType> type;  ///< its type (kept alive by the particle)
  double x = 0, y = 0;                       ///< position, pixels
  double speed = 0;                          ///< pixels per frame
  double direction = 0;                      ///< degrees, counter-clockwise from right
  double size = 1;                           ///< scale factor before wiggle
  double orientation = 0;                    ///< image turn before wiggle, degrees
  int age = 0;                               ///< frames lived
  int life = 1;                              ///< frames it lives
  double phase = 0;                          ///< wiggle phase 0..1
  std::uint32_t frame_pick = 0;              ///< random frame choice (wrapped when drawn)
};

/// How a particle is drawn at its current age.
struct ParticleLook {
  gfx::Colour colour;  ///< blend colour
  double alpha = 1;    ///< opacity 0..1
  double size = 1;     ///< scale factor with wiggle (never below 0)
  double angle = 0;    ///< image turn in degrees with wiggle (and direction when relative)
};

/// Names an emitter of one system.
using EmitterId = int;

/// A set of particles with its emitters.
class ParticleSystem {
 public:
  /// A system with its own generator started from `seed`.
  explicit ParticleSystem(std::uint64_t seed = 0);

  /// Draws random numbers from `shared` (e.g. the game's generator) instead of the system's
  /// own; nullptr returns to the own one. `shared` must outlive its use here.
  void use_random(engine::Random* shared) { shared_ = shared; }

  /// Offset of the whole system: particles and regions are drawn shifted by it.
  void set_position(double x, double y) {
    x_ = x;
    y_ = y;
  }
  double x() const { return x_; }  ///< horizontal offset, pixels
  double y() const { return y_; }  ///< vertical offset, pixels

  /// Draw order for an owner that draws systems at a depth (larger is further back).
  double depth = 0;
  /// true: whoever draws the scene's systems draws this one at `depth`; false: its owner
  /// draws it (a car behind its body, a card after the screen layer).
  bool draws_itself = true;
  /// true: whoever steps the scene's systems steps this one once per frame; false: its owner
  /// calls step() (the winter snow is advanced by its controller).
  bool steps_itself = true;

  /// Adds an emitter with a region; returns its id.
  EmitterId add_emitter(const EmitterRegion& region = {});
  /// Changes an emitter's region (unknown ids are ignored).
  void set_emitter_region(EmitterId emitter, const EmitterRegion& region);
  /// Removes an emitter; its particles stay.
  void remove_emitter(EmitterId emitter);
  /// Whether the id names a live emitter of this system.
  bool has_emitter(EmitterId emitter) const;

  /// Emits `count` particles of `type` at once, spread over the emitter's region. Emissions
  /// never take a system past kMaxParticles.
  void burst(EmitterId emitter, std::shared_ptr<const ParticleType> type, int count);
  /// Emits on every step: `count` particles when positive; when negative, one particle with
  /// a chance of 1 in -count; 0 or a null type stops the stream.
  void stream(EmitterId emitter, std::shared_ptr<const ParticleType> type, int count);
  /// Emits `count` particles of `type` at the point (x, y).
  void create_particles(double x, double y, std::shared_ptr<const ParticleType> type, int count);

  /// One game frame: ages and moves the particles, then runs the streams.
  void step();
  /// Draws every particle, oldest first, shifted by the system's position. The renderer's
  /// blend mode is restored afterwards.
  void draw(gfx::Renderer& renderer) const;
  /// Removes every particle (emitters stay).
  void clear() { particles_.clear(); }

  /// The live particles, oldest first.
  const std::vector<Particle>& particles() const { return particles_; }
  /// Number of live particles.
  std::size_t count() const { return particles_.size(); }
  /// Colour, alpha, size and turn of a particle at its age.
  ParticleLook look(const Particle& particle) const;

 private:
  struct Emitter {
    EmitterRegion region;
    std::shared_ptr<const ParticleType> stream_type;
    int stream_count = 0;
  };

  engine::Random& random() { return shared_ ? *shared_ : own_; }
  void emit(double x, double y, const std::shared_ptr<const ParticleType>& type);
  void emit_in(const Emitter& emitter, const std::shared_ptr<const ParticleType>& type, int count);
  Emitter* find(EmitterId emitter);
  // How many of `count` new particles fit under kMaxParticles (logs once when some do not).
  int room_for(int count);

  engine::Random own_;
  engine::Random* shared_ = nullptr;
  double x_ = 0, y_ = 0;
  std::vector<std::optional<Emitter>> emitters_;
  std::vector<Particle> particles_;
  bool reported_full_ = false;
};

}  // namespace br::anim
