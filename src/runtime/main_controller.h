#pragma once
// main_controller: the persistent controller that loads the progress map and builds every
// start-up table, sets the frame rate, installs the race's pause functions, counts the start
// and polls, once a second, whether a rewarded video is ready and whether the network is up.
#include "runtime/controllers.h"

namespace br::runtime {

class main_controller : public persistent_controller {
  BR_ENTITY_TYPE(main_controller, persistent_controller)
  void on_create() override;
  /// Timer 0: the once-a-second poll.
  void on_alarm(int index) override;
  /// 0: clears the pause flag (the pause functions are stop_physics / resume_physics);
  /// 1: builds the particle types.
  void on_user_event(int n) override;
  /// Every scene end leaves the race unpaused.
  void on_scene_end() override;
  /// The developer keys of the desktop flavour.
  void on_step() override;
  /// The developer keys' touch areas and debug overlay.
  void on_draw_gui_end() override;
  /// Answers of the developer keys' prompts.
  void on_async_dialog(const nlohmann::json& report) override;
};

/// The first half of the start-up tables: the older record, audio set-up, the race globals,
/// the location entries and track lists, the tournaments, the drivers and the car files.
void set_prefs();

/// Reads whether a rewarded video is ready and whether the network is up, into
/// reward_is_loaded and network_exists (no services: both false); in the desktop flavour,
/// holding 9 or 0 inverts the answer.
void poll_reward_and_network();

/// Pauses the race: logs "aaa stop!!!!!" on every call; in terrain_room only, pauses the
/// physics world when not paused yet, else logs "Now physics paused!" unless `silent`.
void stop_physics(bool silent = false);
/// Resumes the race in terrain_room; when it is not paused logs "Physics has already been
/// resumed!" unless `silent`. Outside terrain_room nothing happens.
void resume_physics(bool silent = false);

}  // namespace br::runtime
