#pragma once
// Conversions between the game's values and the engine's floats, shared by the shape checks
// and the world so both see exactly the same numbers. Internal to platform/physics.
#include <box2d/b2_math.h>

#include "platform/physics/types.h"
#include "platform/physics/units.h"

namespace br::phys::detail {

/// A point in px to engine metres.
inline b2Vec2 to_b2(Vec2 px) { return {static_cast<float>(px_to_m(px.x)), static_cast<float>(px_to_m(px.y))}; }
/// Engine metres to px.
inline Vec2 from_b2(b2Vec2 m) { return {m_to_px(m.x), m_to_px(m.y)}; }

}  // namespace br::phys::detail
