#pragma once
// Skeleton files loaded once by name and shared by every figure that plays them.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/skeleton.h"

namespace br::anim {

/// Loads "<folder>/<name>.json" on first use and keeps it.
class SkeletonLibrary {
 public:
  /// Skeletons are read from `folder` (the data root's "skeletons" folder in the game).
  explicit SkeletonLibrary(std::string folder) : folder_(std::move(folder)) {}

  /// The skeleton called `name` (e.g. "spr_panda_girl_profile_anim"), or nullptr when its
  /// file is missing or bad; the failure is logged once per name and remembered.
  std::shared_ptr<const Skeleton> get(std::string_view name);
  /// Whether `name` has been asked for and loaded.
  bool loaded(std::string_view name) const;

 private:
  std::string folder_;
  std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> cache_;  // nullptr: failed
};

}  // namespace br::anim
