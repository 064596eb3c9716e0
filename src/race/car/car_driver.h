#pragma once
// car_driver: the driver figure in a car, a skeleton figure that the car places on its seat
// each frame and turns with the car. One-shot clips chain back: "action_rides" and
// "overtaking" to "idle", "accident" to "accident_idle".
#include <string>
#include <string_view>

#include "platform/anim/skeleton_player.h"
#include "platform/engine/engine.h"

namespace br::race {

class race_car;

class car_driver : public engine::Entity {
  BR_ENTITY_TYPE(car_driver, engine::Entity)
  /// The car the figure sits in.
  engine::Handle<race_car> car;
  /// The figure's skeleton and clip.
  anim::SkeletonPlayer player;
  /// The clip now playing ("" without a skeleton).
  std::string animation = "idle";

  /// Loads the skeleton `name` (e.g. "spr_panda_girl_emotion_anim") and starts "idle".
  void set_figure(std::string_view name);
  /// Starts a clip at normal speed.
  void play(std::string_view clip);
  /// The clip to follow `ended`, or "" to keep playing.
  static std::string_view next_clip(std::string_view ended);

  /// Advances the clip one frame.
  void on_step() override;
  void on_draw() override;
  void on_animation_end() override;
};

}  // namespace br::race
