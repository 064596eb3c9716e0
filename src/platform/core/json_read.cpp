#include "platform/core/json_read.h"

#include <cmath>
#include <istream>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/state_store.h"

namespace br {
namespace {

using nlohmann::json;

// The parser itself does not recurse, so it can walk a document of any depth; the callback
// drops everything below the bound (so no deep tree is ever built) and remembers to refuse it.
json parse_bounded(auto&& input, std::string_view context) {
  bool too_deep = false;
  const json::parser_callback_t bound = [&too_deep](int depth, json::parse_event_t event, json&) {
    const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (opens && depth >= kMaxJsonDepth) {
      too_deep = true;
      return false;
    }
    return true;
  };
  json value = json::parse(std::forward<decltype(input)>(input), bound, /*allow_exceptions=*/false);
  if (!too_deep || value.is_discarded()) return value;
  log::line(std::string(context) + ": refused, nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  return json(json::value_t::discarded);
}

// The (context, key) pairs already reported in a session.
struct ReportedKeys {
  std::set<std::string, std::less<>> seen;
};

// True the first time a (context, key) pair is seen in the current session (or, with no
// session, as the tools run, in this process).
bool first_report(const std::string& context, std::string_view key) {
  static ReportedKeys outside_sessions;
  core::StateStore* store = core::StateStore::current();
  std::set<std::string, std::less<>>& seen = (store ? store->get<ReportedKeys>() : outside_sessions).seen;
  std::string id = context;
  id += '\n';
  id += key;
  return seen.insert(std::move(id)).second;
}

const json& null_value() {
  static const json value;
  return value;
}

}  // namespace

json parse_json(std::string_view text, std::string_view context) { return parse_bounded(text, context); }

json parse_json(std::istream& in, std::string_view context) { return parse_bounded(in, context); }

JsonReader::JsonReader(const json& node, std::string context) : node_(&node), context_(std::move(context)) {}

bool JsonReader::is_object() const { return node_->is_object(); }

bool JsonReader::has(std::string_view key) const { return find(key) != nullptr; }

const json* JsonReader::find(std::string_view key) const {
  if (!node_->is_object()) return nullptr;
  const auto it = node_->find(key);
  return it == node_->end() ? nullptr : &*it;
}

void JsonReader::bad(std::string_view key, const json& value, const char* wanted) const {
  if (!first_report(context_, key)) return;
  // A number is shown as it stands (it was the right type, out of range); others by type.
  const std::string what = value.is_number() ? value.dump() : std::string(value.type_name());
  log::line(context_ + ": key \"" + std::string(key) + "\" is " + what + ", wanted " + wanted + "; default used");
}

bool JsonReader::get(std::string_view key, bool fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number() && std::isfinite(v->get<double>())) return v->get<double>() != 0;
  bad(key, *v, "true or false");
  return fallback;
}

int JsonReader::get(std::string_view key, int fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (v->is_number_integer()) {
    // Signed and unsigned 64-bit values alike: compare in their own type, not through double.
    if (v->is_number_unsigned()) {
      const auto u = v->get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else {
      const auto i = v->get<std::int64_t>();
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    }
  } else if (v->is_number_float()) {
    const double d = std::trunc(v->get<double>());
    // Casting a double outside the int range (or NaN) is undefined; this test is false for NaN.
    if (d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) return static_cast<int>(d);
  }
  bad(key, *v, "a whole number in the int range");
  return fallback;
}

double JsonReader::get(std::string_view key, double fallback) const {
  const json* v = find(key);
  if (!v) return fallback;
  if (v->is_number() && std::isfinite(v->get<double>())) return v->get<double>();
  bad(key, *v, "a number");
  return fallback;
}

std::string JsonReader::get(std::string_view key, std::string_view fallback) const {
  const json* v = find(key);
  if (!v) return std::string(fallback);
  if (v->is_string()) return v->get<std::string>();
  bad(key, *v, "text");
  return std::string(fallback);
}

std::string JsonReader::get(std::string_view key, const char* fallback) const {
  return get(key, std::string_view(fallback));
}

JsonReader JsonReader::object(std::string_view key) const {
  static const json empty = json::object();
  std::string context = context_ + "." + std::string(key);
  const json* v = find(key);
  if (v && v->is_object()) return JsonReader(*v, std::move(context));
  if (v) bad(key, *v, "an object");
  return JsonReader(empty, std::move(context));
}

const json& JsonReader::array(std::string_view key) const {
  static const json empty = json::array();
  const json* v = find(key);
  if (v && v->is_array()) return *v;
  if (v) bad(key, *v, "an array");
  return empty;
}

const json& JsonReader::raw(std::string_view key) const {
  const json* v = find(key);
  return v ? *v : null_value();
}

}  // namespace br
