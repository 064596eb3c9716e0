/*
 * Test fixture that points the data and save roots at two sibling folders under the temporary
 * directory. The state is built with the fixture, SetUp then fills in the roots, and TearDown
 * deletes the folders while the state still exists.
 */
#pragma once
// A fresh state (the roots belong to it), data root and save root per test, removed afterwards.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/core/state_store.h"
#include "platform/storage/paths.h"

namespace br::storage::testing {

class TempRoots : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run at the same time out of each
    // other's folders.
    base_ = std::filesystem::path(::testing::TempDir()) /
            ("br_storage_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    // A run that was killed never reached TearDown, and process ids get reused, so old files may
    // be lying here.
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_ / "data");
    std::filesystem::create_directories(base_ / "save");
    set_root(Root::data, base_ / "data");
    set_root(Root::save, base_ / "save");
  }
  void TearDown() override { std::filesystem::remove_all(base_); }

  std::filesystem::path data_dir() const { return base_ / "data"; }
  std::filesystem::path save_dir() const { return base_ / "save"; }

 private:
  core::StateStore state_;
  std::filesystem::path base_;
};

}  // namespace br::storage::testing
