#include <gtest/gtest.h>

#include "platform/app/fixed_step.h"
#include "platform/app/language.h"

namespace br::app {
namespace {

TEST(FixedStep, StepsWholeFramesAndKeepsTheRest) {
  struct Case {
    double fps;
    std::vector<double> elapsed;  // seconds per call
    std::vector<int> frames;      // frames stepped per call
  };
  const Case cases[] = {
      {60, {1.0 / 60, 1.0 / 60, 1.0 / 60}, {1, 1, 1}},
      {60, {0.01, 0.01, 0.01}, {0, 1, 0}},  // the rest carries over
      {120, {1.0 / 60}, {2}},               // 120 frames/s on a 60 Hz loop
      {30, {1.0 / 60, 1.0 / 60}, {0, 1}},
      {60, {1.0, 1.0 / 60}, {4, 1}},  // a stall: 4 caught up, backlog dropped
      {60, {-5, 1.0 / 60}, {0, 1}},   // a clock going back counts as 0
  };
  for (const Case& c : cases) {
    FixedStep pace(c.fps, 4);
    for (size_t i = 0; i < c.elapsed.size(); ++i)
      EXPECT_EQ(pace.advance(c.elapsed[i]), c.frames[i]) << c.fps << " fps, call " << i;
  }
}

TEST(FixedStep, ManyFramesOfRealTimeGiveTheSameNumberOfSteps) {
  FixedStep pace(60);
  int total = 0;
  for (int i = 0; i < 6000; ++i) total += pace.advance(0.001);  // 6 seconds in 1 ms slices
  EXPECT_EQ(total, 360);
}

TEST(FixedStep, FrameRateChangeKeepsGatheredTime) {
  FixedStep pace(60);
  EXPECT_EQ(pace.advance(0.012), 0);
  pace.set_frame_rate(90);
  EXPECT_EQ(pace.advance(0.0), 1);
  pace.set_frame_rate(0);  // ignored
  EXPECT_EQ(pace.frame_rate(), 90);
}

TEST(Language, FirstUsableCodeInLowerCase) {
  struct Case {
    std::vector<std::string> preferred;
    const char* code;
  };
  const Case cases[] = {
      {{"ru", "en"}, "ru"}, {{"pt_BR"}, "pt"}, {{"EN-us"}, "en"}, {{"C", "de"}, "de"},
      {{"POSIX"}, "en"},    {{}, "en"},        {{"fil"}, "fil"},
  };
  for (const Case& c : cases) EXPECT_EQ(pick_language(c.preferred), c.code);
}

}  // namespace
}  // namespace br::app
