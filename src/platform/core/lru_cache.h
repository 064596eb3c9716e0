#pragma once
// A small cache of made values that, when full, lets the least recently used one go. Meant
// for a handful of costly entries (faces opened at a point size): a look-up walks the list,
// which beats a map at that size and keeps each value where it was made.
#include <algorithm>
#include <cstddef>
#include <list>
#include <utility>

#include "platform/core/assert.h"

namespace br::core {

template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity) { BR_ASSERT(capacity > 0); }

  /// The value for key, made by make() when the cache does not hold it (first dropping the
  /// least recently used value when full). Either way it becomes the most recently used. The
  /// reference stays valid until that value is dropped.
  template <class Make>
  Value& get_or_make(const Key& key, Make&& make) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (it != entries_.end()) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().second;
    }
    Value made = std::forward<Make>(make)();
    if (entries_.size() >= capacity_) entries_.pop_back();
    entries_.emplace_front(key, std::move(made));
    return entries_.front().second;
  }

  /// True when the cache holds a value for key; looking does not count as a use.
  bool contains(const Key& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }

  /// Drops every value.
  void clear() { entries_.clear(); }

  std::size_t size() const { return entries_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  using Entry = std::pair<Key, Value>;

  std::size_t capacity_;
  std::list<Entry> entries_;  // the most recently used first
};

}  // namespace br::core
