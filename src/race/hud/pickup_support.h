#pragma once
// What coins, fuel cans and distance medals share: their sensor bodies and the contact
// handlers that tell them a car touched them, the flight to the HUD's coin counter, the
// payment, the two easing channels of their animations and delayed tasks that die with the
// race entities they touch.
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/physics/handles.h"

namespace br::phys {
class World;
}

namespace br::race {

class race_car;
class race_interface;

/// The running clock in milliseconds (the bobbing and glow animations).
double current_time_ms();

/// The race's HUD, or nullptr.
race_interface* hud();

/// Animation curve 1: channel 0 (a flight that starts slow, overshoots a little and settles)
/// and channel 2 (a fade that holds, then falls). Progress 0..1 to a factor 0..1.
double pickup_curve_fly(double t);
double pickup_curve_fade(double t);

/// Runs `fn` once, `seconds` later, only while every entity of `anchors` still lives: the
/// race entities it touches end with the scene, so a retry or exit inside the delay runs
/// nothing into the next scene.
void create_race_task(double seconds, std::initializer_list<engine::Handle<engine::Entity>> anchors,
                      std::function<void()> fn);

/// A pickup's sensor body and the world it lives in.
struct PickupSensor {
  phys::World* world = nullptr;
  phys::BodyId body;
};
/// A fixed sensor body for a pickup: a circle of `radius` px at the entity's position, owned by
/// it. Empty without a race world.
PickupSensor make_pickup_sensor(engine::Entity& pickup, double radius);
/// Frees a pickup's body while its world is still the race's world; then empties it.
void free_pickup_sensor(PickupSensor& sensor);

/// Registers the pickups' contacts with car bodies and wheels once per world (again: nothing).
void register_pickup_contacts(phys::World& world);

/// The car a touching shape belongs to: the car of a body, the car of a wheel; else nullptr.
race_car* car_of_contact(int type_id, std::uint64_t entity_id);

/// The flight of a collected coin or medal: its position becomes its screen-layer position,
/// its scales keep its size on screen, it moves 1000 depth levels to the front and flies to
/// the coin counter in 0.75 s (`shrink_to` > 0: both scales shrink to it meanwhile).
void fly_to_coin_counter(engine::Entity& pickup, double shrink_to = 0);

/// Pays collected coins: the wallet, this race's and this tournament's tallies, and the HUD
/// counter's pulse.
void pay_pickup_coins(double coins);

/// Plays an effect sound through the sound manager.
void play_effect(std::string_view name);

/// True while a pause window is open.
bool pause_window_open();

/// The end of the player's race on screen: every touchable element fades to alpha 0 in 0.2 s
/// and stops taking touches, and so does the HUD.
void fade_out_race_controls();
/// One second later (while `anchor` lives) the results window opens with custom event
/// `custom_event` (5 championship, 0 distance race).
void hand_over_to_results(engine::Handle<engine::Entity> anchor, int custom_event);

/// Registers the map objects of pickups and arches with the track spawner.
void register_pickup_types();

}  // namespace br::race
