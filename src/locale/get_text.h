#pragma once
// Look-up of the UI texts that every screen shows.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace br::locale {

/// The text shown for a key that the table lacks (the empty key among them).
inline constexpr std::string_view missing_key_text = "String name not finded!";

/// The key's text in the locale: the English text when the key lacks that locale or the
/// locale is empty; missing_key_text when the table lacks the key.
const std::string& get_text(std::string_view key, std::string_view locale);

/// As get_text with the locale as a stored JSON value (the progress map's "locale"): anything
/// but a string gives English.
const std::string& get_text_in_stored_locale(std::string_view key, const nlohmann::json& locale);

/// As above in the current locale, asked from the installed source at every call.
const std::string& get_text(std::string_view key);

/// Installs the source of the current locale (the progress map's "locale" value, owned by
/// the game state) for the current session. Without one, or outside a session, it is English.
void set_current_locale_source(std::function<std::string()> source);

}  // namespace br::locale
