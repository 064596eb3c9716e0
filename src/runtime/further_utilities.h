#pragma once
// Further small functions of the runtime that keep no state: random draws with exclusions,
// array and text helpers, a date formatter, colour texts, a depth finder, a grid search, a
// point-in-rectangle test, a number prompt and the pointer's relative position.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"

namespace br::runtime {

// ---- numbers from text ----

/// The number an answer to a number prompt means: its digits in order form a whole number
/// (no digit: 0); the characters after the first "." (else the first ",") count the decimals;
/// a leading "-" makes it negative. "-12.5" gives -12.5, "3,14" gives 3.14, "1.2.3" gives 0.123.
/// A result that is not finite (a very long answer) gives 0.
double parse_input_float(std::string_view answer);
/// Asks the platform's blocking text prompt and reads the answer as parse_input_float does;
/// a cancelled prompt (or no prompt service) reads the default text.
double get_input_float(const std::string& prompt, const std::string& default_text);

// ---- pointer and grid ----

/// Finger 0's screen-layer x over the screen layer's width: 0 at the left edge, 1 at the right.
double get_debug_mouse_0_to_1();
/// The first grid point (start + column × step, columns outer, rows inner) that no entity of
/// that type (subclasses included) covers: {true, x, y}; {false, 0, 0} when all are taken.
struct GridPlace {
  bool found = false;
  double x = 0;
  double y = 0;
  bool operator==(const GridPlace&) const = default;
};
GridPlace place_btn_grid(double start_x, double start_y, double step_x, double step_y, int columns, int rows,
                         engine::TypeId type);
/// Kept for older callers; does nothing.
void add_sprites_hardcode();

// ---- texts ----

/// Each element as text followed by "\r\n", joined.
std::string text_write_lines(const nlohmann::json& array);
/// Quotes, carriage returns, line feeds, tabs and backslashes escaped with a backslash.
std::string string_escape(std::string_view text);
/// A calendar date-time for time_formatting.
struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
/// The format with "%YYYY", "%MM", "%DD", "%HH", "%NN", "%SS" (two digits but the year) and
/// "%M", "%D", "%H" (unpadded) replaced; longer tokens first.
std::string time_formatting(const DateTime& when, std::string_view format = "%YYYY-%MM-%DD %HH:%NN:%SS");
/// The value as text with `pad` appended while shorter than `length` (a long pad may
/// overshoot); an empty pad appends nothing.
std::string string_pad_right(const nlohmann::json& value, std::size_t length, std::string_view pad);
/// The number (0..255) as two upper-case hexadecimal digits; outside that range it is clamped.
std::string decToHexa(int value);
/// "$" and blue, green, red in hexadecimal (the platform's colour text); "-1" when a
/// component lies outside 0..255.
std::string convertRGBtoHex(double red, double green, double blue);

// ---- arrays ----

/// The values as an array, in order.
template <class... V>
nlohmann::json create_array_from_args(const V&... values) {
  nlohmann::json array = nlohmann::json::array();
  (array.push_back(values), ...);
  return array;
}
/// Without values the array itself; else the elements equal to none of them, in order, and
/// nothing at all when no element remains.
std::optional<nlohmann::json> array_remVals(const nlohmann::json& array, const std::vector<nlohmann::json>& values);

// ---- random draws (the runtime's generator) ----

/// `count` distinct whole numbers drawn from min..max inclusive, in drawing order. A count
/// above the range's size is cut to it (with a log line), so the draw always ends.
std::vector<long long> irandom_arr(engine::Random& random, long long min, long long max, long long count);
/// A whole number from 0..n equal to none of `excluded`; -1 with a log line when every number
/// is excluded (the draw never loops forever).
long long irandom_ex(engine::Random& random, long long n, const std::vector<long long>& excluded);
/// As irandom_ex with the first `count` elements of `excluded`.
long long irandom_ex_(engine::Random& random, long long n, const std::vector<long long>& excluded, long long count);

// ---- small maths ----

/// 0 below a, 1 above b, else (v - a) / (b - a); with a == b: 0 below or at a, 1 above.
double lecf(double a, double b, double v);
/// v modulo (max + 1) with the remainder taking v's sign, shifted by max when v < 0:
/// wrap(5, 2) = 2, wrap(-1, 2) = 1, wrap(-3, 2) = 2. Not a true wrap-around for negatives.
double wrap(double v, double max);
/// A depth in front of every visible entity, never above -1.
double get_min_depth(engine::Runtime& runtime);
/// True when (px, py) lies in the rectangle of the two corners (in any order), edges included.
bool _point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2);

}  // namespace br::runtime
