/*
 * Turns the OS flavour into its name and back; matching is exact, so "Android" gives nothing.
 */
#include "platform/sdk/os.h"

namespace br::sdk {

std::optional<Os> parse_os(std::string_view name) {
  if (name == "android") return Os::android;
  if (name == "ios") return Os::ios;
  if (name == "desktop") return Os::desktop;
  return std::nullopt;
}

std::string_view os_name(Os os) {
  switch (os) {
    case Os::android:
      return "android";
    case Os::ios:
      return "ios";
    case Os::desktop:
      return "desktop";
  }
  // Reached only by a value outside the three enumerators.
  return "android";
}

}  // namespace br::sdk
