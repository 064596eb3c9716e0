// The language grid's order and the nickname rule of a language choice.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "menus/language/language_order.h"

namespace br::menus {
namespace {

using Order = std::array<std::string, 12>;

TEST(LanguageOrder, TheCurrentLanguageComesFirstAndTheSelectableOnesFollowOnce) {
  struct Case {
    const char* current;
    Order grid;
  };
  const Case cases[] = {
      {"ar", {"ar", "en", "de", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"}},
      {"en", {"en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"}},
      {"uk", {"uk", "en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr"}},
      // A stored locale the grid does not offer never pushes the last selectable one off it.
      {"zh", {"en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"}},
      {"", {"en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"}},
  };
  for (const Case& c : cases) EXPECT_EQ(language_order(c.current), c.grid) << "current \"" << c.current << "\"";
}

TEST(NicknameForLocale, RightToLeftLanguagesCutItToSevenLettersNeverInsideOne) {
  struct Case {
    const char* locale;
    const char* nickname;
    const char* kept;
  };
  const Case cases[] = {
      {"ar", "Александра", "Алексан"},  // ten Cyrillic letters, two bytes each
      {"fa", "Александра", "Алексан"},    {"fa", "user_123456", "user_12"},     {"ar", "Тимур", "Тимур"},
      {"de", "Александра", "Александра"}, {"zh", "user_123456", "user_123456"},
  };
  for (const Case& c : cases) EXPECT_EQ(nickname_for_locale(c.nickname, c.locale), c.kept) << c.locale;
}

}  // namespace
}  // namespace br::menus
