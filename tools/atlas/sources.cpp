/*
 * Walks the group folders and turns SVG files and folders of numbered SVGs into ImageSource
 * entries with their settings and page group. every_source does the walk and keeps repeated names;
 * find_sources then keeps one image per name, while duplicate_names reports the names that repeat.
 * Each of the two walks the disk anew.
 */
#include "atlas/sources.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "atlas/page_groups.h"

namespace atlas {
namespace fs = std::filesystem;
namespace {

// At most five digits, so std::stoi on an accepted stem cannot overflow; "12" passes, while "-1"
// and "1a" do not.
bool is_frame_number(const std::string& stem) {
  return !stem.empty() && stem.size() < 6 &&
         std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A missing file is silent because settings are optional; a bad one is reported. Either way the
// caller gets an object it can search.
nlohmann::json read_settings(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return nlohmann::json::object();
  auto settings = nlohmann::json::parse(in, nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) {
    std::cerr << "atlas: " << file << " is not a JSON object; its settings are ignored\n";
    return nlohmann::json::object();
  }
  return settings;
}

// Settings are looked up by image name, so image.name must be set first. A value of the wrong type
// is passed over without a message and the field keeps its default.
void apply_settings(ImageSource& image, const nlohmann::json& settings) {
  const auto it = settings.find(image.name);
  if (it == settings.end() || !it->is_object()) return;
  const auto& s = *it;
  if (auto o = s.find("origin");
      o != s.end() && o->is_array() && o->size() == 2 && (*o)[0].is_number() && (*o)[1].is_number()) {
    image.origin_x = (*o)[0].get<double>();
    image.origin_y = (*o)[1].get<double>();
  }
  if (auto m = s.find("mask"); m != s.end() && m->is_boolean()) image.mask = m->get<bool>();
  if (auto t = s.find("texture"); t != s.end() && t->is_boolean()) image.texture = t->get<bool>();
  if (auto f = s.find("file"); f != s.end() && f->is_string()) image.file = f->get<std::string>();
  if (auto z = s.find("scale"); z != s.end() && z->is_number_integer() && (*z == 1 || *z == 2))
    image.scale = z->get<int>();
}

// Every image of every group folder, groups in name order; a name may come more than once.
std::vector<ImageSource> every_source(const fs::path& root) {
  std::error_code ec;
  std::vector<fs::path> groups;
  for (const auto& entry : fs::directory_iterator(root, ec))
    if (entry.is_directory()) groups.push_back(entry.path());
  // Directory order is unspecified; sorting makes the choice between two folders holding the same
  // name repeatable.
  std::sort(groups.begin(), groups.end());
  const PageGroups page_groups = PageGroups::read(root / "page_groups.json");

  std::vector<ImageSource> found;
  for (const auto& group : groups) {
    const auto settings = read_settings(group / "images.json");
    for (const auto& entry : fs::directory_iterator(group, ec)) {
      ImageSource image;
      image.name = entry.path().stem().string();
      if (entry.is_regular_file() && entry.path().extension() == ".svg") {
        image.frames.push_back(entry.path());
      } else if (entry.is_directory()) {
        image.name = entry.path().filename().string();
        std::vector<std::pair<int, fs::path>> frames;
        for (const auto& f : fs::directory_iterator(entry.path(), ec))
          if (f.path().extension() == ".svg" && is_frame_number(f.path().stem().string()))
            frames.emplace_back(std::stoi(f.path().stem().string()), f.path());
        // Sorting by number puts 10.svg after 9.svg, which sorting by file name would not.
        std::sort(frames.begin(), frames.end());
        for (std::size_t i = 0; i < frames.size(); ++i) {
          // Frame numbers must equal their positions: 0, 1, 3 keeps frames 0 and 1 and stops. A
          // number given twice, such as 1 and 01, ends the list too.
          if (frames[i].first != static_cast<int>(i)) {
            std::cerr << "atlas: " << image.name << " has no frame " << i << "; later frames are left out\n";
            break;
          }
          image.frames.push_back(frames[i].second);
        }
      }
      // Drops other files, images.json among them, and folders without a frame 0; the callers rely
      // on frames[0] being there.
      if (image.frames.empty()) continue;
      apply_settings(image, settings);
      image.folder = group.filename().string();
      image.page_group = page_groups.group_of(image.folder, image.name);
      found.push_back(std::move(image));
    }
  }
  return found;
}

}  // namespace

// The first copy found wins, so between folders it is the one earlier in name order. The map also
// puts the result in name order.
std::vector<ImageSource> find_sources(const fs::path& root) {
  std::map<std::string, ImageSource> images;
  for (auto& image : every_source(root)) {
    if (images.count(image.name)) {
      std::cerr << "atlas: image " << image.name << " appears twice; " << image.frames[0] << " is left out\n";
      continue;
    }
    images.emplace(image.name, std::move(image));
  }
  std::vector<ImageSource> out;
  for (auto& [name, image] : images) out.push_back(std::move(image));
  return out;
}

std::vector<std::string> duplicate_names(const fs::path& root) {
  std::map<std::string, std::vector<std::string>> places;
  for (const auto& image : every_source(root)) {
    fs::path place = fs::path(image.folder) / image.frames[0].filename();
    // A folder holding only 0.svg also has a single frame, so the frame's parent folder is checked
    // as well; such an image is listed as world/spr_x, not world/0.svg.
    if (image.frames.size() > 1 || image.frames[0].parent_path().filename() == image.name)
      place = fs::path(image.folder) / image.name;
    places[image.name].push_back(place.generic_string());
  }
  std::vector<std::string> lines;
  for (auto& [name, where] : places) {
    if (where.size() < 2) continue;
    std::sort(where.begin(), where.end());
    std::string line = name + ":";
    for (std::size_t i = 0; i < where.size(); ++i) line += (i ? ", " : " ") + where[i];
    lines.push_back(line);
  }
  return lines;
}

}  // namespace atlas
