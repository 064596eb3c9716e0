/*
 * Finds the handlers for a pair of owner types and remembers each answer, since the collision rule
 * and the handler lookup ask for the same pairs.
 */
#include "platform/physics/contact_registry.h"

namespace br::phys {

void ContactRegistry::set_is_a(IsA is_a) {
  // Cached lists were built with the old ancestry, so they must go.
  is_a_ = std::move(is_a);
  cache_.clear();
}

void ContactRegistry::add(int self_type, int other_type, ContactHandler handler) {
  entries_.push_back({self_type, other_type, std::move(handler)});
  cache_.clear();
}

bool ContactRegistry::is_a(int type, int ancestor) const {
  if (type < 0) return false;  // an owner-less body has no handlers
  if (type == ancestor) return true;
  return is_a_ && is_a_(type, ancestor);
}

const std::vector<ContactRegistry::Match>& ContactRegistry::matches(int type_x, int type_y) const {
  // The inner uint32_t cast keeps a negative type from spreading into the other half. (3, 5) and
  // (5, 3) get separate entries because second_is_self differs.
  const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(type_x)) << 32) | static_cast<uint32_t>(type_y);
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  std::vector<Match> list;
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (is_a(type_x, e.self_type) && is_a(type_y, e.other_type)) list.push_back({i, false});
    if (is_a(type_y, e.self_type) && is_a(type_x, e.other_type)) list.push_back({i, true});
  }
  // The reference survives later insertions, but not add() or set_is_a(), which clear the cache.
  return cache_.emplace(key, std::move(list)).first->second;
}

bool should_collide(int group_a, int type_a, int group_b, int type_b, const ContactRegistry& registry) {
  if (group_a == group_b && group_a != 0) return group_a > 0;
  return registry.handles(type_a, type_b);
}

}  // namespace br::phys
