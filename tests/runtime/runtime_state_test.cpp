#include "runtime/runtime_state.h"

#include <gtest/gtest.h>

TEST(RuntimeState, OneSharedInstance) {
  EXPECT_EQ(&br::runtime::runtime_state(), &br::runtime::runtime_state());
}
