/*
 * Turns engine callbacks into analytics events: alarms drive the heartbeat and the two counters,
 * on_step counts frames within a scene, and scene start and end report the player's path. Scenes
 * visited for the first time are kept in services_state().discovered_data, which on_create loads,
 * on_scene_start consults and discover_room extends and saves. Everything goes out through
 * send_event, so no callback here talks to the analytics service itself.
 */
#include "services/analytics_controller.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/progress_map.h"
#include "runtime/save_files.h"
#include "runtime/scene_change.h"
#include "services/events.h"
#include "services/services_state.h"

namespace br::services {

namespace {

constexpr double kHeartbeatSeconds = 10;
constexpr double kMinuteSeconds = 60;
constexpr double kSceneCounterSeconds = 10;
constexpr const char* kTransitScene = "rm_free_res";

enum Timer { kHeartbeat = 1, kMinute = 2, kUserFlow = 3 };

std::string run_count_text() { return to_text(runtime::progress_number("run_count")); }

}  // namespace

void analytics_events::on_create() {
  runtime::analytics::on_create();
  _10sec_timer = 0;
  minutes = 1;
  set_alarm_seconds(kMinute, kMinuteSeconds);
  room_session_counter = 0;
  user_flow_timer = 1;
  set_alarm_seconds(kUserFlow, kSceneCounterSeconds);
  set_alarm_seconds(kHeartbeat, kHeartbeatSeconds);
  send_event("session_numb", {run_count_text()});
  send_event("new_session", {});
  // The record has to be loaded before a scene start consults it; with an empty one, scenes
  // visited in earlier runs would be reported as discovered again and the saved file overwritten.
  load_discovered_rooms();
  reward_count = inter_count = banner_count = 0;
}

// Each case sets its own alarm again, which keeps its count going.
void analytics_events::on_alarm(int index) {
  switch (index) {
    case kHeartbeat:
      send_event("session", {});
      set_alarm_seconds(kHeartbeat, kHeartbeatSeconds);
      break;
    case kMinute:
      ++minutes;
      set_alarm_seconds(kMinute, kMinuteSeconds);
      break;
    case kUserFlow:
      ++user_flow_timer;
      set_alarm_seconds(kUserFlow, kSceneCounterSeconds);
      break;
    default:
      break;
  }
}

void analytics_events::on_step() {
  ++_10sec_timer;
  const double seconds = static_cast<double>(_10sec_timer) / runtime().frame_rate();
  const double tens = seconds / kSceneCounterSeconds;
  // At 60 frames a second, frame 600 gives 10 seconds and tens = 1, a whole number, so the event
  // is sent; frame 599 gives about 0.998 and sends nothing.
  if (eq(tens, std::round(tens))) send_event("10_counter", {runtime::get_room_name(runtime().scene_name())});
}

void analytics_events::on_scene_start() {
  // The timers restart before the transit scene is sorted out, so they restart there too.
  _10sec_timer = 0;
  user_flow_timer = 1;
  // Setting the alarm anew makes the first unit of this scene a full 10 seconds, whatever was left
  // from the scene before.
  set_alarm_seconds(kUserFlow, kSceneCounterSeconds);
  const std::string& scene = runtime().scene_name();
  if (scene == kTransitScene) return;
  ++room_session_counter;
  send_event("funnel", {runtime::get_room_name(scene), "enter", to_text(minutes)});
  if (!check_discover(scene)) discover_room(scene);
}

void analytics_events::on_scene_end() {
  const std::string& scene = runtime().scene_name();
  if (scene == kTransitScene) return;
  const std::string name = runtime::get_room_name(scene);
  send_event("funnel", {name, "end", to_text(minutes)});
  // Four values, within the limit of kMaxEventValues; a longer path than five would drop the whole
  // event.
  send_event("user_flow", {run_count_text(), std::to_string(room_session_counter), name, to_text(user_flow_timer)});
}

void analytics_events::no_fill(const std::string& kind) { send_event("ads_counter", {"no_fill", kind}); }

// Sends two events: the third before_inter gives {"before_inter":"3"} and then
// {"before_inter":"tick"}, so totals can be read from the ticks alone. The after_ methods repeat
// the number without raising it.
void analytics_events::count(const char* method, int counter) {
  send_event("ads_counter", {method, std::to_string(counter)});
  send_event("ads_counter", {method, "tick"});
}

analytics_events* analytics_controller() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<analytics_events>() : nullptr;
}

bool check_discover(std::string_view scene) {
  // Indexing adds a null "rooms" if the record has none; the is_object test then turns it down.
  const nlohmann::json& rooms = services_state().discovered_data["rooms"];
  return rooms.is_object() && rooms.contains(scene);
}

void discover_room(const std::string& scene) {
  nlohmann::json& data = services_state().discovered_data;
  if (!data["rooms"].is_object()) data["rooms"] = nlohmann::json::object();
  // The key is what check_discover looks for; the 1 carries no meaning.
  data["rooms"][scene] = 1;
  runtime::save_struct(data, kDiscoveredRoomsFile);
  send_event("discovered", {scene});
}

void load_discovered_rooms() {
  ServicesState& st = services_state();
  // The empty record is set first, so a missing or malformed file still leaves a usable map.
  st.discovered_data = {{"rooms", nlohmann::json::object()}, {"file_name", kDiscoveredRoomsFile}};
  std::optional<nlohmann::json> loaded = runtime::load_struct(kDiscoveredRoomsFile);
  if (!loaded) return;
  if (!loaded->is_object() || !loaded->contains("rooms") || !(*loaded)["rooms"].is_object()) {
    log::line(std::string(kDiscoveredRoomsFile) + ": the record holds no map of rooms; starting an empty one");
    return;
  }
  st.discovered_data = std::move(*loaded);
  // Written over whatever name the loaded record held, so that it matches the file it is saved to.
  st.discovered_data["file_name"] = kDiscoveredRoomsFile;
}

}  // namespace br::services
