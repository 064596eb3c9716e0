#include "menus/language/language_order.h"

#include "platform/text/utf8.h"

namespace br::menus {

std::array<std::string, locale::locals_list_support.size()> language_order(std::string_view current) {
  std::array<std::string, locale::locals_list_support.size()> order;
  std::size_t n = 0;
  if (locale::is_selectable(current)) order[n++] = std::string(current);
  for (std::string_view code : locale::locals_list_support) {
    if (code != current) order[n++] = std::string(code);
  }
  return order;
}

std::string nickname_for_locale(std::string_view nickname, std::string_view locale) {
  if (locale != "ar" && locale != "fa") return std::string(nickname);
  std::u32string letters = text::decode_utf8(nickname);
  if (letters.size() <= kShortNicknameLetters) return std::string(nickname);
  letters.resize(kShortNicknameLetters);
  return text::encode_utf8(letters);
}

}  // namespace br::menus
