#include "locale/nickname.h"

#include <gtest/gtest.h>

namespace br::locale {
namespace {

TEST(Nickname, CutCountsCodePointsNeverBytes) {
  const struct {
    const char* nickname;
    const char* locale;
    const char* cut;
  } cases[] = {
      {"Alexander1", "ar", "Alexand"},
      {"Alexander1", "fa", "Alexand"},
      {"Alexander1", "en", "Alexander1"},
      {"محمدعليحسن", "ar", "محمدعلي"},  // 10 Arabic letters (2 bytes each) keep 7
      {"Жорж-Бенуа-Жан", "fa", "Жорж-Бе"},
      {"😀😀😀😀😀😀😀😀😀", "ar", "😀😀😀😀😀😀😀"},  // 4-byte code points
      {"abcdefghijklmnopqrs", "de", "abcdefghijklmno"},
      {"", "ar", ""},
      {"short", "fa", "short"},
  };
  for (const auto& c : cases) EXPECT_EQ(cut_nickname(c.nickname, c.locale), c.cut) << c.nickname << " / " << c.locale;
}

TEST(Nickname, ABrokenSequenceIsNeverCutMidCharacter) {
  // A lone continuation byte counts as one character and keeps what follows it whole.
  EXPECT_EQ(first_code_points("\x80"
                              "ab",
                              2),
            "\x80"
            "a");
  EXPECT_EQ(first_code_points("é", 0), "");
}

}  // namespace
}  // namespace br::locale
