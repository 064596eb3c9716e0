#pragma once
// Animation curves: named channels that map a progress t in 0..1 to a value, used by tweens
// (ease curves, pulses, fades). A channel is a list of points (x = progress, y = value) joined
// either by straight lines or by a smooth Catmull–Rom spline through the points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::anim {

/// How a channel joins its points.
enum class CurveInterpolation {
  linear,  ///< straight lines between neighbouring points
  smooth,  ///< Catmull–Rom spline through every point (end points repeated)
};

/// One point of a channel.
struct CurvePoint {
  double x = 0;  ///< progress 0..1
  double y = 0;  ///< value at that progress
};

/// A named function of progress.
struct CurveChannel {
  std::string name;                                               ///< name callers look it up by
  CurveInterpolation interpolation = CurveInterpolation::linear;  ///< how points are joined
  std::vector<CurvePoint> points;                                 ///< sorted by x

  /// The value at progress t (clamped to the points' x range). No points: t itself;
  /// one point: its value.
  double evaluate(double t) const;
};

/// A set of channels, reached by index (as callers number them) or by name.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::string name) : name_(std::move(name)) {}

  /// Appends a channel; its points are sorted by x. Returns its index.
  std::size_t add_channel(CurveChannel channel);
  /// The channel at `index`, or nullptr.
  const CurveChannel* channel(std::size_t index) const;
  /// The first channel called `name`, or nullptr.
  const CurveChannel* channel(std::string_view name) const;
  /// Number of channels.
  std::size_t channel_count() const { return channels_.size(); }
  /// The curve's name.
  const std::string& name() const { return name_; }

  /// Channel `index` at progress t; a missing channel is the identity (returns t).
  double evaluate(std::size_t index, double t) const;
  /// Channel `name` at progress t; a missing channel is the identity (returns t).
  double evaluate(std::string_view name, double t) const;

  /// Reads {"name": "...", "channels": [{"name": "...", "type": "linear"|"smooth",
  /// "points": [[x, y], ...]}, ...]}. Bad input gives nullopt and one log line.
  static std::optional<Curve> from_json(const nlohmann::json& data);
  /// Reads a file {"curves": [curve, ...]}: the game's curves in their numbered order. A
  /// missing or bad file gives an empty list and one log line.
  static std::vector<Curve> load_file(const std::string& path);

 private:
  std::string name_;
  std::vector<CurveChannel> channels_;
};

}  // namespace br::anim
