// The road picture size table against the pictures the build made: every picture the road
// code draws is built as a repeat-wrapped texture whose size, at the atlas scale, is the one
// the strips are built with.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/gfx/png_file.h"
#include "race/track/road_textures.h"

namespace br::race::test {
namespace {

namespace fs = std::filesystem;

TEST(RoadPictureSizes, MatchTheBuiltPictures) {
  const fs::path data = fs::path(BR_BINARY_DIR) / "data";
  std::ifstream in(data / "atlas" / "index.json");
  ASSERT_TRUE(in) << "the picture atlas is not built";
  const auto index = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(index.is_object());
  const double scale = index.value("scale", 1.0);
  const auto& textures = index["textures"];
  for (const RoadPicture& picture : road_pictures()) {
    const std::string name(picture.name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(textures.contains(name)) << "not built as a texture";
    const auto pixels = gfx::read_png((data / "atlas" / textures[name].get<std::string>()).string());
    ASSERT_TRUE(pixels);
    EXPECT_DOUBLE_EQ(pixels->width / scale, picture.size.width);
    EXPECT_DOUBLE_EQ(pixels->height / scale, picture.size.height);
    EXPECT_DOUBLE_EQ(road_picture_size(picture.name).width, picture.size.width);
  }
}

TEST(RoadPictureSizes, EveryNameTheTableUsesHasASize) {
  // Road textures, their start and end pieces and the cave pictures all come from the table;
  // only unknown names fall back.
  std::vector<std::string> names = {"spr_village_road",    "spr_aquapark_road", "spr_winter_road_snow",
                                    "spr_winter_road_ice", "spr_cave_snow",     "spr_desert_road",
                                    "spr_mine_road",       "spr_mine_ceiling",  "spr_cave_ice",
                                    "spr_mine_wall",       "spr_cave_ice_end"};
  for (const char* road : {"spr_winter_road_snow", "spr_cave_snow", "spr_desert_road", "spr_mine_ceiling"}) {
    names.push_back(road_texture(road).start_strip);
    names.push_back(road_texture(road).end_strip);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    bool listed = false;
    for (const RoadPicture& picture : road_pictures()) listed = listed || picture.name == name;
    EXPECT_TRUE(listed);
  }
  EXPECT_DOUBLE_EQ(road_picture_size("no_such_picture").height, kDefaultRoadPicture.height);
}

}  // namespace
}  // namespace br::race::test
