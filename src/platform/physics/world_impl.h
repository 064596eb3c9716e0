#pragma once
// The engine-side state behind World. Internal to platform/physics.
#include <box2d/box2d.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/physics/contact_registry.h"
#include "platform/physics/engine_geometry.h"
#include "platform/physics/slot_table.h"
#include "platform/physics/world.h"

namespace br::phys {

namespace detail {

struct BodySlot {
  b2Body* body = nullptr;  // null while its creation waits for the end of a step
  Owner owner;
  BodyKind kind = BodyKind::dynamic;
};
struct ShapeSlot {
  b2Fixture* fixture = nullptr;  // null while its creation waits
  BodyId body;
};
struct JointSlot {
  b2Joint* joint = nullptr;  // null while its creation waits
  bool wheel = false;
};

// Collision rule of the game, asked by the engine for each new pair of touching boxes.
class Filter : public b2ContactFilter {
 public:
  explicit Filter(World::Impl& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  World::Impl& world_;
};

// Forgets joints and shapes the engine destroys together with their body.
class Farewell : public b2DestructionListener {
 public:
  explicit Farewell(World::Impl& world) : world_(world) {}
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

 private:
  World::Impl& world_;
};

}  // namespace detail

struct World::Impl {
  explicit Impl(const WorldSettings& s);

  WorldSettings settings;
  b2World world;
  ContactRegistry registry;
  detail::Filter filter{*this};
  detail::Farewell farewell{*this};
  detail::SlotTable<BodyTag, detail::BodySlot> bodies;
  detail::SlotTable<ShapeTag, detail::ShapeSlot> shapes;
  detail::SlotTable<JointTag, detail::JointSlot> joints;
  bool paused = false;
  bool busy = false;
  std::vector<std::function<void()>> queue;

  /// Queues `change` while the world is busy and says so; false means "do it now".
  bool defer(std::function<void()> change);
  /// Runs the queued changes.
  void flush();
  /// Asks the filter again about every pair of shapes (after the handler table changes).
  void refilter_all();
  /// Calls the handlers of every touching contact.
  void dispatch_contacts();

  b2Body* body(BodyId id) const;
  b2Fixture* fixture(ShapeId id) const;
  b2Joint* joint(JointId id) const;
  /// The owner type of an engine body (-1 for none).
  int owner_type(b2Body* b) const;

  /// px/frame to m/s and back at the world's step rate.
  b2Vec2 speed_to_b2(Vec2 v) const;
  Vec2 speed_from_b2(b2Vec2 v) const;
};

namespace detail {
/// True when every value is a number the engine's floats hold; otherwise logs "physics: <what>
/// refused: not a number" or "... refused: beyond the engine's range".
bool float_or_log(std::string_view what, std::initializer_list<double> values);
/// True when every value is such a number and ≥ 0; otherwise logs as float_or_log does or
/// "... refused: negative".
bool non_negative_or_log(std::string_view what, std::initializer_list<double> values);
/// True when every value is such a number no larger than `limit`; otherwise logs as
/// float_or_log does or "... refused: <value> is beyond <limit> <unit>".
bool at_most_or_log(std::string_view what, std::initializer_list<double> values, double limit, std::string_view unit);
}  // namespace detail

}  // namespace br::phys
