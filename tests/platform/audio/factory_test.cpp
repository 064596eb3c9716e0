/*
 * Builds an engine from each configuration in a table and checks which backend it reports, how
 * many log lines that took, and that it can play a sound. One log capture serves all rows, so it
 * is cleared before each engine is made.
 */
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace br::audio::testing {
namespace {

struct FactoryCase {
  const char* what;
  EngineConfig config;
  std::string_view backend;
  std::size_t log_lines;
};

TEST(MakeEngine, FallsBackToTheNullEngineAfterOneLogLine) {
  br::test::LogCapture log;
  const std::vector<std::string>& lines = log.lines();
  const FactoryCase cases[] = {
      {"default device", {data_root(), 8, "", false}, "OpenAL", 0},
      {"device that does not exist", {data_root(), 8, "no such audio device", false}, "null", 1},
      {"null asked for", {data_root(), 8, "", true}, "null", 0},
  };
  for (const FactoryCase& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    auto engine = make_engine(c.config);
    EXPECT_EQ(engine->backend_name(), c.backend);
    EXPECT_EQ(lines.size(), c.log_lines);
    // Either way the engine is usable.
    EXPECT_TRUE(engine->play(engine->sound("snd_short")));
  }
}

}  // namespace
}  // namespace br::audio::testing
