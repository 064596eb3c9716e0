#pragma once
// A small skeleton for player tests: a root "body" at (10, 0) that turns 0 → 90 degrees
// over clip "swing", with an "arm" 20 px along it carrying an image part.
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/anim/skeleton.h"

namespace br::anim::testing {

inline nlohmann::json swing_json(double length = 10, double fps = 60, bool loop = true) {
  return {{"bones",
           {{{"name", "body"}, {"x", 10}, {"part", {{"image", "spr_body"}}}, {"order", 1}},
            {{"name", "arm"},
             {"parent", "body"},
             {"x", 20},
             {"order", 0},
             {"part", {{"image", "spr_arm"}, {"frame", 2}}}}}},
          {"skins", {{"gold", {{"arm", {{"image", "spr_arm_gold"}}}}}}},
          {"clips",
           {{"swing",
             {{"length", length},
              {"fps", fps},
              {"loop", loop},
              {"events", {{{"name", "start"}, {"frame", 0}}, {{"name", "half"}, {"frame", length / 2}}}},
              {"tracks",
               {{"body", {{"rotation", {{{"frame", 0}, {"value", 0}}, {{"frame", length}, {"value", 90}}}}}},
                {"arm", {{"frame", {{{"frame", 0}, {"value", 2}}, {{"frame", length / 2}, {"value", 3}}}}}}}}}},
            {"rest", {{"length", 4}}}}}};
}

inline std::shared_ptr<const Skeleton> swing_skeleton(double length = 10, double fps = 60, bool loop = true) {
  auto s = Skeleton::from_json(swing_json(length, fps, loop));
  return s ? std::make_shared<const Skeleton>(std::move(*s)) : nullptr;
}

}  // namespace br::anim::testing
