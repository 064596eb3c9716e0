#pragma once
// The three log-line writers of the whole program. Lines go to the platform's debug output on
// every flavour, without levels or filters.
#include <cstdint>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

namespace br::runtime {

/// The ordinary text form of a value: texts as they are, numbers without ".0" or exponent,
/// arrays and maps as compact JSON.
std::string value_text(const nlohmann::json& value);

/// The desktop stamp "MM-DD hh:mm:ss.<microseconds since start>: " for a local time.
std::string log_stamp(const std::tm& local, std::int64_t microseconds_since_start);

/// One debug line. Desktop: the stamp, then the value's text. as_json: the value (a JSON
/// text, or any JSON value) pretty-printed with four-space indents, never stamped.
void sd(const nlohmann::json& value, bool as_json = false);

/// One line: "====" repeated `level` times, then the value's text; never stamped. Returns 1.
int ssd(const nlohmann::json& value, int level = 1);

/// Each value on a line of its own, in order, never stamped.
template <class... Values>
void dlog(const Values&... values);

namespace detail {
void dlog_one(const nlohmann::json& value);
}

template <class... Values>
void dlog(const Values&... values) {
  (detail::dlog_one(nlohmann::json(values)), ...);
}

}  // namespace br::runtime
