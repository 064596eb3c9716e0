/*
 * Checks a store that makes one instance of a state type on first request and keeps it until the
 * store ends. Small state types show the lifetime: some log their destructors to a shared list,
 * and one reads another state from its own constructor. Tests that use current_state rely on the
 * newest living store, so the order in which stores are made and ended matters.
 */
#include "platform/core/state_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace br::core {
namespace {

// Shared by the whole program, so a test that reads it must clear it first.
std::vector<std::string> ended;

struct Counter {
  int value = 0;
};
struct First {
  ~First() { ended.push_back("first"); }
};
struct Second {
  ~Second() { ended.push_back("second"); }
};
// A state that reaches another while it is made.
struct NeedsCounter {
  // Asks for a second state while the store is still making this one, so the store must cope with
  // a nested request. It also needs a living store.
  NeedsCounter() : start(current_state<Counter>().value) {}
  int start;
};

TEST(StateStore, GivesOneValueInitialisedInstancePerTypeAndStore) {
  StateStore store;
  EXPECT_EQ(&store.get<Counter>(), &store.get<Counter>());
  EXPECT_EQ(store.get<Counter>().value, 0);
  store.get<Counter>().value = 3;
  EXPECT_EQ(current_state<Counter>().value, 3);
  StateStore other;
  EXPECT_EQ(other.get<Counter>().value, 0);
  EXPECT_NE(&other.get<Counter>(), &store.get<Counter>());
}

TEST(StateStore, StatesMadeWhileAnotherIsMadeAreKept) {
  StateStore store;
  store.get<Counter>().value = 7;
  EXPECT_EQ(store.get<NeedsCounter>().start, 7);
  StateStore fresh;
  EXPECT_EQ(fresh.get<NeedsCounter>().start, 0);  // made its Counter on the way
  EXPECT_EQ(fresh.get<Counter>().value, 0);
}

TEST(StateStore, EndsItsStatesNewestFirst) {
  ended.clear();
  {
    StateStore store;
    store.get<First>();
    store.get<Second>();
  }
  // The inner block has ended the store by now, so both destructors have logged.
  EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
}

TEST(StateStore, TheNewestLivingStoreIsCurrentWhateverOrderStoresEndIn) {
  EXPECT_EQ(StateStore::current(), nullptr);
  auto a = std::make_unique<StateStore>();
  auto b = std::make_unique<StateStore>();
  EXPECT_EQ(StateStore::current(), b.get());
  a.reset();  // an older store ending leaves the newest current
  EXPECT_EQ(StateStore::current(), b.get());
  auto c = std::make_unique<StateStore>();
  c.reset();
  EXPECT_EQ(StateStore::current(), b.get());
  b.reset();
  EXPECT_EQ(StateStore::current(), nullptr);
}

TEST(StateStoreDeathTest, AskingForStateWithNoStoreIsAProgrammerError) {
  // The death test runs the call in a child process, so the abort does not end the test program.
  EXPECT_DEATH(current_state<Counter>(), "no session or state store alive");
}

}  // namespace
}  // namespace br::core
