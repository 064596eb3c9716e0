/*
 * Connects the locale module to the runtime through two callbacks; both read their source when
 * called, so a later change of locale shows without installing again.
 */
#include "runtime/locale_install.h"

#include "locale/device_language.h"
#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "runtime/debug_log.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

void install_locale() {
  locale::set_current_locale_source([] { return runtime_state().locale; });
  runtime_state().hooks.device_language = [] {
    return locale::get_lang(app::platform().device_language, [](std::string_view name, std::string_view value) {
      dlog(std::string(name), std::string(value));
    });
  };
}

}  // namespace br::runtime
