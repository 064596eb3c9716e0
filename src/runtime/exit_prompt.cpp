#include "runtime/exit_prompt.h"

#include "platform/core/log.h"
#include "runtime/boot.h"

namespace br::runtime {

void exit_prompt::on_create() { set_alarm_seconds(0, 2); }

void exit_prompt::on_alarm(int index) {
  if (index == 0) destroy();
}

void exit_prompt::on_destroy() {
  for (auto& element : elements) {
    if (engine::Entity* e = element.get()) e->destroy();
  }
  elements.clear();
}

bool exit_prompt_back_key() {
  engine::Runtime* rt = engine::Runtime::active();
  if (!rt || rt->count_of<exit_prompt>() == 0) return false;
  log::line("exit_prompt: back key while the prompt shows; the app ends");
  const BootOptions& options = boot_options();
  if (options.quit) options.quit();
  return true;
}

}  // namespace br::runtime
