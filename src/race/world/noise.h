#pragma once
// Smooth noise for the endless track's hills: improved gradient noise in three dimensions
// (the 2002 reference construction) and a linear remap of a value between two ranges.
namespace br::race {

/// Improved gradient noise at (x, y, z); the result lies about in -1..1 and is 0 on every
/// lattice point. The defaults of y and z are the endless track's fixed noise plane.
double perlin_noise(double x, double y = 100.213, double z = 450.4215);

/// `v` moved from the range a..b to the range c..d: (v - a) / (b - a) × (d - c) + c.
double map_value(double v, double a, double b, double c, double d);

}  // namespace br::race
