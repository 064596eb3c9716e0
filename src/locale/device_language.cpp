/*
 * Turns the host's device code into a locale code and, for a first start, falls back to English
 * when the language grid lacks it.
 */
#include "locale/device_language.h"

#include "locale/locale_lists.h"
#include "locale/text_table.h"

namespace br::locale {

std::string get_lang(std::string_view device_code, const LogPair& log_pair) {
  // Older platforms still report Indonesian by its withdrawn code.
  std::string code = device_code == "in" ? std::string("id") : std::string(device_code);
  if (log_pair) log_pair("locale", code);
  return code;
}

std::string first_start_locale(std::string_view device_code, const LogPair& log_pair,
                               const UnsupportedLanguage& on_unsupported) {
  std::string code = get_lang(device_code, log_pair);
  // The code "in" is tested as "id", which is not selectable, so on_unsupported gets "id".
  if (is_selectable(code)) return code;
  if (on_unsupported) on_unsupported(code);
  return std::string(default_locale);
}

}  // namespace br::locale
