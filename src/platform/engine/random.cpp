/*
 * Turns the engine's raw 64-bit output into reals and whole numbers. Whole-number draws go through
 * below_or_equal, which may take more than one engine value, while a real takes exactly one.
 * Changing how many values a call takes shifts everything drawn after it for the same seed.
 */
#include "platform/engine/random.h"

#include <algorithm>

namespace br::engine {

void Random::set_seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

double Random::unit() {
  // The top 53 bits make every double in [0, 1) with step 2^-53 equally likely.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::uint64_t Random::below_or_equal(std::uint64_t bound) {
  // Here bound + 1 would wrap to 0 and the remainders below would divide by zero.
  if (bound == UINT64_MAX) return engine_();
  const std::uint64_t range = bound + 1;
  // Reject the top partial block of 2^64 so every value is equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  // With bound 2, range is 3 and 2^64 % 3 is 1, so only UINT64_MAX is drawn again.
  std::uint64_t bits = engine_();
  while (bits > limit) bits = engine_();
  return bits % range;
}

long long Random::irandom(long long n) {
  if (n >= 0) return static_cast<long long>(below_or_equal(static_cast<std::uint64_t>(n)));
  return -static_cast<long long>(below_or_equal(0 - static_cast<std::uint64_t>(n)));
}

double Random::random_range(double a, double b) {
  const double low = std::min(a, b);
  return low + unit() * (std::max(a, b) - low);
}

long long Random::irandom_range(long long a, long long b) {
  const long long low = std::min(a, b);
  // Unsigned subtraction keeps wide spans from overflowing: -2 to 3 gives 5.
  const std::uint64_t span = static_cast<std::uint64_t>(std::max(a, b)) - static_cast<std::uint64_t>(low);
  return static_cast<long long>(static_cast<std::uint64_t>(low) + below_or_equal(span));
}

std::size_t Random::index(std::size_t count) {
  if (count == 0) return 0;
  return static_cast<std::size_t>(below_or_equal(count - 1));
}

}  // namespace br::engine
