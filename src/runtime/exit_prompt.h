#pragma once
// The main menu's exit prompt: shows for 2 seconds; a back key while it shows ends the app.
#include "platform/engine/engine.h"

namespace br::runtime {

/// Depth of the prompt; its touch blocker sits 5 units behind it, its text 1 in front.
inline constexpr double kExitPromptDepth = -1000;

class exit_prompt : public engine::Entity {
  BR_ENTITY_TYPE(exit_prompt, engine::Entity)
  /// The prompt's elements, ended with it (the window toolkit adds the blocker and the text).
  std::vector<engine::Handle<engine::Entity>> elements;

  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;
};

/// The back key, asked before any other back-key handler: while an exit_prompt shows, the app
/// ends and the key is taken (true).
bool exit_prompt_back_key();

}  // namespace br::runtime
