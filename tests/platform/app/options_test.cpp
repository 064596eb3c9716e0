/*
 * Passes argument lists straight to parse_options and looks at the ParsedOptions that come back. A
 * good line leaves the error empty and fills in the options; a bad one gives an error text that
 * names the argument at fault. Nothing is opened or written, so the paths here need not exist.
 */
#include <gtest/gtest.h>

#include "platform/app/options.h"

namespace br::app {
namespace {

TEST(Options, Defaults) {
  const ParsedOptions p = parse_options({});
  EXPECT_TRUE(p.error.empty());
  EXPECT_EQ(p.options.os, sdk::Os::android);
  EXPECT_EQ(p.options.fps, 60);
  // These options are optional values: false here means "not given", which is different from a
  // given zero or empty text.
  EXPECT_FALSE(p.options.frames);
  EXPECT_FALSE(p.options.screenshot);
  EXPECT_FALSE(p.options.save_dir);
}

TEST(Options, GoodCommandLines) {
  // Mixes both spellings on purpose: a value may follow as the next argument or after an equals
  // sign, as in --fps=120.
  const ParsedOptions p = parse_options(
      {"--os", "desktop", "--save-dir", "/tmp/s", "--frames", "30", "--screenshot", "a.png", "--fps=120"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  EXPECT_EQ(p.options.os, sdk::Os::desktop);
  EXPECT_EQ(p.options.save_dir, "/tmp/s");
  EXPECT_EQ(p.options.frames, 30);
  EXPECT_EQ(p.options.screenshot, "a.png");
  // The .png ending is accepted in any mix of case, here as .PNG.
  EXPECT_TRUE(parse_options({"--frames", "3", "--screenshot", "/tmp/Shot.PNG"}).error.empty());
  EXPECT_EQ(p.options.fps, 120);
  EXPECT_EQ(parse_options({"--os=ios"}).options.os, sdk::Os::ios);
  EXPECT_TRUE(parse_options({"-h"}).options.help);
  EXPECT_TRUE(parse_options({"--set-debug-password", "--save-dir", "/tmp/s"}).options.set_debug_password);
  EXPECT_FALSE(p.options.set_debug_password);
  for (const char* fps : {"30", "60", "90", "120"}) EXPECT_TRUE(parse_options({"--fps", fps}).error.empty()) << fps;
  const ParsedOptions demo = parse_options({"--timedemo", "winter", "--frames", "600"});
  ASSERT_TRUE(demo.error.empty()) << demo.error;
  EXPECT_EQ(demo.options.timedemo, "winter");
  EXPECT_EQ(demo.options.frames, 600);
  EXPECT_FALSE(p.options.timedemo);
}

TEST(Options, BadCommandLinesNameTheirFault) {
  struct Case {
    std::vector<std::string> args;
    const char* error_names;
  };
  // Each text is a part of the expected message, not the whole. The file-ending cases also pass
  // --frames, so the rule that a screenshot needs it cannot be what fails them. "png" has no dot
  // and "shot.png.jpg" has .png in the middle, so the check has to look at the end of the name.
  const Case cases[] = {
      {{"--os", "windows"}, "--os"},
      {{"--os"}, "--os needs a value"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},
      {{"--frames", "12x"}, "--frames"},
      {{"--frames="}, "--frames"},
      {{"--fps", "50"}, "--fps"},
      {{"--fps", "sixty"}, "--fps"},
      {{"--save-dir="}, "--save-dir"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames"},
      {{"--frames", "3", "--screenshot", "x.bmp"}, "must end in .png, not \"x.bmp\""},
      {{"--frames", "3", "--screenshot", "png"}, "must end in .png"},
      {{"--frames", "3", "--screenshot", "shot.png.jpg"}, "must end in .png"},
      {{"--timedemo"}, "--timedemo needs a value"},
      {{"--timedemo="}, "--timedemo needs a place"},
      {{"--timedemo", "winter", "--frames", "9", "--screenshot", "a.png"},
       "--screenshot cannot be used with --timedemo"},
      {{"--fullscreen"}, "unknown argument: --fullscreen"},
      {{"--set-debug-password=secret"}, "--set-debug-password takes no value"},
      {{"game.map"}, "unknown argument: game.map"},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = parse_options(c.args);
    // The failure text prints the first argument, so a case needs at least one.
    EXPECT_NE(p.error.find(c.error_names), std::string::npos) << c.args[0] << ": " << p.error;
  }
}

}  // namespace
}  // namespace br::app
