#pragma once
// The analytics controller: a heartbeat every 10 seconds, minutes since start, a counter per
// 10 seconds in a scene, the entering and leaving of every scene, the scenes visited for the
// first time ever (kept in "discovered_rooms.map") and the advert counters that the advertising
// controller reports through its methods.
#include <string>
#include <string_view>

#include "runtime/controllers.h"

namespace br::services {

class analytics_events : public runtime::analytics {
  BR_ENTITY_TYPE(analytics_events, runtime::analytics)

  int minutes = 1;               ///< minutes since creation, counted from 1
  int user_flow_timer = 1;       ///< 10-second units in the current scene, counted from 1
  long long _10sec_timer = 0;    ///< frames since the current scene started
  int room_session_counter = 0;  ///< scene starts this run, rm_free_res not counted
  int reward_count = 0;          ///< rewarded videos started this run
  int inter_count = 0;           ///< interstitials shown this run
  int banner_count = 0;          ///< race scenes entered with adverts on this run

  void on_create() override;
  void on_alarm(int index) override;
  void on_step() override;
  void on_scene_start() override;
  void on_scene_end() override;

  // The advert counters.
  void before_reward() { count("before_reward", ++reward_count); }
  void before_inter() { count("before_inter", ++inter_count); }
  void before_banner() { count("before_banner", ++banner_count); }
  void after_reward() { count("after_reward", reward_count); }
  void after_inter() { count("after_inter", inter_count); }
  void after_banner() { count("after_banner", banner_count); }
  void show_banner() { count("show_banner", banner_count); }
  /// An advert of that kind ("reward", "inter", "banner") failed to load.
  void no_fill(const std::string& kind);

 private:
  void count(const char* method, int counter);
};

/// The one analytics controller, or null before start-up made it.
analytics_events* analytics_controller();

/// Whether the visited-scenes record holds the scene (its full name).
bool check_discover(std::string_view scene);
/// Marks the scene visited, saves the record and sends ("discovered", scene).
void discover_room(const std::string& scene);
/// Loads the record from its file: accepted only as a map whose "rooms" is a map.
void load_discovered_rooms();

}  // namespace br::services
