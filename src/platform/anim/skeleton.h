#pragma once
// Skeleton data: a tree of bones, each optionally carrying an image part, named skins that
// swap parts, and named clips of keyframed bone channels. The file format is described in
// SKELETON_FORMAT.md; SkeletonPlayer plays the clips.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::anim {

/// An image drawn at a bone: an atlas image frame placed relative to the bone.
struct ImagePart {
  std::string image;    ///< atlas image name
  int frame = 0;        ///< frame of that image
  double x = 0, y = 0;  ///< offset from the bone in the bone's axes, pixels
  double rotation = 0;  ///< extra turn in degrees, counter-clockwise positive
  double scale_x = 1;   ///< horizontal scale of the image
  double scale_y = 1;   ///< vertical scale of the image
};

/// One bone. Parents always come before their children in Skeleton::bones.
struct Bone {
  std::string name;                 ///< unique name
  int parent = -1;                  ///< index of the parent bone, -1 for a root
  double x = 0, y = 0;              ///< rest position in the parent's axes, pixels
  double rotation = 0;              ///< rest turn in degrees, counter-clockwise positive
  double scale_x = 1, scale_y = 1;  ///< rest scale
  std::optional<ImagePart> part;    ///< what is drawn at the bone, if anything
  double order = 0;                 ///< draw order: smaller first (behind); ties keep bone order
};

/// A bone property that a clip animates.
enum class BoneChannel {
  x,         ///< added to the rest x
  y,         ///< added to the rest y
  rotation,  ///< added to the rest turn, degrees
  scale_x,   ///< multiplies the rest scale_x
  scale_y,   ///< multiplies the rest scale_y
  frame,     ///< replaces the part's image frame (held, never blended)
  alpha,     ///< opacity of the part 0..1 (1 when not animated)
};

/// How a key moves on to the next key.
enum class KeyEase {
  linear,  ///< straight line
  smooth,  ///< eases out of this key and into the next
  step,    ///< holds this key's value until the next key
};

/// One keyframe.
struct Key {
  double frame = 0;                ///< clip frame of the key
  double value = 0;                ///< value at that frame
  KeyEase ease = KeyEase::linear;  ///< how the value moves to the next key
};

/// The keys of one channel of one bone.
struct Track {
  int bone = 0;                                 ///< bone index
  BoneChannel channel = BoneChannel::rotation;  ///< animated property
  std::vector<Key> keys;                        ///< sorted by frame, at least one

  /// The value at `frame`: the first key's value before it, the last key's after it.
  double evaluate(double frame) const;
};

/// A named moment of a clip, reported when the playhead passes it.
struct ClipEvent {
  std::string name;  ///< event name
  double frame = 0;  ///< clip frame, 0 <= frame < length
};

/// A named animation.
struct Clip {
  std::string name;               ///< name callers set it by ("idle", "open", ...)
  double length = 1;              ///< frames in one loop (> 0)
  double fps = 60;                ///< clip frames per second at speed 1 (> 0)
  bool loop = true;               ///< restarts after the end; else stops on its last frame
  std::vector<Track> tracks;      ///< animated channels
  std::vector<ClipEvent> events;  ///< named moments, sorted by frame
};

/// A named set of replacement parts, by bone.
struct Skin {
  std::string name;                              ///< skin name
  std::vector<std::pair<int, ImagePart>> parts;  ///< bone index and its part in this skin
};

/// A whole skeleton file.
struct Skeleton {
  std::vector<Bone> bones;  ///< parents first
  std::vector<Clip> clips;  ///< named clips
  std::vector<Skin> skins;  ///< named skins

  /// Index of the bone called `name`, or -1.
  int find_bone(std::string_view name) const;
  /// The clip called `name`, or nullptr.
  const Clip* find_clip(std::string_view name) const;
  /// The skin called `name`, or nullptr.
  const Skin* find_skin(std::string_view name) const;

  /// Reads the JSON format of SKELETON_FORMAT.md. Bad input gives nullopt and one log line.
  static std::optional<Skeleton> from_json(const nlohmann::json& data);
  /// Reads a skeleton file; a missing or corrupt file gives nullopt and one log line.
  static std::optional<Skeleton> load_file(const std::string& path);
};

}  // namespace br::anim
