/*
 * Shows one timed prompt at a time and lets the back key end the app while it is up. A new entity
 * asks the installed view maker for its elements and starts alarm 0; that alarm destroys the
 * entity, and its elements end with it.
 */
#include "runtime/exit_prompt.h"

#include <utility>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

namespace {

ExitPromptView& view_maker() { return runtime_state().hooks.exit_prompt_view; }

}  // namespace

void set_exit_prompt_view(ExitPromptView view) { view_maker() = std::move(view); }

void exit_prompt::on_create() {
  // A copy: a view maker that replaces itself must not end while it runs.
  if (const ExitPromptView maker = view_maker()) maker(*this);
  set_alarm_seconds(0, kExitPromptSeconds);
}

void exit_prompt::on_alarm(int index) {
  if (index == 0) destroy();
}

void exit_prompt::on_destroy() {
  for (auto& element : elements) {
    // An element may already be gone by now; its handle then gives null and is skipped.
    if (engine::Entity* e = element.get()) e->destroy();
  }
  elements.clear();
}

engine::Handle<exit_prompt> show_exit_prompt() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  // Repeated requests share the prompt already showing, and its alarm is not restarted.
  if (exit_prompt* shown = rt->first_of<exit_prompt>()) return shown->handle_as<exit_prompt>();
  return rt->create<exit_prompt>(0, 0, kExitPromptDepth);
}

bool exit_prompt_back_key() {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || rt->count_of<exit_prompt>() == 0) return false;
  log::line("exit_prompt: back key while the prompt shows; the app ends");
  if (app::platform().quit) app::platform().quit();
  return true;
}

}  // namespace br::runtime
