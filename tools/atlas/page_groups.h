#pragma once
// Which pages an image goes on. Pictures a scene draws together are packed onto pages of their
// own (a "page group"), so a scene needs only its groups' pages in memory. The rules live in
// data/images/page_groups.json, outside the folders' generated images.json files:
//   {"menus/*": "menus", "cars/spr_car_race_*": "race", "cars/*": "garage"}
// A pattern matches "<folder>/<image name>" ('*' stands for any run of characters); of the
// patterns that match, the longest wins, so a rule for some images of a folder overrides the
// folder's rule. Images no rule matches go to the group "shared".
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace atlas {

/// The group of images no rule names.
inline constexpr const char* kSharedPageGroup = "shared";

class PageGroups {
 public:
  PageGroups() = default;
  /// Reads the rules; a missing file gives none (every image shared), a bad one is reported on
  /// stderr and its unusable entries are skipped.
  static PageGroups read(const std::filesystem::path& file);
  /// Rules from pattern → group pairs.
  explicit PageGroups(std::vector<std::pair<std::string, std::string>> rules);

  /// The page group of an image of a folder.
  const std::string& group_of(const std::string& folder, const std::string& name) const;

 private:
  std::vector<std::pair<std::string, std::string>> rules_;  // longest pattern first
  std::string shared_ = kSharedPageGroup;
};

}  // namespace atlas
