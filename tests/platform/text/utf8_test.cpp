/*
 * Checks decoding and encoding of UTF-8 against fixed bytes and by a round trip. The rule for bad
 * input is the same both ways: what is malformed or no code point is dropped without a replacement
 * character, and the valid text around it stays.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace br::text {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class DecodeUtf8 : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8, GivesTheCodePoints) { EXPECT_EQ(decode_utf8(GetParam().bytes), GetParam().expected); }

// "truncated_mid" shows how decoding picks up again: E2 announces three bytes, "b" cannot continue
// it, so the broken start is dropped and "b" is read afresh. "overlong" spells "/" in two bytes,
// "surrogate" is U+D800 and "past_unicode" is U+110000, and each is refused whole. Literals ending
// before "b" are split because a hex escape would take that letter as another digit.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeUtf8,
                         ::testing::Values(DecodeCase{"ascii", "Ab 1", U"Ab 1"},
                                           DecodeCase{"two_byte", "\xC5\x82\xC3\x9F", U"\u0142\u00DF"},        // ł ß
                                           DecodeCase{"three_byte", "\xD2\x91\xE2\x80\x94", U"\u0491\u2014"},  // ґ —
                                           DecodeCase{"four_byte", "\xF0\x9F\x98\x80", U"\U0001F600"},
                                           DecodeCase{"stray_continuation",
                                                      "a\x80"
                                                      "b",
                                                      U"ab"},
                                           DecodeCase{"truncated_at_end", "a\xE2\x80", U"a"},
                                           DecodeCase{"truncated_mid",
                                                      "\xE2\x80"
                                                      "b",
                                                      U"b"},
                                           DecodeCase{"overlong",
                                                      "\xC0\xAF"
                                                      "x",
                                                      U"x"},
                                           DecodeCase{"surrogate",
                                                      "\xED\xA0\x80"
                                                      "y",
                                                      U"y"},
                                           DecodeCase{"past_unicode",
                                                      "\xF4\x90\x80\x80"
                                                      "z",
                                                      U"z"},
                                           DecodeCase{"invalid_lead", "\xFF\xFE", U""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeUtf8, RoundTripsEveryLength) {
  const std::u32string text = U"a\u00E9\u0627\u0661\U0001F600";
  EXPECT_EQ(decode_utf8(encode_utf8(text)), text);
  // A round trip alone would miss a mistake made alike in both directions, so these bytes are
  // fixed. U+0142 splits into 5 and 2: C0 + 5 is C5 and 80 + 2 is 82.
  EXPECT_EQ(encode_utf8(U"\u0142"), "\xC5\x82");
}

TEST(EncodeUtf8, DropsValuesThatAreNoCodePoint) {
  EXPECT_EQ(encode_utf8(std::u32string{U'a', char32_t{0xD800}, char32_t{0x110000}, U'b'}), "ab");
}

}  // namespace
}  // namespace br::text
