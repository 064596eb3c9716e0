// The stand-in store: every purchase is answered once, later, with the scripted outcome; a
// product the game never offered fails; a repeated answer carries the same purchase number.
#include <gtest/gtest.h>

#include "platform/sdk/store.h"
#include "report_log.h"

namespace br::sdk {
namespace {

// Offers two products before each test. The purchases below depend on this list, since a product
// outside it is answered with kStoreFailed.
struct StoreTest : ::testing::Test {
  br::ReportQueue queue;
  ReportScheduler scheduler{queue};
  StandInStore store{scheduler};
  StoreTest() { store.set_products({"pack_a", "pack_b"}); }
};

TEST_F(StoreTest, APurchaseIsAnsweredLaterWithItsNumberProductAndScriptedOutcome) {
  for (const char* outcome : {kStoreBought, kStoreCancelled, kStoreFailed}) {
    store.script().outcome = outcome;
    store.script().answer_frames = 3;
    const long long number = store.purchase("pack_b");
    EXPECT_TRUE(queue.take_all().empty()) << "answered inside the call";
    // The answer is due after 3 frames; the two extra frames would reveal a second one. The
    // scheduler keeps its frame count between outcomes, as the delay counts from the purchase.
    const auto arrived = testing::run_frames(scheduler, 5);
    ASSERT_EQ(arrived.size(), 1u) << outcome;
    EXPECT_EQ(
        arrived[0].data,
        (nlohmann::json{{"id", kStoreReportId}, {"purchase", number}, {"product", "pack_b"}, {"status", outcome}}));
  }
  EXPECT_EQ(store.purchases(), (std::vector<std::string>{"pack_b", "pack_b", "pack_b"}));
}

TEST_F(StoreTest, AProductTheGameNeverOfferedFails) {
  store.purchase("pack_z");
  // The answer delay is not scripted here, so the 30 frames only have to be longer than the
  // default.
  const auto arrived = testing::run_frames(scheduler, 30);
  ASSERT_EQ(arrived.size(), 1u);
  EXPECT_EQ(arrived[0].data["status"], kStoreFailed);
}

TEST_F(StoreTest, ARepeatedAnswerCarriesTheSamePurchaseNumber) {
  // Stays on for both purchases, so two purchases give four answers. They are counted by purchase
  // number because the order in which they arrive is not part of the check.
  store.script().answer_twice = true;
  const long long first = store.purchase("pack_a");
  const long long second = store.purchase("pack_a");
  EXPECT_NE(first, second);
  const auto arrived = testing::run_frames(scheduler, 30);
  ASSERT_EQ(arrived.size(), 4u);
  int of_first = 0, of_second = 0;
  for (const auto& a : arrived) {
    of_first += a.data["purchase"] == first;
    of_second += a.data["purchase"] == second;
  }
  EXPECT_EQ(of_first, 2);
  EXPECT_EQ(of_second, 2);
}

}  // namespace
}  // namespace br::sdk
