#pragma once
// The menus' rewarded-video buttons (a car's unlock locks, the free-upgrade dialog's button, the
// chest's): how they start a video, and the garage's shared look while no video is ready. Taps
// and reports follow runtime/rewarded_video.h.
#include <functional>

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

/// Starts a rewarded video through the menus' hook (the advert service's own call when empty).
void show_rewarded_video();

/// Draws a video button: greyed while no video is ready, with the no-network icon when the
/// network is down, else the turning loading dots; `extra` draws its icons over the button.
void draw_video_button(ui::castomize_button& button, const std::function<void(gfx::Renderer&)>& extra,
                       video_status_scales scales);

/// Draws only the status mark (no-network icon or loading dots) at a point, at the press scale.
void draw_video_status(gfx::Renderer& renderer, double x, double y, double press_scale, video_status_scales scales,
                       double alpha);

}  // namespace br::menus
