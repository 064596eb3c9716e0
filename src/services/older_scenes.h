#pragma once
// The creation code of the older scenes that no scene change reaches: each reports its visit to
// analytics, the first visit with an event of its own and a mark kept in the older map of
// first-visit marks (a protected save file of its own).
#include <string>

namespace br::services {

/// The file of the older first-visit marks.
inline constexpr const char* kFirstVisitMarksFile = "first_visit_marks.map";

/// The events of a visit to rm_menu, rm_parental or rm_langSel; other scenes: nothing.
void older_scene_start(const std::string& scene);

}  // namespace br::services
