#pragma once
// send_event: one analytics event from a name and up to five values. The values form a path
// of nested keys whose last value is the innermost key's text ({"a": {"b": "c"}}); a single
// value is a key with an empty text. Values are JSON-escaped, so a quote, a backslash or a
// control character in one (the device language comes from outside) cannot break the text.
#include <optional>
#include <string>
#include <vector>

namespace br::services {

/// Most values an event takes; with more, nothing is reported or logged.
inline constexpr std::size_t kMaxEventValues = 5;

/// The parameter text of an event with these values; none for no values or too many.
std::optional<std::string> event_parameter(const std::vector<std::string>& values);
/// The desktop build's log line of an event ("$$ name->a: b"); none for too many values.
std::optional<std::string> event_log_line(const std::string& name, const std::vector<std::string>& values);
/// Reports the event to the analytics service and, on the desktop build, logs it after.
void send_event(const std::string& name, const std::vector<std::string>& values);

}  // namespace br::services
