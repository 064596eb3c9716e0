#pragma once
// Small shared functions: searches and conversions on arrays, texts and numbers, random picks,
// a colour blend, a priority queue of entities, the entity-creation shortcut and reference
// records that read and write a value someone else owns.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"

namespace br::runtime {

// ---- searches ----

/// True when `value` equals one of the candidates; false with none.
template <class V, class... C>
bool equals_to_oneof(const V& value, const C&... candidates) {
  return ((value == candidates) || ...);
}

/// A new list holding the array's elements in order.
template <class T>
std::vector<T> array_to_list(const std::vector<T>& array) {
  return array;
}

/// Index of the first element equal to `value`; -1 when none.
template <class T, class V>
long long array_find(const std::vector<T>& array, const V& value) {
  auto it = std::find(array.begin(), array.end(), value);
  return it == array.end() ? -1 : static_cast<long long>(it - array.begin());
}

/// True when an element equals `value` (value first, then the array).
template <class V, class T>
bool array_contains(const V& value, const std::vector<T>& array) {
  return array_find(array, value) >= 0;
}

/// The pair whose key equals `key`, else the closest of the pairs a binary search probes (of
/// two at the same distance, the first probed); none for an empty array. `pairs` are sorted by
/// key ascending.
template <class V>
std::optional<std::pair<double, V>> binary_search_closest_1(const std::vector<std::pair<double, V>>& pairs,
                                                            double key) {
  long long left = 0;
  long long right = static_cast<long long>(pairs.size()) - 1;
  const std::pair<double, V>* closest = nullptr;
  while (left <= right) {
    const long long mid = (left + right) / 2;
    const auto& probe = pairs[static_cast<std::size_t>(mid)];
    if (closest == nullptr || std::abs(key - closest->first) > std::abs(key - probe.first)) closest = &probe;
    if (probe.first < key) {
      left = mid + 1;
    } else if (probe.first > key) {
      right = mid - 1;
    } else {
      return probe;
    }
  }
  if (closest == nullptr) return std::nullopt;
  return *closest;
}

/// The value of the pair `binary_search_closest_1` finds; none for an empty array.
template <class V>
std::optional<V> binary_search_closest(const std::vector<std::pair<double, V>>& pairs, double key) {
  auto pair = binary_search_closest_1(pairs, key);
  if (!pair) return std::nullopt;
  return pair->second;
}

// ---- texts and numbers ----

/// The text without leading and trailing space characters (tabs and line breaks stay).
std::string trim_string(std::string_view text);

/// Lenient conversion to a number: none gives 0, booleans 1 or 0, numbers stay; a text keeps
/// its digits and the marks + - . e that follow a digit (or start it) and reads them as a
/// number (the longest well-formed start; 0 when nothing is kept). Never throws.
double safe_real(const nlohmann::json& value);
double safe_real(std::string_view text);
inline double safe_real(const std::string& text) { return safe_real(std::string_view(text)); }
inline double safe_real(const char* text) { return safe_real(std::string_view(text)); }

/// The text with a blank between groups of three characters counted from the right
/// ("1234567" -> "1 234 567"); characters are counted, not digits.
std::string string_format_commas(std::string_view text);

/// The value as text with `pad` put in front while it is shorter than `length` (a long pad may
/// overshoot). An empty pad leaves the text as it is.
std::string string_pad_left(std::string_view value, std::size_t length, std::string_view pad);
std::string string_pad_left(double value, std::size_t length, std::string_view pad);

// ---- random picks and colours ----

/// A random index 0 .. count - 1 other than `index`: (index + 1..count-1) mod count. A count of
/// 1 gives 0; a count of 0 (or less) gives 0 with a log line.
long long irandom_unique(br::engine::Random& random, long long index, long long count);

/// An item picked with probability proportional to its weight. The last item when rounding
/// leaves no pick; a default item with a log line for an empty list.
template <class T>
T weighted_random(br::engine::Random& random, const std::vector<std::pair<T, double>>& pairs) {
  if (pairs.empty()) {
    br::log::line("weighted_random: no items to pick from");
    return T{};
  }
  double total = 0;
  for (const auto& p : pairs) total += p.second;
  double r = random.random(total);
  for (const auto& p : pairs) {
    if (r < p.second) return p.first;
    r -= p.second;
  }
  return pairs.back().first;
}

/// The colour (r1, g1, b1) + ((r2, g2, b2) - (r1, g1, b1)) × factor, each component rounded
/// (halves to even) and kept within 0..255; opaque.
br::gfx::Colour color_blend_ext(double r1, double g1, double b1, double r2, double g2, double b2, double factor);

// ---- entities ----

/// A new T at (x, y) at depth -1.
template <class T>
br::engine::Handle<T> instance_create(br::engine::Runtime& runtime, double x, double y) {
  return runtime.create<T>(x, y, -1);
}
/// A new entity of a registered type at (x, y) at depth -1.
br::engine::Handle<br::engine::Entity> instance_create(br::engine::Runtime& runtime, double x, double y,
                                                       br::engine::TypeId type);

/// A priority queue of entities: equal priorities come out in the order they went in.
class EntityPriorityQueue {
 public:
  void add(br::engine::Handle<br::engine::Entity> entity, double priority);
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  /// Removes and returns the entity of the highest (lowest) priority; empty when none.
  br::engine::Handle<br::engine::Entity> delete_max();
  br::engine::Handle<br::engine::Entity> delete_min();
  /// The entity of the highest (lowest) priority, left in the queue.
  br::engine::Handle<br::engine::Entity> find_max() const;
  br::engine::Handle<br::engine::Entity> find_min() const;

 private:
  struct Item {
    br::engine::Handle<br::engine::Entity> entity;
    double priority = 0;
    std::size_t order = 0;
  };
  std::vector<Item>::const_iterator max_item() const;
  std::vector<Item>::const_iterator min_item() const;
  std::vector<Item> items_;
  std::size_t next_order_ = 0;
};

/// An element of the array given to `priority_create_objects_field_data`: one entity, or an
/// entity type standing for all its living entities.
using EntityOrType = std::variant<br::engine::Handle<br::engine::Entity>, br::engine::TypeId>;

/// A queue of the entities the elements stand for, walked from the last element to the first,
/// each with the priority of its variable `varname` (0 when it lacks one).
EntityPriorityQueue priority_create_objects_field_data(br::engine::Runtime& runtime, std::string_view varname,
                                                       const std::vector<EntityOrType>& elements);

// ---- reference records ----

/// The variable of that name of that entity.
struct var_ref {
  var_ref(br::engine::Handle<br::engine::Entity> inst, std::string varname)
      : inst(inst), varname(std::move(varname)), ref_(br::engine::VarRef::bind(inst, this->varname)) {}
  /// The current value; none when the entity is gone or lacks the variable.
  std::optional<double> get() const { return ref_.get(); }
  void set(double value) const { ref_.set(value); }
  br::engine::Handle<br::engine::Entity> inst;
  std::string varname;

 private:
  br::engine::VarRef ref_;
};

/// A global variable that registered itself by name (see `register_global_var`).
struct var_ref_global {
  explicit var_ref_global(std::string globalvarname) : globalvarname(std::move(globalvarname)) {}
  /// The current value; none when no global of that name is registered.
  std::optional<double> get() const;
  void set(double value) const;
  std::string globalvarname;
};
/// Makes a numeric global reachable by name for `var_ref_global`; the variable must outlive
/// the registration (globals do).
void register_global_var(std::string name, double* variable);

/// One element of an array (or list), written in place. Out of range: none, and set does nothing.
template <class T>
struct var_ref_array {
  var_ref_array(std::vector<T>& array, std::size_t index) : array(&array), index(index) {}
  std::optional<T> get() const {
    if (index >= array->size()) return std::nullopt;
    return (*array)[index];
  }
  void set(const T& value) const {
    if (index < array->size()) (*array)[index] = value;
  }
  std::vector<T>* array;
  std::size_t index;
};
template <class T>
using var_ref_list = var_ref_array<T>;

/// The entry of a key in a JSON map (null when absent).
struct var_ref_map {
  var_ref_map(nlohmann::json& map, std::string key) : map(&map), key(std::move(key)) {}
  nlohmann::json get() const {
    if (!map->is_object()) return nullptr;
    auto it = map->find(key);
    return it == map->end() ? nlohmann::json() : *it;
  }
  void set(nlohmann::json value) const {
    if (!map->is_object()) *map = nlohmann::json::object();
    (*map)[key] = std::move(value);
  }
  nlohmann::json* map;
  std::string key;
};

}  // namespace br::runtime
