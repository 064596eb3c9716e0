#pragma once
// cloud_storage_btn: the settings window's cloud button. It shows the cloud copy's state (not
// signed in, loading, saved with its date), refreshes it every 5 seconds, and on a tap (online,
// at most once in 4 seconds) asks the player to sign in or sends the progress to the cloud.
//
// The sign-in controller, which sits below the menus, reaches it by its type name: custom
// event 0 runs state_status_set and refresh_text_id, and the variable "pressed_save" says
// whether the player asked for the save now written (clear it once the plaque shows).
#include <string>

#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Frames between two refreshes, and during which a tap is ignored after one.
inline constexpr int kCloudRefreshFrames = 300;
inline constexpr int kCloudClickTimeoutFrames = 240;

class cloud_storage_btn : public ui::castomize_button {
  BR_ENTITY_TYPE(cloud_storage_btn, ui::castomize_button)
  static void entity_vars(engine::Vars<cloud_storage_btn>& vars);

  /// 0 not signed in, 1 loading (signed in, no cloud copy read), 2 saved; -1 before the first.
  double status_id = -1;
  std::string text_status;
  bool now_loading = false;
  int counter_refresh = 0;
  int click_timeout = 0;
  /// The player asked for a cloud save; the sign-in controller shows the saved plaque after the
  /// next successful write and clears it. Cleared at once when the tap wrote nothing.
  double pressed_save = 0;
  /// Where the window put the button: its label and status line follow from there.
  double rest_x = 0, rest_y = 0;
  /// The status line under the label.
  engine::Handle<ui::text_drawer> text_id_last_upload;

  void state_status_set();
  void refresh_text_id();
  /// A tap: sign in, or save to the cloud.
  void tapped();

  void on_create() override;
  void on_user_event(int n) override;
};

/// A cloud write succeeded: every cloud button on screen refreshes; true when the player had
/// asked for that save (the saved plaque is due), and the request is cleared.
bool cloud_buttons_written();

/// The cloud button at (x, y) of the scene, label "cloud".
engine::Handle<cloud_storage_btn> create_cloud_button(double x, double y, double depth);

}  // namespace br::menus
