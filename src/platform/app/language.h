#pragma once
// The device language: the two- or three-letter code of the user's first preferred locale.
#include <string>
#include <vector>

namespace br::app {

/// The first usable language code among the preferred ones ("en", "pt_BR" -> "pt"), in lower
/// case; "en" when there is none.
std::string pick_language(const std::vector<std::string>& preferred);

/// The device's preferred languages, best first (from SDL; empty when unknown).
std::vector<std::string> preferred_languages();

}  // namespace br::app
