/*
 * Checks how names become paths: backslashes turn into slashes, names that would leave their root
 * are refused, and the data and save roots stay separate.
 */
#include "platform/storage/paths.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "support/log_capture.h"

namespace br::storage {
namespace {

TEST(Paths, BackslashesBecomeSlashes) {
  EXPECT_EQ(to_slash_path("maps\\village\\championship\\0_buffer.txt"), "maps/village/championship/0_buffer.txt");
  EXPECT_EQ(to_slash_path("cars/0.json"), "cars/0.json");
  EXPECT_EQ(to_slash_path(""), "");
}

TEST(Paths, NamesStayInsideTheirRoot) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const struct {
    const char* name;
    const char* resolved;  // nullptr: rejected
  } cases[] = {
      {"maps\\village\\0.txt", "/root/maps/village/0.txt"},
      {"a/./b.txt", "/root/a/./b.txt"},
      {"..\\secret", nullptr},
      {"maps/../../etc/passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"\\etc\\passwd", nullptr},
      {"", nullptr},
      {"..", nullptr},
      {"a..b/c..", "/root/a..b/c.."},
  };
  for (const auto& c : cases) {
    // Clearing per case lets the counts below stand for one call: no log line for an accepted
    // name, exactly one for a refused name.
    log.clear();
    const auto path = resolve_in("/root", c.name);
    if (c.resolved) {
      ASSERT_TRUE(path) << c.name;
      EXPECT_EQ(path->string(), c.resolved);
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_FALSE(path) << c.name;
      EXPECT_EQ(lines.size(), 1u) << c.name;
    }
  }
}

TEST(Paths, RootsAreKeptApart) {
  // The roots live in this state, so it has to exist before set_root is called.
  core::StateStore state;
  set_root(Root::data, "/data");
  set_root(Root::save, "/save");
  EXPECT_EQ(resolve(Root::data, "x")->string(), "/data/x");
  EXPECT_EQ(resolve(Root::save, "x")->string(), "/save/x");
}

}  // namespace
}  // namespace br::storage
