/*
 * Builds the exit prompt's look from a touch blocker and one text element, and hands both to the
 * prompt's element list.
 */
#include "ui/exit_prompt_view.h"

#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::ui {

void build_exit_prompt_view(runtime::exit_prompt& prompt) {
  engine::Runtime& rt = prompt.runtime();
  const runtime::RuntimeState& view = runtime::runtime_state();

  auto blocker = create_block_touchscreen(prompt.depth + 5, true, prompt.handle());
  if (blocker) prompt.elements.push_back(blocker);

  auto notice = rt.create<text_drawer>(view.view_width / 2, view.view_height / 2, prompt.depth - 1);
  text_drawer* text = notice.get();
  // The blocker is already listed at this point, so it stays when the notice cannot be created.
  if (!text) return;
  prompt.elements.push_back(notice);
  text->string_name = kExitPromptTextKey;
  text->color_text = gfx::c_white;
  text->color_outline = kExitPromptOutline;
  text->outline_width = 5;
  text->symbol_height = kExitPromptLetterHeight;
  text->max_width = kExitPromptTextWidth;
  text->max_width_value = kExitPromptTextWidth;
  text->draw_in_gui = true;
  // Scaling works on the sizes set above, and the text is built last from the scaled values.
  text->upscale_text();
  text->init_text();
}

}  // namespace br::ui
