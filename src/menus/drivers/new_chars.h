#pragma once
// The drivers that still carry their "new" badge: the progress key "new_chars" holds -1 when
// none does, else a list of driver indices. The list only shrinks: a badge goes with the
// driver's first tap and never comes back.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::menus {

/// Number of drivers (indices 0 to 6).
inline constexpr int kDriverCount = 7;

/// Reads a stored "new_chars" strictly: -1 gives an empty list, a list of whole numbers 0 to 6
/// gives those drivers (each once, in stored order); anything else (a flag, a fraction, a
/// driver that does not exist, a text) is no badge list at all: nothing.
std::optional<std::vector<int>> decode_new_chars(const nlohmann::json& value);

/// The drivers with a badge now (none, and a log line, when the stored value is no badge list).
std::vector<int> new_char_drivers();
/// Whether the driver carries its badge now.
bool driver_is_new(int driver);
/// Takes the driver's badge: drops it from the list (the key becomes -1 when the list is
/// empty) and saves. False, and nothing saved, when the driver had no badge.
bool take_new_badge(int driver);

}  // namespace br::menus
