/*
 * Converts and formats text, picks indexes, blends colours, queues entities by priority and
 * reaches global variables by name. Odd input mostly yields a plain fallback such as 0, an empty
 * handle or no value. State lives in two places: the items of each EntityPriorityQueue, and a
 * per-session table that register_global_var must fill before var_ref_global can read or write a
 * name.
 */
#include "runtime/utilities.h"

#include <charconv>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/core/state_store.h"

namespace br::runtime {

std::string trim_string(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Empty text and text of spaces alone end here, so the search from the right is sure to find a
  // character.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_mark(char c) { return c == '+' || c == '-' || c == '.' || c == 'e'; }

// The longest well-formed number at the start of `kept`; 0 when there is none.
double read_number_prefix(std::string_view kept) {
  // std::from_chars accepts a leading minus but no plus, so both signs are taken off here and the
  // minus is applied at the end.
  bool negative = false;
  if (!kept.empty() && (kept.front() == '+' || kept.front() == '-')) {
    negative = kept.front() == '-';
    kept.remove_prefix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
  (void)end;
  // A value outside the range of double is an error too, so "1e999" gives 0, while "5e" stops
  // before the mark and gives 5.
  if (error != std::errc()) return 0;
  return negative ? -value : value;
}

}  // namespace

double safe_real(std::string_view text) {
  std::string kept;
  // Starting as true lets a leading sign or point through. After a mark, further marks are dropped
  // until a digit comes: "-12abc.5" keeps "-12.5", and "1--2" keeps "1-2", which reads as 1.
  bool digit_since_mark = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      kept += c;
      digit_since_mark = true;
    } else if (is_mark(c)) {
      const bool keep = digit_since_mark && !(c == 'e' && i == 0);
      digit_since_mark = false;
      if (keep) kept += c;
    }
  }
  return kept.empty() ? 0 : read_number_prefix(kept);
}

double safe_real(const nlohmann::json& value) {
  if (value.is_null()) return 0;
  if (value.is_string()) return safe_real(std::string_view(value.get_ref<const std::string&>()));
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_number()) return value.get<double>();
  return 0;
}

std::string string_format_commas(std::string_view text) {
  // For "1234567" pos is 5, then 2, which puts blanks before the 5 and the 2. For "123456" it is
  // 4, then 1, and the loop stops before adding a leading blank. The signed type matters because
  // texts under two characters start below zero.
  std::string out(text);
  // Positions count from 1; inserting from the right keeps the lower positions valid.
  for (long long pos = static_cast<long long>(text.size()) - 2; pos > 1; pos -= 3) {
    out.insert(static_cast<std::size_t>(pos - 1), 1, ' ');
  }
  return out;
}

std::string string_pad_left(std::string_view value, std::size_t length, std::string_view pad) {
  std::string out(value);
  // An empty pad would never lengthen the text, and the loop below would not end.
  if (pad.empty()) return out;
  while (out.size() < length) out.insert(0, pad);
  return out;
}

std::string string_pad_left(double value, std::size_t length, std::string_view pad) {
  return string_pad_left(br::to_text(value), length, pad);
}

long long irandom_unique(br::engine::Random& random, long long index, long long count) {
  if (count <= 0) {
    br::log::line("irandom_unique: no index to pick from (count " + br::to_text(static_cast<double>(count)) + ")");
    return 0;
  }
  if (count == 1) return 0;
  // The step is never a multiple of count, so the sum cannot land on index again: index 3, count 5
  // and step 4 give 7 % 5 = 2. A negative index can leave a negative remainder, which the last
  // line shifts up by count.
  const long long step = random.irandom_range(1, count - 1);
  const long long r = (index + step) % count;
  return r < 0 ? r + count : r;
}

br::gfx::Colour color_blend_ext(double r1, double g1, double b1, double r2, double g2, double b2, double factor) {
  auto mix = [factor](double a, double b) {
    const double v = br::round_half_even(a + (b - a) * factor);
    // NaN is replaced before clamping because clamp would pass it on, and converting it to an
    // integer is undefined. A blend from 100 to 200 with factor 2 reaches 300 and is stored as
    // 255.
    return static_cast<std::uint8_t>(std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 255.0));
  };
  return br::gfx::Colour{mix(r1, r2), mix(g1, g2), mix(b1, b2), 255};
}

br::engine::Handle<br::engine::Entity> instance_create(br::engine::Runtime& runtime, double x, double y,
                                                       br::engine::TypeId type) {
  return runtime.create(type, x, y, -1);
}

void EntityPriorityQueue::add(br::engine::Handle<br::engine::Entity> entity, double priority) {
  items_.push_back(Item{entity, priority, next_order_++});
}

// Scans the whole unsorted list. On an empty queue it returns the end iterator, so callers check
// for that before dereferencing.
std::vector<EntityPriorityQueue::Item>::const_iterator EntityPriorityQueue::max_item() const {
  // Strictly greater keeps the earliest of equal priorities.
  auto best = items_.begin();
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (it->priority > best->priority) best = it;
  }
  return best;
}

std::vector<EntityPriorityQueue::Item>::const_iterator EntityPriorityQueue::min_item() const {
  auto best = items_.begin();
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (it->priority < best->priority) best = it;
  }
  return best;
}

br::engine::Handle<br::engine::Entity> EntityPriorityQueue::find_max() const {
  return items_.empty() ? br::engine::Handle<br::engine::Entity>() : max_item()->entity;
}

br::engine::Handle<br::engine::Entity> EntityPriorityQueue::find_min() const {
  return items_.empty() ? br::engine::Handle<br::engine::Entity>() : min_item()->entity;
}

br::engine::Handle<br::engine::Entity> EntityPriorityQueue::delete_max() {
  if (items_.empty()) return {};
  auto it = max_item();
  // The handle is copied out first because erase invalidates the iterator. Erasing keeps the
  // remaining items in insertion order, on which the tie rule depends.
  auto entity = it->entity;
  items_.erase(it);
  return entity;
}

br::engine::Handle<br::engine::Entity> EntityPriorityQueue::delete_min() {
  if (items_.empty()) return {};
  auto it = min_item();
  auto entity = it->entity;
  items_.erase(it);
  return entity;
}

EntityPriorityQueue priority_create_objects_field_data(br::engine::Runtime& runtime, std::string_view varname,
                                                       const std::vector<EntityOrType>& elements) {
  EntityPriorityQueue queue;
  // The priority is read once, here; later changes to the variable do not reorder the queue.
  auto add = [&](br::engine::Entity& e) { queue.add(e.handle(), e.var(varname).value_or(0)); };
  // Walking backwards means that, at equal priorities, entities of later elements come out first.
  // Handles to entities already gone are skipped, and an entity named both by handle and by type
  // is queued twice.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (const auto* handle = std::get_if<br::engine::Handle<br::engine::Entity>>(&*it)) {
      if (auto* e = handle->get()) add(*e);
    } else {
      runtime.for_each_of_type(std::get<br::engine::TypeId>(*it), add);
    }
  }
  return queue;
}

namespace {
// Variables reachable by name, registered per session.
struct GlobalVars {
  std::map<std::string, double*, std::less<>> by_name;
};

std::map<std::string, double*, std::less<>>& global_vars() { return core::current_state<GlobalVars>().by_name; }
}  // namespace

// Registering a name again redirects it to the new variable.
void register_global_var(std::string name, double* variable) { global_vars()[std::move(name)] = variable; }

std::optional<double> var_ref_global::get() const {
  auto it = global_vars().find(globalvarname);
  if (it == global_vars().end()) return std::nullopt;
  return *it->second;
}

void var_ref_global::set(double value) const {
  // Uses find rather than the index operator, which would insert a null pointer for an unknown
  // name. Writes to such a name are dropped.
  auto it = global_vars().find(globalvarname);
  if (it != global_vars().end()) *it->second = value;
}

}  // namespace br::runtime
