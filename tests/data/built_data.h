#pragma once
// The built data folder beside the test binaries, and the few facts the data tests read
// from it: the atlas index, page sizes, skeleton and sound files, the folder's size.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace br::datatest {

/// The built data folder (<build>/data).
std::filesystem::path data_folder();
/// The repository's game sources (src/).
std::filesystem::path source_folder();

/// Image and texture names of the built atlas index.
struct AtlasIndex {
  nlohmann::json json;             ///< the whole index.json (null when unreadable)
  std::set<std::string> images;    ///< packed image names
  std::set<std::string> textures;  ///< repeat-wrapped texture names
  std::vector<std::string> pages;  ///< page file names, in page order
};
/// The index of <data>/atlas/index.json; empty sets when the file is missing or corrupt.
AtlasIndex load_atlas_index();

/// Width and height of an atlas page file from its header, or nullopt when it is not one.
std::optional<std::pair<std::uint32_t, std::uint32_t>> page_size(const std::filesystem::path& file);

/// Bytes of every regular file below `root`.
std::uintmax_t folder_bytes(const std::filesystem::path& root);

/// The skeleton file of the animation called `name`.
std::filesystem::path skeleton_file(const std::string& name);
/// The sound file of the sound called `name`.
std::filesystem::path sound_file(const std::string& name);

}  // namespace br::datatest
