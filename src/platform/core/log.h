#pragma once
// The one log sink of the game. Lines go to stderr and to any test capture; the host decides
// whether lines are stamped (the desktop build stamps them, phone builds do not).
#include <functional>
#include <string>
#include <string_view>

namespace br::log {

/// Writes one line (a newline is added).
void line(std::string_view text);

/// Called with every line instead of stderr when set (tests capture lines with it); pass an
/// empty function to restore stderr.
void set_sink(std::function<void(std::string_view)> sink);

}  // namespace br::log
