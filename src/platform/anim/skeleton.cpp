/*
 * Samples keyframe tracks and finds bones, clips and skins by linear scan, returning indices or
 * pointers into the skeleton's own vectors.
 */
#include "platform/anim/skeleton.h"

#include <algorithm>

#include "platform/anim/spline.h"

namespace br::anim {

double Track::evaluate(double frame) const {
  if (keys.empty()) return 0;
  if (frame <= keys.front().frame) return keys.front().value;
  if (frame >= keys.back().frame) return keys.back().value;
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), frame, [](double f, const Key& k) { return f < k.frame; });
  // The early returns leave `frame` strictly between the first and last key, so both neighbours
  // exist.
  const Key& from = *(after - 1);
  const Key& to = *after;
  if (from.ease == KeyEase::step || channel == BoneChannel::frame) return from.value;
  // The divisor cannot be 0, since from.frame <= frame < to.frame. Keys 0 at frame 0 and 10 at
  // frame 4 give u = 0.25 at frame 1, so 2.5 when linear.
  double u = (frame - from.frame) / (to.frame - from.frame);
  if (from.ease == KeyEase::smooth) u = smoothstep(u);
  return from.value + (to.value - from.value) * u;
}

int Skeleton::find_bone(std::string_view name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

const Clip* Skeleton::find_clip(std::string_view name) const {
  for (const auto& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const Skin* Skeleton::find_skin(std::string_view name) const {
  for (const auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace br::anim
