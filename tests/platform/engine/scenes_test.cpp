// Scene changes: at the end of the frame, the last request wins, persistent entities stay.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"
#include "support/headless.h"

namespace br::engine::testing {
namespace {

// Registers three scenes for each test. The start code of two of them makes one named probe, so
// the names tell which scene is running, and the third has no start code at all.
class Scenes : public br::test::HeadlessTest {
 protected:
  void TearDown() override { unhook_all(runtime()); }
  void SetUp() override {
    journal().clear();
    runtime().add_scene("rm_main_menu", 1024, 575, [](Runtime& rt) { make_probe(rt, "menu_item"); });
    runtime().add_scene("terrain_room", 4000, 2000, [](Runtime& rt) { make_probe(rt, "track"); });
    runtime().add_scene("rm_empty", 10, 20, nullptr);
  }
  // Lists living probes in creation order, so a persistent entity comes before those made by the
  // new scene.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    runtime().for_each_of<Probe>([&](Probe& p) { out.push_back(p.name); });
    return out;
  }
};

TEST_F(Scenes, AChangeKeepsPersistentEntitiesAndEndsTheOthers) {
  // Outside a frame the scene starts at once, so its menu item can be looked up just below.
  runtime().start_scene("rm_main_menu");
  Probe& controller = make_probe(runtime(), "controller");
  controller.persistent = true;
  // Keeps a handle, not a pointer, because the change ends this entity and the test then asks
  // whether it is gone.
  Handle<Probe> item = runtime().first_of<Probe>()->handle_as<Probe>();
  ASSERT_EQ(item->name, "menu_item");
  // Only records the request: the change itself happens at the end of the step below.
  runtime().goto_scene("terrain_room");
  journal().clear();
  step(1, false);
  EXPECT_EQ(item.get(), nullptr);
  EXPECT_EQ(names(), (std::vector<std::string>{"controller", "track"}));
  EXPECT_EQ(runtime().scene_name(), "terrain_room");
  EXPECT_EQ(runtime().scene_width(), 4000);
  EXPECT_EQ(runtime().scene_height(), 2000);
  // Scene end to all, clean-up (not destroy) of the non-persistent, start code, scene start.
  ASSERT_GE(journal().size(), 6u);
  // The earlier journal lines belong to the normal phases of the frame, so only the last six
  // describe the change.
  const std::vector<std::string> change(journal().end() - 6, journal().end());
  EXPECT_EQ(change, (std::vector<std::string>{"menu_item.scene_end", "controller.scene_end", "menu_item.clean_up",
                                              "track.create", "controller.scene_start", "track.scene_start"}));
}

TEST_F(Scenes, TheChangeComesAfterTheReportsAtTheEndOfTheFrame) {
  runtime().start_scene("rm_main_menu");
  runtime().goto_scene("terrain_room");
  push_social({{"id", "x"}});
  journal().clear();
  step(1, false);
  const std::vector<std::string> expected = {"menu_item.begin_step", "menu_item.step",      "menu_item.end_step",
                                             "menu_item.social",     "menu_item.scene_end", "menu_item.clean_up",
                                             "track.create",         "track.scene_start"};
  // The old entity still gets its report before its scene ends, and the new one runs none of this
  // frame's phases.
  EXPECT_EQ(journal(), expected);
}

TEST_F(Scenes, TheLastRequestOfAFrameWinsAndUnknownNamesChangeNothing) {
  runtime().start_scene("rm_main_menu");
  br::test::LogCapture log;
  runtime().goto_scene("terrain_room");
  runtime().goto_scene("rm_empty");
  // An unknown name is logged and leaves the earlier request for rm_empty in place.
  runtime().goto_scene("rm_nowhere");
  EXPECT_TRUE(log.contains("rm_nowhere"));
  EXPECT_EQ(runtime().pending_scene(), "rm_empty");
  step(1, false);
  EXPECT_EQ(runtime().scene_name(), "rm_empty");
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(runtime().pending_scene(), "");
  // A second frame shows that the request was used up and the scene stays as it is.
  step(1, false);
  EXPECT_EQ(runtime().scene_name(), "rm_empty");
}

TEST_F(Scenes, RestartRunsTheStartCodeAgain) {
  runtime().start_scene("terrain_room");
  Handle<Probe> first = runtime().first_of<Probe>()->handle_as<Probe>();
  // Names the scene already running, yet its entities are still replaced: the old handle goes dead
  // and one new track appears.
  runtime().restart_scene();
  step(1, false);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(names(), std::vector<std::string>{"track"});
  EXPECT_EQ(runtime().scene_name(), "terrain_room");
}

TEST_F(Scenes, EntitiesDestroyingThemselvesAtSceneEndRunTheirDestroyHandler) {
  runtime().start_scene("rm_main_menu");
  runtime().first_of<Probe>()->hook = [](Probe& self, const std::string& handler) {
    // Destroying itself here runs both destroy and clean-up, so the change must not clean the
    // entity up a second time.
    if (handler == "scene_end") self.destroy();
  };
  runtime().goto_scene("rm_empty");
  journal().clear();
  step(1, false);
  EXPECT_EQ(who_ran("destroy"), std::vector<std::string>{"menu_item"});
  EXPECT_EQ(who_ran("clean_up"), std::vector<std::string>{"menu_item"});
}

TEST_F(Scenes, AStartInsideAFrameWaitsForTheEndOfTheFrame) {
  runtime().start_scene("rm_main_menu");
  runtime().first_of<Probe>()->hook = [](Probe& self, const std::string& handler) {
    // Asked for from inside a handler, the start must wait, since the entity whose handler is
    // running belongs to the scene that would end.
    if (handler == "step") self.runtime().start_scene("rm_empty");
  };
  step(1, false);
  EXPECT_EQ(runtime().scene_name(), "rm_empty");
}

}  // namespace
}  // namespace br::engine::testing
