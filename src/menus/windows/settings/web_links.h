#pragma once
// The two pages the settings window links to. They are fixed settings of the build: never read
// from the save, the cloud copy or the remote configuration, and handed to the platform's
// browser call as they are (no shell ever sees them).
#include <string_view>

#include "platform/sdk/os.h"

namespace br::menus {

inline constexpr std::string_view kTermsOfUseUrl = "https://bumpyroad.example.com/terms";
inline constexpr std::string_view kTermsOfUseUrlIos = "https://bumpyroad.example.com/terms-ios";
inline constexpr std::string_view kPrivacyPolicyUrl = "https://bumpyroad.example.com/privacy";

/// The terms-of-use address of an OS flavour (iOS has its own).
constexpr std::string_view terms_of_use_url(sdk::Os os) {
  return os == sdk::Os::ios ? kTermsOfUseUrlIos : kTermsOfUseUrl;
}

/// True for an address the game may open: https only.
constexpr bool openable_url(std::string_view url) { return url.starts_with("https://"); }

}  // namespace br::menus
