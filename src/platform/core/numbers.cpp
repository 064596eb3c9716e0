/*
 * Provides a tolerance comparison that the half-even rounding and the seconds-to-frames conversion
 * build on, and a number-to-text conversion that compares exactly instead.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace br {

bool eq(double a, double b) { return std::fabs(a - b) < kEpsilon; }

double round_half_even(double v) {
  const double lower = std::floor(v);
  const double frac = v - lower;
  // 2.5 has lower 2, which is even, and gives 2; 3.5 has lower 3 and gives 4.
  if (eq(frac, 0.5)) return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
  return frac < 0.5 ? lower : lower + 1.0;
}

std::string to_text(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // Below 1e18 the cast fits a long long; larger whole numbers take the fixed-notation path.
  if (v == std::trunc(v) && std::fabs(v) < 1e18) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  // Fixed notation with enough decimals for 15 significant digits, then trim the zeros.
  const int magnitude = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
  // 4.15 has magnitude 0 and gets 14 decimals; 1234.5 has magnitude 3 and gets 11.
  const int decimals = std::max(0, std::min(340, 14 - magnitude));
  std::string out(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, v)), '\0');
  std::snprintf(out.data(), out.size() + 1, "%.*f", decimals, v);
  if (out.find('.') != std::string::npos) {
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return out;
}

long long seconds_to_frames(double seconds, double frame_rate) {
  const double frames = seconds * frame_rate;
  const double nearest = std::round(frames);
  // Snapping first keeps a product of 5.999999 from being floored to 5.
  if (eq(frames, nearest)) return static_cast<long long>(nearest);
  return static_cast<long long>(std::floor(frames));
}

}  // namespace br
