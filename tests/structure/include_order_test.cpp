/*
 * Tests the layering check on small made-up inputs, then on the real source tree. The real module
 * list comes from the top CMakeLists.txt and is used twice: to see that its folders exist, and to
 * judge the includes of the files under src.
 */
#include "structure/include_order.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace br::structure {
namespace {

const std::filesystem::path kSource = BR_SOURCE_DIR;

std::vector<std::string> shipped_module_order() {
  std::ifstream in(kSource / "CMakeLists.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return module_order(text.str());
}

TEST(ModuleOrder, IsReadFromTheModuleListWithoutCommentsAndNamesOnlyFoldersThatExist) {
  EXPECT_EQ(module_order("set(X a)\nset(BR_MODULES\n  platform/core\n  race/track # x\n  race\n)\n"),
            (std::vector<std::string>{"platform/core", "race/track", "race"}));
  const std::vector<std::string> modules = shipped_module_order();
  // With an empty list the loop below would pass without checking one folder.
  ASSERT_FALSE(modules.empty());
  for (const std::string& m : modules) EXPECT_TRUE(std::filesystem::is_directory(kSource / "src" / m)) << m;
}

TEST(ModuleOf, PicksTheLongestModuleFolderAPathLiesIn) {
  const std::vector<std::string> modules{"platform/core", "race/track", "runtime", "race"};
  EXPECT_EQ(module_of(modules, "race/track/road_geometry.h"), "race/track");
  EXPECT_EQ(module_of(modules, "race/car/car_tire.h"), "race");
  // Starts with the letters of "runtime" but lies in another folder, so a plain prefix match would
  // be wrong here.
  EXPECT_EQ(module_of(modules, "runtime_extra/x.h"), "");
  EXPECT_EQ(module_of(modules, "main.cpp"), "");
}

TEST(UpwardIncludes, AreFoundWithTheirLineAndAllowedIncludesAreNot) {
  const std::vector<std::string> modules{"platform/core", "race/track", "runtime", "race"};
  const std::vector<SourceFile> files{
      {"runtime/a.cpp", "#include \"runtime/a.h\"\n#include \"platform/core/log.h\"\n#include <vector>\n"},
      {"race/track/t.cpp", "// #include \"race/car/x.h\" in a comment line is fine\n  #include \"runtime/a.h\"\n"},
      {"race/car/c.cpp", "#include \"race/track/t.h\"\n#include \"runtime/a.h\"\n"},
      {"main.cpp", "#include \"race/car/c.h\"\n"},
  };
  EXPECT_EQ(
      upward_includes(modules, files),
      (std::vector<std::string>{"race/track/t.cpp:2 includes runtime/a.h (module runtime comes after race/track)"}));
}

TEST(TheSourceTree, IncludesOnlyDownTheModuleOrder) {
  const std::vector<std::string> problems = upward_includes(shipped_module_order(), read_sources(kSource / "src"));
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace br::structure
