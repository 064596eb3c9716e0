/*
 * Looks names up in a map and reads a file only on the first request for its name.
 */
#include "platform/anim/skeleton_library.h"

namespace br::anim {

std::shared_ptr<const Skeleton> SkeletonLibrary::get(std::string_view name) {
  if (const auto it = cache_.find(name); it != cache_.end()) return it->second;
  auto skeleton = Skeleton::load_file(folder_ + "/" + std::string(name) + ".json");
  std::shared_ptr<const Skeleton> shared = skeleton ? std::make_shared<const Skeleton>(std::move(*skeleton)) : nullptr;
  // Failures are stored too, as nullptr, so a bad file is not read again on every call.
  cache_.emplace(std::string(name), shared);
  return shared;
}

bool SkeletonLibrary::loaded(std::string_view name) const {
  const auto it = cache_.find(name);
  return it != cache_.end() && it->second != nullptr;
}

}  // namespace br::anim
