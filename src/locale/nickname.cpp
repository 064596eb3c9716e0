/*
 * Cuts nicknames by stepping over whole UTF-8 sequences, so the cut falls between code points.
 */
#include "locale/nickname.h"

namespace br::locale {

std::size_t nickname_limit(std::string_view locale) { return locale == "ar" || locale == "fa" ? 7 : 15; }

std::string first_code_points(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // For the bytes C3 A9 61 and count 1, end becomes 1, then 2, and C3 A9 is returned.
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;  // a lead byte, then its continuation bytes (10xxxxxx)
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

std::string cut_nickname(std::string_view nickname, std::string_view locale) {
  return first_code_points(nickname, nickname_limit(locale));
}

}  // namespace br::locale
