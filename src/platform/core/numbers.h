#pragma once
// Number rules shared by the whole game: every number is a double, equality means "within
// 0.00001", rounding takes exact halves to the even neighbour, and numbers turned into text
// (names, keys, labels) print whole numbers without ".0" and never in exponent form.
#include <string>

namespace br {

/// Tolerance of every equality comparison between two numbers.
inline constexpr double kEpsilon = 0.00001;

/// True when a and b differ by less than kEpsilon.
bool eq(double a, double b);

/// Rounds to the nearest whole number; an exact half (within kEpsilon) goes to the even neighbour.
double round_half_even(double v);

/// Whole numbers as "12" or "-3"; others with up to 15 significant digits and no trailing zeros
/// ("0.5", "4.15"); never exponent form. NaN prints "nan", infinities "inf" / "-inf".
std::string to_text(double v);

/// Seconds to whole frames: seconds × rate, snapped to the whole number when within kEpsilon,
/// else rounded down (a timer never fires early).
long long seconds_to_frames(double seconds, double frame_rate);

}  // namespace br
