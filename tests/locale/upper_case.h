#pragma once
// Upper-casing of UTF-8 text by each language's own rules, for checking the capital texts.
#include <optional>
#include <string>
#include <string_view>

namespace br::locale::testing {

/// The text in capitals: ASCII, Latin-1, Latin Extended-A/B (the letters in use), Latin
/// Extended Additional (Vietnamese), Greek and Cyrillic; other scripts have no case and stay
/// as they are. Turkish ("tr") maps i to İ and ı to I; ß becomes SS. Empty on bad UTF-8.
std::optional<std::string> to_upper(std::string_view utf8, std::string_view locale);

/// True when the code point at the first letter of the text is a lower-case letter of the
/// scripts above (false when the text has no cased letter).
bool starts_lower(std::string_view utf8);

}  // namespace br::locale::testing
