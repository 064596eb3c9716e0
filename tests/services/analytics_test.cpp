// The analytics controller over the scene flow: the funnel and first-visit events on a first
// and a second run, the per-scene counter, and the visited-scenes file.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/storage/protected_file.h"
#include "runtime/save_files.h"
#include "runtime/scenes.h"
#include "services/analytics_controller.h"
#include "services/services_state.h"
#include "services_fixture.h"

namespace br::services {
namespace {

class AnalyticsTest : public testing::ServicesTest {
 protected:
  AnalyticsTest() { add_scenes(runtime()); }
  // Takes the runtime as an argument so that a test can set up the same scenes in a second
  // session. The scenes are added before the first one is started.
  static void add_scenes(engine::Runtime& rt) {
    for (const char* name : {"rm_start", "rm_main_menu", "rm_garage", "rm_free_res"}) rt.add_scene(name, 1024, 575, {});
    rt.start_scene("rm_start");
  }
  // The controller must be persistent. Otherwise it would go with the scene it was created in and
  // could not report the change to the next one.
  analytics_events& start() {
    auto h = runtime().create<analytics_events>(0, 0, 0);
    h.get()->persistent = true;
    return *h.get();
  }
  // The step is part of entering: the change of scene and its events are complete only after an
  // update.
  void enter(const char* scene) {
    runtime().goto_scene(scene);
    step();
  }
};

// The run count is set before start(), because creating the controller already sends it as the key
// of session_numb.
TEST_F(AnalyticsTest, CreationCountsTheSessionAndTheRunNumber) {
  runtime::runtime_state().gameProgress["run_count"] = 7;
  start();
  EXPECT_EQ(events(), (std::vector<std::string>{R"(session_numb {"7":""})", "new_session"}));
  // Marks the end of the events so far, so that the later check sees only what came after.
  const std::size_t before = events().size();
  step_seconds(10);
  const auto later = events_since(before);
  EXPECT_NE(std::find(later.begin(), later.end(), "session"), later.end()) << "the heartbeat after 10 seconds";
}

// On a first visit, entering sends four events: the end of the start scene, its user flow, the
// menu's enter and the discovery. A later run sends only the first three, since the visited scenes
// are kept in a file.
TEST_F(AnalyticsTest, FirstRunDiscoversTheMainMenuAndTheSecondRunOnlyEntersIt) {
  start();
  const std::size_t before = events().size();
  enter("rm_main_menu");
  EXPECT_EQ(events_since(before),
            (std::vector<std::string>{R"(funnel {"start":{"end":"1"}})", R"(user_flow {"1":{"0":{"start":"1"}}})",
                                      R"(funnel {"main_menu":{"enter":"1"}})", R"(discovered {"rm_main_menu":""})"}));

  // A second run of the game reads the record back.
  br::test::Headless second(testing::flavour(sdk::Os::android));
  // The second session has a save root of its own. The first run's files must be there before its
  // controller is created, or the menu would count as new again.
  std::filesystem::copy(save_root(), second.save_root(),
                        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  runtime::runtime_state().gameProgress = {{"run_count", 2}};
  runtime::runtime_state().progress_loaded = true;
  install();
  add_scenes(second.runtime());
  second.runtime().create<analytics_events>(0, 0, 0).get()->persistent = true;
  // Counted after the controller is created, which leaves its own session events out of the
  // comparison.
  const std::size_t at = second.session().stand_ins().analytics.events().size();
  second.runtime().goto_scene("rm_main_menu");
  second.step();
  const auto& all = second.session().stand_ins().analytics.events();
  ASSERT_EQ(all.size(), at + 3) << "the start's end, its user flow and the main menu's enter";
  EXPECT_EQ(all.back().name, "funnel");
  EXPECT_EQ(all.back().parameter, R"({"main_menu":{"enter":"1"}})");
}

// Entering rm_free_res adds nothing to the menu's end and user flow, and leaving it for the garage
// sends no end or flow for it either. The inner number of the user flow goes up with each reported
// scene: 0 for start, 1 for main_menu.
TEST_F(AnalyticsTest, SceneEndSendsEndAndUserFlowAndTheTransitSceneSendsNothing) {
  start();
  enter("rm_main_menu");
  const std::size_t before = events().size();
  enter("rm_free_res");
  EXPECT_EQ(events_since(before), (std::vector<std::string>{R"(funnel {"main_menu":{"end":"1"}})",
                                                            R"(user_flow {"1":{"1":{"main_menu":"1"}}})"}));
  const std::size_t mid = events().size();
  enter("rm_garage");
  EXPECT_EQ(events_since(mid),
            (std::vector<std::string>{R"(funnel {"garage":{"enter":"1"}})", R"(discovered {"rm_garage":""})"}));
}

// Ten seconds are 600 updates, counted after the one that enter() makes. The counter repeats every
// ten seconds while the scene lasts.
TEST_F(AnalyticsTest, TenSecondCounterOnlyAfterTenSecondsInTheScene) {
  start();
  enter("rm_main_menu");
  auto count_counters = [&] {
    int n = 0;
    // Finding the text at position 0 is a prefix test, so the scene name in the parameter does not
    // matter.
    for (const auto& e : events()) n += e.rfind("10_counter", 0) == 0;
    return n;
  };
  step(599);
  EXPECT_EQ(count_counters(), 0);
  step(1);
  EXPECT_EQ(count_counters(), 1);
  EXPECT_EQ(events().back(), R"(10_counter {"main_menu":""})");
  step(600);
  EXPECT_EQ(count_counters(), 2);
  enter("rm_garage");
  // 500 updates stay short of 600, and the time spent in one scene is not carried into the next.
  step(500);
  enter("rm_main_menu");
  EXPECT_EQ(count_counters(), 2) << "a scene left within 10 seconds counts nothing";
}

// The rooms are looked up by name, so a list in their place is replaced by an empty map. In the
// second record the rooms are a map and are taken, although its file_name names another file.
TEST_F(AnalyticsTest, ARecordWhoseRoomsAreNoMapIsNotTaken) {
  runtime::save_struct({{"rooms", {1, 2}}, {"file_name", kDiscoveredRoomsFile}}, kDiscoveredRoomsFile);
  start();
  EXPECT_EQ(services_state().discovered_data["rooms"], nlohmann::json::object());
  runtime::save_struct({{"rooms", {{"rm_garage", 1}}}, {"file_name", "elsewhere"}}, kDiscoveredRoomsFile);
  load_discovered_rooms();
  EXPECT_TRUE(check_discover("rm_garage"));
  EXPECT_FALSE(check_discover("rm_main_menu"));
}

}  // namespace
}  // namespace br::services
