/*
 * Builds the language list by putting a selectable current locale first; the loop then skips that
 * code, so it does not appear twice.
 */
#include "menus/language/language_order.h"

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

}  // namespace br::menus
