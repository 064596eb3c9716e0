/*
 * Resolves the data and source folders from BR_BINARY_DIR and BR_SOURCE_DIR and reads facts about
 * the built files. The other path helpers build on data_folder(), and a damaged index or page
 * header comes back as an empty or missing result, so the calling test decides what fails.
 */
#include "data/built_data.h"

#include <fstream>

#include "platform/gfx/page_file.h"

namespace br::datatest {

std::filesystem::path data_folder() { return std::filesystem::path(BR_BINARY_DIR) / "data"; }

std::filesystem::path source_folder() { return std::filesystem::path(BR_SOURCE_DIR) / "src"; }

AtlasIndex load_atlas_index() {
  AtlasIndex index;
  std::ifstream in(data_folder() / "atlas" / "index.json");
  // With exceptions off, a missing or corrupt file parses to a discarded value, which is no
  // object, so the sets stay empty.
  index.json = nlohmann::json::parse(in, nullptr, false);
  if (!index.json.is_object()) return index;
  if (const auto images = index.json.find("images"); images != index.json.end() && images->is_object())
    for (const auto& [name, _] : images->items()) index.images.insert(name);
  if (const auto textures = index.json.find("textures"); textures != index.json.end() && textures->is_object())
    for (const auto& [name, _] : textures->items()) index.textures.insert(name);
  // A non-string entry still takes a slot, because frames refer to pages by position.
  if (const auto pages = index.json.find("pages"); pages != index.json.end() && pages->is_array())
    for (const auto& page : *pages) index.pages.push_back(page.is_string() ? page.get<std::string>() : "");
  return index;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> page_size(const std::filesystem::path& file) {
  int width = 0, height = 0;
  if (!gfx::read_page_size(file.string(), width, height)) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
}

std::uintmax_t folder_bytes(const std::filesystem::path& root) {
  std::uintmax_t total = 0;
  std::error_code ec;
  // A missing root gives 0; an error while advancing ends the walk with the total so far.
  for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file()) total += it->file_size();
  return total;
}

std::filesystem::path skeleton_file(const std::string& name) { return data_folder() / "skeletons" / (name + ".json"); }

std::filesystem::path sound_file(const std::string& name) { return data_folder() / "sounds" / (name + ".ogg"); }

}  // namespace br::datatest
