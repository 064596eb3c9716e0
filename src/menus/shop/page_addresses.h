#pragma once
// The web pages the shop and the settings link to: fixed https addresses of this build, never
// read from the save, a cloud copy or the remote configuration, and opened by the platform's
// browser call (no shell).
namespace br::menus {

inline constexpr const char* kPrivacyPolicyAddress = "https://bumpyroad.example.org/privacy-policy";
inline constexpr const char* kTermsOfUseAddress = "https://bumpyroad.example.org/terms-of-use";

}  // namespace br::menus
