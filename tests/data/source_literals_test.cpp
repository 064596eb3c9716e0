#include "data/source_literals.h"

#include <gtest/gtest.h>

namespace br::datatest {
namespace {

// The scan must see the names the code asks for and nothing from comments, or a renamed
// picture would hide behind an old comment and a stale comment would fail the data tests.
TEST(SourceLiterals, FindsLiteralsAndSkipsCommentsAndCharacters) {
  struct Case {
    const char* what;
    const char* source;
    std::vector<std::string> literals;
  };
  const Case cases[] = {
      {"plain literals", R"(f("spr_a"); g("snd_b");)", {"spr_a", "snd_b"}},
      {"line comment", "// \"spr_old\"\nf(\"spr_new\");", {"spr_new"}},
      {"block comment", "/* \"spr_old\" */ f(\"spr_new\");", {"spr_new"}},
      {"doc comment after code", "x = \"spr_a\"; ///< like \"spr_example\"", {"spr_a"}},
      {"escaped quote stays inside", R"(f("a\"b"); g("spr_c");)", {R"(a\"b)", "spr_c"}},
      {"character literals", R"(c = '"'; d = '\''; f("spr_e");)", {"spr_e"}},
      {"digit separator", R"(n = 1'000; f("spr_f");)", {"spr_f"}},
      {"raw string", "j = R\"({\"k\": \"spr_g\"})\"; f(\"spr_h\");", {R"({"k": "spr_g"})", "spr_h"}},
      {"raw string with delimiter", "j = R\"x(a)\"b)x\";", {R"y(a)"b)y"}},
      {"comment marker inside a literal", R"(f("http://x"); g("spr_i");)", {"http://x", "spr_i"}},
      {"identifier ending in R", R"(BAR"x")", {"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(string_literals(c.source), c.literals) << c.what;
}

}  // namespace
}  // namespace br::datatest
