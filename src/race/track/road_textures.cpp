/*
 * Two constant tables, one for road behaviour and one for picture sizes, are searched by texture
 * name. Both lookups scan from the front and fall back to a default for an unlisted name, so
 * neither can fail. The complex-road test is a name list of its own and must agree with the rows
 * that name start and end strips, since build_road_meshes reads those names once the test passes.
 */
#include "race/track/road_textures.h"

#include <array>

namespace br::race {

namespace {
struct Row {
  std::string_view name;
  RoadTexture texture;
};

const std::array<Row, 8>& rows() {
  // Values run in member order: grass red, green, blue, physics height, friction, upside down,
  // start strip, end strip. A height of 0 is a fixed height, whereas std::nullopt fixes none.
  static const std::array<Row, 8> table{{
      {"spr_village_road", {0, 79, 0, std::nullopt, 3, false, "", ""}},
      {"spr_aquapark_road", {198, 131, 64, 4, 3, false, "", ""}},
      {"spr_winter_road_snow", {191, 251, 254, 0, 3, false, "spr_road_snow_start", "spr_road_snow_end"}},
      {"spr_winter_road_ice", {36, 190, 206, 10, 0.02, false, "", ""}},
      {"spr_cave_snow", {133, 198, 228, std::nullopt, 3, true, "spr_cave_snow_start", "spr_cave_snow_end"}},
      {"spr_desert_road", {231, 138, 79, 0, 3, false, "spr_desert_road_start", "spr_desert_road_end"}},
      {"spr_mine_road", {68, 31, 24, 0, 3, false, "", ""}},
      {"spr_mine_ceiling", {97, 49, 35, std::nullopt, 3, true, "spr_mine_ceiling_start", "spr_mine_ceiling_end"}},
  }};
  return table;
}
}  // namespace

RoadTexture road_texture(std::string_view name) {
  for (const Row& row : rows()) {
    if (row.name == name) return row.texture;
  }
  // An unlisted name gets the member defaults: friction 3, no fixed height, not upside down, no
  // strips.
  return RoadTexture{};
}

bool is_complex_road(std::string_view name) {
  return name == "spr_winter_road_snow" || name == "spr_cave_snow" || name == "spr_desert_road" ||
         name == "spr_mine_ceiling";
}

std::span<const RoadPicture> road_pictures() {
  // Sizes of the road pictures as drawn: repeating road textures 256 × 192, cave back walls
  // and the ice of a cave's mouth 256 × 256, start pieces 300 wide and end pieces 200 wide at
  // the height of their road.
  static constexpr std::array<RoadPicture, 19> pictures{{
      {"spr_village_road", {256, 192}},     {"spr_aquapark_road", {256, 192}},
      {"spr_winter_road_snow", {256, 192}}, {"spr_winter_road_ice", {256, 192}},
      {"spr_cave_snow", {256, 192}},        {"spr_desert_road", {256, 192}},
      {"spr_mine_road", {256, 192}},        {"spr_mine_ceiling", {256, 192}},
      {"spr_cave_ice", {256, 256}},         {"spr_mine_wall", {256, 256}},
      {"spr_cave_ice_end", {256, 256}},     {"spr_road_snow_start", {300, 192}},
      {"spr_road_snow_end", {200, 192}},    {"spr_cave_snow_start", {300, 192}},
      {"spr_cave_snow_end", {200, 192}},    {"spr_desert_road_start", {300, 192}},
      {"spr_desert_road_end", {200, 192}},  {"spr_mine_ceiling_start", {300, 192}},
      {"spr_mine_ceiling_end", {200, 192}},
  }};
  // The span views static storage, so it stays valid after the call.
  return pictures;
}

PictureSize road_picture_size(std::string_view name) {
  for (const RoadPicture& picture : road_pictures()) {
    if (picture.name == name) return picture.size;
  }
  // A 30 px segment of an unlisted texture therefore advances u by 30 / 256, about 0.117.
  return kDefaultRoadPicture;
}

}  // namespace br::race
