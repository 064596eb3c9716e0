#pragma once
// The contact handlers of a world, registered by a pair of owner types. The same table
// decides which shapes collide (see should_collide) and which handlers run after a step.
// A handler registered for a parent type also serves its subclasses, through the `IsA`
// lookup the entity runtime provides.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/types.h"

namespace br::phys {

class ContactRegistry {
 public:
  /// One handler that applies to a pair of owner types, and whether the pair's second owner
  /// plays "self" for it.
  struct Match {
    size_t handler = 0;
    bool second_is_self = false;
  };

  /// Sets the ancestry lookup; without one a type only matches itself.
  void set_is_a(IsA is_a);

  /// Adds a handler run for each touching contact between an owner of `self_type` (the
  /// handler's "self") and one of `other_type`. Shapes of such owners collide whatever their
  /// groups, except the same negative group.
  void add(int self_type, int other_type, ContactHandler handler);

  /// Every handler for a contact between owner types x and y (either way round), in
  /// registration order.
  const std::vector<Match>& matches(int type_x, int type_y) const;

  /// True when some handler exists for the pair, either way round.
  bool handles(int type_x, int type_y) const { return !matches(type_x, type_y).empty(); }

  /// The handler with the given index of a Match.
  const ContactHandler& handler(size_t index) const { return entries_[index].handler; }

 private:
  struct Entry {
    int self_type;
    int other_type;
    ContactHandler handler;
  };
  bool is_a(int type, int ancestor) const;

  IsA is_a_;
  std::vector<Entry> entries_;
  mutable std::unordered_map<uint64_t, std::vector<Match>> cache_;
};

/// The world's collision rule: two shapes of the same non-zero group collide when the group is
/// positive and never when negative; any other pair only when a handler exists for the two
/// owner types.
bool should_collide(int group_a, int type_a, int group_b, int type_b, const ContactRegistry& registry);

}  // namespace br::phys
