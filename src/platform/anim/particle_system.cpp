/*
 * Simulates particles from birth to removal and works out how each should look. Bursts, streams
 * and direct creation all pass through room_for, which enforces the cap, and then emit, which
 * draws the start values. step() ages and moves what is stored, drops what has expired, then runs
 * the streams; look() derives colour, alpha, size and angle from age without changing the
 * particle. Emitter ids are indices into a list of optional slots, and particles hold their own
 * type, so they outlive the emitter that made them.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/log.h"

namespace br::anim {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Returns an offset for the caller to add, between -wiggle and +wiggle. With phase 0.25 it is
// +wiggle at age 0 and -wiggle at age 15, half a period later.
double sway(double wiggle, const Particle& p) {
  if (wiggle == 0) return 0;
  return wiggle * std::sin(2 * std::numbers::pi * (p.phase + p.age / kWigglePeriodFrames));
}

// Value of evenly spread stops at life fraction f (0..1).
double stop_value(const std::vector<double>& stops, double f) {
  // An empty list means 1, which leaves alpha fully opaque.
  if (stops.empty()) return 1;
  if (stops.size() == 1) return stops[0];
  const double at = f * static_cast<double>(stops.size() - 1);
  // The cap matters at f = 1, where the index would be the last stop and i + 1 would read past the
  // end. With three stops, f = 0.75 gives at = 1.5, so i = 1 and u = 0.5: halfway from the second
  // stop to the third.
  const auto i = std::min(static_cast<std::size_t>(at), stops.size() - 2);
  const double u = at - static_cast<double>(i);
  return stops[i] + (stops[i + 1] - stops[i]) * u;
}

// Blends each channel separately through stop_value, then clamps and rounds so the result fits a
// byte.
gfx::Colour stop_colour(const std::vector<gfx::Colour>& stops, double f) {
  if (stops.empty()) return gfx::c_white;
  if (stops.size() == 1) return stops[0];
  auto channel = [&](auto pick) {
    std::vector<double> values;
    for (const auto& c : stops) values.push_back(pick(c));
    return static_cast<std::uint8_t>(std::lround(std::clamp(stop_value(values, f), 0.0, 255.0)));
  };
  return {channel([](const gfx::Colour& c) { return c.r; }), channel([](const gfx::Colour& c) { return c.g; }),
          channel([](const gfx::Colour& c) { return c.b; }), channel([](const gfx::Colour& c) { return c.a; })};
}

}  // namespace

ParticleSystem::ParticleSystem(std::uint64_t seed) : own_(seed) {}

EmitterId ParticleSystem::add_emitter(const EmitterRegion& region) {
  emitters_.push_back(Emitter{region, nullptr, 0});
  return static_cast<EmitterId>(emitters_.size() - 1);
}

// The pointer goes into emitters_, so it must not be kept across add_emitter, which may reallocate
// the vector.
ParticleSystem::Emitter* ParticleSystem::find(EmitterId emitter) {
  if (emitter < 0 || static_cast<std::size_t>(emitter) >= emitters_.size()) return nullptr;
  auto& slot = emitters_[static_cast<std::size_t>(emitter)];
  return slot ? &*slot : nullptr;
}

bool ParticleSystem::has_emitter(EmitterId emitter) const {
  return emitter >= 0 && static_cast<std::size_t>(emitter) < emitters_.size() &&
         emitters_[static_cast<std::size_t>(emitter)].has_value();
}

void ParticleSystem::set_emitter_region(EmitterId emitter, const EmitterRegion& region) {
  if (Emitter* e = find(emitter)) e->region = region;
}

void ParticleSystem::remove_emitter(EmitterId emitter) {
  // The slot is emptied, not erased: later emitters keep their ids, and a removed id is never
  // handed out again.
  if (find(emitter)) emitters_[static_cast<std::size_t>(emitter)].reset();
}

void ParticleSystem::burst(EmitterId emitter, std::shared_ptr<const ParticleType> type, int count) {
  if (const Emitter* e = find(emitter)) emit_in(*e, type, count);
}

void ParticleSystem::stream(EmitterId emitter, std::shared_ptr<const ParticleType> type, int count) {
  if (Emitter* e = find(emitter)) {
    // An emitter has one stream, so a second call replaces the first.
    e->stream_type = std::move(type);
    e->stream_count = count;
  }
}

// With 19,995 particles alive, a request for 10 returns 5. The subtraction cannot wrap, because
// every emission is limited here first. The reported flag is not reset by clear(), so the message
// appears once per system.
int ParticleSystem::room_for(int count) {
  const std::size_t room = kMaxParticles - particles_.size();
  if (count <= 0) return 0;
  if (static_cast<std::size_t>(count) <= room) return count;
  if (!reported_full_) log::line("particles: system full, new particles dropped");
  reported_full_ = true;
  return static_cast<int>(room);
}

void ParticleSystem::create_particles(double x, double y, std::shared_ptr<const ParticleType> type, int count) {
  if (!type) return;
  count = room_for(count);
  for (int i = 0; i < count; ++i) emit(x, y, type);
}

void ParticleSystem::emit_in(const Emitter& emitter, const std::shared_ptr<const ParticleType>& type, int count) {
  if (!type) return;
  count = room_for(count);
  for (int i = 0; i < count; ++i) {
    double x = 0, y = 0;
    sample_region(emitter.region, random(), x, y);
    emit(x, y, type);
  }
}

// Callers must have checked the type and the room. The order of the draws is part of the result:
// moving, adding or removing one changes every later particle of the same seed.
void ParticleSystem::emit(double x, double y, const std::shared_ptr<const ParticleType>& type) {
  engine::Random& r = random();
  const ParticleType& t = *type;
  Particle p;
  p.type = type;
  p.x = x;
  p.y = y;
  p.life = static_cast<int>(std::max<long long>(1, r.irandom_range(t.life_min, t.life_max)));
  p.speed = std::max(0.0, r.random_range(t.speed.min, t.speed.max));
  p.direction = r.random_range(t.direction.min, t.direction.max);
  p.size = std::max(0.0, r.random_range(t.size.min, t.size.max));
  p.orientation = r.random_range(t.orientation.min, t.orientation.max);
  p.phase = r.unit();
  // The shift keeps the top 31 bits, which fit the 32-bit field.
  p.frame_pick = static_cast<std::uint32_t>(r.next_bits() >> 33);
  particles_.push_back(std::move(p));
}

void ParticleSystem::step() {
  for (Particle& p : particles_) {
    ++p.age;
    // Expired particles skip the motion and stay in place until the erase after the loop, so the
    // vector is not changed while it is being walked.
    if (p.age >= p.life) continue;
    const ParticleType& t = *p.type;
    p.speed = std::max(0.0, p.speed + t.speed.increase);
    p.direction += t.direction.increase;
    p.size = std::max(0.0, p.size + t.size.increase);
    p.orientation += t.orientation.increase;
    // Gravity is added as a vector, then turned back into speed and direction. Speed 3 at 0° with
    // gravity 4 at 270° gives (3, -4), so speed 5 at about -53°.
    if (t.gravity != 0) {
      const double d = p.direction * kRadiansPerDegree, g = t.gravity_direction * kRadiansPerDegree;
      const double vx = p.speed * std::cos(d) + t.gravity * std::cos(g);
      const double vy = p.speed * std::sin(d) + t.gravity * std::sin(g);  // up is positive
      p.speed = std::hypot(vx, vy);
      // At zero speed the old direction is kept, since atan2(0, 0) would reset it to 0.
      if (p.speed > 0) p.direction = std::atan2(vy, vx) / kRadiansPerDegree;
    }
    // The swayed speed and direction stay in locals; storing them would make the wiggle pile up
    // from frame to frame.
    const double speed = std::max(0.0, p.speed + sway(t.speed.wiggle, p));
    const double direction = (p.direction + sway(t.direction.wiggle, p)) * kRadiansPerDegree;
    p.x += speed * std::cos(direction);
    p.y -= speed * std::sin(direction);  // screen y grows downward
  }
  // erase_if keeps the survivors in order, which the oldest-first promise relies on.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  for (const auto& slot : emitters_) {
    if (!slot || !slot->stream_type || slot->stream_count == 0) continue;
    // A negative count of -5 asks irandom for 4 and emits on a 0. Widening before the negation
    // keeps the smallest int from overflowing.
    if (slot->stream_count > 0) {
      emit_in(*slot, slot->stream_type, slot->stream_count);
    } else if (random().irandom(-static_cast<long long>(slot->stream_count) - 1) == 0) {
      emit_in(*slot, slot->stream_type, 1);
    }
  }
}

ParticleLook ParticleSystem::look(const Particle& p) const {
  const ParticleType& t = *p.type;
  // The clamp and the divisor of at least 1 matter because look() is public and may be given a
  // particle that step() never handled.
  const double f = std::clamp(static_cast<double>(p.age) / std::max(1, p.life), 0.0, 1.0);
  ParticleLook look;
  look.colour = stop_colour(t.colours, f);
  look.alpha = std::clamp(stop_value(t.alphas, f), 0.0, 1.0);
  look.size = std::max(0.0, p.size + sway(t.size.wiggle, p));
  look.angle = p.orientation + sway(t.orientation.wiggle, p) + (t.orientation_relative ? p.direction : 0);
  return look;
}

}  // namespace br::anim
