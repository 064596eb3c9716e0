/*
 * Packs a JSON record and a vertex blob into the bytes of a track file and splits them again. When
 * a track is built, BlobWriter appends each mesh and returns its [size, offset] reference; on
 * reading, blob_slice checks such a reference against the blob and vertices_of copies the bytes
 * out as vertices. Malformed files and references yield a log line and no value, whereas malformed
 * colours and positions fall back to defaults.
 */
#include "race/track/track_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/core/json_read.h"
#include "platform/core/log.h"

namespace br::race {

std::optional<TrackFile> parse_track_file(std::span<const std::uint8_t> bytes, std::string_view name) {
  if (bytes.size() < kTrackHeaderSize) {
    br::log::line("track file too short: " + std::string(name));
    return std::nullopt;
  }
  std::uint64_t length = 0;
  // Starts at the highest byte, so the first byte ends up lowest: 2C 01 followed by zeros reads as
  // 300.
  for (int i = 7; i >= 0; --i) length = (length << 8) | bytes[i];
  const std::size_t room = bytes.size() - kTrackHeaderSize;
  // Comparing with the remaining room avoids adding 64 to a length from the file, which could wrap
  // around. The subtraction above cannot wrap, since the size was checked first.
  if (length > room) {
    br::log::line("track file record runs past its end: " + std::string(name));
    return std::nullopt;
  }
  std::string_view text(reinterpret_cast<const char*>(bytes.data() + kTrackHeaderSize), length);
  // Writers may pad the record with NULs or blanks.
  while (!text.empty() && (text.back() == '\0' || text.back() == ' ' || text.back() == '\n' || text.back() == '\r' ||
                           text.back() == '\t')) {
    text.remove_suffix(1);
  }
  TrackFile file;
  file.record = parse_json(text, name);
  if (file.record.is_discarded()) {
    br::log::line("track file record is no JSON: " + std::string(name));
    return std::nullopt;
  }
  // Uses the stored length, not the trimmed text, because the blob begins after any padding.
  const auto blob_start = bytes.begin() + static_cast<std::ptrdiff_t>(kTrackHeaderSize + length);
  file.blob.assign(blob_start, bytes.end());
  return file;
}

std::vector<std::uint8_t> write_track_file(const nlohmann::json& record, std::span<const std::uint8_t> blob) {
  const std::string text = record.dump();
  // Sized once and filled in place: header, record, then the blob.
  std::vector<std::uint8_t> out(kTrackHeaderSize + text.size() + blob.size(), 0);
  const std::uint64_t length = text.size();
  // Writes the low byte first, mirroring the read loop in parse_track_file. The other 56 header
  // bytes stay zero.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(length >> (8 * i));
  const auto record_start = out.begin() + static_cast<std::ptrdiff_t>(kTrackHeaderSize);
  std::copy(text.begin(), text.end(), record_start);
  std::copy(blob.begin(), blob.end(), record_start + static_cast<std::ptrdiff_t>(text.size()));
  return out;
}

std::optional<std::span<const std::uint8_t>> blob_slice(std::span<const std::uint8_t> blob, const nlohmann::json& ref,
                                                        std::string_view what) {
  auto refuse = [&](const char* why) -> std::optional<std::span<const std::uint8_t>> {
    br::log::line("track mesh skipped (" + std::string(why) + "): " + std::string(what));
    return std::nullopt;
  };
  if (!ref.is_array() || ref.size() != 2 || !ref[0].is_number() || !ref[1].is_number()) {
    return refuse("bad reference");
  }
  const double size = ref[0].get<double>();
  const double offset = ref[1].get<double>();
  // The negated range tests also refuse NaN, and they run before the casts because converting an
  // out-of-range double to an integer is undefined. Comparing with the cast value refuses
  // fractions such as 40.5.
  if (!(size >= 0 && size < 1e15) || !(offset >= 0 && offset < 1e15) ||
      size != static_cast<double>(static_cast<std::uint64_t>(size)) ||
      offset != static_cast<double>(static_cast<std::uint64_t>(offset))) {
    return refuse("bad reference");
  }
  const auto n = static_cast<std::uint64_t>(size);
  const auto at = static_cast<std::uint64_t>(offset);
  if (n % kVertexSize != 0) return refuse("size is no multiple of 20");
  // Testing `at` first keeps the subtraction from wrapping. In a 100-byte blob, [40, 80] is
  // refused since only 20 bytes follow offset 80, while [0, 100] passes as an empty slice.
  if (at > blob.size() || n > blob.size() - at) return refuse("outside the vertex data");
  // The result views the caller's blob and is valid only as long as those bytes are.
  return blob.subspan(at, n);
}

nlohmann::json BlobWriter::add(std::span<const gfx::Vertex> vertices) {
  // The offset is the blob's size before it grows: after a mesh of 6 vertices, one of 4 gets [80,
  // 120].
  const std::size_t offset = bytes_.size();
  const std::size_t size = vertices.size() * kVertexSize;
  bytes_.resize(offset + size);
  // The vertex struct is the file layout (20 bytes, little-endian floats on every target).
  if (size > 0) std::memcpy(bytes_.data() + offset, vertices.data(), size);
  return nlohmann::json::array({size, offset});
}

std::vector<gfx::Vertex> vertices_of(std::span<const std::uint8_t> bytes) {
  std::vector<gfx::Vertex> out(bytes.size() / kVertexSize);
  // Copying bytes avoids any need for the source to be aligned for a vertex.
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * kVertexSize);
  return out;
}

double colour_number(const nlohmann::json& blend) {
  if (blend.is_number()) return blend.get<double>();
  if (blend.is_array() && blend.size() >= 3 && blend[0].is_number() && blend[1].is_number() && blend[2].is_number()) {
    auto channel = [&](int i) {
      const double v = blend[i].get<double>();
      // Clamps to 0..255 and cuts fractions, so no channel spills into the next: [255, 127.9, 0]
      // becomes 255 + 256 * 127 = 32767.
      return v < 0 ? 0.0 : (v > 255 ? 255.0 : static_cast<double>(static_cast<int>(v)));
    };
    return channel(0) + 256 * channel(1) + 65536 * channel(2);
  }
  return 16777215;
}

gfx::Colour colour_of(double number) {
  // Negative numbers become black, as converting them to an unsigned type would be undefined.
  // Alpha is always 255, because a colour number carries none.
  const auto n = number < 0 ? 0u : static_cast<std::uint32_t>(number);
  return gfx::Colour{static_cast<std::uint8_t>(n & 255), static_cast<std::uint8_t>((n >> 8) & 255),
                     static_cast<std::uint8_t>((n >> 16) & 255), 255};
}

Pos read_pos(const nlohmann::json& value) {
  Pos p;
  if (!value.is_object()) return p;
  // Each coordinate is read separately, so a missing or non-numeric one stays 0 without affecting
  // the other.
  if (auto it = value.find("_x"); it != value.end() && it->is_number()) p.x = it->get<double>();
  if (auto it = value.find("_y"); it != value.end() && it->is_number()) p.y = it->get<double>();
  return p;
}

nlohmann::json make_pos(double x, double y) { return {{"_x", x}, {"_y", y}}; }

}  // namespace br::race
