/*
 * Computes small results from the arguments, the platform's input and the live entities, and keeps
 * nothing between calls. Bad or missing input ends in a fixed fallback such as 0, -1 or an empty
 * result instead of an exception. The random draws repeat until a number fits, so each first
 * checks that enough fitting numbers exist.
 */
#include "runtime/further_utilities.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/input/input.h"
#include "platform/text/utf8.h"
#include "runtime/debug_log.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

double parse_input_float(std::string_view answer) {
  double whole = 0;
  for (char c : answer) {
    // Separators and other characters are skipped, so "12.5" collects 125 here and the division by
    // a power of ten below puts the point back.
    if (c >= '0' && c <= '9') whole = whole * 10 + (c - '0');
  }
  std::size_t point = answer.find('.');
  if (point == std::string_view::npos) point = answer.find(',');
  const double decimals = point == std::string_view::npos ? 0 : static_cast<double>(answer.size() - point - 1);
  double value = whole / std::pow(10.0, decimals);
  if (!answer.empty() && answer.front() == '-') value = -value;
  // Enough digits drive the sum to infinity, and infinity divided by an infinite power of ten is
  // not a number; both end as 0.
  return std::isfinite(value) ? value : 0;
}

double get_input_float(const std::string& prompt, const std::string& default_text) {
  sdk::Prompts* prompts = app::platform().services.prompts;
  const std::optional<std::string> answer = prompts ? prompts->ask_text_now(prompt, default_text) : std::nullopt;
  // The default text goes through the same parsing, so one without digits reads as 0.
  return parse_input_float(answer ? *answer : default_text);
}

double get_debug_mouse_0_to_1() {
  const app::Platform& p = app::platform();
  if (!p.input) return 0;
  const double width = runtime_state().view_width;
  return width > 0 ? p.input->fingers[0].screen.x / width : 0;
}

GridPlace place_btn_grid(double start_x, double start_y, double step_x, double step_y, int columns, int rows,
                         engine::TypeId type) {
  const engine::Runtime* rt = engine::Runtime::current();
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      const double x = start_x + column * step_x;
      const double y = start_y + row * step_y;
      // Without a runtime nothing can cover a point, so the first one is taken. The search goes
      // down column 0 row by row before it moves to column 1.
      if (!rt || !rt->covered_by(type, x, y)) return {true, x, y};
    }
  }
  return {};
}

void add_sprites_hardcode() {}

std::string text_write_lines(const nlohmann::json& array) {
  std::string out;
  if (!array.is_array()) return out;
  for (const auto& element : array) out += value_text(element) + "\r\n";
  return out;
}

std::string string_escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Each character is looked at once, so the backslashes added here are not escaped again.
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\'':
        out += "\\'";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out;
}

namespace {

std::string two_digits(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

void replace_all(std::string& text, std::string_view token, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contained the token could not
  // keep the loop going.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
}

}  // namespace

std::string time_formatting(const DateTime& when, std::string_view format) {
  std::string out(format);
  // If "%M" were replaced before "%MM", March would turn "%MM" into "3M" instead of "03".
  replace_all(out, "%YYYY", std::to_string(when.year));
  replace_all(out, "%MM", two_digits(when.month));
  replace_all(out, "%DD", two_digits(when.day));
  replace_all(out, "%HH", two_digits(when.hour));
  replace_all(out, "%NN", two_digits(when.minute));
  replace_all(out, "%SS", two_digits(when.second));
  replace_all(out, "%M", std::to_string(when.month));
  replace_all(out, "%D", std::to_string(when.day));
  replace_all(out, "%H", std::to_string(when.hour));
  return out;
}

std::string string_pad_right(const nlohmann::json& value, std::size_t length, std::string_view pad) {
  std::string out = value_text(value);
  if (pad.empty()) return out;
  // Characters, not bytes: "é" is one.
  std::size_t characters = text::code_point_count(out);
  // A pad of stray continuation bytes still counts, so the loop ends.
  const std::size_t pad_characters = std::max<std::size_t>(1, text::code_point_count(pad));
  // The pad goes on whole: "ab" with length 4 and pad "xyz" becomes "abxyz", five characters.
  while (characters < length) {
    out += pad;
    characters += pad_characters;
  }
  return out;
}

std::string decToHexa(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // The clamp keeps both digit indexes within 0 to 15; 200 gives 12 and 8, so "C8".
  const int v = std::clamp(value, 0, 255);
  return {kDigits[v / 16], kDigits[v % 16]};
}

std::string convertRGBtoHex(double red, double green, double blue) {
  // A component that is not a number fails both comparisons and so also leads to "-1".
  const auto in_range = [](double c) { return c >= 0 && c <= 255; };
  if (!in_range(red) || !in_range(green) || !in_range(blue)) return "-1";
  const auto hex = [](double c) { return decToHexa(static_cast<int>(c)); };
  // Fractions are cut off, not rounded. Red 255, green 128, blue 0 gives "$0080FF".
  return "$" + hex(blue) + hex(green) + hex(red);
}

std::optional<nlohmann::json> array_remVals(const nlohmann::json& array, const std::vector<nlohmann::json>& values) {
  if (values.empty()) return array;
  nlohmann::json kept = nlohmann::json::array();
  // With values to remove, an input that is no array counts as empty and gives no result; without
  // values it was already returned unchanged.
  if (array.is_array()) {
    for (const auto& element : array) {
      if (std::find(values.begin(), values.end(), element) == values.end()) kept.push_back(element);
    }
  }
  if (kept.empty()) return std::nullopt;
  return kept;
}

std::vector<long long> irandom_arr(engine::Random& random, long long min, long long max, long long count) {
  std::vector<long long> out;
  if (count <= 0) return out;
  // Both ends count: -2 to 2 holds 5 numbers. A reversed range holds none, which cuts the count to
  // 0 and skips the drawing.
  const long long size = max >= min ? max - min + 1 : 0;
  if (count > size) {
    log::line("irandom_arr: " + std::to_string(count) + " distinct numbers asked from a range of " +
              std::to_string(size) + "; drawing " + std::to_string(size));
    count = size;
  }
  std::set<long long> drawn;
  while (static_cast<long long>(out.size()) < count) {
    const long long v = random.irandom_range(min, max);
    // The set only detects repeats, while the vector keeps the drawing order. Repeats are drawn
    // again, so a count close to the range's size takes more draws.
    if (drawn.insert(v).second) out.push_back(v);
  }
  return out;
}

long long irandom_ex(engine::Random& random, long long n, const std::vector<long long>& excluded) {
  return irandom_ex_(random, n, excluded, static_cast<long long>(excluded.size()));
}

long long irandom_ex_(engine::Random& random, long long n, const std::vector<long long>& excluded, long long count) {
  // A negative count uses no exclusions and one beyond the list uses the whole list, so the range
  // below stays inside the vector.
  const auto used = std::min<std::size_t>(excluded.size(), static_cast<std::size_t>(std::max(0LL, count)));
  const std::set<long long> banned(excluded.begin(), excluded.begin() + static_cast<std::ptrdiff_t>(used));
  long long allowed = 0;
  // Counting the allowed numbers directly keeps duplicates and out-of-range exclusions from
  // distorting the result. The walk visits each number, so its cost grows with n; a negative n
  // allows none.
  for (long long v = 0; v <= n; ++v) allowed += banned.count(v) == 0 ? 1 : 0;
  if (allowed == 0) {
    log::line("irandom_ex: every number from 0 to " + std::to_string(n) + " is excluded");
    return -1;
  }
  for (;;) {
    const long long v = random.irandom(n);
    if (banned.count(v) == 0) return v;
  }
}

double lecf(double a, double b, double v) {
  if (v < a) return 0;
  if (v > b) return 1;
  // For ordinary numbers this applies only when a, b and v are all equal; it gives 0 where the
  // division would be 0 by 0.
  if (b <= a) return v > a ? 1 : 0;
  return (v - a) / (b - a);
}

double wrap(double v, double max) {
  // For v = -5 and max = 2 the remainder by 3 is -2, and adding max gives 0.
  const double r = std::fmod(v, max + 1);
  return v < 0 ? max + r : r;
}

double get_min_depth(engine::Runtime& runtime) {
  double d = 0;
  bool any = false;
  for (const engine::Entity* e : runtime.draw_order(true)) {
    if (!any || e->depth < d) d = e->depth;
    any = true;
  }
  // A lowest depth of -1000 gives -1001; a lowest depth of 50, or no entity at all, gives -1.
  return any && d < -1 ? d - 1 : -1;
}

bool _point_in_rectangle(double px, double py, double x1, double y1, double x2, double y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

}  // namespace br::runtime
