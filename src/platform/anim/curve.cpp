/*
 * Loads animation curves from JSON and evaluates their channels. load_file and from_json both go
 * through read_curve, which checks each channel and hands it to add_channel, where its points are
 * sorted. CurveChannel::evaluate depends on that order for its binary search. Lookups by index or
 * name fall back to returning t when the channel is missing.
 */
#include "platform/anim/curve.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/anim/spline.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace br::anim {

double CurveChannel::evaluate(double t) const {
  if (points.empty()) return t;
  // NaN would fail both range checks below and send the search past the last point.
  if (std::isnan(t)) t = 0;
  if (t <= points.front().x) return points.front().y;
  // Past these two returns t lies strictly inside the range, so the search finds an i from 1 to
  // the last index and both neighbours exist.
  if (t >= points.back().x) return points.back().y;
  // First point strictly after t; the segment is [i - 1, i].
  const auto after =
      std::upper_bound(points.begin(), points.end(), t, [](double v, const CurvePoint& p) { return v < p.x; });
  const std::size_t i = static_cast<std::size_t>(after - points.begin());
  const CurvePoint& a = points[i - 1];
  const CurvePoint& b = points[i];
  const double span = b.x - a.x;
  // Progress within the segment: between x = 0.2 and x = 0.6, t = 0.3 gives 0.25. Where two inner
  // points share an x the curve jumps, and at that x the later point's value is used.
  const double u = span > 0 ? (t - a.x) / span : 1.0;
  if (interpolation == CurveInterpolation::linear) return a.y + (b.y - a.y) * u;
  // The spline needs a point on each side of the segment; at either end the segment's own end
  // point is repeated.
  const double before = i >= 2 ? points[i - 2].y : a.y;
  const double next = i + 1 < points.size() ? points[i + 1].y : b.y;
  return catmull_rom(before, a.y, b.y, next, u);
}

std::size_t Curve::add_channel(CurveChannel channel) {
  // Stable, so points with equal x keep their given order, which decides the direction of a jump.
  std::stable_sort(channel.points.begin(), channel.points.end(),
                   [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
  channels_.push_back(std::move(channel));
  return channels_.size() - 1;
}

const CurveChannel* Curve::channel(std::size_t index) const {
  // The pointer refers into the vector, so a later add_channel may invalidate it.
  return index < channels_.size() ? &channels_[index] : nullptr;
}

const CurveChannel* Curve::channel(std::string_view name) const {
  for (const auto& c : channels_)
    if (c.name == name) return &c;
  return nullptr;
}

double Curve::evaluate(std::size_t index, double t) const {
  const CurveChannel* c = channel(index);
  return c ? c->evaluate(t) : t;
}

double Curve::evaluate(std::string_view name, double t) const {
  const CurveChannel* c = channel(name);
  return c ? c->evaluate(t) : t;
}

namespace {

std::optional<Curve> read_curve(const nlohmann::json& data, const std::string& source) {
  auto fail = [&](const std::string& why) {
    log::line("anim curve " + source + ": " + why);
    return std::optional<Curve>{};
  };
  if (!data.is_object()) return fail("not an object");
  Curve curve(JsonReader(data, "anim curve " + source).get("name", ""));
  const auto channels = data.find("channels");
  if (channels == data.end() || !channels->is_array()) return fail("no channel list");
  for (const auto& c : *channels) {
    if (!c.is_object()) return fail("channel is not an object");
    CurveChannel channel;
    if (const auto n = c.find("name"); n != c.end() && n->is_string()) channel.name = *n;
    const auto type = c.find("type");
    // A missing type stays linear, but an unknown one rejects the whole curve.
    if (type != c.end()) {
      if (*type == "smooth")
        channel.interpolation = CurveInterpolation::smooth;
      else if (*type != "linear")
        return fail("unknown channel type in \"" + channel.name + "\"");
    }
    const auto points = c.find("points");
    if (points == c.end() || !points->is_array()) return fail("channel without points");
    // An empty list is accepted and makes the channel return t unchanged.
    for (const auto& p : *points) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        return fail("bad point in \"" + channel.name + "\"");
      channel.points.push_back({p[0].get<double>(), p[1].get<double>()});
    }
    curve.add_channel(std::move(channel));
  }
  return curve;
}

}  // namespace

std::optional<Curve> Curve::from_json(const nlohmann::json& data) { return read_curve(data, "data"); }

std::vector<Curve> Curve::load_file(const std::string& path) {
  const std::string source = "\"" + path + "\"";
  const std::optional<std::string> text = storage::read_text(path);
  const nlohmann::json data = text ? parse_json(*text, path) : nlohmann::json();
  if (!text || data.is_discarded() || !data.is_object() || !data.contains("curves") || !data["curves"].is_array()) {
    log::line("anim curve " + source + ": not a curve file");
    return {};
  }
  std::vector<Curve> curves;
  for (const auto& c : data["curves"]) {
    auto curve = read_curve(c, source);
    // One bad curve drops the whole list: skipping it would shift the numbers of those after it.
    // read_curve has already logged the reason.
    if (!curve) return {};
    curves.push_back(std::move(*curve));
  }
  return curves;
}

}  // namespace br::anim
