#pragma once
// Scene changes: room_goto_ext passes one frame through the intermediate scene rm_free_res,
// where the run-time images are purged, then enters the target under swap_room, which
// cross-fades from the last frame of rm_free_res to the new scene with touch input off.
// rm_free_res shows the last whole frame of the scene left, so the change reads as one
// cross-fade from the old screen to the new one, never as a dip to black.
// One change is pending at a time: a second call before the first completes takes its place.
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::runtime {

/// Transition kinds of swap_room.
inline constexpr int kTransitionNone = -1;
inline constexpr int kTransitionFade = 0;
inline constexpr int kTransitionSlide = 1;

/// Changes to `scene` with a transition; `free` passes through rm_free_res and its purge.
void room_goto_ext(std::string_view scene, int transition = kTransitionFade, bool free = true);

/// Carries a scene change across rm_free_res: purges there and then calls room_goto_ext again.
class free_res : public engine::Entity {
  BR_ENTITY_TYPE(free_res, engine::Entity)
  std::string rmm;  ///< the target scene
  /// The transition (`type` by name; Entity::type() is the entity type).
  int transition = kTransitionFade;

  static void entity_vars(engine::Vars<free_res>& v) { v.add("type", &free_res::transition); }

  void on_create() override;
  void on_scene_start() override;
  void on_alarm(int index) override;
  void on_draw() override;
  void on_draw_gui_end() override;
  void on_destroy() override;

  /// Hands the capture of the frame left to the caller, who frees it (0: none).
  gfx::TargetId take_frame_left();

 private:
  std::string left_;              // the scene the change leaves
  gfx::TargetId frame_left_ = 0;  // its last whole frame (0: none drawn yet)
};

/// The transition overlay over the first frames of the new scene.
class swap_room : public engine::Entity {
  BR_ENTITY_TYPE(swap_room, engine::Entity)
  /// 0 cross-fade, 1 slide, -1 none (`type` by name; Entity::type() is the entity type).
  int transition = kTransitionFade;
  double pos = 0;          ///< progress 0..1
  double anim_sped = 0.1;  ///< progress per frame before coef_framerate
  /// The captured last frame (0: none); on the usual path the carrier's capture of the frame
  /// left, which the overlay draws over rm_free_res's last frame before capturing that.
  gfx::TargetId surface_screen = 0;
  gfx::TargetId surface_current = 0;  ///< the new scene's layer of the frame being drawn
  bool capture_pending = false;       ///< the last frame is captured at the next draw

  static void entity_vars(engine::Vars<swap_room>& v) {
    v.add("pos", &swap_room::pos);
    v.add("type", &swap_room::transition);
  }

  void on_create() override;
  void on_user_event(int n) override;
  void on_scene_start() override;
  void on_draw() override;
  void on_draw_end() override;
  void on_draw_gui_end() override;
  void on_destroy() override;

 private:
  void draw_fade(double w, double h);
  void draw_slide(double w, double h);
};

/// The scene's name for analytics: "race_championship" / "race_free" for terrain_room by race
/// kind, else the name without its first "rm_".
std::string get_room_name(std::string_view scene);
/// The menu scene to go back to from a race, by race kind.
std::string get_room_menu_exit();

/// The easing of kind 2 (smooth in and out) used by the slide.
double ease_in_out(double t);

}  // namespace br::runtime
