// The endless track in a distance race: the winter order of caves and bridges, a fast car
// driven through a whole winter race, the clean-up behind the car, the distance medals, the
// coin groups and fuel-can spacing, the decoration scatter's first picture and the game-wide
// random numbers left running.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/paths.h"
#include "race/car/car_fixture.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/hud/medal_distance.h"
#include "race/hud/pickup_support.h"
#include "race/scene/race_state.h"
#include "race/scene/terrain_controller.h"
#include "race/track/road_geometry.h"
#include "race/world/bridge_hanging.h"
#include "race/world/bridge_stone.h"
#include "race/world/decoration.h"
#include "race/world/endless_extension.h"
#include "race/world/endless_generator.h"
#include "race/world/endless_scatter.h"
#include "race/world/road.h"
#include "runtime/boot.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"

namespace br::race::test {
namespace {

const char* const kLocations[] = {"village", "aquapark", "winter"};

class EndlessRaceTest : public CarWorldTest {
 protected:
  EndlessRaceTest() { flat_road = false; }
  void SetUp() override {
    storage::set_root(storage::Root::data, std::filesystem::path(BR_BINARY_DIR) / "data");
    CarWorldTest::SetUp();
    register_road_types();
    register_pickup_types();
    install_endless_track();
  }

  // A distance race in that location: the controller loads the first stretch; the player's
  // car stands at its start (the controller's own car spawn is left out).
  terrain_controller* start_race(int location) {
    auto& st = runtime::runtime_state();
    st.player_entered_type_race = 1;
    st.paralax_style = location;
    st.load_map_path = std::string("maps/") + kLocations[location] + "/distance_race/0_buffer.txt";
    terrain_controller* controller = runtime().create<terrain_controller>(0, 0, 0).get();
    controller->alarms[0] = -1;
    car_ = make_car_at(0, true, 512, 300);
    st.player_car_id = car_->handle();
    return controller;
  }

  // One extension with the car just short of the generated end.
  void extend(terrain_controller& controller) {
    car_->x = race_state().last_generated_road_point_x - 100;
    extend_endless_track(controller);
  }

  std::vector<sp_road*> floor_roads() {
    std::vector<sp_road*> out;
    for (sp_road* r : find_all<sp_road>()) {
      if (!r->is_cave) out.push_back(r);
    }
    return out;
  }

  // Id of the bridge made last (0: none).
  std::uint64_t newest_bridge_id() {
    std::uint64_t id = 0;
    for (const auto* b : find_all<sp_stone_bridge>()) id = std::max(id, b->id());
    for (const auto* b : find_all<sp_hanging_bridge>()) id = std::max(id, b->id());
    return id;
  }

  car_universal* car_ = nullptr;
};

TEST_F(EndlessRaceTest, WinterAlternatesCavesWithStoneAndHangingBridgesBeforeSnowStretches) {
  terrain_controller* c = start_race(2);
  const RaceState& st = race_state();
  ASSERT_EQ(floor_roads().size(), 1u);
  EXPECT_EQ(floor_roads()[0]->road_tex_name, "spr_winter_road_snow");
  enum Kind { cave, stone, hanging };
  const Kind expected[] = {cave, stone, cave, hanging, cave, stone, cave, hanging};
  std::vector<double> stone_sizes, hanging_lengths;
  for (const Kind kind : expected) {
    SCOPED_TRACE(kind);
    const double last = st.last_generated_road_point_x;
    const double diff = st.last_road_end_points_y_diff;
    // Where the wheels leave the track's end: the last road's chain, below its line.
    const double surface = floor_roads().back()->y + diff + road_surface_offset(*floor_roads().back());
    const std::uint64_t bridge_id = newest_bridge_id();
    extend(*c);
    sp_road* road = floor_roads().back();
    if (kind == cave) {
      EXPECT_EQ(road->road_tex_name, "spr_winter_road_ice");
      EXPECT_DOUBLE_EQ(road->x, last - 300);
      EXPECT_DOUBLE_EQ(road->y, 500);
      ASSERT_TRUE(road->ceil_inst.get());
      ASSERT_TRUE(road->back_inst.get());
      EXPECT_DOUBLE_EQ(road->ceil_inst.get()->y, 500 - 512);
      EXPECT_EQ(road->back_inst.get()->ice_borders.size(), 2u);
      EXPECT_LE(newest_bridge_id(), bridge_id);
      continue;
    }
    EXPECT_EQ(road->road_tex_name, "spr_winter_road_snow");
    EXPECT_DOUBLE_EQ(road->y, 500);
    if (kind == stone) {
      ASSERT_GT(count<sp_stone_bridge>(), 0);
      const sp_stone_bridge* b = find_all<sp_stone_bridge>().back();
      EXPECT_EQ(b->id(), newest_bridge_id());
      EXPECT_GT(b->id(), bridge_id);
      EXPECT_DOUBLE_EQ(b->x, last);
      EXPECT_DOUBLE_EQ(b->y, surface + 3);  // the deck's top, 3 px below the ice
      const double size = b->data["size"].get<double>();
      stone_sizes.push_back(size);
      EXPECT_GE(size, 4);
      EXPECT_LE(size, 10);
      EXPECT_DOUBLE_EQ(road->x, last + b->bridge_width * size - 571);  // the start ramp on the deck
    } else {
      ASSERT_GT(count<sp_hanging_bridge>(), 0);
      const sp_hanging_bridge* b = find_all<sp_hanging_bridge>().back();
      EXPECT_EQ(b->id(), newest_bridge_id());
      EXPECT_GT(b->id(), bridge_id);
      EXPECT_DOUBLE_EQ(b->x, last - 50);
      EXPECT_DOUBLE_EQ(b->y, surface + hanging_bridge_plank_height());  // the planks' top level with the ice
      const double length = b->data["end_pos"][0].get<double>();
      hanging_lengths.push_back(length);
      EXPECT_GE(length, 1500);
      EXPECT_LE(length, 2500);
      // The start ramp begins under the last planks, 0.9 of its length before the far anchor.
      EXPECT_DOUBLE_EQ(road->x, last - 50 + length - 0.9 * kComplexRampLength);
    }
  }
  // Each is the first number drawn after the extension's seed: the same on every bridge.
  ASSERT_EQ(stone_sizes.size(), 2u);
  EXPECT_EQ(stone_sizes[0], stone_sizes[1]);
  ASSERT_EQ(hanging_lengths.size(), 2u);
  EXPECT_EQ(hanging_lengths[0], hanging_lengths[1]);
  // The bridges build themselves one frame later.
  step(1, false);
  for (const sp_hanging_bridge* b : find_all<sp_hanging_bridge>()) EXPECT_GE(b->planks_arr.size(), 2u);
}

TEST_F(EndlessRaceTest, GasHeldCarriesACarOffTheIceOverEachBridgeOntoTheNextSnowStretch) {
  constexpr int kCrossingFrames = 60 * 60;
  constexpr double kStartBeforeBridge = 500;  // px, on the cave's flat ice end
  constexpr double kOntoTheSnow = 600;        // px past the next road's start ramp
  terrain_controller* c = start_race(2);
  enum Kind { cave, stone, hanging };
  const char* const names[] = {"cave", "stone bridge", "hanging bridge"};
  for (const Kind kind : {cave, stone, cave, hanging}) {
    const double ice_end = race_state().last_generated_road_point_x;
    const double ice_surface = race_state().last_road_end_surface_y;
    extend(*c);
    if (kind == cave) continue;
    SCOPED_TRACE(names[kind]);
    step(1, false);  // the bridge builds itself
    const sp_road* next = floor_roads().back();
    const double goal = next->x + kComplexRampLength + kOntoTheSnow;
    car_->destroy();
    car_ = make_car_at(0, true, ice_end - kStartBeforeBridge, ice_surface - 80);
    ASSERT_NE(car_, nullptr);
    runtime::runtime_state().player_car_id = car_->handle();
    car_->check_crash = false;
    double furthest = car_->x;
    for (int f = 0; f < kCrossingFrames && car_->x < goal; ++f) {
      car_->gas_pedal_press = true;
      step(1, false);
      furthest = std::max(furthest, car_->x);
    }
    EXPECT_GE(car_->x, goal) << "stuck " << furthest - ice_end << " px past the end of the ice";
  }
}

TEST_F(EndlessRaceTest, GasHeldTakesFastCarsIntoAFarIceCaveAndOutOntoTheBridge) {
  constexpr int kFramesPerCave = 60 * 40;
  constexpr double kBeforeTheMouth = 2500;  // px on the snow, to come in at speed
  constexpr double kOntoTheBridge = 300;    // px past the cave floor's end
  constexpr double kPxPerMetre = 50;
  constexpr double kFarCaveX = 150000;  // the hills grow with the metres: test far caves too
  for (const int model : {0, 3, 7}) {
    SCOPED_TRACE("model " + std::to_string(model));
    terrain_controller* c = start_race(2);
    // The track is generated as a race would: the car's metres make the later hills higher.
    // Only the newest three stretches stay, so the cave driven is the last one made.
    bool cave_made = false;
    double mouth = 0, floor_end = 0;
    while (race_state().last_generated_road_point_x < kFarCaveX || !cave_made) {
      car_->meters = std::max(0.0, race_state().last_generated_road_point_x - 3000) / kPxPerMetre;
      extend(*c);
      const sp_road* newest = floor_roads().back();
      cave_made = newest->road_tex_name == "spr_winter_road_ice";
      if (cave_made) {
        mouth = newest->x;
        floor_end = newest->x + newest->control_points().back().x;
      }
    }
    extend(*c);      // the bridge and the snow behind the cave
    step(1, false);  // the bridge builds itself
    const sp_road* before = nullptr;
    for (const sp_road* r : floor_roads()) {
      if (r->x < mouth - kBeforeTheMouth && (!before || r->x > before->x)) before = r;
    }
    ASSERT_NE(before, nullptr);
    const double start_x = mouth - kBeforeTheMouth;
    const double start_y = before->y + road_height_at(before->detail_points, start_x - before->x) - 80;
    car_->destroy();
    car_ = make_car_at(model, true, start_x, start_y, 20);
    ASSERT_NE(car_, nullptr);
    runtime::runtime_state().player_car_id = car_->handle();
    car_->check_crash = false;
    const double goal = floor_end + kOntoTheBridge;
    double furthest = car_->x;
    for (int f = 0; f < kFramesPerCave && car_->x < goal; ++f) {
      car_->gas_pedal_press = true;
      step(1, false);
      furthest = std::max(furthest, car_->x);
    }
    EXPECT_GE(car_->x, goal) << "stuck " << furthest - mouth << " px past the mouth at x " << mouth;
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
}

TEST_F(EndlessRaceTest, FastCarsDrivenWithTheGasHeldThroughAWholeWinterRaceDriveOutOfEveryIceCave) {
  // Top-level cars (a middle car and the best one) as a child drives them, the track made as the race goes: the
  // hills grow with the metres, so in later caves a crest before a mouth throws a car far, and
  // a long jump may land it at the foot of a steep slope.
  constexpr double kPastTheLastCave = 1000;  // px on past the last cave's floor
  constexpr int kCaves = 16;
  constexpr int kRaceFrames = 60 * 300;
  constexpr int kStuckFrames = 60 * 5;
  constexpr double kProgressPx = 50;
  for (const int model : {3, 5}) {
    SCOPED_TRACE("model " + std::to_string(model));
    terrain_controller* c = start_race(2);
    ASSERT_NE(c, nullptr);
    car_->destroy();
    car_ = make_car_at(model, true, 512, 200, 20);
    ASSERT_NE(car_, nullptr);
    runtime::runtime_state().player_car_id = car_->handle();
    struct Cave {
      double mouth, end;
    };
    std::vector<Cave> caves;
    double progress_x = car_->x;
    int still = 0;
    for (int f = 0; f < kRaceFrames; ++f) {
      car_->gas_pedal_press = true;
      car_->fuel = 100;  // the question is the track: the tank never runs dry
      step(1, false);
      for (const sp_road* r : floor_roads()) {
        if (r->road_tex_name != "spr_winter_road_ice" || r->control_points().empty()) continue;
        const double mouth = r->x;
        if (std::none_of(caves.begin(), caves.end(), [&](const Cave& k) { return k.mouth == mouth; }))
          caves.push_back({mouth, r->x + r->control_points().back().x});
      }
      if (car_->x > progress_x + kProgressPx) {
        progress_x = car_->x;
        still = 0;
      } else if (++still > kStuckFrames) {
        break;
      }
      if (caves.size() >= kCaves && car_->x > caves[kCaves - 1].end + kPastTheLastCave) break;
    }
    EXPECT_GE(caves.size(), static_cast<std::size_t>(kCaves)) << "stopped on the snow at x " << car_->x;
    for (const Cave& k : caves) {
      if (progress_x > k.end) continue;
      ADD_FAILURE() << "stopped at x " << car_->x << ", " << car_->x - k.mouth << " px past the mouth of the cave at x "
                    << k.mouth << ", rotation " << car_->rotation();
      break;
    }
    EXPECT_FALSE(car_->player_destroyed);
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
}

TEST_F(EndlessRaceTest, EveryWinterRaceStartsOnSnowWhateverTheLastRaceLeftBehind) {
  for (const bool left_set : {false, true}) {
    SCOPED_TRACE(left_set);
    race_state().generate_cave = left_set;
    terrain_controller* c = start_race(2);
    ASSERT_EQ(floor_roads().size(), 1u);
    EXPECT_EQ(floor_roads()[0]->road_tex_name, "spr_winter_road_snow");
    EXPECT_FALSE(floor_roads()[0]->ceil_inst.get());
    extend(*c);
    EXPECT_EQ(floor_roads().back()->road_tex_name, "spr_winter_road_ice");
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
}

TEST_F(EndlessRaceTest, CleanUpStartsAtTheThirdExtensionAndKeepsThreeFloorRoads) {
  for (int location = 0; location < 3; ++location) {
    SCOPED_TRACE(location);
    terrain_controller* c = start_race(location);
    const std::size_t expected[] = {2, 3, 3, 3, 3};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      const std::uint64_t oldest = floor_roads().front()->id();
      extend(*c);
      EXPECT_EQ(floor_roads().size(), expected[i]);
      EXPECT_EQ(floor_roads().front()->id() != oldest, i >= 2);
    }
    // A cave's ceiling and back wall went with their floor road.
    const std::vector<sp_road*> floors = floor_roads();
    for (const sp_road* part : find_all<sp_road>()) {
      if (!part->is_cave) continue;
      const bool owned = std::any_of(floors.begin(), floors.end(), [&](const sp_road* f) {
        return f->ceil_inst.get() == part || f->back_inst.get() == part;
      });
      EXPECT_TRUE(owned) << "cave part at x " << part->x;
    }
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
    race_state().physics_world = std::make_unique<phys::World>();
    install_endless_track();
  }
}

TEST_F(EndlessRaceTest, CleanUpClearsWhatLiesBehindTheLimitExceptFlyingPickups) {
  struct Case {
    double x;
    bool flying;
    bool kept;
  };
  const double limit = 5000;
  for (const Case c : {Case{limit - 1, false, false}, Case{limit, false, true}, Case{limit - 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.x << (c.flying ? " flying" : ""));
    auto spr = runtime().create<race_spr>(c.x, 0, 0);
    auto coin = runtime().create<sp_coin>(c.x, 0, 0);
    auto medal = runtime().create<medal_distance>(c.x, 0, 0);
    auto can = runtime().create<sp_gas_fuel>(c.x, 0, 0);
    coin.get()->draw_in_gui = c.flying;
    medal.get()->draw_in_gui = c.flying;
    clean_up_endless_track(runtime(), limit, limit);
    EXPECT_EQ(coin.get() != nullptr, c.kept);
    EXPECT_EQ(medal.get() != nullptr, c.kept);
    EXPECT_EQ(spr.get() != nullptr, c.x >= limit);
    EXPECT_EQ(can.get() != nullptr, c.x >= limit);
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
}

TEST_F(EndlessRaceTest, CleanUpKeepsWhatThePlayersCarCanStillReach) {
  // The oldest road and a hanging bridge lie far behind the limit; the car is held at reach_x.
  struct Case {
    double reach_x;
    bool road_kept, bridge_kept;
  };
  const double limit = 20000;
  for (const Case c :
       {Case{9999, true, true}, Case{10001, false, true}, Case{12499, false, true}, Case{12501, false, false}}) {
    SCOPED_TRACE(c.reach_x);
    sp_road* oldest = runtime().create<sp_road>(0, 400, -50).get();
    oldest->data = {{"points", {{0, 0}, {10000, 0}}}};
    oldest->change_data();
    sp_road* newer = runtime().create<sp_road>(10000, 400, -50).get();
    newer->data = {{"points", {{0, 0}, {10000, 0}}}};
    newer->change_data();
    auto bridge = runtime().create<sp_hanging_bridge>(10000, 400, -51);
    bridge.get()->end_x = 2500;
    clean_up_endless_track(runtime(), limit, c.reach_x);
    step(1, false);
    EXPECT_EQ(count<sp_road>(), c.road_kept ? 2 : 1);
    EXPECT_EQ(bridge.get() != nullptr, c.bridge_kept);
    runtime().for_each([](engine::Entity& e) { e.destroy(); });
    step(1, false);
  }
}

// A flat road of length `length` at (x, 400) with its line sampled.
sp_road* flat_road_at(engine::Runtime& rt, double x, double length, bool sampled = true) {
  sp_road* road = rt.create<sp_road>(x, 400, -50).get();
  road->data = {{"points", {{0, 0}, {length, 0}}}};
  if (sampled) road->change_data();
  return road;
}

TEST_F(EndlessRaceTest, DistanceMedalsStandAtTheirDistancesWorthHalfTheirMetres) {
  RaceState& st = race_state();
  st.next_distance_medal_x = 25601;
  st.distance_medals_generated_count = 0;
  // Stretches of 10000 px from the first road's start at -601.
  for (int k = 0; k < 16; ++k) place_distance_medal(*flat_road_at(runtime(), -601 + 10000.0 * k, 10000));
  struct Medal {
    double x, coins;
  };
  const Medal expected[] = {{25601, 250}, {50601, 500}, {100601, 1000}, {150601, 1500}};
  const auto medals = find_all<medal_distance>();
  ASSERT_EQ(medals.size(), std::size(expected));
  for (std::size_t i = 0; i < medals.size(); ++i) {
    SCOPED_TRACE(expected[i].x);
    EXPECT_NEAR(medals[i]->x, expected[i].x, kRoadSampleStep / 2);
    EXPECT_DOUBLE_EQ(medals[i]->y, 400 - 50);
    EXPECT_DOUBLE_EQ(medals[i]->coins_count, expected[i].coins);
    EXPECT_DOUBLE_EQ(medals[i]->depth, -90);
  }
  EXPECT_DOUBLE_EQ(st.next_distance_medal_x, 200601);
}

TEST_F(EndlessRaceTest, OneStretchPlacesOneMedalAndAStretchWithoutSamplesWaits) {
  RaceState& st = race_state();
  st.next_distance_medal_x = 25601;
  st.distance_medals_generated_count = 0;
  place_distance_medal(*flat_road_at(runtime(), 20000, 10000, false));
  EXPECT_EQ(count<medal_distance>(), 0);
  EXPECT_DOUBLE_EQ(st.next_distance_medal_x, 25601);
  place_distance_medal(*flat_road_at(runtime(), 20000, 40000));
  EXPECT_EQ(count<medal_distance>(), 1);
  EXPECT_DOUBLE_EQ(st.next_distance_medal_x, 50601);
}

TEST_F(EndlessRaceTest, CoinsComeInGroupsAndFuelCansDrawFurtherApart) {
  terrain_controller* c = start_race(0);
  c->countdown_to_delete_roads = 100;  // keep every stretch
  for (int i = 0; i < 6; ++i) extend(*c);
  // Coins in creation order, split into groups where they stand more than 100 px apart.
  std::vector<std::vector<const sp_coin*>> groups;
  const sp_coin* previous = nullptr;
  for (const sp_coin* coin : find_all<sp_coin>()) {
    if (!previous || std::hypot(coin->x - previous->x, coin->y - previous->y) > 100) groups.emplace_back();
    groups.back().push_back(coin);
    previous = coin;
    EXPECT_DOUBLE_EQ(coin->coins_count, coin_value(coin->frame));
    EXPECT_TRUE(coin->sensor.body.valid());
  }
  ASSERT_GT(groups.size(), 3u);
  EXPECT_GE(groups[0].size(), 3u);
  EXPECT_LE(groups[0].size(), 6u);
  // Inside a stretch, later groups hold 5 to 8 (a stretch's first group 3 to 6).
  for (const auto& g : groups) EXPECT_LE(g.size(), 8u);
  // Fuel cans: more than 9000 px from x 0, then 9200, 9400, ... from the one before.
  double previous_x = 0, gap = 9000;
  const auto cans = find_all<sp_gas_fuel>();
  ASSERT_GE(cans.size(), 2u);
  for (const sp_gas_fuel* can : cans) {
    EXPECT_GT(std::abs(can->x - previous_x), gap);
    previous_x = can->x;
    gap += 200;
  }
  EXPECT_DOUBLE_EQ(c->distance_between_fuel, 9000 + 200.0 * static_cast<double>(cans.size()));
}

TEST_F(EndlessRaceTest, FirstDecorationOfASetNeverShowsItsFirstPicture) {
  sp_road* road = flat_road_at(runtime(), 0, 20000);
  const anim::Path path = create_path_from_data(road->data);
  DecorRow row;
  row.images = {"race/village/bush_1.png", "race/village/bush_2.png", "race/village/bush_3.png"};
  row.offset_min = row.offset_max = 35;
  row.step_min = 400;
  row.step_max = 1200;
  const gfx::ImageId first = runtime::load_sprite(row.images[0], row.images[0]);
  ASSERT_NE(first, runtime::load_sprite(row.images[1], row.images[1]));
  for (int run = 0; run < 20; ++run) {
    const int before = count<race_spr>();
    generate_decor(*road, row, path, -40);
    const auto sprites = find_all<race_spr>();
    ASSERT_GT(static_cast<int>(sprites.size()), before);
    EXPECT_NE(sprites[static_cast<std::size_t>(before)]->image, first);
    // Standing on the road: the picture's lower edge 35 px below the line.
    EXPECT_LT(sprites[static_cast<std::size_t>(before)]->y, 400 + 35);
  }
}

TEST_F(EndlessRaceTest, GenerationLeavesTheGameWideRandomSequenceRunning) {
  const engine::Random before = runtime().random();
  terrain_controller* c = start_race(2);
  for (int i = 0; i < 4; ++i) extend(*c);
  EXPECT_EQ(runtime().random().seed(), before.seed());
  // Restarting the sequence would give its first number again.
  engine::Random restarted(before.seed());
  EXPECT_NE(runtime().random().next_bits(), restarted.next_bits());
}

}  // namespace
}  // namespace br::race::test
