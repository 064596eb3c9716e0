#include "runtime/runtime_state.h"

#include <gtest/gtest.h>

#include "platform/core/state_store.h"

namespace br::runtime {
namespace {

// The game's globals belong to their owner: a new session (or store) starts from the start
// values, and the older one finds its own values again when the newer one ends.
TEST(RuntimeState, BelongsToTheNewestStoreAndStartsFreshWithEach) {
  core::StateStore game;
  EXPECT_EQ(&runtime_state(), &game.get<RuntimeState>());
  runtime_state().locale = "de";
  runtime_state().gameProgress["coins"] = 5;
  {
    core::StateStore next;
    EXPECT_EQ(runtime_state().locale, "en");
    EXPECT_TRUE(runtime_state().gameProgress.empty());
    runtime_state().locale = "fr";
  }
  EXPECT_EQ(runtime_state().locale, "de");
  EXPECT_EQ(runtime_state().gameProgress["coins"], 5);
}

}  // namespace
}  // namespace br::runtime
