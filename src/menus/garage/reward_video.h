#pragma once
// The garage's rewarded videos (a car's unlock locks and the free-upgrade dialog): who started
// the video that is showing, so that its "congrat" report pays that requester alone and once,
// and the shared look of a video button while no video is ready.
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/engine.h"

namespace br::gfx {
class Renderer;
}
namespace br::ui {
class castomize_button;
}

namespace br::menus {

/// The no-network icon's and the loading dots' scales on a button of the dialog and on a lock.
struct video_status_scales {
  double icon;
  double dots;
};
inline constexpr video_status_scales kDialogStatusScale{0.35, 0.3};
inline constexpr video_status_scales kLockStatusScale{0.55, 0.5};

/// A video can be shown now (one is loaded, or the desktop build, which grants at once).
bool rewarded_video_ready();

/// Shows a rewarded video for `requester`, which alone is paid for it.
void start_rewarded_video(engine::Handle<engine::Entity> requester);

/// The requester's video is over (paid): nobody waits for a video any more.
void finish_rewarded_video(engine::Handle<engine::Entity> requester);

/// Whether `who` started the video now showing.
bool waits_for_video(engine::Handle<engine::Entity> who);

enum class reward_outcome {
  ignore,  ///< not a reward report, or not about `listener`'s video
  pay,     ///< the video `listener` started was watched to its end: pay once
  ended,   ///< `listener`'s video closed or failed to show without its reward
};

/// A platform report heard by `listener`: the "reward" ones are logged; what it means for the
/// listener's own video is returned (a closed or failed video stops the wait).
reward_outcome hear_reward_report(const nlohmann::json& report, engine::Handle<engine::Entity> listener);

/// Draws a video button: greyed while no video is ready, with the no-network icon when the
/// network is down, else the turning loading dots; `extra` draws its icons over the button.
void draw_video_button(ui::castomize_button& button, const std::function<void(gfx::Renderer&)>& extra,
                       video_status_scales scales);

/// Draws only the status mark (no-network icon or loading dots) at a point, at the press scale.
void draw_video_status(gfx::Renderer& renderer, double x, double y, double press_scale, video_status_scales scales,
                       double alpha);

}  // namespace br::menus
