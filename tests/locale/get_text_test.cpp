// Look-up of the embedded table and its fallbacks.
#include "locale/get_text.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "locale/text_files.h"
#include "locale/text_table.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"

namespace br::locale {
namespace {

// The text a file of the source tree holds, the expected result of the embedded table.
std::string file_text(const std::string& locale, const std::string& key) {
  // Read once, at the first call, and kept for the later look-ups.
  static const auto files = testing::read_text_files();
  // Throws when the locale or key is absent, so a wrong expectation fails the test instead of
  // passing as an empty text.
  return files.at(locale).at(key).get<std::string>();
}

// Fallback works per key, not per locale: "hi" has its own "cloud" but takes "back" from English.
// An unknown, empty or upper-case locale code gives English too.
TEST(GetText, FindsTheKeyInTheLocaleOrFallsBack) {
  struct Case {
    std::string key, locale, expected_file;  // expected_file: whose text comes back
  };
  const std::vector<Case> cases = {{"back", "de", "de"},
                                   {"back", "hi", "en"},  // set A only: English for "hi"
                                   {"cloud", "hi", "hi"},
                                   {"cloud", "zh", "zh"},
                                   {"cloud_save_progress", "hi", "hi"},
                                   {"cloud_save_progress", "zh", "en"},
                                   {"back", "", "en"},
                                   {"back", "xx", "en"},
                                   {"back", "DE", "en"},
                                   {"empty", "de", "de"},
                                   {"start_CAPS", "en", "en"}};
  for (const auto& c : cases) {
    EXPECT_EQ(get_text(c.key, c.locale), file_text(c.expected_file, c.key)) << c.key << " in " << c.locale;
  }
  // Guards the table above: were the two texts equal, the "hi" row couldn't tell a translation
  // from the fallback.
  EXPECT_NE(get_text("cloud", "hi"), get_text("cloud", "en"));
  // An empty text is a valid answer and isn't replaced by the missing-key text.
  EXPECT_EQ(get_text("empty", "fr"), "");
}

TEST(GetText, KeyTheTableLacksGivesTheMissingText) {
  // Keys match exactly: "START_CAPS" isn't "start_CAPS", and the blank in "back " isn't trimmed.
  for (const std::string key : {"", "no_such_key", "START_CAPS", "back "}) {
    for (const std::string locale : {"en", "de", "zh", ""}) {
      EXPECT_EQ(get_text(key, locale), missing_key_text) << '"' << key << "\" in " << locale;
    }
  }
  EXPECT_EQ(missing_key_text, "String name not finded!");
}

TEST(GetText, StoredLocaleThatIsNotATextGivesEnglish) {
  // The array and the object both contain "de", which shows that the look-up doesn't search inside
  // them for a code.
  const std::vector<nlohmann::json> locales = {nullptr, 5, true, nlohmann::json::array({"de"}),
                                               nlohmann::json::object({{"de", 1}})};
  for (const auto& locale : locales)
    EXPECT_EQ(get_text_in_stored_locale("back", locale), file_text("en", "back")) << locale;
  EXPECT_EQ(get_text_in_stored_locale("back", nlohmann::json("de")), file_text("de", "back"));
  // The English fallback covers a bad locale only; a bad key still gives the missing text.
  EXPECT_EQ(get_text_in_stored_locale("", nlohmann::json(3)), missing_key_text);
}

// Walks one session through its states in order; each step relies on the source and the value of
// current left by the one before.
TEST(GetText, CurrentLocaleIsAskedAtEveryCallAndBelongsToTheSession) {
  EXPECT_EQ(get_text("back"), file_text("en", "back"));  // outside a session: English
  core::StateStore session;
  EXPECT_EQ(get_text("back"), file_text("en", "back"));  // no source installed: English
  std::string current = "pt";
  // Captures current by reference, so the assignments below take effect without installing the
  // source again. The variable must outlive the source's use.
  set_current_locale_source([&] { return current; });
  EXPECT_EQ(get_text("back"), file_text("pt", "back"));
  current = "tr";
  EXPECT_EQ(get_text("back"), file_text("tr", "back"));
  current = "zh";
  // "zh" lacks "back" but has "cloud", so the next two lines show the fallback and the translation
  // under one locale.
  EXPECT_EQ(get_text("back"), file_text("en", "back"));
  EXPECT_EQ(get_text("cloud"), file_text("zh", "cloud"));
  {
    // A nested store starts without a source, hence English. When it ends, the outer session's
    // source answers again, as the "zh" text after the block shows.
    core::StateStore next_session;
    EXPECT_EQ(get_text("back"), file_text("en", "back"));
  }
  EXPECT_EQ(get_text("cloud"), file_text("zh", "cloud"));
  // An empty function removes the source and brings English back.
  set_current_locale_source({});
  EXPECT_EQ(get_text("back"), file_text("en", "back"));
}

TEST(TextTable, EmbeddedFilesAreTheSourceFilesAndParseCleanly) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const TextTable table = TextTable::from_files(embedded_locale_files());
  // The message is built only on failure, when there is a first line to print.
  EXPECT_TRUE(lines.empty()) << lines.front();
  // The size counts English keys, not the texts of all locales.
  EXPECT_EQ(table.size(), testing::read_text_files().at("en").size());
  std::set<std::string> embedded;
  for (const auto& file : embedded_locale_files()) embedded.emplace(file.code);
  std::set<std::string> source;
  for (const auto& [code, doc] : testing::read_text_files()) source.insert(code);
  // Compares the sets of codes, so a locale file that is added but not embedded fails here.
  EXPECT_EQ(embedded, source);
}

TEST(GetText, ServesEveryTextOfEveryLocaleFileAndEnglishForTheRest) {
  const auto files = testing::read_text_files();
  const auto& english = files.at("en");
  for (const auto& [code, doc] : files) {
    // Walks the English keys, since these define what the table serves; a key that a locale lacks
    // must come back in English.
    for (const auto& [key, text] : english.items()) {
      const auto& expected = doc.contains(key) ? doc.at(key) : text;
      EXPECT_EQ(get_text(key, code), expected.get<std::string>()) << key << " in " << code;
    }
  }
}

// One faulty entry costs only that entry, while a file that doesn't parse or isn't an object falls
// back as a whole.
TEST(TextTable, BadFilesFallBackQuietlyWithALogLine) {
  const LocaleFile files[] = {
      {"en", R"({"a": "A", "b": "B", "n": 1})"},
      {"de", R"({"a": "DE-A", "b": 2, "only_de": "X"})"},
      {"fr", R"({"a": "FR-A",)"},  // cut short
      {"it", R"(["a"])"},
  };
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const TextTable table = TextTable::from_files(files);
  EXPECT_EQ(lines.size(), 5u);  // "n", "b" of de, "only_de", fr, it
  // "a" and "b" remain: "n" is a number in English, and "only_de" has no English entry.
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.find("a", "de"), "DE-A");
  // The German value is the number 2, so the English text stands in.
  EXPECT_EQ(*table.find("b", "de"), "B");
  EXPECT_EQ(*table.find("a", "fr"), "A");
  EXPECT_EQ(*table.find("a", "it"), "A");
  EXPECT_EQ(table.find("only_de", "de"), nullptr);
  EXPECT_EQ(table.find("n", "en"), nullptr);
}

TEST(TextTable, FileNestedTooDeepIsRefusedWithALogLine) {
  // The brackets balance, so the file is refused for its depth and not for broken syntax.
  const std::string deep = "{\"a\": \"A\", \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const LocaleFile files[] = {{"en", R"({"a": "A"})"}, {"de", deep}};
  br::test::LogCapture log;
  const TextTable table = TextTable::from_files(files);
  EXPECT_EQ(*table.find("a", "de"), "A");
  // Both files hold "A" for this key, so it is the log line that shows the refusal.
  EXPECT_TRUE(log.contains("nested deeper than")) << ::testing::PrintToString(log.lines());
}

// English supplies the set of keys; when it fails to parse, even a good German text can't be
// found.
TEST(TextTable, WithoutEnglishEveryKeyIsMissing) {
  const LocaleFile files[] = {{"en", "not json"}, {"de", R"({"a": "DE-A"})"}};
  br::test::LogCapture quiet;  // the bad files log; not what this checks
  const TextTable table = TextTable::from_files(files);
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.find("a", "de"), nullptr);
}

}  // namespace
}  // namespace br::locale
