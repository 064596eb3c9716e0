// The older scenes that no scene change reaches, visited in the game as it ships (desktop): each reports
// its first visit once, with its mark kept across runs, and every visit as the scene says.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app/platform.h"
#include "runtime/save_files.h"
#include "services/older_scenes.h"
#include "support/whole_game.h"

namespace br::menus {
namespace {

class OlderScenes : public test::WholeGame {
 protected:
  OlderScenes() : WholeGame(sdk::Os::desktop) {}
  // The events the visit of the scene sends (its parameters as the analytics stand-in got them).
  std::vector<std::string> visit(const std::string& scene) {
    const std::size_t before = session().stand_ins().analytics.events().size();
    runtime().goto_scene(scene);
    step(2);
    std::vector<std::string> out;
    const auto& all = session().stand_ins().analytics.events();
    for (std::size_t i = before; i < all.size(); ++i)
      out.push_back(all[i].name + (all[i].parameter ? " " + *all[i].parameter : ""));
    return out;
  }
  static bool has(const std::vector<std::string>& events, const std::string& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

TEST_F(OlderScenes, EachReportsItsFirstVisitOnceAndKeepsItsMark) {
  struct Case {
    const char* scene;
    const char* mark;
    std::string first;
    const char* every;
    bool every_on_first;
  };
  const std::string run = "1";  // the first run of a fresh install
  for (const Case& c : {Case{"rm_menu", "first_enter_menu", R"(first_session {"main_menu":"enter"})",
                             R"(main_menu {"enter":""})", true},
                        Case{"rm_parental", "first_enter_pc", R"(parent_corner {"first_enter":")" + run + R"("})",
                             R"(parent_corner {"enter":""})", true},
                        Case{"rm_langSel", "first_enter_lang", R"(first_session {"language_selection":"enter"})",
                             R"(language_selection {"enter":""})", false}}) {
    SCOPED_TRACE(c.scene);
    const auto first = visit(c.scene);
    EXPECT_TRUE(has(first, c.first)) << ::testing::PrintToString(first);
    EXPECT_EQ(has(first, c.every), c.every_on_first) << ::testing::PrintToString(first);
    const auto marks = runtime::load_struct(services::kFirstVisitMarksFile);
    ASSERT_TRUE(marks);
    EXPECT_TRUE(marks->contains(c.mark));
    visit("rm_main_menu");
    const auto again = visit(c.scene);
    EXPECT_FALSE(has(again, c.first)) << "the mark holds";
    EXPECT_TRUE(has(again, c.every)) << ::testing::PrintToString(again);
  }
}

}  // namespace
}  // namespace br::menus
