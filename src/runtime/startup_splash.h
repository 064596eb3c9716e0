#pragma once
// Start-up: the boot entity of rm_start shows the start logo with its jingle, waits for the
// shipped assets (Android), creates the persistent controllers once and in their order, then
// the advertising controller, and leaves for the main menu.
//
// Frames at 60 per second, by flavour:
//   desktop   controllers and mediation in the on-create; the change to rm_main_menu starts on
//             the next frame
//   iOS       controllers at the logo's end, mediation 10 frames later, the change 10 frames
//             after that (cut to 1 frame once the remote configuration is in and the logo
//             stands on its last frame)
//   Android   as iOS, the controllers waiting also for the "assets_copy" report; on a first
//             start (no "first_start.txt" at that report) both waits are 180 frames (the
//             second 10 when the remote configuration came first)
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"

namespace br::runtime {

/// Name of the logo's skeleton file (under the data root's "skeletons" folder).
inline constexpr const char* kStartLogo = "spr_start_logo";
/// The marker of a run after the first one (Android).
inline constexpr const char* kFirstStartFile = "first_start.txt";

class startup_splash : public engine::Entity {
  BR_ENTITY_TYPE(startup_splash, engine::Entity)
  /// The shipped assets are in place (false at creation on Android).
  bool assets_init = true;
  /// First-start mode: the waits last 3 seconds.
  bool start_optimize = false;
  /// The logo stands on its last frame.
  bool logo_stopped = false;
  /// The logo animation (no skeleton: the logo ends at the first frame).
  anim::SkeletonPlayer logo;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_async_social(const nlohmann::json& report) override;
  void on_user_event(int n) override;
  void on_alarm(int index) override;
  void on_draw() override;

 private:
  bool controllers_started_ = false;
};

/// The first start-up step: seeds the random generator, sets ad, room_next_,
/// project_directory and an empty load_res.
void startupset();
/// A desktop development aid that nothing reads: always empty here.
std::string get_project_dir();
/// Sets the frame rate and coef_framerate = 30 / rate, with the log line
/// "================= room_speed changed from <old> to <new>".
void set_room_speed(double frames_per_second);
/// Creates the persistent controllers in their order, unless a main_controller exists.
void create_persistent_controllers();
/// The start code of every scene after start-up: fits the view, then builds the screen.
void create_first_instances_in_room();

}  // namespace br::runtime
