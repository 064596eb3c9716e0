// The editor's entities: points from entities, the hit test that picks the entity on top, and
// a track record spawned as editor entities.
#include <gtest/gtest.h>

#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/editor_entities.h"
#include "race/world/editor_physics.h"
#include "race/world/older_strip_ground.h"
#include "support/headless.h"
#include "support/log_capture.h"

namespace br::race {
namespace {

// Creates editor entities in a headless session and checks how they are picked, turned into points
// and spawned from a track record. Position, depth and box are set by hand, so hit tests depend on
// the numbers in the test rather than on pictures. Entities stay in the session as a test goes on,
// so those made earlier still take part in later hit tests. The last test adds a physics world for
// the strip's collision chain.
class EditorEntitiesTest : public test::HeadlessTest {
 protected:
  // The box holds left, top, right and bottom in room coordinates; it does not follow from x and
  // y.
  template <class T>
  T* make(double x, double y, double depth, std::array<double, 4> box) {
    T* e = runtime().create<T>(x, y, depth).get();
    e->bbox = box;
    return e;
  }
};

TEST_F(EditorEntitiesTest, ObjectPointsAreRelativeToTheCallerAndSkipTheDead) {
  auto* a = make<sp_obj>(110, 220, 0, {});
  auto* b = make<sp_obj>(90, 180, 0, {});
  auto* gone = make<sp_obj>(0, 0, 0, {});
  const std::vector<engine::Handle<engine::Entity>> list = {a->handle(), gone->handle(), b->handle()};
  // The handle was put in the list while the entity lived, so the list now holds one that leads to
  // nothing and must add no pair.
  gone->destroy();
  std::vector<double> points = {1, 2};
  // Points are appended, so the 1, 2 already there stay. The first entity gives 110 - 100 = 10 and
  // 220 - 200 = 20.
  tr_object_to_point(list, 100, 200, points);
  EXPECT_EQ(points, (std::vector<double>{1, 2, 10, 20, -10, -20}));
}

TEST_F(EditorEntitiesTest, AGroundIsHitInsideItsOutlineOnlyAndAnEntityInFrontCoversIt) {
  // A right triangle, its right angle at the top left: the box holds points outside it.
  auto* ground = make<editor_obj>(100, 100, 10, {100, 100, 200, 200});
  // Outline points are relative to the entity. The click at 120, 120 becomes 20, 20, inside the
  // slanted side where x + y = 100; 190, 190 becomes 90, 90, beyond it.
  ground->data = {{"points", {{0, 0}, {100, 0}, {0, 100}}}};
  EXPECT_TRUE(is_collision_top(*ground, 120, 120));
  EXPECT_FALSE(is_collision_top(*ground, 190, 190)) << "in the box, outside the outline";
  EXPECT_FALSE(is_collision_top(*ground, 250, 120)) << "outside the box";

  // The smaller depth, 5 against 10, puts the sprite in front.
  auto* sprite = make<world_spr_edit>(110, 110, 5, {110, 110, 130, 130});
  EXPECT_FALSE(is_collision_top(*ground, 120, 120)) << "a decoration in front covers it";
  EXPECT_TRUE(is_collision_top(*sprite, 120, 120));
  sprite->vis = false;
  EXPECT_TRUE(is_collision_top(*ground, 120, 120)) << "a hidden one does not";
  auto* behind = make<sp_obj>(110, 110, 20, {110, 110, 130, 130});
  EXPECT_TRUE(is_collision_top(*ground, 120, 120)) << "one behind does not";
  EXPECT_FALSE(is_collision_top(*behind, 120, 120)) << "the ground in front covers it by its outline";
  // The ground is in front of this one and its box holds 190, 190, but its outline does not, so
  // the click passes through to the entity behind.
  auto* corner = make<sp_obj>(0, 0, 20, {180, 180, 199, 199});
  EXPECT_TRUE(is_collision_top(*corner, 190, 190)) << "the ground's box alone does not cover";
}

TEST_F(EditorEntitiesTest, ARecordSpawnsAsEditorEntitiesWithoutInit) {
  test::LogCapture log;
  const nlohmann::json record = {
      {"world_pos", {{"_x", 1000}, {"_y", 50}}},
      {"grounds", {{{"local_pos", {{"_x", 10.4}, {"_y", -20}}}, {"_depth", 7}, {"points", nlohmann::json::array()}}}},
      {"sprites",
       {{{"local_pos", {{"_x", 0}, {"_y", 0}}}, {"_depth", 3}},
        {{"local_pos", {{"_x", 5}, {"_y", 6}}}, {"_depth", 4}}}},
      {"objects",
       {{{"ed_index", "sp_obj"}, {"obj_index", "sp_road"}, {"local_pos", {{"_x", 1}, {"_y", 2}}}},
        {{"ed_index", "no_such_twin"}, {"local_pos", {{"_x", 0}, {"_y", 0}}}},
        {{"obj_index", "sp_road"}}}}};
  editor_spawn_from_data(record, 300, 400);

  ASSERT_EQ(count<editor_obj>(), 1);
  const editor_obj* g = find<editor_obj>();
  // The spawn point plus the stored offset is rounded to whole pixels: 300 + 10.4 gives 310. The
  // record's own world position does not move the entity.
  EXPECT_EQ(g->x, 310);
  EXPECT_EQ(g->y, 380);
  EXPECT_EQ(g->depth, 7);
  EXPECT_EQ(g->array_link, "grounds");
  EXPECT_EQ(g->ind, 0);
  EXPECT_EQ(g->data["origin_pos"], (nlohmann::json{{"_x", 1000}, {"_y", 50}}));
  EXPECT_EQ(g->data["world_pos"], (nlohmann::json{{"_x", 310}, {"_y", 380}}));
  // The stored offset is rewritten against the record's origin: 310 - 1000 = -690 and 380 - 50 =
  // 330.
  EXPECT_EQ(g->data["local_pos"], (nlohmann::json{{"_x", -690}, {"_y", 330}}));

  const auto sprites = find_all<world_spr_edit>();
  ASSERT_EQ(sprites.size(), 2u);
  // The index and the list name together lead back from an entity to its entry in the record.
  EXPECT_EQ(sprites[1]->ind, 1);
  EXPECT_EQ(sprites[1]->array_link, "sprites");

  // Of three entries only the first names a known editor type; the others are logged and skipped
  // without stopping the spawn.
  ASSERT_EQ(count<sp_obj>(), 1);
  EXPECT_EQ(find<sp_obj>()->x, 301);
  EXPECT_EQ(find<sp_obj>()->ind, 0);
  EXPECT_TRUE(log.contains("no_such_twin"));
  EXPECT_TRUE(log.contains("without an editor type"));
}

TEST_F(EditorEntitiesTest, OlderStripsBuildTheirMeshAndBindTheirChain) {
  phys::World& world = create_physics_in_room();
  auto* strip = runtime().create<older_strip_ground>(0, 0, 0).get();
  // The placeholder gives the strip a picture to build its mesh with, so no particular ground
  // picture is needed.
  strip->ground_sprite = session().renderer().images().placeholder();
  phys::BodyDef fixed;
  fixed.kind = phys::BodyKind::fixed;
  strip->body = world.create_body(fixed);
  strip->path_road = anim::Path({{0, 100}, {300, 150}}, anim::PathKind::straight, false);
  strip->vertex_refresh_path_game(true, true, 10);
  EXPECT_NE(strip->vertex, 0u);
  ASSERT_TRUE(strip->binded.valid());
  EXPECT_NEAR(world.friction(strip->binded), kOlderStripFriction, 1e-6);
  // The count is taken with the first chain in place, as the base for both comparisons below.
  const std::size_t shapes = world.shape_count();
  // A build over a map of heights replaces the mesh and the chain.
  strip->map_points = {{"min_x", 0}, {"max_x", 100}, {"step_x_coordinates", 50}, {"0", 5}, {"50", 9}, {"100", 3}};
  const gfx::VertexBufferId before = strip->vertex;
  // The map gives a height for each step of 50 from 0 to 100, so three keys.
  strip->vertex_refresh_path(false, true);
  EXPECT_NE(strip->vertex, before);
  EXPECT_EQ(world.shape_count(), shapes) << "the older chain is removed";
  strip->destroy();
  EXPECT_EQ(world.shape_count(), shapes - 1);
  // The world is shared race state, so it is dropped here, after the strip has taken its chain out
  // of it.
  race_state().physics_world.reset();
}

}  // namespace
}  // namespace br::race
