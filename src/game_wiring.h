#pragma once
// The game as it ships, plugged into a session: the game's own prompts, the host's window,
// text-input and quit hooks, the subsystems connected and the start-up begun. The executable
// and the whole-game tests both start the game through ShippedGame, so they cannot drift apart.
#include <functional>

#include "platform/app/platform.h"
#include "platform/app/session.h"
#include "platform/input/input.h"
#include "runtime/boot.h"
#include "services/text_prompt.h"
#include "subsystems.h"

namespace br {

/// What the host (the SDL window, or a test's stand-in for it) gives the game.
struct HostHooks {
  input::InputSource* input = nullptr;                                      ///< told the screen layer's size
  std::function<void()> quit;                                               ///< ends the game after the frame
  std::function<void(int width, int height)> set_window_size;               ///< resizes the window
  std::function<void(bool on, int x, int y, int w, int h)> set_text_input;  ///< the text's area, window units
};

class ShippedGame {
 public:
  /// Wires the session as the game ships and boots it; the session must outlive this.
  ShippedGame(app::Session& session, HostHooks host) : session_(session), prompts_(session.stand_ins().prompts) {
    // A player closes the placeholder advert cards (only tests that stand in for the player
    // let them close by themselves).
    session.stand_ins().adverts.script().wait_for_close = true;
    app::Platform& platform = session.platform();
    platform.services.prompts = &prompts_;
    platform.input_source = host.input;
    platform.quit = std::move(host.quit);
    platform.set_window_size = std::move(host.set_window_size);
    platform.set_text_input = std::move(host.set_text_input);
    install_subsystems();
    runtime::boot(session.runtime());
  }
  /// The platform's prompts answer again (the game's own end with this).
  ~ShippedGame() { session_.platform().services.prompts = &session_.stand_ins().prompts; }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

 private:
  app::Session& session_;
  services::game_prompts prompts_;  // the game's own text prompt over the platform's others
};

}  // namespace br
