#pragma once
// A car's record (`car_config`, the JSON on the first line of "cars/<i>.json") read into typed
// values and checked before any of it reaches the physics engine: a body of 3 to 8 convex
// points, exactly two wheels with a positive radius (at least one driven), and a seat for every
// driver. A record that fails is refused with one log line.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/physics/types.h"

namespace br::race {

/// Number of drivers that need a seat (driver indices 0..6).
inline constexpr int kDriverCount = 7;
/// Car models with shipped images (0..7).
inline constexpr int kCarModelCount = 8;

/// The body shape and material (`fixture`).
struct CarFixture {
  double density = 1;  ///< kg/m²; only the rotational inertia comes from it
  double restitution = 0;
  int collision_group = 1;        ///< the player's body group
  double linear_damping = 0;      ///< per second
  double angular_damping = 0;     ///< per second
  std::vector<phys::Vec2> shape;  ///< polygon in px from the car origin
};

/// One wheel (`whells` entry).
struct CarWheel {
  phys::Vec2 pos;           ///< centre, px from the car origin
  double radius = 20;       ///< px
  double density = 1;       ///< kg/m²
  double linear_damp = 0;   ///< per second
  double angular_damp = 0;  ///< per second
  double restitution = 0;
  double frequency = 4;  ///< suspension spring, Hz
  bool active = false;   ///< driven by the motor
};

/// A driver's seat (`driver_pos` entry).
struct CarSeat {
  double len = 0;  ///< px from the car origin
  double dir = 0;  ///< degrees counter-clockwise in the car's frame
};

struct CarConfig {
  int car_level_body = 0;  ///< the model 0..7
  CarFixture fixture;
  std::array<CarWheel, 2> whells;
  std::vector<CarSeat> driver_pos;  ///< by driver index
};

/// The record as typed values, or none (one log line naming `source` and the fault).
std::optional<CarConfig> read_car_config(const nlohmann::json& record, std::string_view source);

/// Checks every record of the runtime's `cars_configs_map`: the list is cut before the first
/// bad car (logged), so car indices stay gapless, and `cars_count` follows. Returns the cars kept.
int refuse_bad_car_configs();

}  // namespace br::race
