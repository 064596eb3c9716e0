#pragma once
// The main menu's exit prompt: a dimming touch blocker and the notice "exit_game" for 2
// seconds; a back key while it shows ends the app. Its look is built by the UI toolkit through
// the installed view maker, since the runtime is built before the toolkit.
#include <functional>
#include <vector>

#include "platform/engine/engine.h"

namespace br::runtime {

/// Depth of the prompt; its touch blocker sits 5 units behind it, its text 1 in front.
inline constexpr double kExitPromptDepth = -1000;
/// How long the prompt shows, seconds.
inline constexpr double kExitPromptSeconds = 2;

class exit_prompt : public engine::Entity {
  BR_ENTITY_TYPE(exit_prompt, engine::Entity)
  /// The prompt's elements (the blocker and the notice), ended with it.
  std::vector<engine::Handle<engine::Entity>> elements;

  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;
};

/// Builds a new prompt's elements and adds them to its list; called from its on-create.
using ExitPromptView = std::function<void(exit_prompt&)>;
/// Installs the view maker (the UI toolkit does at start-up); empty: the prompt shows nothing.
void set_exit_prompt_view(ExitPromptView view);

/// Opens the prompt at its depth unless one already shows; gives the one that shows.
engine::Handle<exit_prompt> show_exit_prompt();

/// The back key, asked before any other back-key handler: while an exit_prompt shows, the app
/// ends and the key is taken (true).
bool exit_prompt_back_key();

}  // namespace br::runtime
