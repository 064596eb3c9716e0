#pragma once
// The editor toolkit's physics side: the race's physics world, and static shapes bound to a
// body from triangles and road strips.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/physics/handles.h"

namespace br::phys {
class World;
}

namespace br::race {

/// Creates the race's physics world (0.02 m per px, gravity (0, 15), 60 steps per second) in
/// race_state().physics_world and steps it at the physics point of every frame.
phys::World& create_physics_in_room();

/// One static polygon per triangle (density 0, friction 1, the group) bound to `body`;
/// triangles the shape check refuses (no area) are skipped with an invalid handle.
std::vector<phys::ShapeId> tr_tris_to_static_fixture(phys::World& world, phys::BodyId body,
                                                     const std::vector<double>& triangles, int group);

/// The same for a triangle array as track data stores it ([x, y, x, y, ...]).
std::vector<phys::ShapeId> tr_trisarr_to_static_fixture(phys::World& world, phys::BodyId body,
                                                        const nlohmann::json& triangles, int group);

/// One chain per road strip through its `points` (a loop when `closed`), the group, bound to
/// `body`; the shapes are appended to `fixtures`.
void tr_roads_to_static_fixture(phys::World& world, phys::BodyId body, const nlohmann::json& roads, int group,
                                std::vector<phys::ShapeId>& fixtures);

}  // namespace br::race
