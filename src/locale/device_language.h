#pragma once
// The device language and the locale chosen from it at the first start.
#include <functional>
#include <string>
#include <string_view>

namespace br::locale {

/// Receives a named value for the log (get_lang passes "locale" and the code).
using LogPair = std::function<void(std::string_view name, std::string_view value)>;

/// Receives the device code that no selectable locale matches (the caller sends the
/// analytics event ("other", "local_not_support", code)).
using UnsupportedLanguage = std::function<void(std::string_view code)>;

/// The device language's code as the host reports it (lower case, two letters), with the
/// older code "in" turned into "id". Passes the pair ("locale", code) to log_pair when given.
std::string get_lang(std::string_view device_code, const LogPair& log_pair = {});

/// The locale of the first start: the device code when it is selectable, else "en" after
/// passing the code to on_unsupported.
std::string first_start_locale(std::string_view device_code, const LogPair& log_pair = {},
                               const UnsupportedLanguage& on_unsupported = {});

}  // namespace br::locale
