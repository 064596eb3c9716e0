/*
 * Connects the locale code to the runtime state. Both lambdas read that state when called, so a
 * locale changed later is used from the next look-up on.
 */
#include "locale/install.h"

#include "locale/device_language.h"
#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "runtime/debug_log.h"
#include "runtime/runtime_state.h"

namespace br::locale {

void install() {
  set_current_locale_source([] { return runtime::runtime_state().locale; });
  runtime::runtime_state().hooks.device_language = [] {
    return get_lang(app::platform().device_language,
                    [](std::string_view name, std::string_view value) { runtime::dlog(std::string(name), std::string(value)); });
  };
}

}  // namespace br::locale
