/*
 * Feeds FrameStats a few hand-made frames whose totals are easy to check, then checks the text
 * report made from such totals. The last test reads this process's real memory and CPU use, so it
 * can compare figures with each other but not with fixed numbers.
 */
#include "platform/app/frame_stats.h"

#include <gtest/gtest.h>

namespace br::app {
namespace {

TEST(FrameStats, AddsFramesUpIntoRatesMeansAndWorstCases) {
  FrameStats s;
  EXPECT_EQ(s.frames_per_second(), 0) << "no frames: no division by zero";
  EXPECT_EQ(s.mean_draw_calls(), 0);
  // The arguments are wall ms, CPU ms, draw calls and texture bytes. CPU time is 20 + 40 + 30 = 90
  // ms over 3 frames, hence the mean of 30; the worst values all come from the second frame.
  s.add(10, 20, 30, 1000);
  s.add(30, 40, 50, 4000);
  s.add(20, 30, 10, 2000);
  EXPECT_EQ(s.frames(), 3);
  EXPECT_DOUBLE_EQ(s.frames_per_second(), 50);  // 3 frames in 60 ms
  EXPECT_DOUBLE_EQ(s.wall_ms_per_frame(), 20);
  EXPECT_DOUBLE_EQ(s.cpu_ms_per_frame(), 30);
  EXPECT_DOUBLE_EQ(s.mean_draw_calls(), 30);
  EXPECT_EQ(s.worst_draw_calls(), 50);
  EXPECT_DOUBLE_EQ(s.worst_wall_ms(), 30);
  EXPECT_EQ(s.peak_texture_bytes(), 4000u);
}

TEST(FrameStats, ReportNamesEveryFigureWithItsUnit) {
  FrameStats s;
  s.add(10, 12, 33, 3 * 1024 * 1024);
  const std::string report =
      frame_stats_report("winter", s, {100 * 1024 * 1024, 120 * 1024 * 1024, 0, 60 * 1024 * 1024});
  for (const char* part :
       {"timedemo winter: 1 frames, 100.0 frames/s, 10.00 ms/frame", "CPU 12.00 ms/frame",
        "draw calls per frame 33.0 mean, 33 worst", "texture memory 3.0 MiB",
        "resident memory 100.0 MiB now, 120.0 MiB at most", "library code and mapped files 60.0 MiB now"}) {
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
  }
}

TEST(FrameStats, ResidentMemoryOfThisProcessIsReadAndItsPeakCanStartAfresh) {
  const ResidentMemory m = resident_memory();
  EXPECT_GT(m.current, 0u);
  EXPECT_GE(m.peak, m.current);
  EXPECT_GT(m.files, 0u) << "the test's own code is a mapped file";
  EXPECT_LT(m.files, m.current);
  // The peak cannot be reset everywhere, so a refusal skips this part and does not fail the test.
  if (reset_peak_resident()) {
    const ResidentMemory after = resident_memory();
    EXPECT_GE(after.peak, after.current);
  }
  EXPECT_GT(process_cpu_ms(), 0);
}

}  // namespace
}  // namespace br::app
