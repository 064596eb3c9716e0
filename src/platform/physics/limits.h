#pragma once
// The range of values the world takes. Beyond it the engine's float sums overflow into
// infinities and NaNs, after which it asserts or its collision search never ends; the world
// refuses such values with a log line, as it refuses values that are no number.
namespace br::phys {

/// Farthest a position, shape point, anchor or centre of mass may lie from the origin, and the
/// largest radius or box side, px (200 km).
inline constexpr double kMaxDistancePx = 1e7;
/// Densest shape material, kg/m² (a plate of steel a metre thick is 7 850 kg/m²).
inline constexpr double kMaxDensity = 1e6;
/// Heaviest body, kg.
inline constexpr double kMaxMassKg = 1e12;
/// Stiffest spring, Hz (the world steps 60 times a second; far stiffer is rigid).
inline constexpr double kMaxSpringHz = 1e4;
/// Largest spring damping ratio (1 is critical damping).
inline constexpr double kMaxDampingRatio = 1e4;

}  // namespace br::phys
