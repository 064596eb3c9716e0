/*
 * Carries a pickup from touch to reward. Creating a sensor body also makes sure the physics world
 * has the contact handlers; a touch reaches them as type and id pairs, is resolved to a living car
 * and pickup, and ends in the pickup's own reward method. The flight, payment and end-of-race
 * helpers serve what follows. Nothing is stored here between calls: the state sits in the runtime,
 * the race state and the HUD.
 */
#include "race/hud/pickup_support.h"

#include <cmath>
#include <memory>
#include <vector>

#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/car/car_tire.h"
#include "race/car/race_car.h"
#include "race/hud/coin.h"
#include "race/hud/fuel_can.h"
#include "race/hud/medal_distance.h"
#include "race/hud/pause_window.h"
#include "race/hud/race_interface.h"
#include "race/scene/race_state.h"
#include "race/world/arch.h"
#include "race/world/map_object.h"
#include "runtime/money.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/tasks.h"
#include "runtime/tweens.h"
#include "ui/ui_elements.h"

namespace br::race {

double current_time_ms() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? static_cast<double>(rt->now_us()) / 1000.0 : 0;
}

race_interface* hud() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<race_interface>() : nullptr;
}

// With u = t - 1 the curve gives 1 - 2.2 + 1.2 = 0 at t = 0 and exactly 1 at t = 1. Its peak is
// about 1.053 at t = 0.64, so a tweened value passes its target before settling.
double pickup_curve_fly(double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Ease-out-back: quick at first, about 5 % past the target near the end, then home.
  const double c1 = 1.2, c3 = c1 + 1;
  const double u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

double pickup_curve_fade(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * t;
}

void create_race_task(double seconds, std::initializer_list<engine::Handle<engine::Entity>> anchors,
                      std::function<void()> fn) {
  // The array behind an initializer_list dies with the call, so the handles are copied into a
  // vector the delayed task can own.
  std::vector<engine::Handle<engine::Entity>> held(anchors);
  runtime::create_task(seconds, [held = std::move(held), fn = std::move(fn)] {
    for (const auto& h : held) {
      // The check runs when the task fires, not when it is created. One dead anchor cancels the
      // call, while an empty list lets it run unconditionally.
      if (!h) return;
    }
    fn();
  });
}

PickupSensor make_pickup_sensor(engine::Entity& pickup, double radius) {
  phys::World* world = race_state().physics_world.get();
  if (!world) return {};
  register_pickup_contacts(*world);
  phys::BodyDef def;
  def.kind = phys::BodyKind::fixed;
  def.position = {pickup.x, pickup.y};
  // The contact handlers get only this type and id, and find the pickup again through them.
  def.owner = {static_cast<int>(pickup.type()), pickup.id()};
  const phys::BodyId body = world->create_body(def);
  phys::ShapeDef shape;
  shape.sensor = true;
  world->add_circle(body, radius, {0, 0}, shape);
  return {world, body};
}

void free_pickup_sensor(PickupSensor& sensor) {
  phys::World* world = race_state().physics_world.get();
  // A body id means something only in the world that made it, so a sensor left from an earlier
  // world is just emptied. Emptying also makes a second call harmless.
  if (world && world == sensor.world && world->exists(sensor.body)) world->destroy_body(sensor.body);
  sensor = {};
}

race_car* car_of_contact(int type_id, std::uint64_t entity_id) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return nullptr;
  const auto& types = engine::TypeRegistry::global();
  if (types.is_a(type_id, race_car::static_type())) return rt->find_by_id<race_car>(entity_id);
  if (types.is_a(type_id, car_tire::static_type())) {
    car_tire* tire = rt->find_by_id<car_tire>(entity_id);
    return tire ? tire->car_id.get() : nullptr;
  }
  return nullptr;
}

namespace {

template <class T>
T* pickup_with_id(std::uint64_t id) {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->find_by_id<T>(id) : nullptr;
}

template <class T>
void on_touch(phys::World& world, void (*touch)(T&, race_car&)) {
  // Both sides are looked up by id at contact time, so a touch whose car or pickup is already gone
  // is dropped.
  const phys::ContactHandler handler = [touch](const phys::Contact& c) {
    race_car* car = car_of_contact(c.other.type_id, c.other.entity_id);
    T* pickup = car ? pickup_with_id<T>(c.self.entity_id) : nullptr;
    if (pickup) touch(*pickup, *car);
  };
  // Wheels are entities of their own, so the pair is registered for them as well as for the car
  // body.
  world.on_contact(T::static_type(), race_car::static_type(), handler);
  world.on_contact(T::static_type(), car_tire::static_type(), handler);
}

}  // namespace

void register_pickup_contacts(phys::World& world) {
  // The three pickup types are registered together, so the coin and car pair stands for the whole
  // set.
  if (world.contacts().handles(sp_coin::static_type(), race_car::static_type())) return;
  world.set_is_a([](int type, int ancestor) { return engine::TypeRegistry::global().is_a(type, ancestor); });
  on_touch<sp_coin>(world, [](sp_coin& coin, race_car& car) {
    // Only the player collects coins, and a coin already drawn on the screen layer can't be
    // collected again. Medals and cans are handed the car instead.
    if (car.player() && !coin.draw_in_gui) coin.get_reward();
  });
  on_touch<medal_distance>(world, [](medal_distance& medal, race_car& car) { medal.get_reward(car); });
  on_touch<sp_gas_fuel>(world, [](sp_gas_fuel& can, race_car& car) { can.get_reward(car); });
}

// Call it once per pickup: a second call would convert coordinates that are already on the screen
// layer.
void fly_to_coin_counter(engine::Entity& pickup, double shrink_to) {
  const auto [gx, gy] = ui::standard_coords_to_GUI(pickup.x, pickup.y);
  pickup.x = gx;
  pickup.y = gy;
  double seen_width = runtime::runtime_state().view_width;
  if (gfx::Renderer* r = app::platform().renderer) seen_width = gfx::visible_scene(r->view().camera).width;
  // A camera showing 2048 units on a 1024 wide view gives 0.5, the size the pickup had on screen
  // just before.
  const double scale = seen_width > 0 ? runtime::runtime_state().view_width / seen_width : 1;
  pickup.image_xscale = pickup.image_yscale = scale;
  pickup.depth -= 1000;
  const auto self = pickup.handle();
  runtime::create_tween(self, "x", race_interface::coins_x - 70, 0.75, pickup_curve_fly);
  runtime::create_tween(self, "y", race_interface::coins_y - 1, 0.75);
  if (shrink_to > 0) {
    runtime::create_tween(self, "image_xscale", shrink_to, 0.75);
    runtime::create_tween(self, "image_yscale", shrink_to, 0.75);
  }
}

void pay_pickup_coins(double coins) {
  runtime::add_coins(coins);
  auto& st = runtime::runtime_state();
  st.earnings_coins += coins;
  st.clean_earnings_coins += coins;
  // The pulse is set, not added to, so coins taken in quick succession restart it at 0.2 instead
  // of piling up.
  if (race_interface* h = hud()) h->add_scale_coins = 0.2;
}

void play_effect(std::string_view name) { runtime::sm().play(name); }

bool pause_window_open() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt && rt->count_of<pause_window>() > 0;
}

void fade_out_race_controls() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return;
  rt->for_each_of<ui::mtObj>([](ui::mtObj& element) {
    // Touches stop at once, before the 0.2 s fade has finished.
    element.mt_enable = false;
    runtime::create_tween(element.handle(), "image_alpha", 0, 0.2);
  });
  if (race_interface* h = hud()) runtime::create_tween(h->handle(), "image_alpha", 0, 0.2);
}

void hand_over_to_results(engine::Handle<engine::Entity> anchor, int custom_event) {
  create_race_task(1, {anchor}, [custom_event] {
    // The hook is read when the delay ends, so one installed or cleared meanwhile counts, and an
    // empty one is skipped.
    if (race_state().hooks.open_final_window) race_state().hooks.open_final_window(custom_event);
  });
}

void register_pickup_types() {
  register_map_object<sp_coin>("sp_coin");
  register_map_object<sp_gas_fuel>("sp_gas_fuel");
  register_map_object<sp_start>("sp_start");
  register_map_object<sp_finish>("sp_finish");
}

}  // namespace br::race
