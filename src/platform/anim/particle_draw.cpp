// Drawing a particle system through the renderer.
#include <cmath>

#include "platform/anim/particle_system.h"
#include "platform/gfx/renderer.h"

namespace br::anim {

namespace {
// Radius of a built-in shape drawn as a disc at size 1 (the shapes are 64 × 64 pixels).
constexpr double kShapeRadius = 32;
}  // namespace

// Particles go out in storage order, and the blend mode is switched only when it differs from the
// last one set, so a run of particles sharing a mode costs one change at most.
void ParticleSystem::draw(gfx::Renderer& renderer) const {
  if (particles_.empty()) return;
  const gfx::BlendMode before = renderer.blend_mode();
  gfx::BlendMode current = before;
  for (const Particle& p : particles_) {
    const ParticleType& t = *p.type;
    if (t.blend != current) {
      renderer.set_blend_mode(t.blend);
      current = t.blend;
    }
    const ParticleLook l = look(p);
    const double x = x_ + p.x, y = y_ + p.y;
    const std::string shape_name = t.image.empty() ? shape_image_name(t.shape) : std::string();
    if (t.image.empty() && !renderer.images().contains(shape_name)) {
      // The disc takes its radius from scale_x alone, made positive because a mirrored scale would
      // give a negative radius; scale_y, the angle and the frame choice play no part.
      renderer.draw_circle(x, y, kShapeRadius * l.size * std::fabs(t.scale_x), l.colour, l.alpha);
      continue;
    }
    const gfx::ImageId image = renderer.image(t.image.empty() ? shape_name : t.image);
    int frame = t.frame;
    switch (t.frames) {
      case ParticleFrames::fixed:
        break;
      case ParticleFrames::random:
        // Wrapping the birth-time pick keeps the frame constant for life: pick 10 with 4 frames is
        // always frame 2.
        frame = static_cast<int>(p.frame_pick % static_cast<std::uint32_t>(renderer.images().frame_count(image)));
        break;
      case ParticleFrames::animated:
        frame = t.frame + p.age;
        break;
      case ParticleFrames::stretched:
        // Age stays below life for stored particles, so the last frame is not overrun: age 99 of
        // 100 with 8 frames gives 7.92, cut to 7.
        frame =
            static_cast<int>(static_cast<double>(p.age) * renderer.images().frame_count(image) / std::max(1, p.life));
        break;
    }
    renderer.draw_image_ext(image, frame, x, y, l.size * t.scale_x, l.size * t.scale_y, l.angle, l.colour, l.alpha);
  }
  if (current != before) renderer.set_blend_mode(before);
}

}  // namespace br::anim
