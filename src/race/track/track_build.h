#pragma once
// Turns a readable track source into a track file's record and vertex blob, with the game's
// own road code and the editor toolkit: roads are sampled and their strips built as a
// distance-race road would build them; grounds are filled under a road by ear clipping;
// pickups, arches and decorations may stand a given height above the road surface.
//
// Source (JSON object):
//   roads:   [{texture, x, y, phy_height, depth, points: [[x, y], ...]}]
//   grounds: [{texture, blend: [r, g, b], depth, road (index), top (px below the line),
//              bottom (track y), tile (px)}]
//   sprites: [{path, global_name, x, y | above, angle, scale, blend, depth}]
//   objects: [{obj_index, x, y | above, depth, ...keys copied as they stand}]
// "above" places an entry that far above the surface of the road under its x.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace br::race {

/// A built track: the record and the blob of a track file.
struct BuiltTrack {
  nlohmann::json record;
  std::vector<std::uint8_t> blob;
};

/// Builds a track from its source; nothing (with the reason in `error`) for a bad source.
/// A wrongly typed key reads as its default with one log line naming `name`.
std::optional<BuiltTrack> build_track(const nlohmann::json& source, std::string& error,
                                      std::string_view name = "track source");

}  // namespace br::race
