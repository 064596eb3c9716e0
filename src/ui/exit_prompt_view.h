#pragma once
// The look of the main menu's exit prompt, built from the toolkit's elements: a dimming
// screen-layer blocker behind the prompt and the notice "exit_game" in front of it, centred in
// the view. install() makes it the prompt's view maker.
#include "platform/gfx/types.h"
#include "runtime/exit_prompt.h"

namespace br::ui {

/// Text key of the notice.
inline constexpr const char* kExitPromptTextKey = "exit_game";
/// Outline colour of the notice.
inline constexpr gfx::Colour kExitPromptOutline{31, 36, 64, 255};
/// Letter height of the notice, pixels (before upscale_text).
inline constexpr double kExitPromptLetterHeight = 30;
/// Wrap width and width limit of the notice, pixels (before upscale_text).
inline constexpr double kExitPromptTextWidth = 1024;

/// Adds the blocker (prompt depth + 5, screen layer) and the rendered notice (prompt depth − 1,
/// screen layer, at the view's centre) to the prompt's elements.
void build_exit_prompt_view(runtime::exit_prompt& prompt);

}  // namespace br::ui
