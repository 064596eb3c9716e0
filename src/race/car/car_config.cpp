/*
 * Turns a car's JSON record into a checked CarConfig, or refuses it whole with one log line. The
 * readers throw a Refusal at the first bad value, and read_car_config turns that into an empty
 * result, so callers never see a half-filled config. refuse_bad_car_configs runs the same check
 * over the loaded cars and keeps only an unbroken run of good ones from index 0.
 */
#include "race/car/car_config.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/physics/shape_check.h"
#include "runtime/runtime_state.h"

namespace br::race {
namespace {

using nlohmann::json;

// Accepts extra elements after the first two, but nothing that is not a finite number.
std::optional<phys::Vec2> read_point(const json& p) {
  if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return std::nullopt;
  const double x = p[0].get<double>(), y = p[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return phys::Vec2{x, y};
}

// The physical range of a car's values; a shipped car stays well inside it (about 240 px long,
// densities up to 320 kg/m², damping up to 16 per second, springs of 5 Hz).
constexpr double kMaxCarReachPx = 1000;    // shape points, wheel centres, radii and seats from the car origin
constexpr double kMaxCarDensity = 1e4;     // kg/m²
constexpr double kMaxCarDamping = 1000;    // per second
constexpr double kMaxCarRestitution = 1;   // an elastic bounce
constexpr double kMaxSpringHz = 30;        // half the physics step rate; stiffer springs shake apart
constexpr double kMaxSeatDirection = 360;  // degrees either way

// Thrown by the checks below and caught in read_car_config, so it does not leave this file.
struct Refusal {
  std::string why;
};

// A stream writes 1000 as "1000", where std::to_string would give "1000.000000".
std::string number_text(double v) {
  std::ostringstream text;
  text << v;
  return text.str();
}

// The value when it lies in lo..hi; otherwise the record is refused, naming the field.
double in_range(double v, double lo, double hi, const char* field) {
  // Written as a negated "inside" test so that NaN, which fails every comparison, is refused too.
  if (!(v >= lo && v <= hi))
    throw Refusal{std::string(field) + " " + number_text(v) + " is outside " + number_text(lo) + ".." +
                  number_text(hi)};
  return v;
}

phys::Vec2 near_point(const phys::Vec2& p, const char* field) {
  return {in_range(p.x, -kMaxCarReachPx, kMaxCarReachPx, field), in_range(p.y, -kMaxCarReachPx, kMaxCarReachPx, field)};
}

// Reads the model, fixture, wheels and seats in that order; the log names only the first problem
// found.
CarConfig read_or_throw(const JsonReader& rec) {
  if (!rec.is_object()) throw Refusal{"the record is no JSON map"};
  CarConfig car;
  // A missing model reads as -1 and is refused, as is a fraction such as 2.5. The check must
  // precede the cast to int, which would cut 2.5 down to 2.
  const double model = rec.get("car_level_body", -1.0);
  if (model < 0 || model >= kCarModelCount || model != std::floor(model))
    throw Refusal{"car_level_body is not a model 0..7"};
  car.car_level_body = static_cast<int>(model);

  if (!rec.raw("fixture").is_object()) throw Refusal{"no fixture"};
  const JsonReader fix = rec.object("fixture");
  car.fixture.density = fix.get("density", 1.0);
  // Negative values are raised to 0, but values above the limit refuse the record: -0.5 becomes 0,
  // 1.5 is refused. The dampings and the wheel values read through std::max work the same way.
  car.fixture.restitution =
      in_range(std::max(0.0, fix.get("restitution", 0.0)), 0, kMaxCarRestitution, "fixture restitution");
  car.fixture.collision_group = fix.get("collision_group", 1);
  car.fixture.linear_damping =
      in_range(std::max(0.0, fix.get("linear_damping", 0.0)), 0, kMaxCarDamping, "fixture linear_damping");
  car.fixture.angular_damping =
      in_range(std::max(0.0, fix.get("angular_damping", 0.0)), 0, kMaxCarDamping, "fixture angular_damping");
  // Density is not raised like the values above: zero or less refuses the car. The range check
  // after it then only matters for the upper limit.
  if (!(car.fixture.density > 0)) throw Refusal{"fixture density is not positive"};
  in_range(car.fixture.density, 0, kMaxCarDensity, "fixture density");
  if (!fix.raw("shape").is_array()) throw Refusal{"fixture has no shape list"};
  for (const json& p : fix.array("shape")) {
    auto point = read_point(p);
    if (!point) throw Refusal{"a shape point is not [x, y]"};
    car.fixture.shape.push_back(near_point(*point, "a shape point"));
  }
  const auto checked = phys::check_polygon(car.fixture.shape);
  if (!checked.ok()) throw Refusal{"body shape: " + checked.error};

  const json& wheels = rec.raw("whells");
  // The count is fixed because the wheels are stored by index and build_car makes a tire and a
  // joint for exactly two.
  if (!wheels.is_array() || wheels.size() != 2) throw Refusal{"a car needs exactly two whells"};
  bool any_active = false;
  for (size_t i = 0; i < 2; ++i) {
    if (!wheels[i].is_object()) throw Refusal{"a wheel is no JSON map"};
    const JsonReader w(wheels[i], rec.context() + ".whells");
    auto pos = read_point(w.raw("pos"));
    if (!pos) throw Refusal{"a wheel has no pos"};
    CarWheel& out = car.whells[i];
    out.pos = near_point(*pos, "a wheel pos");
    out.radius = w.get("radius", 0.0);
    out.density = w.get("density", 1.0);
    out.linear_damp = in_range(std::max(0.0, w.get("linear_damp", 0.0)), 0, kMaxCarDamping, "a wheel linear_damp");
    out.angular_damp = in_range(std::max(0.0, w.get("angular_damp", 0.0)), 0, kMaxCarDamping, "a wheel angular_damp");
    out.restitution = in_range(std::max(0.0, w.get("restitution", 0.0)), 0, kMaxCarRestitution, "a wheel restitution");
    // Without a frequency the spring gets 4 Hz; an explicit 0 is accepted.
    out.frequency = in_range(std::max(0.0, w.get("frequency", 4.0)), 0, kMaxSpringHz, "a wheel frequency");
    out.active = w.get("active", false);
    // check_circle returns an empty text for a good radius.
    if (!phys::check_circle(out.radius).empty() || !(out.density > 0))
      throw Refusal{"a wheel needs a positive radius and density"};
    in_range(out.radius, 0, kMaxCarReachPx, "a wheel radius");
    in_range(out.density, 0, kMaxCarDensity, "a wheel density");
    any_active = any_active || out.active;
  }
  // A missing "active" counts as false. With no active wheel, build_car would give both joints a
  // torque of 0 and the car could not drive.
  if (!any_active) throw Refusal{"no wheel is active"};

  const json& seats = rec.raw("driver_pos");
  // build_car picks a seat by driver index, so there must be at least kDriverCount. Extra seats
  // are allowed but must pass the same checks.
  if (!seats.is_array() || seats.size() < kDriverCount) throw Refusal{"driver_pos lacks a seat for every driver"};
  for (const json& s : seats) {
    if (!s.is_object()) throw Refusal{"a seat is no JSON map"};
    const JsonReader seat(s, rec.context() + ".driver_pos");
    car.driver_pos.push_back({in_range(seat.get("len", 0.0), -kMaxCarReachPx, kMaxCarReachPx, "a seat len"),
                              in_range(seat.get("dir", 0.0), -kMaxSeatDirection, kMaxSeatDirection, "a seat dir")});
  }
  return car;
}

}  // namespace

// Only a Refusal becomes an empty result; any other exception passes through to the caller.
std::optional<CarConfig> read_car_config(const nlohmann::json& record, std::string_view source) {
  try {
    return read_or_throw(JsonReader(record, std::string(source)));
  } catch (const Refusal& r) {
    br::log::line("cars: " + std::string(source) + " refused: " + r.why);
  }
  return std::nullopt;
}

// Keeps the cars whose keys run 0, 1, 2 and so on with good records, and cuts at the first gap or
// refusal. With keys 0, 1 and 3, the walk reaches 3 while kept is 2, so two cars remain; if car 1
// is bad, only car 0 does.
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
  // Set after the cut, so every index below cars_count has a checked record.
  st.cars_count = kept;
  return kept;
}

}  // namespace br::race
