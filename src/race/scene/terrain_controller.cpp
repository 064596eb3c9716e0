/*
 * Sets up one race and steers it from scene start to scene end. Creation resets the shared race
 * state and loads the track; timers then make the cars and later the background. Cars take their
 * model and driver from fields of the race state, which are therefore filled before each car is
 * made and emptied afterwards. Rivals are drawn once and kept in the runtime's map, so later races
 * with that map bring back the same ones. Each step moves the snow and publishes the countdown,
 * and destruction hands the places over.
 */
#include "race/scene/terrain_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <string>

#include "platform/app/platform.h"
#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/car/car_universal.h"
#include "race/hud/countdown.h"
#include "race/scene/parallax.h"
#include "race/scene/race_camera.h"
#include "race/scene/race_places.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "race/world/map_spawn.h"
#include "race/world/physics_debug_view.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/sound_manager.h"
#include "runtime/tweens.h"

namespace br::race {
namespace {

constexpr double kCarStartX = 512;
constexpr double kCarStartY = 200;
constexpr int kRivals = 3;
constexpr int kDrivers = 7;

// The car type start-up chose; the start-up looks it up by name before the race has made any
// car, when the name may not be registered yet, so a missing type means car_universal.
engine::TypeId car_type_to_spawn() {
  const engine::TypeId chosen = runtime::runtime_state().car_active;
  return chosen != 0 && chosen != engine::kNoType ? chosen : car_universal::static_type();
}

bool championship() { return runtime::runtime_state().player_entered_type_race == 0; }

// The chosen car's model: select_player_car holds it as a text (older saves as a number).
int chosen_car() {
  // Only leading digits matter to stoi, so "3x" gives 3; a text with no leading number, or one too
  // large for an int, throws and gives 0.
  const std::string text = runtime::progress_text("select_player_car");
  if (text.empty()) return static_cast<int>(runtime::progress_number("select_player_car"));
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

template <class T>
void shuffle(std::vector<T>& items, engine::Random& random) {
  // A Fisher-Yates shuffle from the back: each slot swaps with one at or before it. Lists of zero
  // or one item draw no random number, so list lengths affect what later draws return.
  for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[random.index(i)]);
}

// The player's car model: select_player_car when its configuration exists, else the first one.
int player_model() {
  const auto& configs = runtime::runtime_state().cars_configs_map;
  const int chosen = chosen_car();
  // With no configurations at all the choice is returned unchecked, because begin() below would
  // have nothing to point to.
  if (configs.count(chosen) || configs.empty()) return chosen;
  br::log::line("race: no car configuration " + std::to_string(chosen) + "; the first car drives");
  return configs.begin()->first;
}

engine::Entity* first_of_named(engine::Runtime& rt, std::string_view type_name) {
  const engine::TypeId type = engine::TypeRegistry::global().find(type_name);
  return type == engine::kNoType ? nullptr : rt.first_of_type(type);
}

}  // namespace

std::vector<int> rival_candidate_models(int cars_count, int player_model, int tournament_level) {
  std::vector<int> models;
  // With 9 cars, player model 2 and level 5 the result is 0, 1, 3, 4, 8: level 5 admits model 3
  // but not yet 5 to 7.
  for (int model = 0; model < cars_count; ++model) {
    if (model == player_model) continue;
    if (model == 3 && tournament_level < 4) continue;
    if (model >= 5 && model <= 7 && tournament_level < 8) continue;
    models.push_back(model);
  }
  return models;
}

std::vector<std::string> rival_nickname_pool(const std::vector<std::string>& names,
                                             const std::string& player_nickname) {
  std::vector<std::string> pool;
  // Starting the set with the player's name lets the one insert test below reject both that name
  // and repeats.
  std::set<std::string> seen{player_nickname};
  for (const std::string& name : names) {
    if (name.empty() || !seen.insert(name).second) continue;
    pool.push_back(name);
  }
  return pool;
}

double rival_motor_speed(double own, double player) {
  // Own speed -50 against a player's 40 gives -36.8: the smaller size, 40, times 0.92, with the
  // rival's sign put back.
  const double slower = std::min(std::abs(own), std::abs(player));
  return 0.92 * (own < 0 ? -slower : slower);
}

void terrain_controller::entity_vars(engine::Vars<terrain_controller>& v) {
  v.add("countdown", &terrain_controller::countdown);
}

void terrain_controller::on_create() {
  auto& st = runtime::runtime_state();
  RaceState& rs = race_state();
  rs.now_countdown = 0;
  rs.is_player_destroyed = false;
  rs.proper_end = true;
  countdown = 0;
  enable_snow = st.paralax_style == 2;
  generate_road = st.player_entered_type_race == 1;

  if (championship()) {
    countdown = kCountdownFrames;
    rs.now_countdown = countdown;
    // The tween runs countdown to 0, then unlocks every race car. The cars are looked up at that
    // moment because none exists yet when the tween is made.
    auto tween = runtime::create_tween(handle(), "countdown", 0, kCountdownSeconds, {}, [] {
      if (engine::Runtime* rt = engine::Runtime::current())
        rt->for_each_of<race_car>([](race_car& car) { car.move_lock = false; });
    });
    if (tween) tween->is_paused_tween(true);
    runtime::sm().play("snd_countdown_start", true, 0);
  }

  rs.last_generated_road_point_x = 0;
  rs.last_road_end_points_y_diff = 0;
  rs.last_road_end_surface_y = 0;
  // With the offset at its initial -601 this is 25601, the same value the field starts with.
  rs.next_distance_medal_x = 25000 - rs.autogenerate_road_offset_x;
  rs.distance_medals_generated_count = 0;
  rs.list_finnalist.clear();
  // The first stretch is never a cave: each stretch flips the flag, starting from clear.
  rs.generate_cave = false;

  // The track loads after all the resets above, so anything its objects publish while being made
  // is not wiped.
  map_spawn_from_buffer_file(st.load_map_path, 0, 0);
  alarms[0] = 2;
}

void terrain_controller::on_alarm(int index) {
  if (index == 0) {
    spawn_cars();
    // Timer 1 counts down later in this same timers pass: 2 makes it run next frame.
    alarms[1] = 2;
  } else if (index == 1) {
    create_parallax_layers(static_cast<int>(runtime::runtime_state().paralax_style));
  }
}

void terrain_controller::spawn_cars() {
  auto& st = runtime::runtime_state();
  RaceState& rs = race_state();
  // These fields must be set before create() below, since the new car is built from them.
  rs.spawn_player_car = true;
  const int model = player_model();
  auto config = st.cars_configs_map.find(model);
  // A model without a configuration leaves null here, which tells the car to keep its own record.
  rs.car_data_struct = config != st.cars_configs_map.end() ? config->second : nlohmann::json();
  st.earnings_coins = 0;
  rs.list_finnalist.clear();
  rs.driver_ind = static_cast<int>(std::clamp(runtime::progress_number("user_skin"), 0.0, kDrivers - 1.0));

  const engine::TypeId car_type = car_type_to_spawn();
  engine::Handle<race_car> player =
      engine::handle_cast<race_car>(runtime().create(car_type, kCarStartX, kCarStartY, kPlayerCarDepth));
  st.player_car_id = player;
  // A distance race counts its metres from here.
  rs.player_start_x = kCarStartX;
  if (race_car* car = player.get()) {
    car->nickname = runtime::progress_text("user_nickname");
    // The record must exist before the race ends, because add_score_place skips a nickname that
    // has none.
    if (championship()) ensure_score_record(car->nickname);
    auto camera = runtime().create<camera_controller>(0, 0, -300);
    if (camera_controller* cam = camera.get()) cam->target = player;
  }
  rs.spawn_player_car = false;

  if (championship()) {
    // Rivals are made while driver_ind still holds the player's driver, which spawn_rivals leaves
    // out of its draw.
    if (race_car* car = player.get()) spawn_rivals(*car);
    runtime().create<players_place_controller>(0, 0, 0);
  }
  // Cleared so that a car made later does not inherit the last rival's record or driver.
  rs.car_data_struct = nlohmann::json();
  rs.driver_ind = 0;
  if (enable_snow) start_snow();
}

void terrain_controller::spawn_rivals(engine::Entity& player_entity) {
  auto& st = runtime::runtime_state();
  RaceState& rs = race_state();
  // The cast is unchecked, so the caller must pass a race_car, as spawn_cars does.
  auto& player = static_cast<race_car&>(player_entity);
  engine::Random& random = runtime().random();
  if (!st.tourament_enemies_data_map.is_object()) st.tourament_enemies_data_map = nlohmann::json::object();
  nlohmann::json& enemies = st.tourament_enemies_data_map;

  struct rival_plan {
    std::string nickname;
    nlohmann::json car_info;
    int driver = 0;
    double depth = 0;
  };
  std::vector<rival_plan> plans;
  // An empty map means no rivals are chosen yet, so they are drawn and stored; otherwise the
  // stored ones return. Both branches only fill plans, and the loop at the end makes the cars.
  if (enemies.empty()) {
    const double tournament_level = std::clamp(runtime::progress_number("current_tournament_level"), 0.0, 14.0);
    std::vector<int> models = rival_candidate_models(st.cars_count, player_model(), static_cast<int>(tournament_level));
    // Models without a configuration go first, so the operator[] lookup below cannot add an empty
    // entry to the map.
    std::erase_if(models, [&](int m) { return !st.cars_configs_map.count(m); });
    shuffle(models, random);
    std::vector<std::string> names = rival_nickname_pool(st.list_nicknames, player.nickname);
    shuffle(names, random);
    std::vector<int> drivers;
    for (int d = 0; d < kDrivers; ++d) {
      if (d != rs.driver_ind) drivers.push_back(d);
    }
    shuffle(drivers, random);
    // Too few models are reused in turn: with two, the third rival gets the first again. With
    // none, no rival is made and the map stays empty. Drivers do not repeat, as six remain for
    // three rivals.
    for (int k = 0; k < kRivals && !models.empty(); ++k) {
      rival_plan plan;
      plan.car_info = st.cars_configs_map[models[static_cast<std::size_t>(k) % models.size()]];
      plan.driver = drivers[static_cast<std::size_t>(k) % drivers.size()];
      plan.depth = kPlayerCarDepth + 2 * (k + 1);
      // The list always holds enough names; a short one still never repeats a name.
      plan.nickname = k < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k)]
                                                         : "#" + std::to_string(k + 1) + " " + player.nickname;
      enemies[plan.nickname] = data_enemy_constructor(plan.driver, plan.car_info, plan.depth, random);
      ensure_score_record(plan.nickname);
      plans.push_back(std::move(plan));
    }
  } else {
    // JSON objects iterate in key order, so returning rivals are made in order of nickname, not in
    // the order they were drawn.
    for (const auto& [name, entry] : enemies.items()) {
      if (!entry.is_object()) continue;
      const JsonReader rival(entry, "tournament rivals");
      rival_plan plan;
      plan.nickname = name;
      plan.car_info = rival.raw("car_info");
      // The stored driver is forced into 0..6, and a missing one becomes 0.
      plan.driver = std::clamp(rival.get("driver_n", 0), 0, kDrivers - 1);
      plan.depth = rival.get("_depth", kPlayerCarDepth + 2);
      plans.push_back(std::move(plan));
    }
  }

  const engine::TypeId car_type = car_type_to_spawn();
  for (const rival_plan& plan : plans) {
    rs.spawn_player_car = false;
    rs.car_data_struct = plan.car_info;
    rs.driver_ind = plan.driver;
    // All cars share one start position, and rivals differ in depth: the player's plus 2, 4 and 6
    // when newly drawn.
    auto rival = engine::handle_cast<race_car>(runtime().create(car_type, kCarStartX, kCarStartY, plan.depth));
    race_car* car = rival.get();
    if (!car) continue;
    car->nickname = plan.nickname;
    car->AI = true;
    // Held until the countdown tween's callback releases the cars.
    car->move_lock = true;
    // Needs the player's car to exist already, as its speed caps the rival's.
    car->motor_speed_forward = rival_motor_speed(car->motor_speed_forward, player.motor_speed_forward);
  }
}

void terrain_controller::start_snow() {
  auto type = std::make_shared<anim::ParticleType>();
  type->image = "spr_snowflakes";
  type->frames = anim::ParticleFrames::random;
  type->size = {0.5, 1, 0, 0};
  type->orientation = {0, 360, 0, 0};
  type->alphas = {1, 0};
  type->life_min = 300;
  type->life_max = 600;
  type->speed = {3, 7, 0, 0.5};
  type->direction = {250, 290, 0, 4};
  snow_type = type;
  snow = anim::ParticleSystem(id());
  snow_emitter = snow.add_emitter();
  // Must follow the assignment of snow_type, without which snow_region returns early, and precede
  // the stream, so that the emitter has its region when flakes start.
  snow_region();
  snow.stream(snow_emitter, snow_type, 1);
  runtime().create<race_snow>(0, 0, -99);
}

void terrain_controller::snow_region() {
  if (!snow_type) return;
  const RaceState& race = race_state();
  anim::EmitterRegion region;
  region.x1 = race.cam0_x;
  // The strip spans two view widths from the camera's left edge: at x 1000 and width 1280 it runs
  // from 1000 to 3560. Taking the larger width keeps it from collapsing while the camera's is
  // still 0.
  region.x2 = race.cam0_x + 2 * std::max(race.cam0_width, runtime::runtime_state().view_width);
  region.y1 = race.cam0_y - 50;
  region.y2 = race.cam0_y - 10;
  snow.set_emitter_region(snow_emitter, region);
}

void terrain_controller::on_step() {
  RaceState& rs = race_state();
  // A pause freezes the flakes, while the emitter region below goes on following the camera.
  if (snow_type && !runtime::runtime_state().now_paused) snow.step();
  rs.now_countdown = countdown > 0 ? countdown : 0;
  snow_region();
  if (generate_road && rs.hooks.extend_endless_track) rs.hooks.extend_endless_track();
}

void terrain_controller::on_key() {
  const app::Platform& p = app::platform();
  if (!p.input) return;
  const bool desktop = p.os == sdk::Os::desktop;
  if (desktop && p.input->pressed('R')) runtime().restart_scene();
  if (desktop && p.input->pressed('F') && race_state().hooks.open_final_window)
    race_state().hooks.open_final_window(championship() ? 5 : 0);
  if (desktop && p.input->pressed('G')) race_state().physics_debug_draw = !race_state().physics_debug_draw;
  if (p.input->pressed('T')) {
    engine::Entity* arch = first_of_named(runtime(), "sp_finish");
    auto* car = engine::handle_cast<race_car>(runtime::runtime_state().player_car_id).get();
    phys::World* world = race_state().physics_world.get();
    // The jump needs an arch, a physics world and a car whose configuration loaded; otherwise
    // nothing moves.
    if (!arch || !car || !world || !car->config_ok) return;
    const phys::Vec2 to{arch->x - 600, arch->y - 600};
    // Read before the car moves, because the tires are shifted by the difference between the two
    // positions.
    const phys::Vec2 from = world->position(car->body);
    world->set_transform(car->body, to, world->angle(car->body));
    for (auto& w : car->whells_objects) {
      if (car_tire* tire = w.get()) {
        const phys::Vec2 at = world->position(tire->body);
        // Tires get the car's own shift, so their layout is kept. A car going from (1000, 400) to
        // (8400, 200) shifts by (7400, -200), taking a tire at (960, 430) to (8360, 230).
        world->set_transform(tire->body, {at.x - from.x + to.x, at.y - from.y + to.y}, world->angle(tire->body));
      }
    }
  }
}

void terrain_controller::on_draw_gui() {
  if (!(race_state().now_countdown > 0)) return;
  gfx::Renderer* r = app::platform().renderer;
  const std::optional<int> frame = countdown_frame(countdown);
  if (!r || !frame) return;
  const auto& st = runtime::runtime_state();
  r->draw_image_ext(r->image("spr_countdown"), *frame, st.view_width / 2, st.view_height / 2, 1, 1, 0, gfx::c_white, 1);
}

void terrain_controller::on_draw_end() {
  if (race_state().physics_debug_draw) draw_world_debug_view();
}

// Destroying the controller here is what leads to on_destroy, where the places are written.
void terrain_controller::on_scene_end() { destroy(); }

void terrain_controller::on_destroy() {
  bridges_map = nlohmann::json::object();
  // Skipped when proper_end was cleared during the race, and in distance races, which have no
  // places.
  if (championship() && race_state().proper_end) write_car_places();
  snow.clear();
  snow_type.reset();
  race_state().now_countdown = 0;
}

void race_snow::on_draw() {
  engine::Runtime* rt = engine::Runtime::current();
  // Looked up at every draw, so nothing is drawn once the controller is gone.
  terrain_controller* controller = rt ? rt->first_of<terrain_controller>() : nullptr;
  gfx::Renderer* r = app::platform().renderer;
  if (controller && r) controller->snow.draw(*r);
}

}  // namespace br::race
