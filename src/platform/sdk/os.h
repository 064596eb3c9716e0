#pragma once
// The OS flavour the game runs as, chosen at start-up: the phone builds (android, ios) or the
// developers' desktop build.
#include <optional>
#include <string_view>

namespace br::sdk {

enum class Os { android, ios, desktop };

/// "android", "ios" or "desktop"; anything else gives nothing.
std::optional<Os> parse_os(std::string_view name);
/// The flavour's name as parse_os takes it.
std::string_view os_name(Os os);

}  // namespace br::sdk
