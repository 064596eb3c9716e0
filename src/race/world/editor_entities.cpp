/*
 * Turns a track record into editor entities and answers which of them lies under a point. Spawning
 * picks a fixed type for grounds and sprites and looks up a twin by name for objects, then gives
 * each entity its own copy of its entry with recomputed positions. The hit test asks each entity's
 * covers, which for a ground also reads the outline in that copied entry. The table of twins
 * belongs to the current state store, so registrations hold for that store.
 */
#include "race/world/editor_entities.h"

#include <map>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/state_store.h"
#include "platform/engine/runtime.h"
#include "race/track/editor_geometry.h"
#include "race/track/track_file.h"

namespace br::race {

namespace {

// Editor twins registered by name; sp_obj serves "sp_obj" without registering.
struct EditorTwins {
  std::map<std::string, engine::TypeId, std::less<>> by_name;
};

EditorTwins& twins() { return core::current_state<EditorTwins>(); }

// An outline as a flat list: entries store [x, y] pairs, older ones flat numbers.
std::vector<double> outline_of(const nlohmann::json& points) {
  // Both forms give the same list: [[0, 0], [10, 0]] and [0, 0, 10, 0] become 0, 0, 10, 0.
  // Malformed pairs are left out.
  std::vector<double> flat;
  if (!points.is_array()) return flat;
  for (const auto& p : points) {
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
      flat.push_back(p[0].get<double>());
      flat.push_back(p[1].get<double>());
    } else if (p.is_number()) {
      flat.push_back(p.get<double>());
    }
  }
  // A lone last number has no partner, and the list must stay in x, y pairs.
  if (flat.size() % 2 != 0) flat.pop_back();
  return flat;
}

}  // namespace

bool editor_entity::box_contains(double px, double py) const {
  return bbox[0] <= px && px <= bbox[2] && bbox[1] <= py && py <= bbox[3];
}

bool editor_obj::covers(double px, double py) const {
  if (!box_contains(px, py)) return false;
  // The ray starts left of the box, outside the outline, and ends at the point.
  const std::vector<double> outline = outline_of(data.is_object() ? data.value("points", nlohmann::json()) : nullptr);
  // Outline points are relative to the entity, so both ends of the ray are too: with the box's
  // left at 100 and x at 120, the ray starts at -30.
  return ray_cast(bbox[0] - x - 10, bbox[1] - y, px - x, py - y, outline);
}

bool register_editor_twin(std::string_view name, engine::TypeId type) {
  const engine::TypeInfo* info = engine::TypeRegistry::global().info(type);
  if (!info || !engine::TypeRegistry::global().is_a(type, editor_entity::static_type())) {
    log::line("editor twin refused for " + std::string(name) + ": not an editor entity");
    return false;
  }
  // A later registration under the same name replaces the earlier one.
  twins().by_name[std::string(name)] = type;
  return true;
}

std::optional<engine::TypeId> editor_twin(std::string_view name) {
  // The table is searched first, so a twin registered as "sp_obj" wins over the built-in one.
  if (const auto it = twins().by_name.find(name); it != twins().by_name.end()) return it->second;
  if (name == sp_obj::entity_type_name) return sp_obj::static_type();
  return std::nullopt;
}

void tr_object_to_point(const std::vector<engine::Handle<engine::Entity>>& entities, double origin_x, double origin_y,
                        std::vector<double>& points) {
  for (const auto& handle : entities) {
    const engine::Entity* e = handle.get();
    if (!e) continue;
    points.push_back(e->x - origin_x);
    points.push_back(e->y - origin_y);
  }
}

bool is_collision_top(const editor_entity& self, double px, double py) {
  if (!self.covers(px, py)) return false;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return true;
  bool covered = false;
  runtime->for_each_of<editor_entity>([&](editor_entity& other) {
    // Only a strictly smaller depth counts as in front, so entities at equal depth do not hide
    // each other. Returning true goes on to the next entity; the first one that covers the point
    // ends the walk.
    if (&other == &self || !other.vis || other.depth >= self.depth) return true;
    covered = other.covers(px, py);
    return !covered;
  });
  return !covered;
}

void editor_spawn_from_data(const nlohmann::json& record, double ox, double oy) {
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime || !record.is_object()) return;
  // The record's own world_pos can differ from the spawn point (ox, oy). With ox 1000, a local x
  // of 12.4 and a world_pos x of 200, the entity stands at 1012 and its new local_pos x is 812.
  const Pos origin = read_pos(record.contains("world_pos") ? record["world_pos"] : nlohmann::json());
  auto spawn = [&](const char* key, auto type_for) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < it->size(); ++i) {
      const nlohmann::json& entry = (*it)[i];
      if (!entry.is_object()) continue;
      const std::optional<engine::TypeId> type = type_for(entry);
      if (!type) continue;
      const JsonReader in(entry, "editor entry");
      const Pos local = read_pos(in.raw("local_pos"));
      const double x = round_half_even(ox + local.x);
      const double y = round_half_even(oy + local.y);
      // The cast relies on the type being an editor_entity: grounds and sprites use fixed ones,
      // and register_editor_twin refuses others.
      auto* e = static_cast<editor_entity*>(runtime->get(runtime->create(*type, x, y, in.get("_depth", 0.0))));
      if (!e) continue;
      e->data = entry;
      e->data["origin_pos"] = make_pos(origin.x, origin.y);
      e->data["world_pos"] = make_pos(x, y);
      e->data["local_pos"] = make_pos(x - origin.x, y - origin.y);
      e->array_link = key;
      // The index counts skipped entries too, so it still points at this entry in the record's
      // array.
      e->ind = static_cast<int>(i);
    }
  };
  spawn("grounds", [](const nlohmann::json&) { return std::optional(editor_obj::static_type()); });
  spawn("sprites", [](const nlohmann::json&) { return std::optional(world_spr_edit::static_type()); });
  spawn("objects", [](const nlohmann::json& entry) -> std::optional<engine::TypeId> {
    const auto name = entry.find("ed_index");
    if (name == entry.end() || !name->is_string()) {
      log::line("editor object without an editor type: skipped");
      return std::nullopt;
    }
    auto twin = editor_twin(name->get<std::string>());
    if (!twin) log::line("editor object of unknown editor type skipped: " + name->get<std::string>());
    return twin;
  });
}

}  // namespace br::race
