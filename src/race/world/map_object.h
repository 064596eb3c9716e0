#pragma once
// The map-object convention every entity made from a track file follows: `data` holds its
// entry (null until set), `init` builds the entity from it once (`inited`), timer 0 runs
// `init` again one frame after creation (a no-op by then), and `shader_pos_sm` is the load
// offset the spawner gave. Entity types join the spawner through the fixed registry of
// map-object names below; no other type can be made from a file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/json_read.h"
#include "platform/engine/entity.h"

namespace br::race {

class map_object : public engine::Entity {
  BR_ENTITY_TYPE(map_object, engine::Entity)
  /// The entry the entity was made from; null until the spawner sets it.
  nlohmann::json data;
  /// True once init has built the entity.
  bool inited = false;
  /// The load offset [x, y] of the file the entity came from.
  std::array<double, 2> shader_pos_sm{0, 0};
  /// The track file the entry came from (empty for entries the game made), for log lines.
  std::string source;

  /// A reader of `data` whose log lines name the source and the type (see entry_context).
  JsonReader read_data() const;

  /// Arms timer 0 for one frame (the re-init of the convention).
  void on_create() override;
  /// Timer 0 runs init.
  void on_alarm(int index) override;
  /// Builds the entity from `data` once; the base spawns the nested children.
  virtual void init();
  /// Spawns the entry's nested grounds, sprites and objects at its stored world_pos.
  void spawn_children();
};

/// How log lines name an entry of type `type` read from `source`: "maps/x_buffer.txt sp_road".
std::string entry_context(std::string_view source, std::string_view type);

/// The names an `obj_index` may hold.
bool is_map_object_name(std::string_view name);

/// Makes the entity type `type` (a map_object) the one built for `name`. Refused (false, one
/// log line) for a name outside the fixed list or a type that is no map_object.
bool register_map_object_type(std::string_view name, engine::TypeId type);

/// Registers T for `name`.
template <class T>
bool register_map_object(std::string_view name) {
  return register_map_object_type(name, engine::type_id_of<T>());
}

/// The type registered for a name, if any.
std::optional<engine::TypeId> map_object_type(std::string_view name);

}  // namespace br::race
