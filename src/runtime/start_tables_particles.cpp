/*
 * Describes four particle types and copies them into the runtime state. The nitro and firework
 * types use fixed lives and speeds, while the two upgrade types follow the frame-rate factor. The
 * stored results are plain numbers, so a later change of the factor reaches them only through
 * another call.
 */
#include <cmath>

#include "runtime/start_tables.h"

namespace br::runtime {

namespace {

using br::anim::ParticleFrames;
using br::anim::ParticleRange;
using br::anim::ParticleShape;
using br::anim::ParticleType;
using br::gfx::BlendMode;
using br::gfx::c_white;
using br::gfx::Colour;

int frames_of(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// A factor of zero or less falls back to 1, which avoids a division by zero and gives the values
// for 30 frames per second.
void build_particle_types(double coef_framerate) {
  RuntimeState& st = runtime_state();
  // Lives and speeds of the upgrade sparkles were tuned at 30 frames per second.
  const double coef = coef_framerate > 0 ? coef_framerate : 1;

  ParticleType nitro;
  nitro.shape = ParticleShape::explosion;
  nitro.orientation = ParticleRange{0, 360, 0, 0};
  nitro.size = ParticleRange{0.41, 0.6, 0.05, 0};
  nitro.colours = {Colour{251, 255, 140, 255}, Colour{242, 41, 13, 255}, Colour{245, 164, 57, 255}};
  nitro.alphas = {0.6, 0.38, 0};
  nitro.blend = BlendMode::additive;
  nitro.life_min = 15;
  nitro.life_max = 30;
  nitro.speed = ParticleRange{10, 15, 0, 0};
  nitro.direction = ParticleRange{175, 185, 0, 0};
  st.pt_car_nitro = nitro;

  ParticleType plus;
  plus.image = "spr_upgrade_plus_particels";
  plus.size = ParticleRange{0.05, 0.2, 0, 0.05};
  plus.colours = {c_white};
  plus.alphas = {0, 1, 0};
  // At 60 frames per second the factor is 0.5, so 15 to 30 frames become 30 to 60: still half a
  // second to one second.
  plus.life_min = frames_of(15 / coef);
  plus.life_max = frames_of(30 / coef);
  plus.speed = ParticleRange{0, 0, 0, 0};
  plus.direction = ParticleRange{90, 90, 0, 0};
  st.pt_plus_upgrade_particles = plus;

  ParticleType arrow;
  arrow.image = "spr_upgrade_arrow_particles";
  arrow.size = ParticleRange{0.15, 0.4, 0, 0};
  arrow.colours = {Colour{255, 255, 0, 255}, Colour{128, 255, 0, 255}, c_white};
  arrow.alphas = {0, 1, 0};
  arrow.life_min = frames_of(15 / coef);
  arrow.life_max = frames_of(30 / coef);
  // Speed is multiplied where life is divided. At a factor of 0.5 the range is 0.5 to 1.5 over
  // twice as many frames, so the distance covered stays about the same.
  arrow.speed = ParticleRange{1 * coef, 3 * coef, 0, 0};
  arrow.direction = ParticleRange{90, 90, 0, 0};
  st.pt_up_arrow_upgrade_particles = arrow;

  ParticleType firework;
  firework.image = "spr_firework_part";
  firework.frames = ParticleFrames::animated;
  firework.size = ParticleRange{0.05, 0.3, 0.005, 0.05};
  firework.colours = {c_white};
  firework.alphas = {0, 1, 0};
  firework.blend = BlendMode::additive;
  firework.life_min = 40;
  firework.life_max = 80;
  firework.speed = ParticleRange{0, 0, 0, 0};
  firework.direction = ParticleRange{0, 360, 0, 0};
  st.pt_new_car_unlock = firework;
}

}  // namespace br::runtime
