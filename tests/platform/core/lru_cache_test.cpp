/*
 * Drives the least-recently-used cache with small integer keys and checks which keys survive, how
 * often a value has to be made, and whether references stay good. The table test sends its cases
 * through one helper that replays a sequence of keys and returns the result. The other tests call
 * the cache directly, because they depend on pointer identity, on a look-up between two uses, or
 * on a maker that throws.
 */
#include "platform/core/lru_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace br::core {
namespace {

// Uses each key in turn and reports which keys the cache holds afterwards and how many
// values it had to make.
struct Outcome {
  std::set<int> held;
  // Counts maker calls, not distinct keys: a key that is dropped and asked for again counts twice.
  int made = 0;
};

Outcome use_in_turn(std::size_t capacity, const std::vector<int>& keys) {
  LruCache<int, std::string> cache(capacity);
  Outcome out;
  for (int key : keys) {
    const std::string& value = cache.get_or_make(key, [&] {
      ++out.made;
      return "value " + std::to_string(key);
    });
    EXPECT_EQ(value, "value " + std::to_string(key));
  }
  // Case keys must lie between 0 and 20. A held key outside that range would be missed here and
  // show up as a size mismatch below.
  for (int key = 0; key <= 20; ++key) {
    if (cache.contains(key)) out.held.insert(key);
  }
  EXPECT_EQ(cache.size(), out.held.size());
  return out;
}

TEST(LruCache, KeepsTheMostRecentlyUsedValuesWhenFull) {
  const struct {
    const char* what;
    std::size_t capacity;
    std::vector<int> keys;
    std::set<int> held;
    int made;
  } cases[] = {
      {"filling up drops nothing", 3, {1, 2, 3}, {1, 2, 3}, 3},
      {"a new key in a full cache drops the oldest only", 3, {1, 2, 3, 4}, {2, 3, 4}, 4},
      {"a use makes a key the newest again", 3, {1, 2, 3, 1, 4}, {1, 3, 4}, 4},
      {"a held key is never made twice", 3, {1, 1, 2, 1, 2}, {1, 2}, 2},
      {"eight sizes in use and a ninth drops only the one not used for longest",
       8,
       {1, 2, 3, 4, 5, 6, 7, 8, 1, 9},
       {1, 3, 4, 5, 6, 7, 8, 9},
       9},
      {"a cache of one holds the last key", 1, {1, 2, 2, 3}, {3}, 3},
  };
  // In the case {1, 2, 3, 1, 4} with room for three, the second use of 1 leaves 2 as the oldest,
  // so 4 drops 2. Five uses then cost four makes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome out = use_in_turn(c.capacity, c.keys);
    EXPECT_EQ(out.held, c.held);
    EXPECT_EQ(out.made, c.made);
  }
}

TEST(LruCache, AValueStaysWhereItWasMadeWhileOthersComeAndGo) {
  LruCache<int, std::unique_ptr<int>> cache(3);
  int* first = cache.get_or_make(1, [] { return std::make_unique<int>(1); }).get();
  const std::unique_ptr<int>& held = cache.get_or_make(1, [] { return std::make_unique<int>(-1); });
  // Keys 2 to 6 share the two places that key 1 leaves, so values are dropped from key 4 on. A -1
  // behind the reference would mean key 1 had been dropped and made again.
  for (int key = 2; key <= 6; ++key) {
    cache.get_or_make(key, [key] { return std::make_unique<int>(key); });
    cache.get_or_make(1, [] { return std::make_unique<int>(-1); });  // keeps key 1 the newest
  }
  EXPECT_EQ(held.get(), first);
  EXPECT_EQ(*held, 1);
  EXPECT_EQ(cache.size(), 3u);
}

TEST(LruCache, LookingWhetherAKeyIsHeldDoesNotCountAsAUse) {
  LruCache<int, int> cache(2);
  cache.get_or_make(1, [] { return 1; });
  cache.get_or_make(2, [] { return 2; });
  EXPECT_TRUE(cache.contains(1));
  // Key 1 is still the oldest despite the look-up above, so it makes room for key 3.
  cache.get_or_make(3, [] { return 3; });
  EXPECT_FALSE(cache.contains(1));
  EXPECT_TRUE(cache.contains(2));
}

TEST(LruCache, AMakeThatThrowsLeavesTheFullCacheAsItWas) {
  // A face that cannot be opened must not cost the cache a face it holds.
  LruCache<int, int> cache(2);
  cache.get_or_make(1, [] { return 1; });
  cache.get_or_make(2, [] { return 2; });
  // The cache is full here, so dropping the oldest before running the maker would lose key 1.
  EXPECT_THROW(cache.get_or_make(3, []() -> int { throw std::runtime_error("no face"); }), std::runtime_error);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_TRUE(cache.contains(1));
  EXPECT_TRUE(cache.contains(2));
  EXPECT_FALSE(cache.contains(3));
}

}  // namespace
}  // namespace br::core
