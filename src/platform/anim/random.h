#pragma once
// A small seeded generator for everything random in animation (particles, emitters). Its
// output depends only on the seed, on every compiler and standard library, so a run replays
// exactly; std::rand and the std distributions are avoided for that reason.
#include <cstdint>

namespace br::anim {

/// Deterministic pseudo-random numbers (xoshiro256** seeded through splitmix64).
class Random {
 public:
  /// A generator whose whole sequence follows from `seed`.
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  /// Restarts the sequence of `seed`.
  void reseed(std::uint64_t seed);
  /// The next raw 64-bit value.
  std::uint64_t next();
  /// Uniform in [0, 1).
  double uniform01();
  /// Uniform in [lo, hi) (lo when hi <= lo).
  double uniform(double lo, double hi);
  /// A whole number in [lo, hi], both ends included (lo when hi <= lo).
  long long integer(long long lo, long long hi);
  /// Standard normal (mean 0, deviation 1), by the Box–Muller transform.
  double gaussian();

 private:
  std::uint64_t state_[4]{};
};

}  // namespace br::anim
