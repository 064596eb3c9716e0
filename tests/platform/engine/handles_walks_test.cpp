// Handles resolve to nothing once their entity is destroyed; walks skip the dead and the new.
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "probe.h"

namespace br::engine::testing {
namespace {

// Uses a bare Runtime without the headless harness, so tests step frames themselves through
// step_frame. Each test gets a new runtime, while the journal is shared and must be cleared.
class Handles : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  void TearDown() override { unhook_all(rt); }
  Runtime rt;
};

TEST_F(Handles, ADestroyedEntityResolvesToNothingAtOnceAndAfterItsSlotIsReused) {
  Handle<Probe> h = rt.create<Probe>(0, 0, 0);
  ASSERT_NE(h.get(), nullptr);
  // Kept as a number to compare with the next entity's slot once this entity is gone.
  const std::uint32_t slot = h.slot();
  h->destroy();
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FALSE(h);
  EXPECT_EQ(rt.get(h), nullptr);
  rt.step_frame(false);  // freed after the phase; the slot is free for the next entity
  Handle<Probe> next = rt.create<Probe>(0, 0, 0);
  // Old and new handle now name the same slot, so the slot alone cannot tell them apart.
  EXPECT_EQ(next.slot(), slot);
  EXPECT_EQ(h.get(), nullptr) << "a reused slot does not bring the old handle back";
  EXPECT_NE(next.get(), nullptr);
  EXPECT_FALSE(h == next);
}

TEST_F(Handles, LookUpByIdFindsOnlyLivingEntitiesOfTheAskedType) {
  Probe* child = rt.create<ProbeChild>(0, 0, 0).get();
  Other* other = rt.create<Other>(0, 0, 0).get();
  ASSERT_TRUE(child && other);
  // Copied while the child lives, because the pointer must not be followed once the entity has
  // been freed.
  const std::uint64_t child_id = child->id();
  EXPECT_EQ(rt.find_by_id<Probe>(child_id), child) << "a subclass is found as its parent type";
  EXPECT_EQ(rt.find_by_id<Other>(child_id), nullptr) << "another type is not";
  EXPECT_EQ(rt.find_by_id(other->id()), other);
  EXPECT_EQ(rt.find_by_id(0), nullptr);
  child->destroy();
  EXPECT_EQ(rt.find_by_id(child_id), nullptr) << "dead at once, before it is freed";
  rt.step_frame(false);
  // Fills the runtime again after the free, so the look-up below would notice if the new entity
  // had taken over the old id.
  rt.create<Probe>(0, 0, 0);
  EXPECT_EQ(rt.find_by_id(child_id), nullptr) << "ids are never given out again";
}

TEST_F(Handles, DestroyRunsDestroyThenCleanUpOnceAndTheEntityIsDeadInsideThem) {
  Probe& p = make_probe(rt, "p");
  Handle<Probe> h = p.handle_as<Probe>();
  // Starts as true so that the final false also proves the hook ran.
  bool resolved_inside = true;
  p.hook = [&](Probe& self, const std::string& handler) {
    if (handler == "destroy") {
      resolved_inside = h.get() != nullptr;
      self.destroy();  // a second destroy does nothing
    }
  };
  journal().clear();
  rt.destroy(h);
  // The handle already resolves to nothing, so this call must add no second pair of lines to the
  // journal.
  rt.destroy(h);
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.destroy", "p.clean_up"}));
  EXPECT_FALSE(resolved_inside);
  // The count drops at once, although no frame has been stepped since the destroy.
  EXPECT_EQ(rt.count(), 0);
}

TEST_F(Handles, EmptyHandlesAndHandlesOfAnEndedRuntimeResolveToNothing) {
  EXPECT_EQ(Handle<Probe>().get(), nullptr);
  EXPECT_TRUE(Handle<Probe>().empty());
  // Declared outside the block so that the handle outlives the runtime that gave it out.
  Handle<Probe> old;
  {
    Runtime earlier;
    old = earlier.create<Probe>(0, 0, 0);
    ASSERT_NE(old.get(), nullptr);
  }
  EXPECT_EQ(old.get(), nullptr);
  // A first entity in another runtime is the likeliest one for the old handle to be mistaken for.
  Handle<Probe> fresh = rt.create<Probe>(0, 0, 0);
  EXPECT_NE(fresh.get(), nullptr);
  EXPECT_EQ(old.get(), nullptr) << "generations never repeat across runtimes";
}

TEST_F(Handles, CastsAreCheckedAndUpcastsAreImplicit) {
  Handle<ProbeChild> child = rt.create<ProbeChild>(0, 0, 0);
  Handle<Entity> any = child;
  Handle<Probe> base = child;
  EXPECT_EQ(base.get(), child.get());
  EXPECT_EQ(handle_cast<ProbeChild>(any).get(), child.get());
  // A cast to the wrong type gives an empty handle, not one that points to an entity of another
  // type.
  EXPECT_TRUE(handle_cast<Other>(any).empty());
  Handle<Entity> other = rt.create<Other>(0, 0, 0);
  EXPECT_TRUE(handle_cast<Probe>(other).empty());
}

TEST_F(Handles, EntityIdsCountUpInCreationOrder) {
  Handle<Probe> a = rt.create<Probe>(0, 0, 0);
  Handle<Probe> b = rt.create<Probe>(0, 0, 0);
  // The exact values hold because the fixture's runtime is new and these are its first two
  // entities. An entity made in SetUp would shift them.
  EXPECT_EQ(a->id(), 100001u);
  EXPECT_EQ(b->id(), 100002u);
}

class Walks : public ::testing::Test {
 protected:
  void SetUp() override { journal().clear(); }
  void TearDown() override { unhook_all(rt); }
  Runtime rt;
};

TEST_F(Walks, AWalkSkipsEntitiesDestroyedAndMadeDuringIt) {
  make_probe(rt, "a");
  Probe& b = make_probe(rt, "b");
  make_probe(rt, "c");
  std::vector<std::string> seen;
  rt.for_each_of<Probe>([&](Probe& p) {
    seen.push_back(p.name);
    if (p.name == "a") {
      // b comes after a in the walk and has not been reached yet, so it must be skipped. Making an
      // entity in the same call also shows that the walk survives growth of the list it goes
      // through.
      b.destroy();
      make_probe(rt, "new");
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
  seen.clear();
  // A second walk finds the entity made during the first, now in its place by creation order.
  rt.for_each_of<Probe>([&](Probe& p) { seen.push_back(p.name); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "new"}));
}

TEST_F(Walks, APhaseSkipsTheNewcomerUntilTheNextPhaseAndTheDeadFromThenOn) {
  Probe& maker = make_probe(rt, "maker");
  make_probe(rt, "victim");
  bool made = false;
  maker.hook = [&](Probe& self, const std::string& handler) {
    if (handler == "step" && !made) {
      // Set before anything is made, so that a later step of the maker cannot add another
      // newcomer.
      made = true;
      make_probe(self.runtime(), "newcomer");
      for (Handle<Probe> h : self.runtime().all_of<Probe>()) {
        if (h->name == "victim") h->destroy();
      }
    }
  };
  journal().clear();
  rt.step_frame(false);
  // The victim was made after the maker, so its step was still to come when it was destroyed. The
  // newcomer misses this phase and joins at the late update of the same frame.
  EXPECT_EQ(who_ran("step"), std::vector<std::string>{"maker"});
  EXPECT_EQ(who_ran("end_step"), (std::vector<std::string>{"maker", "newcomer"}));
}

TEST_F(Walks, EveryEntityOfATypeIncludesItsSubclasses) {
  make_probe(rt, "base");
  make_probe<ProbeChild>(rt, "child");
  rt.create<Other>(0, 0, 0);
  EXPECT_EQ(rt.count_of<Probe>(), 2);
  EXPECT_EQ(rt.count_of<ProbeChild>(), 1);
  // Counts base, child and the unrelated Other, since all three derive from Entity.
  EXPECT_EQ(rt.count_of<Entity>(), 3);
  EXPECT_EQ(rt.first_of<ProbeChild>()->name, "child");
  EXPECT_EQ(rt.first_of<Probe>()->name, "base");
  int seen = 0;
  // Does the same walk with the type given as a run-time value instead of a template argument.
  rt.for_each_of_type(ProbeChild::static_type(), [&](Entity&) { ++seen; });
  EXPECT_EQ(seen, 1);
}

TEST_F(Walks, AWalkStopsWhenItsFunctionReturnsFalse) {
  for (const char* n : {"a", "b", "c"}) make_probe(rt, n);
  std::vector<std::string> seen;
  rt.for_each_of<Probe>([&](Probe& p) {
    seen.push_back(p.name);
    // Returning false for b ends the walk after b has been visited, so c is never seen. The
    // functions in the other walks return nothing and go through to the end.
    return p.name != "b";
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Walks, DrawOrderIsLargerDepthFirstStableAndCanIncludeTheInvisible) {
  Probe& a = make_probe(rt, "a", 0);
  Probe& b = make_probe(rt, "b", 10);
  Probe& c = make_probe(rt, "c", 0);
  c.visible = false;
  // a and c share depth 0 and keep their creation order behind b. By default the invisible c is
  // left out.
  EXPECT_EQ(rt.draw_order(), (std::vector<Entity*>{&b, &a}));
  EXPECT_EQ(rt.draw_order(false), (std::vector<Entity*>{&b, &a, &c}));
}

// Destroys itself while it is still being created, so create has no living entity to hand back.
class Quitter : public Entity {
  BR_ENTITY_TYPE(Quitter, Entity)
  void on_create() override { destroy(); }
  void on_step() override { ADD_FAILURE() << "a dead entity stepped"; }
};

TEST_F(Walks, AnEntityDestroyedInItsOwnCreateGivesAnEmptyHandleAndIsNeverWalked) {
  Handle<Quitter> h = rt.create<Quitter>(0, 0, 0);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_EQ(rt.count_of<Quitter>(), 0);
  // This frame is a check in itself: if the dead entity were walked, its step handler would record
  // a failure.
  rt.step_frame(false);
}

}  // namespace
}  // namespace br::engine::testing

namespace br::engine::testing {
namespace {

// Uses its own runtime in an inner block, because the end of the runtime is what is tested. The
// handle that the hook writes to is declared before the block, so it is still alive when clean-up
// runs.
TEST(Shutdown, EndsEveryLivingEntityWithCleanUpInCreationOrderAndMakesNothingMore) {
  journal().clear();
  Handle<Probe> survivor_of_nothing;
  {
    Runtime rt;
    // Being persistent spares an entity from a scene change, not from the end of the runtime.
    make_probe(rt, "a").persistent = true;
    make_probe(rt, "b").hook = [&](Probe& self, const std::string& handler) {
      if (handler == "clean_up") survivor_of_nothing = self.runtime().create<Probe>(0, 0, 0);
    };
    // Its destroy and clean-up lines are wiped by the clear below, so any c line at the end would
    // mean it was cleaned up twice.
    make_probe(rt, "c").destroy();
    journal().clear();
  }
  EXPECT_EQ(journal(), (std::vector<std::string>{"a.clean_up", "b.clean_up"}));
  EXPECT_TRUE(survivor_of_nothing.empty());
}

}  // namespace
}  // namespace br::engine::testing
