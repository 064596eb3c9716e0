#pragma once
// Handle<T>: how everything outside the runtime refers to an entity. A handle is a slot and a
// generation; it resolves through the active runtime and gives nullptr once the entity is
// destroyed (dead), never freed memory. Generations are unique in the process, so a handle
// kept from an earlier runtime (an earlier test) never finds an entity of a later one.
#include <cstdint>
#include <functional>
#include <type_traits>

namespace br::engine {

class Entity;

namespace detail {
/// The live entity in that slot with that generation, or nullptr (defined by the runtime).
Entity* resolve_handle(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

/// A generation-checked reference to an entity of type T (or of a type derived from T).
template <class T = Entity>
class Handle {
 public:
  /// The empty handle: resolves to nothing.
  Handle() = default;
  /// A handle to a base type from a handle to a derived type.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : slot_(other.slot()), generation_(other.generation()) {}

  /// The entity while it lives, else nullptr.
  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(detail::resolve_handle(slot_, generation_));
  }
  /// Same as get(); check before use.
  T* operator->() const { return get(); }
  /// True while the entity lives.
  explicit operator bool() const { return get() != nullptr; }
  /// True when no entity was ever named (a default handle).
  bool empty() const { return generation_ == 0; }

  bool operator==(const Handle& other) const = default;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

  /// Made by the runtime (Entity::handle() and Runtime::create); `T` must be the entity's type
  /// or one of its bases.
  static Handle from_parts(std::uint32_t slot, std::uint32_t generation) {
    Handle h;
    h.slot_ = slot;
    h.generation_ = generation;
    return h;
  }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: empty; the runtime hands out generations from 1
};

}  // namespace br::engine

template <class T>
struct std::hash<br::engine::Handle<T>> {
  size_t operator()(const br::engine::Handle<T>& h) const noexcept {
    return std::hash<std::uint64_t>()((std::uint64_t(h.slot()) << 32) | h.generation());
  }
};
