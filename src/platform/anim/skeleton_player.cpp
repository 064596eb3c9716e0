/*
 * Moves a playhead through the current clip and combines clip, skin and resting bones into parts
 * ready to draw. A caller sets a skeleton, then a clip and perhaps a skin, and calls advance once
 * per game frame; pose reads the playhead without moving it. The clip and skin are raw pointers
 * into the skeleton that the shared pointer keeps alive, so changing the skeleton must clear both.
 */
#include "platform/anim/skeleton_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace br::anim {

namespace {
// A very fast clip could wrap many times in one advance; events are listed for this many
// loops at most so a silly speed cannot flood the caller.
constexpr int kMaxEventLoops = 64;
}  // namespace

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton) { set_skeleton(std::move(skeleton)); }

void SkeletonPlayer::set_skeleton(std::shared_ptr<const Skeleton> skeleton) {
  skeleton_ = std::move(skeleton);
  clip_ = nullptr;
  skin_ = nullptr;
  frame_ = 0;
  stopped_ = false;
}

bool SkeletonPlayer::set_clip(std::string_view name) {
  const Clip* clip = skeleton_ ? skeleton_->find_clip(name) : nullptr;
  if (!clip) {
    log::line("skeleton: no clip \"" + std::string(name) + "\"");
    return false;
  }
  clip_ = clip;
  frame_ = 0;
  stopped_ = false;
  return true;
}

std::string_view SkeletonPlayer::clip_name() const { return clip_ ? std::string_view(clip_->name) : ""; }

void SkeletonPlayer::set_game_fps(double fps) {
  // NaN fails this test as well, so advance never divides by zero or by a negative rate.
  if (fps > 0) game_fps_ = fps;
}

void SkeletonPlayer::set_frame(double frame) {
  if (!clip_ || !std::isfinite(frame)) return;
  const double length = clip_->length;
  if (clip_->loop) {
    // fmod keeps the sign of its input: in a 10-frame loop -1 stays -1, and the next line makes it
    // 9.
    frame_ = std::fmod(frame, length);
    if (frame_ < 0) frame_ += length;
    // Adding length to a tiny negative value can round to length itself, which lies outside the
    // range.
    if (frame_ >= length) frame_ = 0;
  } else {
    frame_ = std::clamp(frame, 0.0, length);
  }
  stopped_ = false;
}

void SkeletonPlayer::collect_events(double from, double to, AdvanceResult& out) const {
  if (clip_->events.empty() || from == to) return;
  const double length = clip_->length;
  const bool forward = to > from;
  const double low = std::min(from, to), high = std::max(from, to);
  // Unroll the loop: the event at frame f also sits at f + m·length.
  const double first_loop = std::floor(low / length);
  // Going from 9 to 11 in a 10-frame loop, an event at frame 1 has copies at 1 and 11, and only 11
  // is inside.
  std::vector<std::pair<double, const std::string*>> passed;
  for (int m = 0; m <= kMaxEventLoops; ++m) {
    const double base = (first_loop + m) * length;
    if (base > high + kEpsilon) break;
    for (const auto& e : clip_->events) {
      const double t = base + e.frame;
      // Forward passes (from, to]; backward passes [to, from).
      const bool inside =
          forward ? (t > from + kEpsilon && t <= to + kEpsilon) : (t >= to - kEpsilon && t < from - kEpsilon);
      if (inside) passed.emplace_back(t, &e.name);
    }
  }
  // Copies are gathered in rising time, so a backward pass needs them reversed. Events on the same
  // frame keep their clip order both ways.
  std::stable_sort(passed.begin(), passed.end(),
                   [forward](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
  for (const auto& [t, name] : passed) out.events.push_back(*name);
}

AdvanceResult SkeletonPlayer::advance() {
  AdvanceResult result;
  if (!clip_ || stopped_) return result;
  // A 30 fps clip at speed 1 in a 60 fps game moves half a clip frame per advance.
  const double delta = speed_ * clip_->fps / game_fps_;
  if (delta == 0 || !std::isfinite(delta)) return result;
  const double length = clip_->length;
  const double target = frame_ + delta;

  if (!clip_->loop) {
    const double clamped = std::clamp(target, 0.0, length);
    collect_events(frame_, clamped, result);
    frame_ = clamped;
    // Frame 0 is still shown when moving backward, so the end comes only on going below it: from
    // frame 1 at -1 per advance, the first lands on 0 and the second ends the clip.
    const bool at_end = delta > 0 ? target >= length - kEpsilon : target < -kEpsilon;
    if (at_end) {
      frame_ = delta > 0 ? length : 0;
      stopped_ = true;
      result.loops_ended = 1;
    }
    return result;
  }

  // Takes the target before wrapping, because the wrapped playhead no longer tells which way or
  // how far it moved.
  collect_events(frame_, target, result);
  // Whole loops passed; the small tolerance makes 1/3 + 1/3 + 1/3 reach a length of 1.
  const double loops = std::floor((target + kEpsilon) / length);
  // With length 10, target 10.5 gives 1 loop and frame 0.5, while -1 gives -1 loops and frame 9.
  // max removes the tiny negative left when the tolerance counts a loop just short of its end.
  frame_ = std::max(0.0, target - loops * length);
  if (frame_ >= length) frame_ = 0;
  const double ended = std::fabs(loops);
  // Capped before the cast, since a double too large for int makes the conversion undefined.
  result.loops_ended = ended > 1e9 ? 1000000000 : static_cast<int>(ended);
  return result;
}

bool SkeletonPlayer::set_skin(std::string_view name) {
  if (name.empty()) {
    skin_ = nullptr;
    return true;
  }
  const Skin* skin = skeleton_ ? skeleton_->find_skin(name) : nullptr;
  if (!skin) {
    log::line("skeleton: no skin \"" + std::string(name) + "\"");
    return false;
  }
  skin_ = skin;
  return true;
}

std::string_view SkeletonPlayer::skin_name() const { return skin_ ? std::string_view(skin_->name) : ""; }

namespace {
// A bone's animated offsets at one frame.
struct BoneState {
  // Neutral values: adding 0 or multiplying by 1 leaves a bone without tracks in its rest pose.
  double x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, alpha = 1;
  double frame = 0;
  bool has_frame = false;
};
}  // namespace

std::vector<Affine> SkeletonPlayer::bone_transforms() const {
  std::vector<Affine> world;
  if (!skeleton_) return world;
  const auto& bones = skeleton_->bones;
  std::vector<BoneState> state(bones.size());
  if (clip_) {
    for (const auto& track : clip_->tracks) {
      BoneState& s = state[static_cast<std::size_t>(track.bone)];
      const double v = track.evaluate(frame_);
      switch (track.channel) {
        case BoneChannel::x:
          s.x = v;
          break;
        case BoneChannel::y:
          s.y = v;
          break;
        case BoneChannel::rotation:
          s.rotation = v;
          break;
        case BoneChannel::scale_x:
          s.scale_x = v;
          break;
        case BoneChannel::scale_y:
          s.scale_y = v;
          break;
        case BoneChannel::frame:
          break;
        case BoneChannel::alpha:
          break;
      }
    }
  }
  world.reserve(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = bones[i];
    const BoneState& s = state[i];
    const Affine local =
        Affine::from_parts(b.x + s.x, b.y + s.y, b.rotation + s.rotation, b.scale_x * s.scale_x, b.scale_y * s.scale_y);
    // The parent's entry is already filled in because parents come first in the list.
    world.push_back(b.parent >= 0 ? world[static_cast<std::size_t>(b.parent)] * local : local);
  }
  return world;
}

std::vector<PartPose> SkeletonPlayer::pose() const {
  std::vector<PartPose> parts;
  if (!skeleton_) return parts;
  const auto world = bone_transforms();
  const auto& bones = skeleton_->bones;
  // -1 means the clip sets no frame for the bone, so the part's own frame is used.
  std::vector<double> frame_override(bones.size(), -1), alpha(bones.size(), 1);
  if (clip_) {
    for (const auto& track : clip_->tracks) {
      const auto i = static_cast<std::size_t>(track.bone);
      // floor holds each image until the next whole number, and max keeps a negative key from
      // reading as "not set".
      if (track.channel == BoneChannel::frame) frame_override[i] = std::max(0.0, std::floor(track.evaluate(frame_)));
      if (track.channel == BoneChannel::alpha) alpha[i] = std::clamp(track.evaluate(frame_), 0.0, 1.0);
    }
  }
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < bones.size(); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return bones[a].order < bones[b].order; });
  for (const std::size_t i : order) {
    const ImagePart* part = bones[i].part ? &*bones[i].part : nullptr;
    // A skin part replaces the bone's own part entirely, and can also give one to a bone that has
    // none.
    if (skin_)
      for (const auto& [bone, skin_part] : skin_->parts)
        if (static_cast<std::size_t>(bone) == i) part = &skin_part;
    if (!part) continue;
    PartPose p;
    p.bone = static_cast<int>(i);
    p.image = part->image;
    p.frame = frame_override[i] >= 0 ? static_cast<int>(frame_override[i]) : part->frame;
    p.transform = world[i] * Affine::from_parts(part->x, part->y, part->rotation, part->scale_x, part->scale_y);
    // Opacity belongs to this bone alone; fading a parent does not fade its children.
    p.alpha = alpha[i];
    parts.push_back(p);
  }
  return parts;
}

}  // namespace br::anim
