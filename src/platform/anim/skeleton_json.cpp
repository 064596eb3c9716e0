// Reading skeleton files (the format of SKELETON_FORMAT.md).
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/anim/skeleton.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace br::anim {

namespace {

using nlohmann::json;

// Thrown inside the reader only; from_json turns it into a log line.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An absent key gives the fallback, but a key that is present with the wrong type is an error,
// null included. A misspelt value therefore fails the file instead of quietly becoming a default.
double number(const json& object, const char* key, double fallback) {
  const auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) throw FormatError(std::string("\"") + key + "\" is not a number");
  const double v = it->get<double>();
  // NaN has to stop here: every ordered comparison with it is false, so it would pass checks such
  // as length <= 0 and break the ordering the key sort relies on.
  if (!std::isfinite(v)) throw FormatError(std::string("\"") + key + "\" is not finite");
  return v;
}

const json& object_at(const json& parent, const char* key) {
  // Static because callers loop over items() of the returned reference, which must outlive this
  // call. An absent section then reads as one with no entries.
  static const json empty = json::object();
  const auto it = parent.find(key);
  if (it == parent.end()) return empty;
  if (!it->is_object()) throw FormatError(std::string("\"") + key + "\" is not an object");
  return *it;
}

// Overlays the fields found in `data` on `base`. With a base of image "arm" and x 4, the data
// {"image": "arm_red"} gives "arm_red" still at x 4.
ImagePart read_part(const json& data, const ImagePart& base) {
  if (!data.is_object()) throw FormatError("a part is not an object");
  ImagePart part = base;
  if (const auto it = data.find("image"); it != data.end()) {
    if (!it->is_string()) throw FormatError("a part's \"image\" is not text");
    part.image = *it;
  }
  // Tested after the overlay, so a part may leave out its image only when the base already has
  // one.
  if (part.image.empty()) throw FormatError("a part has no image");
  // Checked before the cast: a frame an int cannot hold would make it undefined.
  const double frame = number(data, "frame", part.frame);
  if (frame < 0 || frame > std::numeric_limits<int>::max()) throw FormatError("a part's \"frame\" is out of range");
  // The cast drops any fraction, so 2.7 becomes frame 2.
  part.frame = static_cast<int>(frame);
  part.x = number(data, "x", part.x);
  part.y = number(data, "y", part.y);
  part.rotation = number(data, "rotation", part.rotation);
  part.scale_x = number(data, "scale_x", part.scale_x);
  part.scale_y = number(data, "scale_y", part.scale_y);
  return part;
}

// Builds the list in file order, and a bone's position in it becomes the index that parents,
// tracks and skin parts store. Reordering the result would break all three.
std::vector<Bone> read_bones(const json& data) {
  const auto list = data.find("bones");
  if (list == data.end() || !list->is_array() || list->empty()) throw FormatError("no bone list");
  std::vector<Bone> bones;
  for (const auto& b : *list) {
    if (!b.is_object()) throw FormatError("a bone is not an object");
    Bone bone;
    const auto name = b.find("name");
    if (name == b.end() || !name->is_string() || name->get<std::string>().empty())
      throw FormatError("a bone has no name");
    bone.name = *name;
    // Clips and skins refer to bones by name, so a second bone of the same name could never be
    // reached.
    for (const auto& other : bones)
      if (other.name == bone.name) throw FormatError("bone \"" + bone.name + "\" appears twice");
    if (const auto parent = b.find("parent"); parent != b.end() && !parent->is_null()) {
      if (!parent->is_string()) throw FormatError("bone \"" + bone.name + "\": parent is not text");
      const std::string parent_name = *parent;
      if (!parent_name.empty()) {
        // Only bones already read are searched, and the current one is not among them yet. That
        // rules out self-parenting and cycles, and lets bone_transforms work in a single forward
        // pass.
        const auto it = std::find_if(bones.begin(), bones.end(), [&](const Bone& o) { return o.name == parent_name; });
        if (it == bones.end())
          throw FormatError("bone \"" + bone.name + "\": parent \"" + parent_name + "\" is not an earlier bone");
        bone.parent = static_cast<int>(it - bones.begin());
      }
    }
    bone.x = number(b, "x", 0);
    bone.y = number(b, "y", 0);
    bone.rotation = number(b, "rotation", 0);
    bone.scale_x = number(b, "scale_x", 1);
    bone.scale_y = number(b, "scale_y", 1);
    // The default is the bone's own index, so a file without orders draws in list order. An
    // explicit 0.5 slips a bone between those at 0 and 1.
    bone.order = number(b, "order", static_cast<double>(bones.size()));
    if (const auto part = b.find("part"); part != b.end() && !part->is_null())
      bone.part = read_part(*part, ImagePart{});
    bones.push_back(std::move(bone));
  }
  return bones;
}

BoneChannel channel_named(const std::string& name) {
  static const std::pair<const char*, BoneChannel> kNames[] = {{"x", BoneChannel::x},
                                                               {"y", BoneChannel::y},
                                                               {"rotation", BoneChannel::rotation},
                                                               {"scale_x", BoneChannel::scale_x},
                                                               {"scale_y", BoneChannel::scale_y},
                                                               {"frame", BoneChannel::frame},
                                                               {"alpha", BoneChannel::alpha}};
  for (const auto& [n, c] : kNames)
    if (name == n) return c;
  // A misspelt channel rejects the file rather than leaving the bone silently unanimated.
  throw FormatError("unknown channel \"" + name + "\"");
}

KeyEase ease_named(const json& key) {
  const auto it = key.find("ease");
  if (it == key.end()) return KeyEase::linear;
  // Comparing a JSON value with text is simply false for a number or other type, so those fall
  // through to the throw. dump() there can print any type.
  if (*it == "linear") return KeyEase::linear;
  if (*it == "smooth") return KeyEase::smooth;
  if (*it == "step") return KeyEase::step;
  throw FormatError("unknown ease " + it->dump());
}

Clip read_clip(const std::string& name, const json& data, const std::vector<Bone>& bones) {
  if (!data.is_object()) throw FormatError("clip \"" + name + "\" is not an object");
  Clip clip;
  clip.name = name;
  // The fallback of 0 makes a missing length fail the check below, while fps has a usable default.
  clip.length = number(data, "length", 0);
  clip.fps = number(data, "fps", 60);
  if (clip.length <= 0) throw FormatError("clip \"" + name + "\" needs a length above 0");
  if (clip.fps <= 0) throw FormatError("clip \"" + name + "\" needs fps above 0");
  if (const auto loop = data.find("loop"); loop != data.end()) {
    if (!loop->is_boolean()) throw FormatError("clip \"" + name + "\": loop is not true or false");
    clip.loop = *loop;
  }
  if (const auto events = data.find("events"); events != data.end()) {
    if (!events->is_array()) throw FormatError("clip \"" + name + "\": events is not a list");
    for (const auto& e : *events) {
      // The order of these tests matters: operator[] on a const object requires the key to exist,
      // so contains must come first.
      if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
        throw FormatError("clip \"" + name + "\": an event has no name");
      const double frame = number(e, "frame", 0);
      // Frame `length` is excluded because in a loop it is the same moment as frame 0 of the next
      // round. A 10-frame clip accepts 9.5 but not 10.
      if (frame < 0 || frame >= clip.length) throw FormatError("clip \"" + name + "\": event frame outside the clip");
      clip.events.push_back({e["name"].get<std::string>(), frame});
    }
    // The file may list events in any order; those sharing a frame keep their file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.frame < b.frame; });
  }
  for (const auto& [bone_key, channels] : object_at(data, "tracks").items()) {
    const std::string& bone_name = bone_key;  // clang 14 cannot capture a structured binding in a lambda
    const auto bone = std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == bone_name; });
    if (bone == bones.end()) throw FormatError("clip \"" + name + "\": unknown bone \"" + bone_name + "\"");
    if (!channels.is_object())
      throw FormatError("clip \"" + name + "\": tracks of \"" + bone_name + "\" are not an object");
    for (const auto& [channel_name, keys] : channels.items()) {
      Track track;
      // Stored as an index, so playback needs no name lookup and can use it on the bone list
      // unchecked.
      track.bone = static_cast<int>(bone - bones.begin());
      track.channel = channel_named(channel_name);
      // An empty key list is refused here, which keeps the promise that a track has at least one
      // key.
      if (!keys.is_array() || keys.empty())
        throw FormatError("clip \"" + name + "\": track \"" + bone_name + "." + channel_name + "\" has no keys");
      for (const auto& k : keys) {
        if (!k.is_object()) throw FormatError("clip \"" + name + "\": a key is not an object");
        // Without this test, number's fallback would turn a forgotten value into 0. A missing
        // frame, by contrast, does mean frame 0.
        if (!k.contains("value")) throw FormatError("clip \"" + name + "\": a key has no value");
        // Key frames are not held to the clip's length. In a 10-frame loop a key at frame 10 is
        // never reached, yet it still steers the values between the previous key and the wrap.
        track.keys.push_back({number(k, "frame", 0), number(k, "value", 0), ease_named(k)});
      }
      // Track::evaluate does a binary search, so the keys must be sorted. Being stable, the sort
      // lets two keys on one middle frame make a jump: the value runs to the first, then goes on
      // from the second.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const Key& a, const Key& b) { return a.frame < b.frame; });
      clip.tracks.push_back(std::move(track));
    }
  }
  return clip;
}

std::vector<Skin> read_skins(const json& data, const std::vector<Bone>& bones) {
  std::vector<Skin> skins;
  for (const auto& [skin_name, parts] : object_at(data, "skins").items()) {
    if (!parts.is_object()) throw FormatError("skin \"" + skin_name + "\" is not an object");
    Skin skin;
    skin.name = skin_name;
    for (const auto& [bone_key, part] : parts.items()) {
      const std::string& bone_name = bone_key;  // see read_clip: clang 14 cannot capture a binding
      const auto bone = std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == bone_name; });
      if (bone == bones.end()) throw FormatError("skin \"" + skin_name + "\": unknown bone \"" + bone_name + "\"");
      // The bone's own part is the base, so a skin entry lists only what differs. For a bone
      // without a part the base is blank and the entry must name an image.
      skin.parts.emplace_back(static_cast<int>(bone - bones.begin()),
                              read_part(part, bone->part.value_or(ImagePart{})));
    }
    skins.push_back(std::move(skin));
  }
  return skins;
}

// Bones are read first because skins and clips resolve bone names against them. Any failure drops
// the whole skeleton, so callers get a complete one or nothing.
std::optional<Skeleton> read_skeleton(const json& data, const std::string& source) {
  try {
    if (!data.is_object()) throw FormatError("not an object");
    Skeleton skeleton;
    skeleton.bones = read_bones(data);
    skeleton.skins = read_skins(data, skeleton.bones);
    for (const auto& [name, clip] : object_at(data, "clips").items())
      skeleton.clips.push_back(read_clip(name, clip, skeleton.bones));
    return skeleton;
  } catch (const std::exception& e) {
    log::line("skeleton " + source + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::optional<Skeleton> Skeleton::from_json(const json& data) { return read_skeleton(data, "data"); }

std::optional<Skeleton> Skeleton::load_file(const std::string& path) {
  const std::optional<std::string> text = storage::read_text(path);
  if (!text) {
    log::line("skeleton: cannot open \"" + path + "\"");
    return std::nullopt;
  }
  const json data = parse_json(*text, path);
  // A discarded value means the text did not parse. It gets its own message, since read_skeleton
  // would only report that it is not an object.
  if (data.is_discarded()) {
    log::line("skeleton: \"" + path + "\" is not JSON");
    return std::nullopt;
  }
  return read_skeleton(data, "\"" + path + "\"");
}

}  // namespace br::anim
