/*
 * Maps an image to a page group by matching its folder/name path against glob patterns read from a
 * JSON object. Reading drops unusable rules with a message, construction sorts the rest, and the
 * lookup relies on that order to return the first match.
 */
#include "atlas/page_groups.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

namespace atlas {

PageGroups::PageGroups(std::vector<std::pair<std::string, std::string>> rules) : rules_(std::move(rules)) {
  // The most specific (longest) pattern first; equal lengths in pattern order, so the outcome
  // never depends on the order the rules were written in.
  std::sort(rules_.begin(), rules_.end(), [](const auto& a, const auto& b) {
    return a.first.size() != b.first.size() ? a.first.size() > b.first.size() : a.first < b.first;
  });
}

PageGroups PageGroups::read(const std::filesystem::path& file) {
  std::ifstream in(file);
  // A file that can't be opened gives no rules and no message, so every lookup falls through to
  // the shared group.
  if (!in) return {};
  const auto document = nlohmann::json::parse(in, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    std::cerr << "atlas: " << file << " is not a JSON object; every image goes to the shared pages\n";
    return {};
  }
  std::vector<std::pair<std::string, std::string>> rules;
  for (const auto& [pattern, group] : document.items()) {
    if (!group.is_string() || group.get<std::string>().empty() || pattern.empty()) {
      std::cerr << "atlas: " << file << ": the rule for \"" << pattern << "\" needs a group name; left out\n";
      continue;
    }
    rules.emplace_back(pattern, group.get<std::string>());
  }
  return PageGroups(std::move(rules));
}

const std::string& PageGroups::group_of(const std::string& folder, const std::string& name) const {
  const std::string path = folder + "/" + name;
  // With flags 0, * also matches a slash, so "ui*" covers "ui/button"; a rule "ui/b*" would win
  // over it, having 5 characters against 3.
  for (const auto& [pattern, group] : rules_)
    if (fnmatch(pattern.c_str(), path.c_str(), 0) == 0) return group;
  return shared_;
}

}  // namespace atlas
