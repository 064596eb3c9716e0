/*
 * Turns a track record into live entities. map_spawn_from_buffer_file reads and parses the file,
 * map_spawn_from_track installs its blob and load offset, and map_spawn_from_data creates the
 * grounds, then the sprites, then the objects, running init on each. An init may spawn its own
 * nested entries through the same function, so the work is recursive and a depth counter bounds
 * it. Each entity gets a copy of its entry, so changes to an entry have to be made before that
 * copy.
 */
#include "race/world/map_spawn.h"

#include <filesystem>
#include <string>

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/engine/runtime.h"
#include "platform/engine/type_registry.h"
#include "platform/storage/files.h"
#include "race/scene/race_state.h"
#include "race/track/track_file.h"
#include "race/world/decoration.h"
#include "race/world/ground_terrain.h"
#include "race/world/map_object.h"
#include "runtime/runtime_state.h"

namespace br::race {

namespace {

// Keeps the caller's blob while a nested load runs, and restores it afterwards.
class BlobScope {
 public:
  // The member initialiser runs before the body, so the outer blob is stored away before the new
  // one takes its place.
  explicit BlobScope(std::shared_ptr<const std::vector<std::uint8_t>> blob)
      : outer_(std::move(race_state().load_buffer)) {
    race_state().load_buffer = std::move(blob);
  }
  ~BlobScope() { race_state().load_buffer = std::move(outer_); }
  BlobScope(const BlobScope&) = delete;
  BlobScope& operator=(const BlobScope&) = delete;

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> outer_;
};

// Raising and lowering in constructor and destructor keeps the count right on each way out of a
// spawn, an exception included.
struct DepthScope {
  DepthScope() { ++race_state().spawn_depth; }
  ~DepthScope() { --race_state().spawn_depth; }
};

// The spawn position of an entry: the origin plus its local position in whole pixels.
void place(const JsonReader& entry, double ox, double oy, double& x, double& y, double& depth) {
  const Pos local = read_pos(entry.raw("local_pos"));
  // Only the local part is rounded: an origin of 10.5 with a local x of 3.7 gives 14.5. Halves go
  // to the even number, so 2.5 becomes 2.
  x = ox + round_half_even(local.x);
  y = oy + round_half_even(local.y);
  depth = entry.get("_depth", 0.0);
}

// A missing key, a value that is no array and elements that are no objects are passed over without
// a log line.
template <class Fn>
void each_entry(nlohmann::json& record, const char* key, Fn&& fn) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_array()) return;
  for (nlohmann::json& entry : *it) {
    if (entry.is_object()) fn(entry);
  }
}

}  // namespace

void map_spawn_from_data(nlohmann::json& record, double ox, double oy, std::array<double, 2> shader_pos,
                         std::string_view source) {
  if (!record.is_object()) return;
  engine::Runtime* runtime = engine::Runtime::current();
  if (!runtime) return;
  // The counter is raised after this test, so at most kMaxSpawnDepth levels run inside one
  // another.
  if (race_state().spawn_depth >= kMaxSpawnDepth) {
    br::log::line("track entries nested too deep: skipped");
    return;
  }
  DepthScope depth_scope;
  // Handed to each child as origin_pos; a ground adds it to its local_pos to place its road
  // strips. A record without world_pos counts as lying at (0, 0).
  const nlohmann::json origin = record.contains("world_pos") ? record["world_pos"] : make_pos(0, 0);
  const bool championship = runtime::runtime_state().player_entered_type_race == 0;

  each_entry(record, "grounds", [&](nlohmann::json& entry) {
    double x, y, depth;
    place(JsonReader(entry, entry_context(source, terrain_obj::entity_type_name)), ox, oy, x, y, depth);
    entry["origin_pos"] = origin;
    auto* ground = runtime->get(runtime->create<terrain_obj>(x, y, depth));
    if (!ground) return;
    ground->data = entry;
    ground->source = source;
    ground->shader_pos_sm = shader_pos;
    // init reads the entry, the source name and the blob and does its work once, so the fields
    // above must be filled first.
    ground->init();
  });

  each_entry(record, "sprites", [&](nlohmann::json& entry) {
    double x, y, depth;
    place(JsonReader(entry, entry_context(source, race_spr::entity_type_name)), ox, oy, x, y, depth);
    entry["origin_pos"] = origin;
    // Converted in the entry itself, before the copy, so the sprite's data holds a number.
    if (entry.contains("blend")) entry["blend"] = colour_number(entry["blend"]);
    auto* sprite = runtime->get(runtime->create<race_spr>(x, y, depth));
    if (!sprite) return;
    sprite->data = entry;
    sprite->source = source;
    sprite->apply_entry();
    sprite->shader_pos_sm = shader_pos;
    sprite->init();
  });

  each_entry(record, "objects", [&](nlohmann::json& entry) {
    const auto name = entry.find("obj_index");
    if (name == entry.end() || !name->is_string()) {
      br::log::line("track object without a type: skipped");
      return;
    }
    const auto type = map_object_type(name->get<std::string>());
    if (!type) {
      br::log::line("track object of unknown type skipped: " + name->get<std::string>());
      return;
    }
    const JsonReader in(entry, entry_context(source, engine::TypeRegistry::global().info(*type)->name));
    double x, y, depth;
    place(in, ox, oy, x, y, depth);
    // The unchecked cast relies on register_map_object_type refusing types that do not derive from
    // map_object.
    auto* object = static_cast<map_object*>(runtime->get(runtime->create(*type, x, y, depth)));
    if (!object) return;
    if (championship && in.get("road_tex_name", "") == "spr_village_road") {
      // Adds to the stored height, so 20 becomes 35 and a missing value becomes 15. It has to come
      // before the copy into the object to have an effect there.
      entry["phy_height"] = in.get("phy_height", 0.0) + 15;
    }
    entry["origin_pos"] = origin;
    object->data = entry;
    object->source = source;
    object->shader_pos_sm = shader_pos;
    object->init();
  });
}

void map_spawn_from_track(nlohmann::json record, std::shared_ptr<const std::vector<std::uint8_t>> blob, double x,
                          double y, std::string_view source) {
  // Lives until the function returns, so the inits run below find this track's blob in race_state,
  // and the caller's blob is back afterwards.
  BlobScope scope(std::move(blob));
  // Children that are spawned read world_pos as their origin, so it is set before spawning.
  if (record.is_object()) record["world_pos"] = make_pos(x, y);
  race_state().shader_pos_sm = {x, y};
  map_spawn_from_data(record, x, y, {x, y}, source);
}

bool map_spawn_from_buffer_file(std::string_view path, double x, double y) {
  std::string name = storage::to_slash_path(path);
  // "maps/x" becomes "maps/x.txt", while a name that already has an extension is kept as it is.
  if (!std::filesystem::path(name).has_extension()) name += ".txt";
  const auto bytes = storage::read_binary(storage::Root::data, name);
  if (!bytes) {
    br::log::line("track file not found: " + name);
    return false;
  }
  auto file = parse_track_file(*bytes, name);
  if (!file) return false;
  auto blob = std::make_shared<const std::vector<std::uint8_t>>(std::move(file->blob));
  // name is passed as a view, which holds because it outlives the call and each entity copies it
  // into its own source string.
  map_spawn_from_track(std::move(file->record), std::move(blob), x, y, name);
  return true;
}

// The lists are present but empty, so spawning this record creates nothing.
nlohmann::json empty_map_init() {
  return {{"world_pos", make_pos(0, 0)},
          {"grounds", nlohmann::json::array()},
          {"sprites", nlohmann::json::array()},
          {"objects", nlohmann::json::array()}};
}

}  // namespace br::race
