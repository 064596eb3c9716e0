/*
 * Checks when and in what order the scheduler hands reports to the queue. after() files a report
 * under a delay in frames, advance_frame() releases what has fallen due, and cancel() takes a
 * waiting report back by the value after() returned.
 */
#include <gtest/gtest.h>

#include "report_log.h"

namespace br::sdk {
namespace {

TEST(ReportScheduler, ReportsArriveAfterTheirFramesInAskingOrder) {
  br::ReportQueue queue;
  ReportScheduler s(queue);
  s.after(2, br::ReportKind::social, {{"n", "b"}});
  s.after(0, br::ReportKind::dialog, {{"n", "now"}});
  s.after(1, br::ReportKind::social, {{"n", "a"}});
  s.after(2, br::ReportKind::social, {{"n", "c"}});
  EXPECT_EQ(queue.size(), 1u) << "a report due at once only enters the queue";
  // Three frames are one more than the longest delay, so a report that came twice or late by a
  // frame would change the count or the order.
  const auto got = testing::run_frames(s, 3);
  ASSERT_EQ(got.size(), 4u);
  const std::pair<long long, const char*> expected[] = {{0, "now"}, {1, "a"}, {2, "b"}, {2, "c"}};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].frame, expected[i].first) << i;
    EXPECT_EQ(got[i].data["n"], expected[i].second) << i;
  }
  EXPECT_EQ(got[0].kind, br::ReportKind::dialog);
  EXPECT_EQ(s.waiting(), 0u);
}

}  // namespace
TEST(ReportScheduler, AWaitingReportCanBeTakenBackOnce) {
  br::ReportQueue queue;
  ReportScheduler s(queue);
  const auto kept = s.after(2, br::ReportKind::social, {{"n", 1}});
  // Both wait for the same frame, so cancelling one must leave its neighbour in place.
  const auto dropped = s.after(2, br::ReportKind::social, {{"n", 2}});
  EXPECT_TRUE(s.cancel(dropped));
  EXPECT_FALSE(s.cancel(dropped));
  s.advance_frame();
  s.advance_frame();
  EXPECT_FALSE(s.cancel(kept)) << "already sent";
  const auto arrived = queue.take_all();
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0].data["n"], 1);
}

}  // namespace br::sdk
