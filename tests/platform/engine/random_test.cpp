// The seeded generator: one sequence per seed on every platform, bounds as documented.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

namespace br::engine {
namespace {

TEST(RandomNumbers, IsTheStandardSixtyFourBitMersenneTwister) {
  Random r(5489);  // the standard's check: the 10000th output of the default-seeded engine
  std::uint64_t v = 0;
  // Only the last output is compared, but one draw too many or too few would shift it.
  for (int i = 0; i < 10000; ++i) v = r.next_bits();
  EXPECT_EQ(v, 9981545732273789042ull);
}

TEST(RandomNumbers, SameSeedSameSequenceAndSeedCanBeSetAgain) {
  Random a(42), b(42), c(43);
  std::vector<long long> va, vb, vc;
  // Draws from the three generators are interleaved, so any state shared between them would break
  // the match between a and b.
  for (int i = 0; i < 50; ++i) {
    va.push_back(a.irandom(1000));
    vb.push_back(b.irandom(1000));
    vc.push_back(c.irandom(1000));
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
  a.set_seed(42);
  EXPECT_EQ(a.seed(), 42u);
  // Setting the seed restarts the sequence, so the 51st draw equals the first.
  EXPECT_EQ(a.irandom(1000), va[0]);
}

TEST(RandomNumbers, WholeNumbersCoverBothEndsAndNothingElse) {
  Random r(7);
  struct Case {
    long long a, b;
  };
  // The bounds may come in either order, {3, 0} like {0, 3}, and equal bounds give that one value.
  for (const Case& k : {Case{0, 3}, Case{3, 0}, Case{-2, 2}, Case{5, 5}}) {
    std::set<long long> seen;
    for (int i = 0; i < 400; ++i) seen.insert(r.irandom_range(k.a, k.b));
    const long long lo = std::min(k.a, k.b), hi = std::max(k.a, k.b);
    EXPECT_EQ(*seen.begin(), lo);
    EXPECT_EQ(*seen.rbegin(), hi);
    // With both ends seen, the right count means there are no gaps: -2 to 2 must give 5 values.
    // The seed is fixed, so 400 draws give the same result on each run.
    EXPECT_EQ(static_cast<long long>(seen.size()), hi - lo + 1);
  }
  std::set<long long> n;
  // A negative bound counts down from zero, with both ends included.
  for (int i = 0; i < 400; ++i) n.insert(r.irandom(-3));
  EXPECT_EQ(n, (std::set<long long>{-3, -2, -1, 0}));
}

TEST(RandomNumbers, RealsStayBelowTheirUpperEnd) {
  Random r(9);
  for (int i = 0; i < 1000; ++i) {
    const double u = r.random(2.5);
    EXPECT_GE(u, 0);
    EXPECT_LT(u, 2.5);
    // The bounds are given in reverse, and the larger one is still the end that is never reached.
    const double v = r.random_range(4, -1);
    EXPECT_GE(v, -1);
    EXPECT_LT(v, 4);
  }
}

TEST(RandomNumbers, ChooseReachesEveryValue) {
  Random r(11);
  std::set<int> seen;
  const std::vector<int> values = {4, 8, 15};
  for (int i = 0; i < 200; ++i) {
    // The list and the span go through separate calls with values that do not overlap, so the
    // final set shows that both reach all of theirs.
    seen.insert(r.choose({1, 2, 3}));
    seen.insert(r.choose(std::span<const int>(values)));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 8, 15}));
}

TEST(RandomNumbers, TheRuntimeGeneratorStartsFromItsSeedAndOwnGeneratorsDoNotDisturbIt) {
  RuntimeOptions options;
  options.seed = 99;
  Runtime a(options);
  // The wide range makes it very unlikely that two different sequences agree by chance.
  const long long first = a.random().irandom(1 << 30);
  Runtime b(options);
  Random own(1);
  // Draws from a separate generator after b was made and before b is used, the moment at which
  // shared state would show.
  own.irandom(5);
  EXPECT_EQ(b.random().irandom(1 << 30), first);
}

}  // namespace
}  // namespace br::engine
