#pragma once
// Body definitions for tests (set field by field: GCC warns about designated initialisers
// that leave out members of class type).
#include "platform/physics/types.h"

namespace br::phys::testing {

inline BodyDef body_at(BodyKind kind, Vec2 position, Owner owner = {}) {
  BodyDef d;
  d.kind = kind;
  d.position = position;
  d.owner = owner;
  return d;
}
inline BodyDef fixed_at(Vec2 position, Owner owner = {}) { return body_at(BodyKind::fixed, position, owner); }
inline BodyDef dynamic_at(Vec2 position, Owner owner = {}) { return body_at(BodyKind::dynamic, position, owner); }

}  // namespace br::phys::testing
