/*
 * Creates the main controller inside a headless session and checks what it leaves in the shared
 * runtime state, in the protected save file and in the log. Creating the controller does the
 * loading, so a test writes its car files, price table or saved map before it calls make().
 * Afterwards time is advanced with step(), counted in frames, to check how often the advert and
 * network flags are read again. The last test uses the free pause functions, whose effect depends
 * on the current scene and on the shared paused flag.
 */
#include "runtime/main_controller.h"

#include <gtest/gtest.h>

#include "platform/app/session.h"
#include "platform/storage/protected_file.h"
#include "runtime/boot.h"
#include "runtime/runtime_state.h"
#include "runtime/temp_roots.h"
#include "support/headless.h"

namespace {

using br::runtime::runtime_state;
using nlohmann::json;

class MainController : public br::test::HeadlessTest {
 protected:
  // The runtime owns the controller; the raw pointer taken from its handle is good only while that
  // entity lives.
  br::runtime::main_controller* make() { return runtime().create<br::runtime::main_controller>(0, 0, 0).get(); }
  br::runtime::test::TempRoots roots;
};

TEST_F(MainController, FirstStartCountsTheRunAndBuildsTheTables) {
  roots.write_data("cars/0.json", R"({"car_level_body":0})");
  roots.write_data("cars/1.json", R"({"car_level_body":1})");
  roots.write_data("price_details.csv", "0,1\n0,0\n100,200\n");
  br::test::LogCapture log;
  auto* mc = make();
  ASSERT_TRUE(mc);
  const auto& st = runtime_state();
  EXPECT_TRUE(mc->persistent);
  EXPECT_EQ(st.gameProgress["run_count"], 1);
  // The count is read back from disk as well, which shows that the start itself saves it and does
  // not leave that to a later save.
  EXPECT_EQ(br::storage::load_protected("game.data").map->at("run_count"), 1);
  EXPECT_EQ(runtime().frame_rate(), 60);
  EXPECT_EQ(st.coef_framerate, 0.5);
  EXPECT_EQ(st.cars_count, 2);
  EXPECT_EQ(st.levels_championship_num.size(), 15u);
  EXPECT_EQ(st.list_nicknames.size(), 155u);
  // The first csv line supplies the keys and the later lines become one object each, so three
  // lines give two entries.
  EXPECT_EQ(st.price_csv_array, json::parse(R"([{"0":0,"1":0},{"0":100,"1":200}])"));
  EXPECT_EQ(st.pt_plus_upgrade_particles.life_min, 30);
  EXPECT_EQ(st.gameProgress["endless_race_progress"], json::array({0, 0, 0}));
  // Every car with a picture gets its entry (the session's renderer holds the shipped pictures).
  EXPECT_EQ(st.gameProgress["car_upgrade_map"].size(), 8u);
  EXPECT_EQ(st.progress_map["cars_progress"].size(), 14u);  // the older record takes the count before cars are read
  EXPECT_EQ(st.shop_return_to_room, "rm_main_menu");
  EXPECT_EQ(st.upgrade_parts_name_array[3], "nitro_garage_CAPS");
  EXPECT_TRUE(log.contains("===================================="));
  // The per-car entries wait for the next save.
  EXPECT_EQ(br::storage::load_protected("game.data").map->at("car_upgrade_map"), json::object());
}

TEST_F(MainController, LaterStartKeepsTheSavedMapAndCountsOn) {
  br::storage::save_protected("game.data", json{{"run_count", 4}, {"coins", 77}});
  make();
  EXPECT_EQ(runtime_state().gameProgress["run_count"], 5);
  EXPECT_EQ(runtime_state().gameProgress["coins"], 77);
  // The saved map has no new_chars, so it gets 3 to 6 as an existing player's map.
  EXPECT_EQ(runtime_state().gameProgress["new_chars"], json::array({3, 4, 5, 6}));
}

TEST_F(MainController, PollsTheVideoAndNetworkFlagsEverySecond) {
  auto& stand_ins = session().stand_ins();
  stand_ins.adverts.start("key", 1);
  stand_ins.adverts.set_reward_ready(true);
  make();
  EXPECT_TRUE(runtime_state().reward_is_loaded);
  EXPECT_TRUE(runtime_state().network_exists);
  stand_ins.adverts.set_reward_ready(false);
  stand_ins.network.set_connected(false);
  // At 60 frames a second the next poll comes on the 60th step: 59 steps still show the old values
  // and one more shows the new ones. The second round below proves that the poll repeats.
  step(59);
  EXPECT_TRUE(runtime_state().reward_is_loaded);  // the flags are at most a second old
  step(1);
  EXPECT_FALSE(runtime_state().reward_is_loaded);
  EXPECT_FALSE(runtime_state().network_exists);
  stand_ins.network.set_connected(true);
  step(59);
  EXPECT_FALSE(runtime_state().network_exists);
  step(1);
  EXPECT_TRUE(runtime_state().network_exists);
}

TEST_F(MainController, PauseFunctionsActOnlyInTheRaceScene) {
  int pauses = 0, resumes = 0;
  runtime().add_scene("terrain_room", 1024, 575, {});
  runtime().add_scene("rm_main_menu", 1024, 575, {});
  make();
  runtime_state().hooks.pause_physics_world = [&] { ++pauses; };
  runtime_state().hooks.resume_physics_world = [&] { ++resumes; };

  br::test::LogCapture log;
  br::runtime::stop_physics();
  EXPECT_EQ(log.lines(), std::vector<std::string>{"aaa stop!!!!!"});
  EXPECT_FALSE(runtime_state().now_paused);

  runtime().start_scene("terrain_room");
  log.clear();
  br::runtime::stop_physics();
  // The first call sets the flag without logging this line. A repeat with true stays quiet too,
  // and only the plain repeat logs it; over the three calls the hook has run once.
  EXPECT_TRUE(runtime_state().now_paused);
  EXPECT_FALSE(log.contains("Now physics paused!"));
  br::runtime::stop_physics(true);
  EXPECT_FALSE(log.contains("Now physics paused!"));
  br::runtime::stop_physics();
  EXPECT_TRUE(log.contains(R"(["Now physics paused!",true])"));
  EXPECT_EQ(pauses, 1);

  br::runtime::resume_physics();
  EXPECT_FALSE(runtime_state().now_paused);
  br::runtime::resume_physics();
  EXPECT_TRUE(log.contains(R"(["Physics has already been resumed!",false])"));
  EXPECT_EQ(resumes, 1);

  br::runtime::stop_physics();
  runtime().goto_scene("rm_main_menu");
  step();
  EXPECT_FALSE(runtime_state().now_paused);  // leaving a paused race clears the pause
}

}  // namespace
