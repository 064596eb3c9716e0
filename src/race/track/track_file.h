#pragma once
// The track file: a 64-byte header whose first 8 bytes hold the little-endian length L of the
// JSON map record that follows, then the vertex blob of the track's pre-built meshes (20-byte
// vertices). Meshes are named by blob references [size, offset] into the blob.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gfx/types.h"

namespace br::race {

/// Bytes before the JSON text.
inline constexpr std::size_t kTrackHeaderSize = 64;
/// Bytes of one vertex of `vertex_format`.
inline constexpr std::size_t kVertexSize = 20;

/// A track file split into its record and its vertex blob.
struct TrackFile {
  nlohmann::json record;
  std::vector<std::uint8_t> blob;
};

/// Splits and parses a track file. A length past the end or JSON that does not parse gives
/// nothing, with one log line naming `name`.
std::optional<TrackFile> parse_track_file(std::span<const std::uint8_t> bytes, std::string_view name);

/// The bytes of a track file holding `record` and `blob`.
std::vector<std::uint8_t> write_track_file(const nlohmann::json& record, std::span<const std::uint8_t> blob);

/// The bytes a blob reference [size, offset] names; nothing (with one log line naming `what`)
/// when the reference is malformed, its size is no multiple of 20 or it reaches outside.
std::optional<std::span<const std::uint8_t>> blob_slice(std::span<const std::uint8_t> blob, const nlohmann::json& ref,
                                                        std::string_view what);

/// Collects meshes into a vertex blob and hands out their references.
class BlobWriter {
 public:
  /// Appends the vertices; returns their reference [size, offset].
  nlohmann::json add(std::span<const gfx::Vertex> vertices);
  /// The blob so far.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

/// The vertices held in bytes of `vertex_format` (a trailing partial vertex is dropped).
std::vector<gfx::Vertex> vertices_of(std::span<const std::uint8_t> bytes);

/// A blend colour as a colour number r + 256 g + 65536 b: a number stays, [r, g, b] is
/// converted, anything else is white.
double colour_number(const nlohmann::json& blend);
/// The colour of a colour number.
gfx::Colour colour_of(double number);

/// A position {"_x", "_y"} of an entry; (0, 0) for anything else.
struct Pos {
  double x = 0, y = 0;
};
Pos read_pos(const nlohmann::json& value);
nlohmann::json make_pos(double x, double y);

}  // namespace br::race
