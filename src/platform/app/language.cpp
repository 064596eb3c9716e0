/*
 * Turns the locales SDL reports into one short lower-case language code.
 */
#include "platform/app/language.h"

#include <cctype>

#include <SDL.h>

namespace br::app {

std::string pick_language(const std::vector<std::string>& preferred) {
  for (const std::string& tag : preferred) {
    std::string code;
    for (char c : tag) {
      // The code ends at the first non-letter. For {"C", "pt_BR"}, "C" is too short and "pt" is
      // returned.
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" locales name no language.
    if (code.size() >= 2 && code.size() <= 3) return code;
  }
  return "en";
}

std::vector<std::string> preferred_languages() {
  std::vector<std::string> out;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return out;
  // An entry with a null language ends the list. The strings are copied before the list is freed.
  for (const SDL_Locale* l = locales; l->language; ++l) out.emplace_back(l->language);
  SDL_free(locales);
  return out;
}

}  // namespace br::app
