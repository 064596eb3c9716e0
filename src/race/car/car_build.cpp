// Building a car: defaults, particles, images, body, tuning, wheels on wheel joints, engine sound.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/car/car_contacts.h"
#include "race/car/car_driver.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"

namespace br::race {
namespace {

// The car body's friction; the wheels carry the grip.
constexpr double kBodyFriction = 0.05;

// Gives 0 when there is no renderer or no platform image to ask for, so a car can be built without
// graphics.
gfx::ImageId image_named(const std::string& name) {
  gfx::Renderer* renderer = app::platform().renderer;
  return renderer ? renderer->images().find(name) : 0;
}

double tournament_level() { return std::clamp(runtime::progress_number("current_tournament_level"), 0.0, 14.0); }

}  // namespace

void race_car::entity_vars(engine::Vars<race_car>& v) {
  v.add("fuel", &race_car::fuel);
  v.add("meters", &race_car::meters);
  v.add("nitro_counter", &race_car::nitro_counter);
  v.add("check_crash", &race_car::check_crash);
  v.add("move_lock", &race_car::move_lock);
}

void race_car::on_create() { build_car(); }

// Builds in dependency order: config, images, body, tuning, wheels and joints, then sound. A
// refused config returns before config_ok is set, and a missing physics world returns before the
// body is made; in both cases the wheels, engine sound and label alarm are skipped.
void race_car::build_car() {
  RaceState& rs = race_state();
  auto& st = runtime::runtime_state();
  is_player = rs.spawn_player_car;
  draw_place_and_nickname = st.player_entered_type_race == 0;
  particles = anim::ParticleSystem(id());
  nitro_particle = std::make_shared<const anim::ParticleType>(st.pt_car_nitro);
  rs.car_pos_x = x;
  rs.car_pos_y = y;

  auto checked = read_car_config(car_info, "the car of " + nickname_or_index());
  if (!checked) return;
  config = *checked;
  config_ok = true;
  // The clamp keeps any driver_ind inside the list, because read_car_config refuses a record with
  // fewer than kDriverCount seats.
  const CarSeat& seat = config.driver_pos[static_cast<size_t>(std::clamp(driver_ind, 0, kDriverCount - 1))];
  driver_len = seat.len;
  driver_dir = seat.dir;

  const int model = config.car_level_body;
  const std::string m = std::to_string(model);
  body_image = image_named("spr_car_race_" + m);
  wheel_image = image_named("spr_car_race_wheel_" + m);
  nitro_image = image_named("spr_car_garage_" + m + "_nitro");
  scale = race_state().car_race_scale;

  phys::World* world = rs.physics_world.get();
  if (!world) {
    br::log::line("cars: no physics world; the car has no body");
    return;
  }
  // Remembered so that world_alive can later tell whether the race still holds this same world.
  phys_world = world;
  register_car_contacts(*world);

  phys::BodyDef def;
  def.position = {x, y};
  def.linear_damping = config.fixture.linear_damping;
  def.angular_damping = config.fixture.angular_damping;
  def.owner = {type(), id()};
  body = world->create_body(def);
  phys::ShapeDef shape;
  shape.density = config.fixture.density;
  shape.restitution = config.fixture.restitution;
  shape.friction = kBodyFriction;
  // Only the player's car uses the configured collision_group; every rival gets -1 whatever its
  // record says.
  shape.group = is_player ? config.fixture.collision_group : -1;
  body_shape = world->add_polygon(body, config.fixture.shape, shape);

  // The player's tuning follows the levels held for this model, a rival's follows the tournament
  // level, limited to 0..14.
  const CarTuning tune =
      tune_car(tuning_row(model), is_player ? player_levels(model) : rival_levels(tournament_level()), is_player);
  motor_torque = tune.motor_torque;
  motor_speed_forward = tune.motor_speed_forward;
  motor_speed_backwards = tune.motor_speed_backwards;
  wheel_friction = tune.wheel_friction;
  wheel_damping_ratio = tune.wheel_damping_ratio;
  nitro_max_time = tune.nitro_max_time;
  nitro_power = tune.nitro_power;
  fuel_consumption = tune.fuel_consumption;
  gravitational_pull_power = tune.gravitational_pull_power;
  center_gravity = tune.center_gravity;
  air_control_force = tune.air_control_force;
  // The mass passed is kCarBodyMass for every model; only the height of the centre of mass comes
  // from the tuning.
  world->set_mass(body, kCarBodyMass, {0, center_gravity});

  for (size_t i = 0; i < 2; ++i) {
    const CarWheel& w = config.whells[i];
    // Wheel positions are offsets from the car: with the car at x = 100 and pos.x = 40, the tire
    // is created at x = 140.
    auto tire_handle = runtime().create<car_tire>(x + w.pos.x, y + w.pos.y, depth - 1);
    car_tire* tire = tire_handle.get();
    if (!tire) continue;
    tire->car_id = handle_as<race_car>();
    tire->visible = false;
    // Must come before the joint, which takes the tire's body. Friction comes from the tuning, the
    // other values from the wheel's record.
    tire->create_tire(w.radius, w.density, wheel_friction, w.linear_damp, w.angular_damp, w.restitution);
    whells_objects[i] = tire_handle;
    phys::WheelJointDef joint;
    joint.body = body;
    joint.wheel = tire->body;
    joint.anchor = {tire->x, tire->y};
    joint.axis = {0, 1};
    joint.motor_enabled = false;
    // An inactive wheel gets no torque, so switching its motor on later would not drive the car.
    joint.max_motor_torque = w.active ? motor_torque : 0;
    joint.frequency = w.frequency;
    joint.damping_ratio = wheel_damping_ratio;
    whells_joints[i] = world->add_wheel_joint(joint);
  }

  engine.start(x, y, !is_player);
  // on_alarm(3) makes the nickname label, so the label is not created during the build itself.
  alarms[3] = 1;
}

// Names the car for log lines while its record is still unchecked, so it reads the raw car_info.
// dump turns a value of any JSON type into text, and the is_object test comes first because only a
// map can be indexed by name.
std::string race_car::nickname_or_index() const {
  return car_info.is_object() && car_info.contains("car_level_body") ? "model " + car_info["car_level_body"].dump()
                                                                     : "a car record";
}

void race_car::on_alarm(int index) {
  if (index == 1) ground_col = false;
  // Unlocks every car in the race, not just the one whose alarm ran.
  if (index == 2) runtime().for_each_of<race_car>([](race_car& car) { car.move_lock = false; });
  if (index == 3) make_nickname_label();
}

// Creates a hidden label, with its text, colours and sizes set before upscale_text and init_text
// run on them. When the drawer cannot be created, the empty handle is returned, so callers must
// check it.
engine::Handle<ui::text_drawer> create_car_label(engine::Runtime& rt, double x, double y, double depth,
                                                 const std::string& text, gfx::Colour colour, double letter_height) {
  auto label = rt.create<ui::text_drawer>(x, y, depth);
  ui::text_drawer* t = label.get();
  if (!t) return label;
  t->static_text = text;
  t->color_text = colour;
  t->color_outline = gfx::Colour{31, 36, 64};
  t->outline_width = 6;
  t->symbol_height = letter_height;
  t->max_width = 300;
  t->max_width_value = 300;
  t->draw_in_gui = true;
  t->visible = false;
  t->upscale_text();
  t->init_text();
  return label;
}

void race_car::make_nickname_label() {
  if (!app::platform().renderer) return;
  // An empty nickname becomes one blank, so the label never gets an empty text.
  auto label = create_car_label(runtime(), x, y - kNicknameLabelRisePx, depth, nickname.empty() ? " " : nickname,
                                is_player ? gfx::Colour{214, 162, 8} : gfx::Colour{219, 219, 219}, 27);
  if (label.get()) nickname_label = label;
}

// Compares pointers without following phys_world, which may point to a world that no longer
// exists. Every use of the stored world goes through this check first.
bool race_car::world_alive() const { return phys_world && race_state().physics_world.get() == phys_world; }

// The handles are cleared even when the world is gone, so none outlives its joint. Several
// end-of-life events call this, in whatever combination occurs.
void race_car::release_joints() {
  if (world_alive()) {
    for (auto& j : whells_joints) phys_world->destroy_joint(j);
  }
  whells_joints = {};
}

// Joints go before the body they are attached to. Clearing phys_world makes world_alive false from
// then on, so a second call touches no world.
void race_car::release_physics() {
  release_joints();
  if (world_alive() && body.valid()) phys_world->destroy_body(body);
  body = {};
  phys_world = nullptr;
}

// Joints are released before the tires they hold are destroyed. The car's own body stays until
// on_clean_up.
void race_car::on_destroy() {
  engine.free();
  release_joints();
  for (auto& w : whells_objects) {
    if (car_tire* tire = w.get()) tire->destroy();
  }
  particles.clear();
  if (auto* label = nickname_label.get()) label->destroy();
}

// Keeps the body and phys_world, so the getters below still answer while the world lives.
void race_car::on_scene_end() {
  engine.free();
  release_joints();
}

void race_car::on_clean_up() {
  engine.free();
  release_physics();
}

// These getters fall back to zero without a live world, while position falls back to the entity's
// own x and y.
double race_car::rotation() const { return world_alive() ? phys_world->angle(body) : 0; }
double race_car::speed() const { return world_alive() ? phys_world->speed(body) : 0; }
phys::Vec2 race_car::velocity() const { return world_alive() ? phys_world->velocity(body) : phys::Vec2{}; }
phys::Vec2 race_car::position() const { return world_alive() ? phys_world->position(body) : phys::Vec2{x, y}; }

}  // namespace br::race
