// Device language, first-start locale and the two fixed locale lists.
#include "locale/device_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/locale_lists.h"

namespace br::locale {
namespace {

// Runs each device code through first_start_locale with both hooks recording, so a row checks the
// chosen locale, the report and the log together.
TEST(DeviceLanguage, FirstStartTakesASelectableDeviceLanguageElseEnglish) {
  struct Case {
    std::string device, locale;
    std::vector<std::string> reported;  // codes passed on as unsupported
  };
  const std::vector<Case> cases = {{"pt", "pt", {}},     {"en", "en", {}},     {"uk", "uk", {}},     {"fa", "fa", {}},
                                   {"zh", "en", {"zh"}}, {"in", "en", {"id"}}, {"hi", "en", {"hi"}}, {"", "en", {""}}};
  for (const auto& c : cases) {
    std::vector<std::string> reports;
    std::vector<std::string> logged;
    const std::string locale = first_start_locale(
        c.device,
        [&](std::string_view name, std::string_view value) {
          logged.push_back(std::string(name) + "=" + std::string(value));
        },
        [&](std::string_view code) { reports.emplace_back(code); });
    EXPECT_EQ(locale, c.locale) << c.device;
    // Compares the whole list, so a selectable language must report nothing and another exactly
    // one code. For "in" that is "id", the converted code.
    EXPECT_EQ(reports, c.reported) << c.device;
    // The log holds the device's language, not the choice: "in" logs locale=id although the game
    // starts in "en".
    EXPECT_EQ(logged, std::vector<std::string>{"locale=" + get_lang(c.device)}) << c.device;
  }
}

// Only "in" is rewritten in these rows; "id" and "de" pass through unchanged.
TEST(DeviceLanguage, OlderIndonesianCodeBecomesId) {
  EXPECT_EQ(get_lang("in"), "id");
  EXPECT_EQ(get_lang("id"), "id");
  EXPECT_EQ(get_lang("de"), "de");
  EXPECT_EQ(first_start_locale("de"), "de");  // hooks are optional
  EXPECT_EQ(first_start_locale("zh"), "en");
}

TEST(LocaleLists, SelectableAndGameFontLocales) {
  // Copied into a vector so that the comparison covers order as well as content.
  const std::vector<std::string_view> selectable(locals_list_support.begin(), locals_list_support.end());
  EXPECT_EQ(selectable,
            (std::vector<std::string_view>{"en", "de", "ar", "es", "fa", "fr", "it", "pl", "pt", "ru", "tr", "uk"}));
  for (auto code : locals_list_support) {
    // Arabic and Persian can be selected, yet the game fonts don't draw them.
    EXPECT_EQ(is_drawn_by_game_fonts(code), code != "ar" && code != "fa") << code;
  }
  // Codes outside the list fail both checks, and "EN" shows that matching is case-sensitive.
  for (auto code : {"hi", "id", "th", "vi", "zh", "", "EN"}) {
    EXPECT_FALSE(is_selectable(code)) << code;
    EXPECT_FALSE(is_drawn_by_game_fonts(code)) << code;
  }
}

}  // namespace
}  // namespace br::locale
