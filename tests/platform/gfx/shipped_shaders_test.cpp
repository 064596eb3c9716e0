// Every shader the game ships compiles on GL ES 3.0 and is reachable by its name: a broken
// one would silently draw with the plain shader in the game.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/core/log.h"
#include "support/log_capture.h"

namespace br::gfx::testing {
namespace {

class ShippedShaders : public GlFixture {
 protected:
  br::test::LogCapture log;  // made before the fixture's set-up, ended after its tear-down
  const std::vector<std::string>& lines = log.lines();
};

TEST_F(ShippedShaders, EveryShaderCompilesAndIsFoundByName) {
  for (const auto& line : lines) EXPECT_EQ(line.find("shader"), std::string::npos) << line;
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BR_SOURCE_DIR) / "data/shaders")) {
    if (entry.path().extension() != ".fsh") continue;
    const std::string name = entry.path().stem().string();
    if (name == "plain") continue;
    EXPECT_NE(r_->shader(name), plain_shader) << name;
    ++checked;
  }
  EXPECT_GT(checked, 5);
  // Each compiles when first asked for, above: no complaint then either.
  for (const auto& line : lines) EXPECT_EQ(line.find("shader"), std::string::npos) << line;
}

}  // namespace
}  // namespace br::gfx::testing
