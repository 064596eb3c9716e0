/*
 * Turns a JSON track source into a record and a vertex blob in one ordered pass. Roads are sampled
 * and meshed first, because grounds pick a road by index and sprites and objects may take their
 * height from a road's surface. Meshes are appended to one shared blob, and the record holds just
 * the references to them. The first structural fault, such as a road with too few points, ends the
 * build with a reason in `error` and no partial track.
 */
#include "race/track/track_build.h"

#include <cmath>

#include "platform/core/json_read.h"
#include "race/track/editor_geometry.h"
#include "race/track/road_geometry.h"
#include "race/track/road_textures.h"
#include "race/track/track_file.h"

namespace br::race {

namespace {

// A road's rounded origin in track px and its samples relative to that origin; add the two to get
// track coordinates.
struct BuiltRoad {
  double x = 0, y = 0;
  std::vector<RoadPoint> detail;
};

nlohmann::json points_json(const std::vector<RoadPoint>& points) {
  nlohmann::json out = nlohmann::json::array();
  for (const RoadPoint& p : points) out.push_back({p.x, p.y});
  return out;
}

// The road surface under world x: the first road whose sampled line covers it.
std::optional<double> surface_at(const std::vector<BuiltRoad>& roads, double x) {
  for (const BuiltRoad& r : roads) {
    if (r.detail.empty()) continue;
    // Both ends count as covered. Where roads overlap in x, the one listed earlier in the source
    // wins, even if it is a ceiling.
    if (x >= r.x + r.detail.front().x && x <= r.x + r.detail.back().x) {
      // road_height_at works in the road's own frame, so x is shifted into it and the height
      // shifted back out.
      return r.y + road_height_at(r.detail, x - r.x);
    }
  }
  return std::nullopt;
}

// Slope of the road under x in degrees counter-clockwise (for arches).
double slope_at(const std::vector<BuiltRoad>& roads, double x) {
  // The samples lie 30 px apart, matching the run given to atan2. As y grows downwards, a road at
  // 400 on the left and 370 on the right gives atan2(30, 30), which is +45 degrees.
  const auto a = surface_at(roads, x - 15), b = surface_at(roads, x + 15);
  // Close to a road's end one sample can miss every road; the slope then counts as level.
  if (!a || !b) return 0;
  return std::round(std::atan2(*a - *b, 30) * 180 / 3.14159265358979323846);
}

// Works out an entry's rounded position. "above" takes precedence over "y", and it fails with a
// reason in `error` when no road covers x.
bool place(const JsonReader& item, const std::vector<BuiltRoad>& roads, double& x, double& y, std::string& error) {
  x = std::round(item.get("x", 0.0));
  if (item.has("above")) {
    const auto s = surface_at(roads, x);
    if (!s) {
      error = "no road under x " + std::to_string(x);
      return false;
    }
    // Subtracting moves up the screen: a surface at 412.6 with "above" 40 gives 372.6, stored as
    // 373.
    y = std::round(*s - item.get("above", 0.0));
  } else {
    y = std::round(item.get("y", 0.0));
  }
  return true;
}

nlohmann::json entry_base(double x, double y, double depth) {
  return {{"local_pos", make_pos(x, y)}, {"world_pos", make_pos(x, y)}, {"_depth", depth}};
}

}  // namespace

std::optional<BuiltTrack> build_track(const nlohmann::json& document, std::string& error, std::string_view name) {
  if (!document.is_object()) {
    error = "source is no object";
    return std::nullopt;
  }
  const JsonReader source(document, std::string(name));
  auto item_reader = [&](const nlohmann::json& item, const char* kind) {
    return JsonReader(item, source.context() + " " + kind);
  };
  BuiltTrack track;
  BlobWriter blob;
  nlohmann::json grounds = nlohmann::json::array();
  nlohmann::json sprites = nlohmann::json::array();
  nlohmann::json objects = nlohmann::json::array();
  std::vector<BuiltRoad> roads;

  for (const auto& item : source.array("roads")) {
    const JsonReader road = item_reader(item, "road");
    BuiltRoad built;
    built.x = std::round(road.get("x", 0.0));
    built.y = std::round(road.get("y", 0.0));
    std::vector<RoadPoint> control;
    for (const auto& p : road.array("points")) {
      // Anything but a pair of numbers is skipped without an error, so the check below counts
      // usable points only.
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()) {
        control.push_back({std::round(p[0].get<double>()), std::round(p[1].get<double>())});
      }
    }
    if (control.size() < 2) {
      error = "a road needs two points";
      return std::nullopt;
    }
    const std::string texture = road.get("texture", "spr_village_road");
    built.detail = sample_road_line(control);
    std::vector<RoadPoint> skeleton;
    // The strips are built in track coordinates, while the stored points and detail_points stay
    // relative to the road's origin.
    for (const RoadPoint& p : built.detail) skeleton.push_back({built.x + p.x, built.y + p.y});
    const RoadMeshes meshes = build_road_meshes(skeleton, texture, false);
    // An empty strip is stored as -1 instead of a blob reference. That covers the start and end
    // strips of a plain road, and all three strips of a complex road with fewer than 17 samples.
    auto ref = [&](const std::vector<gfx::Vertex>& v) -> nlohmann::json {
      return v.empty() ? nlohmann::json(-1) : blob.add(v);
    };
    nlohmann::json entry = entry_base(built.x, built.y, road.get("depth", 0.0));
    entry["obj_index"] = "sp_road";
    entry["road_tex_name"] = texture;
    entry["road_tex_t_name"] = "";
    entry["points"] = points_json(control);
    entry["detail_points"] = points_json(built.detail);
    entry["phy_height"] = road.get("phy_height", 0.0);
    // The position in this array is the slot number given in RoadMeshes: road 0, start 2, end 3.
    // Slot 1 gets no mesh here.
    entry["vertexes"] = {ref(meshes.road), -1, ref(meshes.start), ref(meshes.end)};
    objects.push_back(std::move(entry));
    // Each source road either reaches this line or ends the build, so an index into `roads` equals
    // its index in the source. The move comes last because the entry above still reads `built`.
    roads.push_back(std::move(built));
  }

  for (const auto& item : source.array("grounds")) {
    const JsonReader ground = item_reader(item, "ground");
    // Without a "road" key the ground uses the first road; if the source has no roads, the check
    // below refuses it.
    const int index = ground.get("road", 0);
    if (index < 0 || static_cast<std::size_t>(index) >= roads.size()) {
      error = "a ground names a missing road";
      return std::nullopt;
    }
    const BuiltRoad& road = roads[static_cast<std::size_t>(index)];
    const double top = ground.get("top", 0.0);
    const double bottom = ground.get("bottom", 2000.0);
    // Outline: along the road line left to right, then down and back along the bottom, which
    // runs clockwise on screen as the ear clipping wants.
    std::vector<double> outline;
    for (const RoadPoint& p : road.detail) {
      outline.push_back(road.x + p.x);
      outline.push_back(road.y + p.y + top);
    }
    outline.push_back(road.x + road.detail.back().x);
    outline.push_back(bottom);
    outline.push_back(road.x + road.detail.front().x);
    outline.push_back(bottom);
    clean_outline(outline);
    make_clockwise(outline);
    nlohmann::json outline_points = nlohmann::json::array();
    // The outline is a flat x, y, x, y list. Testing i + 1 keeps the loop from reading past the
    // end, and an empty list gives no points.
    for (std::size_t i = 0; i + 1 < outline.size(); i += 2) outline_points.push_back({outline[i], outline[i + 1]});
    std::vector<double> triangles;
    std::vector<double> work = outline;
    tr_point_to_tris(work, triangles);
    const double colour = colour_number(ground.raw("blend"));  // white when it has none
    const auto fill = tr_tris_to_trislist_buffer(triangles, ground.get("tile", 256.0), 0, 0, colour_of(colour));
    // The fill is already in track coordinates, so the entry itself sits at the origin.
    nlohmann::json entry = entry_base(0, 0, ground.get("depth", 10.0));
    entry["spr_tex_name"] = ground.get("texture", "");
    entry["blend"] = colour;
    entry["points"] = outline_points;
    // Unlike a road strip, an empty fill would be stored as a reference of size 0, not as -1.
    entry["vertex"] = blob.add(fill);
    entry["_roads"] = nlohmann::json::array();
    entry["phy_roads"] = false;
    grounds.push_back(std::move(entry));
  }

  for (const auto& item : source.array("sprites")) {
    const JsonReader sprite = item_reader(item, "sprite");
    // Left unset here: place writes both whenever it returns true.
    double x, y;
    if (!place(sprite, roads, x, y, error)) return std::nullopt;
    nlohmann::json entry = entry_base(x, y, sprite.get("depth", 50.0));
    entry["global_name"] = sprite.get("global_name", "");
    entry["path"] = sprite.get("path", "");
    entry["angle"] = sprite.get("angle", 0.0);
    entry["blend"] = colour_number(sprite.raw("blend"));
    entry["scale"] = sprite.get("scale", 1.0);
    sprites.push_back(std::move(entry));
  }

  for (const auto& item : source.array("objects")) {
    const JsonReader object = item_reader(item, "object");
    const std::string type = object.get("obj_index", "");
    // Roads are refused here because this loop only copies keys; it would neither sample the line
    // nor build strips.
    if (type == "sp_road" || type.empty()) {
      error = "objects need an obj_index other than sp_road (roads go under \"roads\")";
      return std::nullopt;
    }
    double x, y;
    if (!place(object, roads, x, y, error)) return std::nullopt;
    nlohmann::json entry = entry_base(x, y, object.get("depth", -50.0));
    // The four skipped keys have already gone into the base entry. The rest are copied unchanged,
    // so a source key such as "_depth" replaces the value set by entry_base.
    for (const auto& [key, value] : item.items()) {
      if (key != "x" && key != "y" && key != "above" && key != "depth") entry[key] = value;
    }
    // An angle given in the source is kept, even 0; only an arch without one is tilted to the road
    // beneath it.
    if ((type == "sp_start" || type == "sp_finish") && !object.has("angle")) {
      entry["angle"] = slope_at(roads, x);
    }
    objects.push_back(std::move(entry));
  }

  track.record = {{"world_pos", make_pos(0, 0)}, {"grounds", grounds}, {"sprites", sprites}, {"objects", objects}};
  track.blob = blob.bytes();
  return track;
}

}  // namespace br::race
