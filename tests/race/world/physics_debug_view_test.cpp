// The developer's view of the physics shapes: a ground draws the shapes of the bodies it owns
// as red lines while Shift is held in the desktop build, in one draw call, and nothing in the
// phone builds; the G key's view draws the whole world.
#include "race/world/physics_debug_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "platform/physics/world.h"
#include "race/scene/race_state.h"
#include "race/world/editor_physics.h"
#include "race/world/ground_terrain.h"
#include "support/headless.h"

namespace br::race::test {
namespace {

using input::Key;

br::test::HeadlessOptions flavour(sdk::Os os) {
  br::test::HeadlessOptions o;
  o.os = os;
  return o;
}

// A ground at (300, 200) owning a body with a road chain; another body owned by nobody.
class GroundDebugView : public br::test::Headless {
 public:
  explicit GroundDebugView(sdk::Os os) : Headless(flavour(os)) {
    phys::World& world = create_physics_in_room();
    ground = runtime().create<terrain_obj>(300, 200, 20).get();
    ground->data = nlohmann::json::object();
    ground->init();
    phys::BodyDef def;
    def.kind = phys::BodyKind::fixed;
    def.position = {ground->x, ground->y};
    def.owner = {ground->type(), ground->id()};
    const phys::BodyId body = world.create_body(def);
    world.add_chain(body, chain, false, {});
    phys::BodyDef stranger;
    stranger.kind = phys::BodyKind::fixed;
    world.add_box(world.create_body(stranger), 40, 40, {}, 0, {});
  }
  gfx::NullRenderer& recorder() { return dynamic_cast<gfx::NullRenderer&>(*app::platform().renderer); }
  /// Vertex counts of the untextured vertex draws of one frame.
  std::vector<std::size_t> line_draws_of_a_frame() {
    recorder().clear_records();
    step(1);
    std::vector<std::size_t> out;
    for (const gfx::DrawRecord& r : recorder().records()) {
      if (r.kind == gfx::DrawKind::vertices && r.texture == 0) out.push_back(r.vertex_count);
    }
    return out;
  }

  const std::vector<phys::Vec2> chain{{0, 0}, {100, 20}, {250, -30}, {400, 0}};
  terrain_obj* ground = nullptr;
};

TEST(GroundPhysicsDebugView, LinesFollowTheGroundsOwnChainOnly) {
  GroundDebugView h(sdk::Os::desktop);
  const std::vector<phys::DebugLine> lines = own_shape_lines(*h.ground);
  ASSERT_EQ(lines.size(), h.chain.size() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(lines[i].from.x, 300 + h.chain[i].x, 0.01);
    EXPECT_NEAR(lines[i].from.y, 200 + h.chain[i].y, 0.01);
    EXPECT_NEAR(lines[i].to.x, 300 + h.chain[i + 1].x, 0.01);
    EXPECT_NEAR(lines[i].to.y, 200 + h.chain[i + 1].y, 0.01);
  }
  // Each line is a quad of two triangles in the debug colour, as wide as asked.
  constexpr double kWidthPx = 4;
  const std::vector<gfx::Vertex> v = debug_line_triangles(lines, kWidthPx);
  ASSERT_EQ(v.size(), 6 * lines.size());
  for (const gfx::Vertex& p : v) {
    EXPECT_EQ(p.r, kDebugLineColour.r);
    EXPECT_EQ(p.g, kDebugLineColour.g);
  }
  EXPECT_NEAR(std::hypot(v[0].x - v[5].x, v[0].y - v[5].y), kWidthPx, 0.01);
}

TEST(GroundPhysicsDebugView, DrawnInOneCallOnlyWhileShiftIsHeldOnTheDesktop) {
  GroundDebugView h(sdk::Os::desktop);
  EXPECT_TRUE(h.line_draws_of_a_frame().empty());
  h.key_down(Key::left_shift);
  EXPECT_EQ(h.line_draws_of_a_frame(), std::vector<std::size_t>{6 * (h.chain.size() - 1)});
  EXPECT_EQ(h.line_draws_of_a_frame().size(), 1u) << "drawn every frame while held";
  h.key_up(Key::left_shift);
  EXPECT_TRUE(h.line_draws_of_a_frame().empty());
}

TEST(GroundPhysicsDebugView, PhoneBuildsNeverDrawIt) {
  for (sdk::Os os : {sdk::Os::android, sdk::Os::ios}) {
    GroundDebugView h(os);
    h.key_down(Key::left_shift);
    EXPECT_TRUE(h.line_draws_of_a_frame().empty());
  }
}

TEST(GroundPhysicsDebugView, AGroundWithoutShapesDrawsNothing) {
  br::test::Headless h(flavour(sdk::Os::desktop));
  create_physics_in_room();
  auto* ground = h.runtime().create<terrain_obj>(0, 0, 20).get();
  ground->data = nlohmann::json::object();
  ground->init();
  h.key_down(Key::left_shift);
  auto& recorder = dynamic_cast<gfx::NullRenderer&>(*app::platform().renderer);
  recorder.clear_records();
  h.step(1);
  for (const gfx::DrawRecord& r : recorder.records()) EXPECT_NE(r.kind, gfx::DrawKind::vertices);
}

TEST(WorldPhysicsDebugView, GKeyViewDrawsEveryBodyInOneCall) {
  GroundDebugView h(sdk::Os::desktop);
  const auto all = race_state().physics_world->debug_lines();
  EXPECT_EQ(all.size(), (h.chain.size() - 1) + 4) << "the chain's lines and the stranger's box";
  auto& recorder = h.recorder();
  recorder.clear_records();
  draw_world_debug_view();
  ASSERT_EQ(recorder.records().size(), 1u);
  EXPECT_EQ(recorder.records()[0].vertex_count, 6 * all.size());
}

}  // namespace
}  // namespace br::race::test
