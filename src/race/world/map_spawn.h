#pragma once
// The track loader: reads a track file and makes every entry of its record an entity of the
// race scene at a load offset: grounds (terrain_obj), decorations (race_spr) and map objects
// of the registered types (map_object.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace br::race {

/// Deepest nesting of children that a file may use; deeper entries are skipped.
inline constexpr int kMaxSpawnDepth = 32;

/// Loads the track file at `path` (inside the data root; "\" allowed, ".txt" added when the
/// name has no extension) and spawns it at load offset (x, y). A missing or malformed file
/// spawns nothing, with one log line. Returns whether the file was read.
bool map_spawn_from_buffer_file(std::string_view path, double x = 0, double y = 0);

/// Spawns an already split track file (record and blob) at load offset (x, y); `source` names
/// the file in log lines.
void map_spawn_from_track(nlohmann::json record, std::shared_ptr<const std::vector<std::uint8_t>> blob, double x,
                          double y, std::string_view source = {});

/// Spawns the grounds, sprites and objects of a record (or of an entry with nested children)
/// at origin (ox, oy); each entity gets `shader_pos` as its load offset. Entries are changed
/// as they are spawned (their `origin_pos`, a converted `blend`). Not an object: nothing.
/// Every entity gets `source` (the file the record came from) for its log lines.
void map_spawn_from_data(nlohmann::json& record, double ox, double oy, std::array<double, 2> shader_pos = {0, 0},
                         std::string_view source = {});

/// A new empty record: no grounds, sprites or objects, world_pos (0, 0).
nlohmann::json empty_map_init();

}  // namespace br::race
