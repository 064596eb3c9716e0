#pragma once
// The owner of the game's state structs (the runtime's, the race's, the UI's, the caches...).
// A store keeps one instance of each type asked of it, made on first use and destroyed with the
// store, newest first. The running game's store belongs to its app::Session; a logic test that
// needs no session builds a StateStore of its own. Each subsystem reaches its struct through
// one accessor:
//
//   RuntimeState& runtime_state() { return core::current_state<RuntimeState>(); }
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/currenton.h"

namespace br::core {

class StateStore : public Currenton<StateStore> {
 public:
  StateStore() = default;
  ~StateStore() { clear(); }

  /// This store's T, made (value-initialised) on first use.
  template <class T>
  T& get() {
    const std::size_t slot = slot_of<T>();
    if (slot < held_.size() && held_[slot]) return static_cast<Held<T>&>(*held_[slot]).value;
    // Made before it is placed: a constructor may itself ask the store for other states.
    auto made = std::make_unique<Held<T>>();
    T& value = made->value;
    if (slot >= held_.size()) held_.resize(slot + 1);
    held_[slot] = std::move(made);
    order_.push_back(slot);
    return value;
  }

  /// Destroys every state, newest first (the session ends them before its renderer and audio).
  void clear() {
    while (!order_.empty()) {
      const std::size_t slot = order_.back();
      order_.pop_back();
      held_[slot].reset();
    }
  }

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <class T>
  struct Held : Holder {
    T value{};
  };

  static std::size_t next_slot();
  template <class T>
  static std::size_t slot_of() {
    static const std::size_t slot = next_slot();
    return slot;
  }

  std::vector<std::unique_ptr<Holder>> held_;  // by slot
  std::vector<std::size_t> order_;             // slots in creation order
};

/// Says that state was asked for with no store alive, and aborts (a programmer error).
[[noreturn]] void no_state_store();

/// The current store's T.
template <class T>
T& current_state() {
  StateStore* store = StateStore::current();
  if (!store) [[unlikely]]
    no_state_store();
  return store->get<T>();
}

}  // namespace br::core
