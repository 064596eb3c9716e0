#pragma once
// Seeded random numbers with the same sequence on every platform and standard library: a
// 64-bit Mersenne Twister with distributions of our own (the standard distributions differ
// between library implementations). The runtime holds the game's generator (Runtime::random());
// code that must not disturb that sequence constructs its own.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>

namespace br::engine {

class Random {
 public:
  /// A generator started from `seed`.
  explicit Random(std::uint64_t seed = 0) { set_seed(seed); }

  /// Restarts the sequence from `seed`.
  void set_seed(std::uint64_t seed);
  /// The seed last set.
  std::uint64_t seed() const { return seed_; }

  /// 64 random bits.
  std::uint64_t next_bits() { return engine_(); }
  /// A real in [0, 1).
  double unit();
  /// A real in [0, x) (in (x, 0] for a negative x).
  double random(double x) { return unit() * x; }
  /// A whole number from 0 to n inclusive (n to 0 for a negative n).
  long long irandom(long long n);
  /// A real in [min(a, b), max(a, b)).
  double random_range(double a, double b);
  /// A whole number from min(a, b) to max(a, b) inclusive.
  long long irandom_range(long long a, long long b);
  /// A uniformly chosen index 0 .. count - 1 (0 when count is 0).
  std::size_t index(std::size_t count);

  /// One of the values, each equally likely; `values` must not be empty.
  template <class T>
  const T& choose(std::span<const T> values) {
    return values[index(values.size())];
  }
  template <class T>
  T choose(std::initializer_list<T> values) {
    return values.begin()[index(values.size())];
  }

 private:
  /// A whole number 0 .. bound inclusive, unbiased (rejection sampling).
  std::uint64_t below_or_equal(std::uint64_t bound);

  std::mt19937_64 engine_;
  std::uint64_t seed_ = 0;
};

}  // namespace br::engine
