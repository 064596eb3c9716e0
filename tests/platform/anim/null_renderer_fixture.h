#pragma once
// A recording renderer whose atlas knows a few test images, written to a temporary data root.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/gfx/null_renderer.h"

namespace br::anim::testing {

inline std::unique_ptr<gfx::NullRenderer> renderer_with_images(const nlohmann::json& images) {
  // One folder per test: ctest runs tests side by side, and a shared index would be rewritten
  // by another test between this one's write and its read.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string root = std::string(BR_BINARY_DIR) + "/anim_test_data/" +
                           (test ? std::string(test->test_suite_name()) + "." + test->name() : "outside_a_test");
  std::filesystem::create_directories(root + "/atlas");
  nlohmann::json index = {{"scale", 1}, {"pages", {"p0.png"}}, {"images", nlohmann::json::object()}};
  for (const auto& [name, frames] : images.items()) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < frames.get<int>(); ++i) list.push_back({{"page", 0}, {"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}});
    index["images"][name] = {{"width", 8}, {"height", 8}, {"xorigin", 4}, {"yorigin", 4}, {"frames", list}};
  }
  std::ofstream(root + "/atlas/index.json") << index.dump();
  return std::make_unique<gfx::NullRenderer>(root);
}

}  // namespace br::anim::testing
