#pragma once
// A table of objects named by generation-checked handles: a freed slot's generation moves on,
// so old handles to it resolve to nothing. Internal to platform/physics.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/handles.h"

namespace br::phys::detail {

template <class Tag, class T>
class SlotTable {
 public:
  using Id = Handle<Tag>;

  Id add(T value) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    }
    Slot& s = slots_[slot];
    s.live = true;
    s.value = value;
    ++live_;
    return {slot, s.generation};
  }

  T* get(Id id) {
    if (id.generation == 0 || id.slot >= slots_.size()) return nullptr;
    Slot& s = slots_[id.slot];
    return s.live && s.generation == id.generation ? &s.value : nullptr;
  }
  const T* get(Id id) const { return const_cast<SlotTable*>(this)->get(id); }

  /// The handle of a live slot (for objects found through the engine's user data).
  Id id_of(std::uint32_t slot) const {
    if (slot >= slots_.size() || !slots_[slot].live) return {};
    return {slot, slots_[slot].generation};
  }
  T* at(std::uint32_t slot) { return get(id_of(slot)); }

  void remove(Id id) {
    if (!get(id)) return;
    Slot& s = slots_[id.slot];
    s.live = false;
    s.value = T{};
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.slot);
    --live_;
  }

  std::size_t size() const { return live_; }

 private:
  struct Slot {
    std::uint32_t generation = 1;
    bool live = false;
    T value{};
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

}  // namespace br::phys::detail
