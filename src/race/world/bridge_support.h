#pragma once
// What the bridges and the log pile share: picture sizes read without drawing, the fixed body
// a bridge stands on, and the registration of the four types with the track spawner.
#include <string_view>

#include "platform/engine/entity.h"
#include "platform/physics/handles.h"
#include "race/track/picture_size.h"

namespace br::phys {
class World;
}

namespace br::race {

/// Width and height of a picture in design pixels; (0, 0) without a renderer or for a name
/// the atlas lacks.
PictureSize image_size(std::string_view name);

/// A fixed body at the entity's position, owned by it; invalid without a race world.
phys::BodyId make_fixed_body(engine::Entity& owner);

/// The 50 px deep deck of a stone or metal bridge, `width` px long from the owner's position
/// (friction 1, group 1), on a new fixed body stored in `body`; the wheels' deck contacts are
/// registered with the world. An empty shape when there is no world or the width is not positive.
phys::ShapeId make_bridge_deck(engine::Entity& owner, phys::BodyId& body, double width);

/// Destroys a body of the race world when both still exist; then empties the handle.
void free_race_body(phys::BodyId& body);

/// Registers sp_metal_bridge, sp_stone_bridge, sp_hanging_bridge and sp_logs with the track
/// spawner (and the plank and anchor types with the type registry).
void register_bridge_types();

/// Registers the wheels' contacts with the decks once per world (again: nothing): a wheel on a
/// plank, stone or metal deck is grounded, and one caught below a plank's middle line is pushed
/// 20 px up. The handlers also let every car's wheels meet the stone and metal decks.
void register_bridge_contacts(phys::World& world);

}  // namespace br::race
