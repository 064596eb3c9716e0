// Checks every locale file of the text table against the table's rules: key sets, order,
// placeholders, capitals, sentence case, line breaks and the empty text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "locale/text_files.h"
#include "locale/upper_case.h"

namespace br::locale::testing {
namespace {

// The files are parsed once, before the first test of the suite, and shared by all its tests, so
// they are handed out as const. files() may be called only between the two suite hooks, while the
// map exists.
class TextFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { files_ = new auto(read_text_files()); }
  static void TearDownTestSuite() { delete files_; }
  static const std::map<std::string, nlohmann::ordered_json>& files() { return *files_; }
  // at() throws when there is no "en" entry; the const map could not add one anyway.
  static const nlohmann::ordered_json& english() { return files().at("en"); }

 private:
  static inline std::map<std::string, nlohmann::ordered_json>* files_ = nullptr;
};

// Counts matches that don't overlap. `part` must not be empty: the search moves on by its length
// and would find the same place forever.
std::size_t count_of(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Any letter other than 'A' and 'B' is taken as 'C'.
bool in_set(char set, const std::string& locale) {
  const auto& locales = set == 'A' ? set_a_locales() : set == 'B' ? set_b_locales() : set_c_locales();
  return locales.count(locale) > 0;
}

// Set B serves as the full list because it contains the other two. Only file names count here, so
// a file that does not parse still passes this test.
TEST_F(TextFiles, EveryLocaleOfTheTableHasItsFileAndNoOtherFileExists) {
  std::set<std::string> codes;
  for (const auto& [code, doc] : files()) codes.insert(code);
  EXPECT_EQ(codes, set_b_locales());
}

// Broken files are reported here, which is why the later tests just skip a document that is not an
// object. The ASSERT ends the test at the first such file, so the ones after it in code order are
// not looked at in that run.
TEST_F(TextFiles, EveryFileIsAFlatObjectOfTexts) {
  for (const auto& [code, doc] : files()) {
    ASSERT_TRUE(doc.is_object()) << code << ".json does not parse as a JSON object";
    for (const auto& [key, text] : doc.items()) EXPECT_TRUE(text.is_string()) << code << ": " << key;
  }
}

// Pins the English file, which the next test uses as its model. Since key_set() answers 'A' for
// unknown names, misspelling one set B key gives 77 and 26 instead of 76 and 27.
TEST_F(TextFiles, EnglishHoldsEveryKeyOfTheThreeSets) {
  std::map<char, int> per_set;
  for (const auto& [key, text] : english().items()) ++per_set[key_set(key)];
  EXPECT_EQ(per_set['A'], 76);
  EXPECT_EQ(per_set['B'], 27);
  EXPECT_EQ(per_set['C'], 1);
}

// Vectors are compared rather than sets, so a wrong order fails as well as a missing or extra key.
// A set A locale such as "de" needs all 104 keys, "hi" the 28 of sets B and C, and "vi" the 27 of
// set B.
TEST_F(TextFiles, EachFileHoldsExactlyTheKeysOfItsSetsInEnglishOrder) {
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object()) continue;
    std::vector<std::string> expected, actual;
    for (const auto& [key, text] : english().items()) {
      if (in_set(key_set(key), code)) expected.push_back(key);
    }
    for (const auto& [key, text] : doc.items()) actual.push_back(key);
    EXPECT_EQ(actual, expected) << code << ".json";
  }
}

struct Placeholder {
  std::string key;
  std::string mark;
};

TEST_F(TextFiles, EachPlaceholderStandsExactlyOnceAndNoStrayMarks) {
  const std::vector<Placeholder> placeholders = {
      {"nth_place_CAPS", "_"}, {"nth_tournament_CAPS", "_"}, {"race_no_no_caps", "_"},  {"place_with_suffix", "_"},
      {"race_record", "_"},    {"score_and_unlock", "%"},    {"score_and_unlock", "_$"}};
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object()) continue;
    for (const auto& [key, mark] : placeholders) {
      // Locales outside set A lack most of these keys, and operator[] on a const document must not
      // be given an absent key.
      if (!doc.contains(key)) continue;
      const std::string text = doc[key].get<std::string>();
      EXPECT_EQ(count_of(text, mark), 1u) << code << ": " << key << " = " << text;
      // "_" may appear only as the placeholder itself ("_" or the "_" of "_$").
      EXPECT_EQ(count_of(text, "_"), 1u) << code << ": " << key << " = " << text;
      // "score_and_unlock" carries two placeholders, so it is listed twice and is the one key here
      // that may hold a percent sign.
      EXPECT_EQ(count_of(text, "%"), key == "score_and_unlock" ? 1u : 0u) << code << ": " << key;
    }
  }
}

// A text is in capitals when upper-casing changes nothing. A German "STRAßE" would fail, since it
// turns into "STRASSE"; Arabic, Thai or Chinese letters have no case and pass as they are.
TEST_F(TextFiles, CapitalKeysAreWrittenInCapitalsByTheLanguagesOwnRules) {
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object()) continue;
    for (const auto& [key, text] : doc.items()) {
      if (!is_upper_key(key) || !text.is_string()) continue;
      const std::string value = text.get<std::string>();
      const auto upper = to_upper(value, code);
      ASSERT_TRUE(upper.has_value()) << code << ": " << key << " is not UTF-8";
      EXPECT_EQ(value, *upper) << code << ": " << key;
    }
  }
}

// Fails only when the first cased letter is lower case, so texts without such a letter pass.
// starts_lower() skips marks and digits, so without the "_" exception "_ races" would be judged by
// its "r".
TEST_F(TextFiles, SentenceKeysStartWithACapital) {
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object()) continue;
    for (const auto& [key, text] : doc.items()) {
      if (!is_sentence_key(key) || !text.is_string()) continue;
      const std::string value = text.get<std::string>();
      if (value.starts_with("_")) continue;  // a number comes first and needs no capital
      EXPECT_FALSE(starts_lower(value)) << code << ": " << key << " = " << value;
    }
  }
}

// The left side is an optional: when the name is not valid UTF-8 it holds nothing, equals no
// string and fails the comparison.
TEST_F(TextFiles, LanguageNameIsTheSameWordInCapitals) {
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object() || !doc.contains("langs_name")) continue;
    EXPECT_EQ(to_upper(doc["langs_name"].get<std::string>(), code), doc["langs_name_CAPS"].get<std::string>()) << code;
  }
}

// The emptiness rule works both ways: "empty" must hold no text and every other key must hold
// some. to_upper() serves here as the UTF-8 check for all keys, including those without a capitals
// rule.
TEST_F(TextFiles, TextsHaveNoLineBreaksAndOnlyTheEmptyKeyIsEmpty) {
  for (const auto& [code, doc] : files()) {
    if (!doc.is_object()) continue;
    for (const auto& [key, text] : doc.items()) {
      if (!text.is_string()) continue;
      const std::string value = text.get<std::string>();
      EXPECT_EQ(value.find_first_of("\r\n"), std::string::npos) << code << ": " << key;
      EXPECT_EQ(value.empty(), key == "empty") << code << ": " << key << " = \"" << value << "\"";
      EXPECT_TRUE(to_upper(value, code).has_value()) << code << ": " << key << " is not UTF-8";
    }
  }
}

// The checker itself: a slip here would let wrong capitals through.
TEST(UpperCase, FollowsEachLanguagesRules) {
  struct Case {
    std::string text, locale, upper;
  };
  // "ileri" stands twice because the locale decides its first letter. "σας" covers both forms of
  // the small sigma, which share one capital.
  const std::vector<Case> cases = {{"start", "en", "START"},
                                   {"straße", "de", "STRASSE"},
                                   {"größe", "de", "GRÖSSE"},
                                   {"ileri", "tr", "İLERİ"},
                                   {"başla", "tr", "BAŞLA"},
                                   {"ılık", "tr", "ILIK"},
                                   {"ileri", "en", "ILERI"},
                                   {"żółć", "pl", "ŻÓŁĆ"},
                                   {"ação", "pt", "AÇÃO"},
                                   {"cœur", "fr", "CŒUR"},
                                   {"tiếp tục", "vi", "TIẾP TỤC"},
                                   {"đường", "vi", "ĐƯỜNG"},
                                   {"привет ёж", "ru", "ПРИВЕТ ЁЖ"},
                                   {"ґанок їжак", "uk", "ҐАНОК ЇЖАК"},
                                   {"σας", "el", "ΣΑΣ"},
                                   {"مرحبا", "ar", "مرحبا"},
                                   {"继续", "zh", "继续"},
                                   {"ต่อไป", "th", "ต่อไป"}};
  for (const auto& c : cases) EXPECT_EQ(to_upper(c.text, c.locale), c.upper) << c.text;
  // A two-byte lead with nothing after it.
  EXPECT_FALSE(to_upper("\xC3", "en").has_value());
  // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
  // one.
  EXPECT_FALSE(to_upper("\xFF"
                        "a",
                        "en")
                   .has_value());
}

// "İleri" is false only because the capitals table also holds the Turkish image of "i"; otherwise
// "İ" would be skipped and "l" would decide.
TEST(UpperCase, FindsTheFirstLetterCase) {
  EXPECT_TRUE(starts_lower("village"));
  EXPECT_TRUE(starts_lower("2 ёлки"));
  EXPECT_FALSE(starts_lower("Village"));
  EXPECT_FALSE(starts_lower("İleri"));
  EXPECT_FALSE(starts_lower("Ёлка"));
  EXPECT_FALSE(starts_lower("مرحبا"));
}

}  // namespace
}  // namespace br::locale::testing
