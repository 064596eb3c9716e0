#pragma once
// GL-free geometry of draws: where the corners of a turned, scaled picture land, and the
// triangles of the primitive shapes. Everything comes out as triangle lists.
#include <array>
#include <span>
#include <vector>

#include "platform/gfx/types.h"
#include "platform/gfx/view.h"

namespace br::gfx {

/// Corners (top-left, top-right, bottom-right, bottom-left) of a w × h picture whose origin
/// (ox, oy) is placed at (x, y), scaled, then turned by angle degrees counter-clockwise on
/// screen about the origin.
std::array<Point, 4> quad_corners(double x, double y, double w, double h, double ox, double oy, double xscale,
                                  double yscale, double angle);

/// Appends two triangles of a quad with corners as from `quad_corners` and a texture rectangle
/// (u0, v0)–(u1, v1).
void append_quad(std::vector<Vertex>& out, const std::array<Point, 4>& corners, float u0, float v0, float u1, float v1,
                 Colour colour);

/// Appends a triangle strip as a triangle list.
void append_strip_as_list(std::vector<Vertex>& out, std::span<const Vertex> strip);

/// Triangles of a filled convex polygon (a fan from its first point).
void append_convex_fill(std::vector<Vertex>& out, std::span<const Point> polygon, Colour colour);

/// Triangles of a closed outline of a width along a polygon.
void append_outline(std::vector<Vertex>& out, std::span<const Point> polygon, double width, Colour colour);

/// Points of a circle, enough segments for the radius to look round.
std::vector<Point> circle_points(double x, double y, double radius);

/// Points of a rectangle with rounded corners (radius clamped to half the smaller side).
std::vector<Point> round_rectangle_points(double x1, double y1, double x2, double y2, double radius);

/// Triangles of a line of a width between two points, with optional round caps.
void append_line(std::vector<Vertex>& out, Point a, Point b, double width, Colour colour, bool round_caps);

/// The vertex colour of a draw: blend colour with alpha (0..1) folded into a.
Colour draw_colour(Colour colour, double alpha);

}  // namespace br::gfx
