#pragma once
// Plays the clips of a skeleton, one game frame at a time.
//
// Timing: a clip of length L frames has its playhead in [0, L). Each advance moves it by
// speed × clip fps / game fps clip frames. When the playhead reaches L (within 0.00001) the
// loop has ended: the end is counted once and the playhead wraps to what is left past L, so
// at speed 1 and clip fps = game fps a 10-frame clip shows frames 0..9 and reports its end
// on every 10th advance. Moving backward (negative speed), the loop ends when the playhead
// goes below 0 and wraps to L minus the overshoot. A clip that does not loop stops on L
// (or 0 backward) and reports its end once. Named events are reported when the playhead
// reaches their frame while moving (an event on frame 0 fires as a loop wraps onto it).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/affine.h"
#include "platform/anim/skeleton.h"

namespace br::anim {

/// What one advance passed.
struct AdvanceResult {
  int loops_ended = 0;              ///< how many times the clip reached its end (0 or 1 at sane speeds)
  std::vector<std::string> events;  ///< names of the clip events passed, in order
};

/// One image part posed for drawing, in skeleton space (the figure's origin at (0, 0)).
struct PartPose {
  int bone = 0;            ///< bone index
  std::string_view image;  ///< atlas image name (lives as long as the skeleton)
  int frame = 0;           ///< image frame
  Affine transform;        ///< places the image's origin, turn and scale
  double alpha = 1;        ///< opacity 0..1
};

/// The state of one animated figure: a skeleton, its current clip, playhead, speed and skin.
class SkeletonPlayer {
 public:
  /// A player with no skeleton: it poses nothing and ignores clips.
  SkeletonPlayer() = default;
  /// A player of `skeleton` with no clip set.
  explicit SkeletonPlayer(std::shared_ptr<const Skeleton> skeleton);

  /// Changes the skeleton; the clip and skin are cleared, speed is kept.
  void set_skeleton(std::shared_ptr<const Skeleton> skeleton);
  /// The skeleton, or nullptr.
  const Skeleton* skeleton() const { return skeleton_.get(); }

  /// Starts the clip `name` at frame 0. An unknown name keeps the current clip, writes one
  /// log line and returns false.
  bool set_clip(std::string_view name);
  /// The current clip's name, "" when none.
  std::string_view clip_name() const;
  /// The current clip, or nullptr.
  const Clip* clip() const { return clip_; }

  /// Playback speed: 1 is the clip's own fps, 2 double, 0 frozen, negative backward.
  void set_speed(double speed) { speed_ = speed; }
  /// Playback speed.
  double speed() const { return speed_; }
  /// Frame rate of the game loop that calls advance (60 unless changed; values <= 0 ignored).
  void set_game_fps(double fps);

  /// Playhead in clip frames, 0 <= frame < length (length for a stopped one-shot clip).
  double frame() const { return frame_; }
  /// Moves the playhead; a looping clip wraps the value into [0, length), a one-shot clip
  /// clamps it to [0, length] and may play again.
  void set_frame(double frame);
  /// Frames in one loop of the current clip (0 when none).
  double length() const { return clip_ ? clip_->length : 0; }

  /// One game frame of playback.
  AdvanceResult advance();

  /// Uses the parts of skin `name`; "" returns to the bones' own parts. Unknown: log, false.
  bool set_skin(std::string_view name);
  /// The current skin's name, "" when none.
  std::string_view skin_name() const;

  /// World transform of every bone at the playhead, in skeleton space, by bone index.
  std::vector<Affine> bone_transforms() const;
  /// Every image part at the playhead, in draw order (back first).
  std::vector<PartPose> pose() const;

 private:
  void collect_events(double from, double to, AdvanceResult& out) const;

  std::shared_ptr<const Skeleton> skeleton_;
  const Clip* clip_ = nullptr;
  const Skin* skin_ = nullptr;
  double speed_ = 1;
  double game_fps_ = 60;
  double frame_ = 0;
  bool stopped_ = false;  // a one-shot clip has reported its end
};

}  // namespace br::anim
