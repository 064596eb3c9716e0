#pragma once
// Handles to bodies, shapes and joints of a physics world: a slot and a generation. A handle
// to something destroyed (by the caller, or by the engine when a joint's body goes) resolves
// to nothing; the default handle never resolves.
#include <cstdint>

namespace br::phys {

template <class Tag>
struct Handle {
  /// Slot in the world's table.
  uint32_t slot = 0;
  /// Generation of the slot when the handle was made; 0 means "no object".
  uint32_t generation = 0;
  /// True for a handle that was ever given out (it may still be stale).
  bool valid() const { return generation != 0; }
  friend bool operator==(const Handle&, const Handle&) = default;
};

struct BodyTag;
struct ShapeTag;
struct JointTag;
/// A rigid body.
using BodyId = Handle<BodyTag>;
/// One collision shape bound to a body.
using ShapeId = Handle<ShapeTag>;
/// A wheel or weld joint between two bodies.
using JointId = Handle<JointTag>;

}  // namespace br::phys
