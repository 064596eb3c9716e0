/*
 * Works out the points of pictures and shapes and turns them into vertices, three per triangle,
 * appended to the caller's list. quad_corners, circle_points and round_rectangle_points yield
 * points only; the append functions make the triangles. append_outline builds on append_line,
 * which in turn uses append_quad for the body and append_convex_fill for the caps.
 */
#include "platform/gfx/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace br::gfx {

std::array<Point, 4> quad_corners(double x, double y, double w, double h, double ox, double oy, double xscale,
                                  double yscale, double angle) {
  const double rad = angle * std::numbers::pi / 180.0;
  const double c = std::cos(rad), s = std::sin(rad);
  // Counter-clockwise on screen with y downward: (1, 0) turned by 90 degrees points up.
  auto place = [&](double px, double py) {
    // The origin is subtracted before scaling, so (ox, oy) lands on (x, y) at any scale and angle,
    // and a negative scale mirrors about it. At 90 degrees the offset (10, 0) becomes (0, -10).
    const double dx = (px - ox) * xscale, dy = (py - oy) * yscale;
    return Point{x + dx * c + dy * s, y - dx * s + dy * c};
  };
  return {place(0, 0), place(w, 0), place(w, h), place(0, h)};
}

void append_quad(std::vector<Vertex>& out, const std::array<Point, 4>& q, float u0, float v0, float u1, float v1,
                 Colour c) {
  auto v = [&](const Point& p, float u, float vv) {
    return Vertex{static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, u, vv};
  };
  const Vertex a = v(q[0], u0, v0), b = v(q[1], u1, v0), d = v(q[2], u1, v1), e = v(q[3], u0, v1);
  // The two triangles share the diagonal from top-left to bottom-right.
  out.insert(out.end(), {a, b, d, a, d, e});
}

void append_strip_as_list(std::vector<Vertex>& out, std::span<const Vertex> strip) {
  // Each vertex from the third on forms a triangle with the two before it: 5 vertices give 3
  // triangles, fewer than 3 give none.
  for (std::size_t i = 2; i < strip.size(); ++i) {
    out.insert(out.end(), {strip[i - 2], strip[i - 1], strip[i]});
  }
}

void append_convex_fill(std::vector<Vertex>& out, std::span<const Point> poly, Colour c) {
  auto v = [&](const Point& p) {
    return Vertex{static_cast<float>(p.x), static_cast<float>(p.y), c.r, c.g, c.b, c.a, 0, 0};
  };
  for (std::size_t i = 2; i < poly.size(); ++i) {
    out.insert(out.end(), {v(poly[0]), v(poly[i - 1]), v(poly[i])});
  }
}

void append_outline(std::vector<Vertex>& out, std::span<const Point> poly, double width, Colour c) {
  for (std::size_t i = 0; i < poly.size(); ++i) {
    append_line(out, poly[i], poly[(i + 1) % poly.size()], width, c, false);
  }
}

std::vector<Point> circle_points(double x, double y, double radius) {
  // A radius of 40 gives 30 segments; the limits take over below 16 and above 128.
  const int segments = std::clamp(static_cast<int>(radius * 0.75), 12, 96);
  std::vector<Point> pts;
  pts.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const double a = 2 * std::numbers::pi * i / segments;
    pts.push_back({x + radius * std::cos(a), y + radius * std::sin(a)});
  }
  return pts;
}

std::vector<Point> round_rectangle_points(double x1, double y1, double x2, double y2, double radius) {
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  // Needs the sorted sides above, which keep the upper bound from being negative. A 100 × 40
  // rectangle with radius 30 gets 20.
  radius = std::clamp(radius, 0.0, std::min(r - l, b - t) / 2);
  const int steps = std::clamp(static_cast<int>(radius / 2), 3, 24);
  std::vector<Point> pts;
  // Corner centres clockwise on screen from the top-left, each arc a quarter turn.
  const std::array<Point, 4> centres{
      {{l + radius, t + radius}, {r - radius, t + radius}, {r - radius, b - radius}, {l + radius, b - radius}}};
  for (int corner = 0; corner < 4; ++corner) {
    const double start = std::numbers::pi * (1 + corner * 0.5);
    // Both ends of an arc are included, so the result has 4 * (steps + 1) points: radius 20 gives
    // 10 steps and 44 points. With radius 0 the points of a corner coincide.
    for (int i = 0; i <= steps; ++i) {
      const double a = start + std::numbers::pi / 2 * i / steps;
      pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return pts;
}

void append_line(std::vector<Vertex>& out, Point a, Point b, double width, Colour colour, bool round_caps) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  // Equal ends have no direction and would divide by zero, so they make no quad; round caps still
  // draw a dot there.
  if (len > 0) {
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const std::array<Point, 4> q{
        {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}};
    append_quad(out, q, 0, 0, 0, 0, colour);
  }
  if (round_caps) {
    append_convex_fill(out, circle_points(a.x, a.y, width / 2), colour);
    append_convex_fill(out, circle_points(b.x, b.y, width / 2), colour);
  }
}

Colour draw_colour(Colour colour, double alpha) {
  // Clamping alpha first keeps the product from exceeding colour.a, so the cast to a byte cannot
  // wrap. Alpha 0.5 with a of 255 gives 127.5, rounded to 128.
  const double a = std::clamp(alpha, 0.0, 1.0) * colour.a;
  return {colour.r, colour.g, colour.b, static_cast<std::uint8_t>(std::lround(a))};
}

}  // namespace br::gfx
