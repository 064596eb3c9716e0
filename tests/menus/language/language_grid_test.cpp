// The language screen: the grid's order, the highlight of the language in use, and what a
// choice changes (the progress map, the nickname, the texts on screen, the save file).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "locale/get_text.h"
#include "menus/language/language_order.h"
#include "menus/menus_fixture.h"
#include "platform/storage/protected_file.h"
#include "ui/text_drawer.h"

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

class LanguageGrid : public testing::MenusTest {
 protected:
  void open_in(const std::string& code) {
    runtime::RuntimeState& st = runtime::runtime_state();
    st.locale = code;
    st.gameProgress["locale"] = code;
    st.gameProgress["user_nickname"] = "Александра";
    st.progress_loaded = true;
    open("rm_select_language");
  }

  // The grid row by row from the top left.
  std::vector<ui::castomize_button*> grid() {
    auto found = buttons_with("spr_button_select_language");
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    return found;
  }

  // The label standing on a button.
  ui::text_drawer* label_of(const ui::castomize_button& b) {
    ui::text_drawer* label = nullptr;
    runtime().for_each_of<ui::text_drawer>([&](ui::text_drawer& t) {
      if (t.x == b.x && t.y == b.y) label = &t;
    });
    return label;
  }
};

TEST_F(LanguageGrid, FillsThreeColumnsRowByRowEachLanguageNamedInItselfAndTheCurrentMarked) {
  open_in("ar");
  const auto buttons = grid();
  ASSERT_EQ(buttons.size(), 12u);
  const Order order = language_order("ar");
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(order[i]);
    if (i % 3 != 0) {
      EXPECT_EQ(buttons[i]->y, buttons[i - 1]->y);
    }
    if (i >= 3) {
      EXPECT_GT(buttons[i]->y, buttons[i - 3]->y);
    }
    ui::text_drawer* label = label_of(*buttons[i]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->locale_check, order[i]);
    EXPECT_EQ(label->static_text, locale::get_text("langs_name_CAPS", order[i]));
    EXPECT_EQ(buttons[i]->image_index, i == 0 ? 1 : 0);
  }
  EXPECT_NE(button_with("spr_back_btn"), nullptr);
}

TEST_F(LanguageGrid, TappingALanguageTakesItAtOnceRetextsTheScreenAndSaves) {
  open_in("en");
  // A text made from a key, as any screen's title or label.
  ui::text_drawer* title = runtime().create<ui::text_drawer>(512, 40, -30).get();
  ASSERT_NE(title, nullptr);
  title->string_name = "back";
  title->init_text();
  ASSERT_EQ(title->static_text, locale::get_text("back", "en"));

  const auto before = grid();
  ASSERT_EQ(before.size(), 12u);
  ui::castomize_button* persian = before[4];  // en, de, ar, es, fa
  ASSERT_EQ(label_of(*persian)->locale_check, "fa");
  tap_on(*persian);

  const runtime::RuntimeState& st = runtime::runtime_state();
  EXPECT_EQ(st.locale, "fa");
  EXPECT_EQ(st.gameProgress["locale"], "fa");
  EXPECT_EQ(st.gameProgress["user_nickname"], "Александра") << "the player's name is data: it stays whole";
  const auto saved = storage::load_protected("game.data").map.value_or(nlohmann::json());
  EXPECT_EQ(saved.value("locale", ""), "fa");
  EXPECT_EQ(saved.value("user_nickname", ""), "Александра");

  EXPECT_EQ(title->static_text, locale::get_text("back", "fa"));
  EXPECT_EQ(title->locale_check, "fa");
  // Only the highlight moved: the same buttons, each still naming its own language.
  EXPECT_EQ(grid(), before);
  for (ui::castomize_button* b : before) EXPECT_EQ(b->image_index, b == persian ? 1 : 0);
  EXPECT_EQ(label_of(*before[0])->static_text, locale::get_text("langs_name_CAPS", "en"));
}

TEST_F(LanguageGrid, ALanguageWrittenLeftToRightKeepsTheWholeNickname) {
  open_in("en");
  tap_on(*grid()[1]);  // de
  EXPECT_EQ(runtime::runtime_state().gameProgress["user_nickname"], "Александра");
  EXPECT_EQ(storage::load_protected("game.data").map.value_or(nlohmann::json()).value("locale", ""), "de");
}

}  // namespace
}  // namespace br::menus
