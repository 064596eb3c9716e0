#pragma once
// The track editor's entities and their tools: a ground (`editor_obj`), a decoration
// (`world_spr_edit`) and a map object (`sp_obj`) being edited, the hit test that picks the
// one under the pointer, and the spawn of a track record as editor entities. No screen of the
// game makes them; the editor and the tests do.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/entity.h"

namespace br::race {

/// What every editor entity carries: its entry, its box [left, top, right, bottom] in world
/// px, whether it is shown, and where its entry sits in the record (the array's key and the
/// index in it; a key rather than a pointer, so an edit of the record never leaves it dangling).
class editor_entity : public engine::Entity {
  BR_ENTITY_TYPE(editor_entity, engine::Entity)
  nlohmann::json data;
  std::array<double, 4> bbox{0, 0, 0, 0};
  bool vis = true;
  std::string array_link;
  int ind = -1;

  /// Whether (x, y) lies in the box, edges included.
  bool box_contains(double x, double y) const;
  /// Whether the entity covers (x, y): its box (a ground also its outline).
  bool covers(double x, double y) const override { return box_contains(x, y); }
};

/// A ground being edited: hit inside its box and inside its outline (its entry's `points`).
class editor_obj : public editor_entity {
  BR_ENTITY_TYPE(editor_obj, editor_entity)
  bool covers(double x, double y) const override;
};

/// A decoration being edited.
class world_spr_edit : public editor_entity {
  BR_ENTITY_TYPE(world_spr_edit, editor_entity)
};

/// A map object being edited; the editor twin of every object type unless one is registered.
class sp_obj : public editor_entity {
  BR_ENTITY_TYPE(sp_obj, editor_entity)
};

/// Makes `type` (an editor_entity) the twin made for objects whose `ed_index` is `name`.
/// Refused (false, one log line) for a type that is no editor entity.
bool register_editor_twin(std::string_view name, engine::TypeId type);
/// The twin for an `ed_index`: the registered one, sp_obj for "sp_obj", else none.
std::optional<engine::TypeId> editor_twin(std::string_view name);

/// Appends each entity's position relative to (origin_x, origin_y) (the caller's position) to
/// a flat point list; entities that no longer live are left out.
void tr_object_to_point(const std::vector<engine::Handle<engine::Entity>>& entities, double origin_x, double origin_y,
                        std::vector<double>& points);

/// The editor's hit test for `self` at (x, y): its own cover (see covers), cancelled when a
/// shown editor entity in front of it (smaller depth) covers the point.
bool is_collision_top(const editor_entity& self, double x, double y);

/// Spawns a record's grounds, sprites and objects as editor entities at (x, y) + their
/// `local_pos` (rounded), at their `_depth`, without running any init. Each one's `data` is
/// its entry with `origin_pos` the record's `world_pos`, `world_pos` its position and
/// `local_pos` that position minus `origin_pos`. Objects whose `ed_index` names no twin are
/// skipped with a log line.
void editor_spawn_from_data(const nlohmann::json& record, double x, double y);

}  // namespace br::race
