/*
 * Reads the stored badge list, checks it and removes drivers from it. The public queries go
 * through new_char_drivers, which decodes the stored value anew on each call, so a badge taken by
 * one caller is gone for the next. Only take_new_badge writes.
 */
#include "menus/drivers/new_chars.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr const char* kKey = "new_chars";
constexpr double kNoneLeft = -1;

// A whole number, not a flag (JSON true is no driver).
std::optional<int> whole_number(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
  // Clamping comes before the cast because converting a double beyond int's range is undefined;
  // the clamped number is still no valid driver.
  return static_cast<int>(std::clamp(d, -1e6, 1e6));
}

}  // namespace

std::optional<std::vector<int>> decode_new_chars(const nlohmann::json& value) {
  if (const auto n = whole_number(value)) {
    if (*n == kNoneLeft) return std::vector<int>{};
    return std::nullopt;
  }
  if (!value.is_array()) return std::nullopt;
  std::vector<int> drivers;
  for (const auto& e : value) {
    const auto d = whole_number(e);
    // One bad element rejects the whole list: [3, 9] gives nothing, while [3, 3, 5] gives 3 and 5.
    if (!d || *d < 0 || *d >= kDriverCount) return std::nullopt;
    if (std::find(drivers.begin(), drivers.end(), *d) == drivers.end()) drivers.push_back(*d);
  }
  return drivers;
}

std::vector<int> new_char_drivers() {
  const nlohmann::json* stored = runtime::progress_value(kKey);
  // A missing key means no badges and is not logged.
  if (!stored) return {};
  if (auto drivers = decode_new_chars(*stored)) return *drivers;
  br::log::line(std::string("drivers: \"new_chars\" holds ") + stored->dump() + ", no badge is shown");
  return {};
}

bool driver_is_new(int driver) {
  const std::vector<int> drivers = new_char_drivers();
  return std::find(drivers.begin(), drivers.end(), driver) != drivers.end();
}

bool take_new_badge(int driver) {
  std::vector<int> drivers = new_char_drivers();
  const auto it = std::find(drivers.begin(), drivers.end(), driver);
  if (it == drivers.end()) return false;
  drivers.erase(it);
  // The -1 is stored as a floating-point number; whole_number reads it back through a double, so
  // it still counts as the empty mark.
  runtime::runtime_state().gameProgress[kKey] = drivers.empty() ? nlohmann::json(kNoneLeft) : nlohmann::json(drivers);
  runtime::save_setting();
  return true;
}

}  // namespace br::menus
