#pragma once
// The profile window's rules apart from any window: cleaning a typed nickname, the racer title
// of the best distance and the championship place shown on the award tile.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace br::menus {

/// A typed nickname made fit to keep: nothing when the text is not valid UTF-8 or holds nothing
/// but blanks and control characters. Every control character (C0, DEL, C1: line breaks and
/// tabs too) is dropped, then the blanks at both ends; the rest is cut to the locale's length
/// in code points and one blank is appended (it keeps the player's row apart from a rival of
/// the same name).
std::optional<std::string> clean_nickname(std::string_view typed, std::string_view locale);

/// A racer title: its text key and the frame of the award image.
struct racer_title_info {
  const char* key;
  int frame;
};

/// The title of a best distance in metres: "pro" from 10000, "racer" from 5000, "amateur" from
/// 2000, "newbie" from 1000; none below.
std::optional<racer_title_info> racer_title(double best_distance);

/// The largest of a list of distances (0 for anything else, bad entries skipped).
double best_distance(const nlohmann::json& distances);

/// The championship place index (0 gold .. 3 the fourth) of the first `tournaments` places of
/// the list: their mean, rounded half to even, minus 1. Nothing when no tournament is finished
/// or no usable place (1..4) is among them.
std::optional<int> championship_place_index(const nlohmann::json& places, int tournaments);

/// Text key of a place index: gold, silver, bronze, then the fourth.
const char* place_text_key(int index);

}  // namespace br::menus
