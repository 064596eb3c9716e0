// The page groups each scene has prefetched are groups the built atlas has: a renamed or
// merged group would silently stop the prefetch, and every first frame would decode again.
#include "runtime/scene_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

namespace br::runtime {
namespace {

TEST(ScenePages, EveryGroupAScenePrefetchesIsAGroupOfTheBuiltAtlas) {
  std::ifstream in(std::filesystem::path(BR_BINARY_DIR) / "data/atlas/index.json");
  ASSERT_TRUE(in) << "no built atlas index";
  const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(index.is_object() && index.contains("page_groups"));
  const std::set<std::string> groups = index["page_groups"].get<std::set<std::string>>();
  ASSERT_FALSE(scene_page_group_table().empty());
  for (const auto& [scene, wanted] : scene_page_group_table()) {
    EXPECT_FALSE(wanted.empty()) << scene;
    for (const std::string& group : wanted) EXPECT_TRUE(groups.contains(group)) << scene << ": " << group;
  }
}

TEST(ScenePages, AScenePrefetchesItsOwnGroupsAndAnUnlistedSceneNone) {
  EXPECT_EQ(scene_page_groups("rm_championship_race_menu"),
            (std::vector<std::string>{"championship_map", "menus", "shared"}));
  EXPECT_TRUE(scene_page_groups("rm_free_res").empty());
  EXPECT_TRUE(scene_page_groups("no_such_scene").empty());
}

}  // namespace
}  // namespace br::runtime
