// Entity types: ids, names, ancestry, creation by name; variables reached by name.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"
#include "support/headless.h"

namespace br::engine::testing {
namespace {

// The pure virtual must() leaves this class impossible to construct, while BR_ENTITY_TYPE still
// gives it a type id. The failed-creation test needs exactly that: an id that is known but cannot
// yield an entity.
class Abstract : public Entity {
  BR_ENTITY_TYPE(Abstract, Entity)
  virtual void must() = 0;
};

TEST(Types, IdsNamesAndAncestry) {
  const TypeRegistry& types = TypeRegistry::global();
  EXPECT_EQ(Entity::static_type(), 0);
  const TypeId probe = Probe::static_type();
  const TypeId child = ProbeChild::static_type();
  EXPECT_EQ(types.info(child)->parent, probe);
  EXPECT_EQ(types.info(child)->name, "ProbeChild");
  EXPECT_EQ(types.find("Probe"), probe);
  EXPECT_EQ(types.find("no_such_type"), kNoType);
  EXPECT_TRUE(types.is_a(child, probe));
  EXPECT_TRUE(types.is_a(child, Entity::static_type()));
  EXPECT_FALSE(types.is_a(probe, child));
  EXPECT_FALSE(types.is_a(Other::static_type(), probe));
  // kNoType stands in no line of ancestry, so the result of a failed find can go straight into
  // is_a, and info answers an id nobody holds with null.
  EXPECT_FALSE(types.is_a(kNoType, probe));
  EXPECT_EQ(types.info(999999), nullptr);
}

TEST(Types, CreationByNameAndIdRunsCreateAtOnce) {
  Runtime rt;
  // Nothing earlier in this test touches ProbeChild, so it is registered here; the lookup by name
  // must not depend on another test having run first.
  register_type<ProbeChild>();
  // Emptying the journal first makes the size of 1 below count the new entity's own handler alone.
  // No frame is stepped, so that entry can only come from within create.
  journal().clear();
  Handle<Entity> h = rt.create("ProbeChild", 12, 34, -7);
  ASSERT_NE(h.get(), nullptr);
  EXPECT_EQ(journal().size(), 1u);
  EXPECT_TRUE(h->is<ProbeChild>());
  EXPECT_EQ(h->type_name(), "ProbeChild");
  EXPECT_EQ(h->x, 12);
  EXPECT_EQ(h->xstart, 12);
  EXPECT_EQ(h->y, 34);
  EXPECT_EQ(h->depth, -7);
  EXPECT_NE(rt.create(Other::static_type(), 0, 0, 0).get(), nullptr);
}

// Four kinds of refusal: an unknown name, an abstract type, the base Entity itself and an
// unassigned id. Each gives an empty handle and one log line, hence 4 lines, and the entity count
// stays 0.
TEST(Types, UnknownAndAbstractTypesMakeNothingAndSaySo) {
  Runtime rt;
  br::test::LogCapture log;
  EXPECT_TRUE(rt.create("no_such_type", 0, 0, 0).empty());
  EXPECT_TRUE(rt.create(Abstract::static_type(), 0, 0, 0).empty());
  EXPECT_TRUE(rt.create(Entity::static_type(), 0, 0, 0).empty());
  EXPECT_TRUE(rt.create(12345, 0, 0, 0).empty());
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(rt.count(), 0);
}

TEST(Vars, BaseAndSubclassVariablesByNameWithTheirTypes) {
  Runtime rt;
  ProbeChild& c = make_probe<ProbeChild>(rt, "c");
  struct Case {
    const char* name;
    double written;
    double read_back;
  };
  // Values pass through double and convert to the variable's own type. An integer drops its
  // fraction (2.7 reads back 2), and a flag is not simply "non-zero": 0.7 turns it on while 0.2
  // turns it off.
  for (const Case& k : {Case{"x", 5.5, 5.5}, Case{"image_alpha", 0.25, 0.25}, Case{"draw_scale", 0.9, 0.9},
                        Case{"speed", -3, -3}, Case{"lap", 2.7, 2}, Case{"armed", 0.7, 1}, Case{"visible", 0.2, 0}}) {
    // With false as the last argument a missing name is refused instead of added, so a true result
    // proves the name reached a variable the type already has.
    EXPECT_TRUE(c.set_var(k.name, k.written, false)) << k.name;
    EXPECT_EQ(c.var(k.name), k.read_back) << k.name;
  }
  EXPECT_EQ(c.x, 5.5);
  EXPECT_EQ(c.lap, 2);
  EXPECT_TRUE(c.armed);
  EXPECT_FALSE(c.visible);
  Probe& p = make_probe(rt, "p");
  EXPECT_FALSE(p.var("speed").has_value()) << "a parent lacks its subclass's variables";
}

TEST(Vars, ExtraVariablesAreMadeOnlyWhenAsked) {
  Runtime rt;
  Probe& p = make_probe(rt, "p");
  EXPECT_FALSE(p.var("glow"));
  // A refused write must leave nothing behind, which the next read checks. Without the third
  // argument the same call makes the variable.
  EXPECT_FALSE(p.set_var("glow", 1, false));
  EXPECT_FALSE(p.var("glow"));
  EXPECT_TRUE(p.set_var("glow", 2));
  EXPECT_EQ(p.var("glow"), 2);
}

TEST(Vars, AReferenceResolvesOnceAndFollowsItsEntity) {
  Runtime rt;
  Handle<ProbeChild> h = rt.create<ProbeChild>(0, 0, 0);
  VarRef speed = VarRef::bind(h, "speed");
  VarRef extra = VarRef::bind(h, "offset");
  EXPECT_EQ(speed.get(), 0);
  EXPECT_TRUE(speed.set(7));
  EXPECT_EQ(h->speed, 7);
  EXPECT_FALSE(extra.exists());
  EXPECT_TRUE(extra.set(3));  // a tween with its own start value writes a variable the type lacks
  EXPECT_EQ(extra.get(), 3);
  EXPECT_EQ(h->var("offset"), 3);
  // No frame is stepped after destroy, so the references must go dead at once: reads give nothing
  // and writes report false. A default-made VarRef reads the same way.
  h->destroy();
  EXPECT_FALSE(speed.get());
  EXPECT_FALSE(speed.set(1));
  EXPECT_FALSE(extra.exists());
  EXPECT_FALSE(VarRef().get());
}

}  // namespace
}  // namespace br::engine::testing
