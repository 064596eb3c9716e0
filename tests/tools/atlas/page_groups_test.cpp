/*
 * Checks which page group a picture gets from its folder and name. Patterns are matched against
 * the two joined by a slash, the longest match decides, and a picture without a match falls into
 * the shared group. Rules can be given directly or read from a JSON file, where unusable content
 * is skipped without an error.
 */
#include "atlas/page_groups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace atlas {
namespace {
namespace fs = std::filesystem;

TEST(PageGroups, TheLongestMatchingPatternWinsAndTheRestIsShared) {
  const PageGroups groups({{"cars/*", "garage"},
                           {"cars/spr_car_race_*", "race"},
                           {"cars/spr_car_garage_*_nitro", "race"},
                           {"world/*", "race"},
                           {"world/spr_village_*", "race_village"}});
  const struct {
    const char* folder;
    const char* name;
    const char* group;
  } cases[] = {
      {"cars", "spr_car_garage_3", "garage"},
      {"cars", "spr_car_garage_3_nitro", "race"},
      {"cars", "spr_car_race_wheel_0", "race"},
      {"world", "spr_village_paralax_1", "race_village"},
      {"world", "spr_sky", "race"},
      {"hud", "spr_needle", kSharedPageGroup},
      {"carsx", "spr_car_race_0", kSharedPageGroup},
  };
  for (const auto& c : cases) EXPECT_EQ(groups.group_of(c.folder, c.name), c.group) << c.folder << "/" << c.name;
}

TEST(PageGroups, RulesReadFromAFileSkipUnusableEntries) {
  const fs::path file = fs::path(::testing::TempDir()) / ("br_page_groups_" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << R"({"ui/*": "menus", "hud/*": 3, "": "x", "race/*": ""})";
  const PageGroups groups = PageGroups::read(file);
  EXPECT_EQ(groups.group_of("ui", "spr_back_btn"), "menus");
  EXPECT_EQ(groups.group_of("hud", "spr_needle"), kSharedPageGroup) << "a group must be a name";
  EXPECT_EQ(groups.group_of("race", "spr_countdown"), kSharedPageGroup) << "an empty name is no group";

  // Reopening the file for writing truncates it, so none of the earlier rules remain.
  std::ofstream(file) << "not json";
  EXPECT_EQ(PageGroups::read(file).group_of("ui", "spr_back_btn"), kSharedPageGroup);
  fs::remove(file);
  EXPECT_EQ(PageGroups::read(file).group_of("ui", "spr_back_btn"), kSharedPageGroup) << "no file: all shared";
}

}  // namespace
}  // namespace atlas
