/*
 * Animates the driver figure of a car. set_figure takes a skeleton from a library shared through
 * the session state and starts "idle"; play records the clip name and restarts it at normal speed.
 * on_step advances the clip, and when a loop ends on_animation_end asks next_clip what follows.
 * The car reads the recorded name to choose its next clip.
 */
#include "race/car/car_driver.h"

#include <memory>

#include "platform/anim/skeleton_draw.h"
#include "platform/anim/skeleton_library.h"
#include "platform/app/platform.h"
#include "platform/core/state_store.h"
#include "platform/storage/paths.h"

namespace br::race {
namespace {

// The session's skeleton library of the driver figures, loaded on first use.
struct DriverFigures {
  std::unique_ptr<anim::SkeletonLibrary> library;
};

anim::SkeletonLibrary& figures() {
  auto& library = core::current_state<DriverFigures>().library;
  if (!library)
    library =
        std::make_unique<anim::SkeletonLibrary>((storage::root_folder(storage::Root::data) / "skeletons").string());
  return *library;
}

}  // namespace

void car_driver::set_figure(std::string_view name) {
  player.set_skeleton(figures().get(name));
  // Skeleton first, then play: play skips the clip while the player has no skeleton.
  player.set_game_fps(runtime().frame_rate());
  play("idle");
}

void car_driver::play(std::string_view clip) {
  animation = std::string(clip);
  if (player.skeleton()) player.set_clip(clip);
  // Clears the double or zero speed the car may have set during "action_rides"; otherwise the next
  // clip could start frozen.
  player.set_speed(1);
}

std::string_view car_driver::next_clip(std::string_view ended) {
  if (ended == "action_rides" || ended == "overtaking") return "idle";
  if (ended == "accident") return "accident_idle";
  return "";
}

void car_driver::on_step() {
  if (player.advance().loops_ended > 0) on_animation_end();
}

void car_driver::on_animation_end() {
  // next_clip returns literals, not views into `animation`, so play can overwrite that string.
  const std::string_view next = next_clip(animation);
  if (!next.empty()) play(next);
}

void car_driver::on_draw() {
  gfx::Renderer* r = app::platform().renderer;
  if (!r || !player.skeleton()) return;
  anim::FigurePlacement place;
  place.x = x;
  place.y = y;
  place.angle = image_angle;
  place.alpha = image_alpha;
  anim::draw_skeleton(*r, player, place);
}

}  // namespace br::race
