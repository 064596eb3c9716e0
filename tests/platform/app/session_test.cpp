/*
 * Builds whole Sessions without a window and checks how one wires its parts together and drives
 * them. A Session installs itself as the current platform, state store and runtime while it lives,
 * so the tests reach its parts both through it and through platform(). Each call to frame() runs
 * one step of logic and, if asked, the draw phases, whose output a NullRenderer records for
 * inspection. Scene changes requested on the runtime are carried out within a later frame(), and
 * the renderer and rasteriser must react to them.
 */
#include "platform/app/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/platform.h"
#include "platform/engine/engine.h"
#include "platform/gfx/null_renderer.h"
#include "platform/text/font_paths.h"
#include "platform/text/rasteriser.h"

namespace br::app {
namespace {

// Draws one rectangle in each of the four draw phases, so the test sees which layer each used.
class phase_painter : public engine::Entity {
 public:
  BR_ENTITY_TYPE(phase_painter, engine::Entity)
  void on_draw() override { paint(); }
  void on_draw_end() override { paint(); }
  void on_draw_gui() override { paint(); }
  void on_draw_gui_end() override { paint(); }

 private:
  // Draws through platform(), so it needs a living Session. All four handlers make the same call,
  // which leaves the layer as the one thing that tells their records apart.
  static void paint() { platform().renderer->draw_rectangle(0, 0, 4, 4, gfx::c_white, 1, false); }
};

// Sets the save folder and leaves the rest at its defaults; the tests below count on these giving
// a NullRenderer.
SessionOptions headless_options(const std::filesystem::path& save_root) {
  SessionOptions options;
  options.save_root = save_root;
  return options;
}

TEST(Session, InstallsItsPartsInThePlatformAndTakesItsStateWithItAtTheEnd) {
  const auto save_root = std::filesystem::temp_directory_path() / "bumpyroad-session-test";
  // Checked before the Session exists, so that a store left over from elsewhere is not taken for
  // its own.
  EXPECT_EQ(core::StateStore::current(), nullptr);
  {
    Session session(headless_options(save_root));
    ASSERT_TRUE(session.ready());
    EXPECT_EQ(core::StateStore::current(), &session.states());
    // Compares addresses: platform() must hand out the session's own parts, not equal copies.
    EXPECT_EQ(&platform(), &session.platform());
    EXPECT_EQ(platform().runtime, &session.runtime());
    EXPECT_EQ(platform().renderer, &session.renderer());
    EXPECT_EQ(platform().audio, &session.audio());
    EXPECT_NE(platform().rasteriser, nullptr);
    EXPECT_NE(platform().services.adverts, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(save_root));
    EXPECT_EQ(engine::Runtime::current(), &session.runtime());
  }
  // The block above has ended the Session, so both current pointers must be null again, or later
  // code would reach destroyed objects.
  EXPECT_EQ(core::StateStore::current(), nullptr);
  EXPECT_EQ(engine::Runtime::current(), nullptr);
  std::filesystem::remove_all(save_root);
}

TEST(Session, SceneHandlersDrawThroughTheCameraAndScreenHandlersOverTheView) {
  const auto save_root = std::filesystem::temp_directory_path() / "bumpyroad-session-layers";
  Session session(headless_options(save_root));
  session.runtime().create<phase_painter>(0, 0, 0);
  session.frame(input::Frame{}, true, Size{1024, 575});

  // The cast to a reference throws if the session uses another renderer, so the test fails here
  // and not on a wrong record.
  auto& recorder = dynamic_cast<gfx::NullRenderer&>(session.renderer());
  std::vector<gfx::Layer> layers;
  for (const gfx::DrawRecord& r : recorder.records()) {
    // Skips records of other kinds, so whatever else the session draws does not disturb the count.
    if (r.kind == gfx::DrawKind::rectangle) layers.push_back(r.layer);
  }
  // In drawing order: on_draw and on_draw_end land in the scene, on_draw_gui and on_draw_gui_end
  // on the screen.
  const std::vector<gfx::Layer> expected{gfx::Layer::scene, gfx::Layer::scene, gfx::Layer::screen, gfx::Layer::screen};
  EXPECT_EQ(layers, expected);
  std::filesystem::remove_all(save_root);
}

TEST(Session, UndrawnFramesRunLogicOnly) {
  const auto save_root = std::filesystem::temp_directory_path() / "bumpyroad-session-undrawn";
  Session session(headless_options(save_root));
  session.runtime().create<phase_painter>(0, 0, 0);
  session.frame(input::Frame{}, false, Size{1024, 575});
  // The counter shows that the step did run, so the empty record list below means drawing was left
  // out and not that nothing happened.
  EXPECT_EQ(session.runtime().frame(), 1u);
  EXPECT_TRUE(dynamic_cast<gfx::NullRenderer&>(session.renderer()).records().empty());
  std::filesystem::remove_all(save_root);
}

TEST(Session, TellsTheRendererOfEachNewSceneOnceBeforeItsFirstFrame) {
  const auto save_root = std::filesystem::temp_directory_path() / "bumpyroad-session-scenes";
  Session session(headless_options(save_root));
  auto& recorder = dynamic_cast<gfx::NullRenderer&>(session.renderer());
  session.runtime().add_scene("first", 100, 100, nullptr);
  session.runtime().add_scene("second", 100, 100, nullptr);
  session.runtime().start_scene("first");
  session.frame(input::Frame{}, true, Size{1024, 575});
  EXPECT_EQ(recorder.scenes_begun(), 1);
  session.frame(input::Frame{}, true, Size{1024, 575});
  EXPECT_EQ(recorder.scenes_begun(), 1) << "the same scene goes on";
  // Asks for the change; the next frame() carries it out. That frame is undrawn, which shows that
  // the renderer is told even when nothing is painted.
  session.runtime().goto_scene("second");
  session.frame(input::Frame{}, false, Size{1024, 575});
  EXPECT_EQ(recorder.scenes_begun(), 2) << "told at the end of the frame that changed, before the next draws";
  std::filesystem::remove_all(save_root);
}

TEST(Session, ClosesTheRasterisersFacesWhenTheSceneChanges) {
  const auto root = std::filesystem::temp_directory_path() / "bumpyroad-session-faces";
  // Clears what a broken-off run may have left, because creating the symlink below fails if one is
  // already there.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "data");
  // Links the test fonts in place of copying them. The clean-up at the end removes the link and
  // leaves the fonts it points to.
  std::filesystem::create_directory_symlink(text::test_fonts::font_dir(), root / "data" / "fonts");
  SessionOptions options = headless_options(root / "save");
  options.data_root = root / "data";
  {
    Session session(options);
    session.runtime().add_scene("language menu", 100, 100, nullptr);
    session.runtime().add_scene("race", 100, 100, nullptr);
    session.runtime().start_scene("language menu");
    session.frame(input::Frame{}, true, Size{1024, 575});
    text::Rasteriser& rasteriser = *platform().rasteriser;
    ASSERT_TRUE(rasteriser.ready());
    // One text at one size opens one entry, the 1 expected after the next frame. Without this call
    // the final 0 would prove nothing.
    rasteriser.render("Ab", 40, 0, 0);
    session.frame(input::Frame{}, true, Size{1024, 575});
    EXPECT_EQ(rasteriser.open_sizes(), 1u) << "the faces stay open while the scene goes on";
    session.runtime().goto_scene("race");
    session.frame(input::Frame{}, true, Size{1024, 575});
    // The frame that changed the scene has closed the faces, though it also drew.
    EXPECT_EQ(rasteriser.open_sizes(), 0u);
  }
  // Runs after the inner block, so the Session has let go of its save and font folders before they
  // are deleted.
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace br::app
