#include "race/car/car_config.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/shape_check.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

using nlohmann::json;

// Reads a number field; a missing or non-numeric value keeps the default.
double number_or(const json& rec, const char* key, double fallback) {
  auto it = rec.find(key);
  if (it == rec.end() || !it->is_number()) return fallback;
  const double v = it->get<double>();
  return std::isfinite(v) ? v : fallback;
}

std::optional<phys::Vec2> read_point(const json& p) {
  if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
  const double x = p[0].get<double>(), y = p[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return phys::Vec2{x, y};
}

struct Refusal {
  std::string why;
};

CarConfig read_or_throw(const json& rec) {
  if (!rec.is_object()) throw Refusal{"the record is no JSON map"};
  CarConfig car;
  const double model = number_or(rec, "car_level_body", -1);
  if (model < 0 || model >= kCarModelCount || model != std::floor(model))
    throw Refusal{"car_level_body is not a model 0..7"};
  car.car_level_body = static_cast<int>(model);

  const json& fix = rec.contains("fixture") ? rec["fixture"] : json();
  if (!fix.is_object()) throw Refusal{"no fixture"};
  car.fixture.density = number_or(fix, "density", 1);
  car.fixture.restitution = std::max(0.0, number_or(fix, "restitution", 0));
  car.fixture.collision_group = static_cast<int>(number_or(fix, "collision_group", 1));
  car.fixture.linear_damping = std::max(0.0, number_or(fix, "linear_damping", 0));
  car.fixture.angular_damping = std::max(0.0, number_or(fix, "angular_damping", 0));
  if (!(car.fixture.density > 0)) throw Refusal{"fixture density is not positive"};
  const json& shape = fix.contains("shape") ? fix["shape"] : json();
  if (!shape.is_array()) throw Refusal{"fixture has no shape list"};
  for (const json& p : shape) {
    auto point = read_point(p);
    if (!point) throw Refusal{"a shape point is not [x, y]"};
    car.fixture.shape.push_back(*point);
  }
  const auto checked = phys::check_polygon(car.fixture.shape);
  if (!checked.ok()) throw Refusal{"body shape: " + checked.error};

  const json& wheels = rec.contains("whells") ? rec["whells"] : json();
  if (!wheels.is_array() || wheels.size() != 2) throw Refusal{"a car needs exactly two whells"};
  bool any_active = false;
  for (size_t i = 0; i < 2; ++i) {
    const json& w = wheels[i];
    if (!w.is_object()) throw Refusal{"a wheel is no JSON map"};
    auto pos = read_point(w.contains("pos") ? w["pos"] : json());
    if (!pos) throw Refusal{"a wheel has no pos"};
    CarWheel& out = car.whells[i];
    out.pos = *pos;
    out.radius = number_or(w, "radius", 0);
    out.density = number_or(w, "density", 1);
    out.linear_damp = std::max(0.0, number_or(w, "linear_damp", 0));
    out.angular_damp = std::max(0.0, number_or(w, "angular_damp", 0));
    out.restitution = std::max(0.0, number_or(w, "restitution", 0));
    out.frequency = std::max(0.0, number_or(w, "frequency", 4));
    out.active = w.value("active", false) == true;
    if (!phys::check_circle(out.radius).empty() || !(out.density > 0))
      throw Refusal{"a wheel needs a positive radius and density"};
    any_active = any_active || out.active;
  }
  if (!any_active) throw Refusal{"no wheel is active"};

  const json& seats = rec.contains("driver_pos") ? rec["driver_pos"] : json();
  if (!seats.is_array() || seats.size() < kDriverCount) throw Refusal{"driver_pos lacks a seat for every driver"};
  for (const json& s : seats) {
    if (!s.is_object()) throw Refusal{"a seat is no JSON map"};
    car.driver_pos.push_back({number_or(s, "len", 0), number_or(s, "dir", 0)});
  }
  return car;
}

}  // namespace

std::optional<CarConfig> read_car_config(const nlohmann::json& record, std::string_view source) {
  try {
    return read_or_throw(record);
  } catch (const Refusal& r) {
    br::log::line("cars: " + std::string(source) + " refused: " + r.why);
  } catch (const nlohmann::json::exception& e) {
    br::log::line("cars: " + std::string(source) + " refused: " + e.what());
  }
  return std::nullopt;
}

int refuse_bad_car_configs() {
  auto& st = runtime::runtime_state();
  int kept = 0;
  for (auto it = st.cars_configs_map.begin(); it != st.cars_configs_map.end();) {
    if (it->first == kept && read_car_config(it->second, "cars/" + std::to_string(it->first) + ".json")) {
      ++kept;
      ++it;
      continue;
    }
    // Cut here: later cars would leave a gap in the indices.
    st.cars_configs_map.erase(it, st.cars_configs_map.end());
    break;
  }
  st.cars_count = kept;
  return kept;
}

}  // namespace br::race
