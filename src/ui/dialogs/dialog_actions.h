#pragma once
// The actions the generic dialogs' buttons run, and the older voice-language controller that
// the download retry works on.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace br::ui {

/// Platform calls of the actions that this build has no service for.
struct DialogActionsHooks {
  /// Starts the remote download of an asset pack folder; answers a JSON text whose "r" is
  /// "start" when the download began. Empty: there is no download service ("r": "none").
  std::function<std::string(const std::string& folder)> start_asset_pack_download;
  /// The platform's short notice. Empty: a log line.
  std::function<void(const std::string& text)> show_toast;
  /// The utility library's feedback action. Empty: a log line.
  std::function<void()> send_feedback;
};

struct DialogActionsState {
  DialogActionsHooks hooks;
  /// The app's pages in the app stores (settings).
  std::string ios_store_address = "https://apps.apple.com/app/id0000000000";
  std::string android_store_link = "market://details?id=";
  std::string android_package = "org.bumpyroad.game";
};
DialogActionsState& dialog_actions_state();

/// The older voice-language screen's controller.
class lang_control : public engine::Entity {
  BR_ENTITY_TYPE(lang_control, engine::Entity)
  std::vector<std::string> lang_list;  ///< locales whose voice packs can be downloaded
  std::string pending_loc;             ///< the locale waiting for its pack
  bool load = false;                   ///< a download is running
};

/// A language button of the older voice-language screen.
class voice_language_button : public engine::Entity {
  BR_ENTITY_TYPE(voice_language_button, engine::Entity)
};

/// Closes every generic dialog.
void dialog_ok();
void no_exit();
void another_lang();
/// Ends the game.
void yes_exit();
/// Keeps English as the voice language, saves the older settings and goes to the main menu.
void def_lang();
/// Closes the dialogs, opens the app's store page and notes that the player rated.
void rate_app();
/// Starts the pending voice pack's download, or shows a no-network notice.
void retry_download();

}  // namespace br::ui
