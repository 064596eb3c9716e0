/*
 * Gives entities made from a track file their common life cycle and keeps the table that turns an
 * entry's type name into an entity type. The base init builds once and then spawns the nested
 * entries. Registration checks both the name and the type, which lets the spawner treat whatever
 * it creates from the table as a map_object.
 */
#include "race/world/map_object.h"

#include <array>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/engine/type_registry.h"
#include "race/track/track_file.h"
#include "race/world/map_spawn.h"

namespace br::race {

void map_object::on_create() { alarms[0] = 1; }

void map_object::on_alarm(int index) {
  if (index == 0) init();
}

void map_object::init() {
  if (inited) return;
  // Set before the children are spawned, so a repeated call meanwhile returns at once.
  inited = true;
  spawn_children();
}

JsonReader map_object::read_data() const { return JsonReader(data, entry_context(source, type_name())); }

void map_object::spawn_children() {
  if (!data.is_object()) return;
  const Pos origin = read_pos(read_data().raw("world_pos"));
  // `data` is passed by reference, and the spawner writes into the nested entries while it works.
  map_spawn_from_data(data, origin.x, origin.y, shader_pos_sm, source);
}

std::string entry_context(std::string_view source, std::string_view type) {
  return source.empty() ? std::string(type) : std::string(source) + " " + std::string(type);
}

namespace {
// A new object type needs its name added here and the array's size raised, or its registration is
// refused.
constexpr std::array<std::string_view, 9> kNames{"sp_road",         "sp_coin",           "sp_gas_fuel",
                                                 "sp_start",        "sp_finish",         "sp_stone_bridge",
                                                 "sp_metal_bridge", "sp_hanging_bridge", "sp_logs"};

// The entity type each track-file name makes in this session (installed at start-up).
struct MapObjectTypes {
  std::map<std::string, engine::TypeId, std::less<>> by_name;
};

std::map<std::string, engine::TypeId, std::less<>>& registry() { return core::current_state<MapObjectTypes>().by_name; }
}  // namespace

bool is_map_object_name(std::string_view name) {
  for (std::string_view n : kNames) {
    if (n == name) return true;
  }
  return false;
}

bool register_map_object_type(std::string_view name, engine::TypeId type) {
  if (!is_map_object_name(name)) {
    br::log::line("map object name not allowed: " + std::string(name));
    return false;
  }
  if (!engine::TypeRegistry::global().is_a(type, map_object::static_type())) {
    br::log::line("map object type is no map object: " + std::string(name));
    return false;
  }
  // Registering a name again replaces its earlier type.
  registry()[std::string(name)] = type;
  return true;
}

std::optional<engine::TypeId> map_object_type(std::string_view name) {
  // The map's std::less<> comparison allows a lookup by string_view without building a string.
  auto it = registry().find(name);
  if (it == registry().end()) return std::nullopt;
  return it->second;
}

}  // namespace br::race
