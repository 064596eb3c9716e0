// The nickname prompt as a child sees it after three Backspaces, drawn through the GL renderer
// in the shipped game: the shortened name stands in the field and the caret blinks at its end
// (the right end of a left-to-right name on the font path, the left end of an Arabic name on
// the rasteriser path). Pictures go to <build>/screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game_wiring.h"
#include "platform/gfx/renderer.h"
#include "platform/input/scripted_input.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "services/text_prompt.h"
#include "support/screenshot_session.h"
#include "ui/ui_elements.h"

namespace br::test {
namespace {

constexpr int kWidth = 1024, kHeight = 575;
constexpr int kStartFrames = 10 * 60;
constexpr int kCaretHalfHeight = 14;  // pixels: inside the caret's 32, beyond every letter's ink
constexpr int kLetterHalfHeight = 12;
constexpr int kMostCaretGap = 10;  // pixels between the text's ink and the caret
constexpr int kDarkLuma = 128;
constexpr int kFieldInsideHalfWidth = 250;  // pixels: the white field, inside its dark border

struct Case {
  const char* locale;
  const char* nickname;
  const char* shortened;
  bool ends_on_the_left;
  const char* picture;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.locale << " " << c.nickname; }

class NicknamePromptScreenshot : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    shots_ = std::make_unique<ScreenshotSession>(kWidth, kHeight, "nickname prompt");
    ASSERT_TRUE(shots_->ready()) << shots_->error();
    HostHooks host;
    host.input = &input_;
    game_ = std::make_unique<ShippedGame>(shots_->session(), std::move(host));
  }
  void TearDown() override { game_.reset(); }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      input::Frame f = input_.next_frame();
      input::set_scene_positions(f, {0, 0, kWidth, kHeight}, kWidth, kHeight);
      shots_->frame(f);
    }
  }
  void tap_image(const std::string& image) {
    const gfx::ImageId id = shots_->renderer().image(image);
    ui::castomize_button* found = nullptr;
    shots_->runtime().for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
      if (!found && b.sprite_index == id && b.visible) found = &b;
    });
    ASSERT_NE(found, nullptr) << "no " << image;
    input_.tap(0, found->x, found->y);
    step(12);
  }

  std::unique_ptr<ScreenshotSession> shots_;
  input::ScriptedInput input_;
  std::unique_ptr<ShippedGame> game_;
};

// Columns of the field's band holding dark ink between rows [top, bottom]: every row (the
// caret's) or any row (the letters').
std::vector<int> dark_columns(const std::vector<std::uint8_t>& px, int top, int bottom, bool every_row) {
  std::vector<int> out;
  for (int x = kWidth / 2 - kFieldInsideHalfWidth; x < kWidth / 2 + kFieldInsideHalfWidth; ++x) {
    int dark = 0;
    for (int y = top; y <= bottom; ++y) {
      const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * kWidth + x) * 4];
      dark += (p[0] * 3 + p[1] * 6 + p[2]) / 10 < kDarkLuma;
    }
    if (every_row ? dark == bottom - top + 1 : dark > 0) out.push_back(x);
  }
  return out;
}

TEST_P(NicknamePromptScreenshot, ThreeBackspacesLeaveTheShortenedNameWithTheCaretAtItsEnd) {
  const Case& c = GetParam();
  for (int i = 0; i < kStartFrames && shots_->runtime().scene_name() != "rm_main_menu"; ++i) step();
  ASSERT_EQ(shots_->runtime().scene_name(), "rm_main_menu");
  step(30);
  runtime::RuntimeState& st = runtime::runtime_state();
  st.locale = c.locale;
  st.gameProgress["locale"] = c.locale;
  st.gameProgress["user_nickname"] = c.nickname;
  tap_image("spr_account_btn");
  tap_image("spr_profile_name_field");
  for (int i = 0; i < 3; ++i) {
    input_.key_tap(input::Key::backspace);
    step(2);
  }
  const services::text_prompt_window* prompt = shots_->runtime().first_of<services::text_prompt_window>();
  ASSERT_NE(prompt, nullptr);
  ASSERT_EQ(prompt->text, c.shortened);
  // On a frame where the caret shows (it blinks every half second).
  while ((shots_->runtime().frame() / 30) % 2 != 0) step();
  step(2);
  ASSERT_TRUE(shots_->write(c.picture));

  const std::vector<std::uint8_t> px = shots_->pixels();
  const int mid = static_cast<int>(prompt->y - 10);  // the field's middle row
  const std::vector<int> caret = dark_columns(px, mid - kCaretHalfHeight, mid + kCaretHalfHeight, true);
  ASSERT_FALSE(caret.empty()) << "no caret in the field";
  EXPECT_LE(caret.back() - caret.front(), 4) << "one caret, 3 pixels wide";
  std::vector<int> letters = dark_columns(px, mid - kLetterHalfHeight, mid + kLetterHalfHeight, false);
  std::erase_if(letters, [&](int x) { return x >= caret.front() - 1 && x <= caret.back() + 1; });
  ASSERT_FALSE(letters.empty()) << "no name in the field";
  if (c.ends_on_the_left) {
    EXPECT_LT(caret.back(), letters.front()) << "the caret is not left of the name";
    EXPECT_LE(letters.front() - caret.back(), kMostCaretGap);
  } else {
    EXPECT_GT(caret.front(), letters.back()) << "the caret is not right of the name";
    EXPECT_LE(caret.front() - letters.back(), kMostCaretGap);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, NicknamePromptScreenshot,
    ::testing::Values(Case{"en", "user_510876Mia", "user_510876", false, "nickname_prompt_en.png"},
                      Case{"ar", "\xd8\xb9\xd8\xa8\xd8\xaf\xd8\xa7\xd9\x84\xd8\xb1\xd8\xad\xd9\x85\xd9\x86",
                           "\xd8\xb9\xd8\xa8\xd8\xaf\xd8\xa7\xd9\x84\xd8\xb1", true, "nickname_prompt_ar.png"},
                      Case{"ar", "user_510876Mia", "user_510876", false, "nickname_prompt_ar_latin.png"}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(info.param.locale) + (info.param.ends_on_the_left ? "_arabic_name" : "_latin_name");
    });

}  // namespace
}  // namespace br::test
