#pragma once
// Which atlas page groups each scene draws, so a scene change can have them decoded before the
// scene's first frame needs them (see Renderer::prefetch_page_groups). Page groups are set by
// data/images/page_groups.json; a group named here that the atlas lacks is only not prefetched.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace br::runtime {

/// The page groups a scene's first frame draws; none for a scene not listed.
const std::vector<std::string>& scene_page_groups(std::string_view scene);

/// Every scene listed with its groups (for tests that hold them against the atlas).
const std::vector<std::pair<std::string, std::vector<std::string>>>& scene_page_group_table();

}  // namespace br::runtime
