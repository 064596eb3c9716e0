// Scene changes through rm_free_res with the image purge and the cross-fade of swap_room;
// run-time images; scene names; the exit prompt.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/platform.h"
#include "platform/gfx/null_renderer.h"
#include "platform/gfx/png_file.h"
#include "runtime/boot.h"
#include "runtime/controllers.h"
#include "runtime/exit_prompt.h"
#include "runtime/images.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"
#include "runtime/scenes.h"
#include "support/headless.h"
#include "temp_roots.h"

namespace br::runtime {
namespace {

// Leaves the other options at their defaults, so a test differs from the standard session in its
// frame rate alone.
br::test::HeadlessOptions at_rate(double fps) {
  br::test::HeadlessOptions o;
  o.frame_rate = fps;
  return o;
}

// The test's own recording renderer, made before the session and ended after it.
struct OwnRenderer {
  gfx::NullRenderer renderer;
};

// Base classes are built in the order listed and destroyed in reverse. OwnRenderer therefore has
// to stay first: the platform record keeps a plain pointer to its renderer, which must still be
// there while the Headless base shuts the session down.
class SceneChangeTest : private OwnRenderer, public br::test::Headless {
 public:
  using OwnRenderer::renderer;
  explicit SceneChangeTest(double fps = 60) : br::test::Headless(at_rate(fps)) {
    // The factor is 1 at 30 frames a second, 0.5 at 60 and a third at 90. The fade lengths
    // expected below follow it as 5 divided by the factor: 5, 10 and 15 frames.
    runtime_state().coef_framerate = 30 / fps;
    app::Platform& platform = app::platform();
    platform.os = sdk::Os::desktop;
    platform.renderer = &renderer;
    // The lambda keeps this, so quitting sets a flag the test can read instead of ending the
    // process.
    platform.quit = [this] { quit_asked = true; };
    register_scenes(runtime());
    runtime().start_scene("rm_main_menu");
    pool = runtime().create<mtPool>(0, 0, 0);
  }

  // Steps one frame; true when swap_room drew the fade in it (the old frame over the screen
  // layer, blending off).
  bool step_counting_fade() {
    // Clearing first makes the records describe one frame; callers read renderer.records() after
    // this method and rely on that.
    renderer.clear_records();
    renderer.begin_frame(1024, 575);
    step();
    for (const auto& r : renderer.records()) {
      // Blending tells the two pictures of the cross-fade apart: the old frame is drawn with none,
      // the new one over it with normal. Counting by the old frame gives one hit for a fade frame
      // however many draws it holds.
      if (r.kind == gfx::DrawKind::target && r.blend == gfx::BlendMode::none && r.layer == gfx::Layer::screen) {
        return true;
      }
    }
    return false;
  }

  // Made in the first scene and read through this handle after the change, so the tests need the
  // pool to outlive its scene.
  engine::Handle<mtPool> pool;
  bool quit_asked = false;
};

// Follows one change at three rates: one step ends in rm_free_res, the next in the target scene,
// and from there the overlay is counted until it is gone.
TEST(SceneChange, FadeLastsTenFramesAtSixtyAndScalesWithTheRate) {
  for (const auto& [fps, frames] : {std::pair{60.0, 10}, std::pair{30.0, 5}, std::pair{90.0, 15}}) {
    SCOPED_TRACE(fps);
    SceneChangeTest t(fps);
    room_goto_ext("rm_garage");
    EXPECT_FALSE(t.step_counting_fade());  // the frame of the call, in rm_main_menu
    EXPECT_EQ(t.runtime().scene_name(), "rm_free_res");
    EXPECT_FALSE(t.step_counting_fade());  // the single frame of rm_free_res, captured
    EXPECT_EQ(t.runtime().scene_name(), "rm_garage");
    int faded = 0;
    bool touch_off_throughout = true;
    // The limit of 100 turns an overlay that stays forever into a failed count instead of a
    // hanging test.
    while (t.count<swap_room>() > 0 && faded < 100) {
      // Read before the step, so the state on entry to each fade frame is checked, the first one
      // included.
      touch_off_throughout &= !t.pool.get()->enable;
      // The bool adds 1 for a frame with the fade draw and 0 for one without.
      faded += t.step_counting_fade();
    }
    EXPECT_EQ(faded, frames);
    EXPECT_TRUE(touch_off_throughout);
    EXPECT_TRUE(t.pool.get()->enable);
    EXPECT_EQ(t.count<free_res>(), 0);
    // The records still hold the last frame stepped. If it drew anything, one more frame is
    // stepped and must be free of the fade draw.
    EXPECT_TRUE(t.renderer.records().empty() || !t.step_counting_fade());
  }
}

// The fade has to advance by steps and not by draws: of the ten steps at 60 frames a second five
// are drawn, and the change still takes no longer.
TEST(SceneChange, FadeKeepsItsTenStepsWhenOnlyEverySecondFrameIsDrawn) {
  SceneChangeTest t;
  room_goto_ext("rm_garage");
  t.step(2);
  ASSERT_EQ(t.runtime().scene_name(), "rm_garage");
  int steps = 0;
  while (t.count<swap_room>() > 0 && steps < 100) {
    t.step(1, false);
    t.step(1, true);
    steps += 2;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(t.pool.get()->enable);
}

// The ten alphas run 0, 0.1 up to 0.9. The first fade frame thus shows the old picture alone, and
// full strength comes with the frame after the overlay has gone.
TEST(SceneChange, NewFrameRisesInAlphaOverTheCapturedOne) {
  SceneChangeTest t;
  room_goto_ext("rm_shop");
  // These two steps pass the frame of the call and the one of rm_free_res, after which swap_room
  // exists and the loop can start.
  t.step_counting_fade();
  t.step_counting_fade();
  std::vector<double> alphas;
  while (t.count<swap_room>() > 0) {
    t.step_counting_fade();
    for (const auto& r : t.renderer.records()) {
      if (r.kind == gfx::DrawKind::target && r.blend == gfx::BlendMode::normal && r.layer == gfx::Layer::screen) {
        alphas.push_back(r.alpha);
      }
    }
  }
  // An assertion and not an expectation, because the loop below indexes ten entries.
  ASSERT_EQ(alphas.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[i], i * 0.1, 1e-9);
}

// The in-between scene draws the whole last frame of the scene left over its view, so the
// cross-fade starts from that picture and not from an empty screen.
TEST(SceneChange, TheInBetweenSceneShowsTheFrameLeftAndFreesItAfterwards) {
  SceneChangeTest t;
  room_goto_ext("rm_garage");
  t.step_counting_fade();  // the frame of the call: captured at its last pass
  ASSERT_EQ(t.runtime().scene_name(), "rm_free_res");
  t.step_counting_fade();
  const auto& records = t.renderer.records();
  const auto shown = std::find_if(records.begin(), records.end(), [](const gfx::DrawRecord& r) {
    return r.kind == gfx::DrawKind::target && r.layer == gfx::Layer::scene;
  });
  ASSERT_NE(shown, records.end()) << "rm_free_res drew nothing of the frame left";
  EXPECT_EQ(shown->blend, gfx::BlendMode::none);
  EXPECT_NEAR(shown->alpha, 1, 1e-9);
  // The id is copied out now, since shown points into the renderer's records, which the steps
  // below may change.
  const gfx::TargetId capture = shown->source_target;
  EXPECT_TRUE(t.renderer.target_exists(capture));
  while (t.count<swap_room>() > 0) t.step();
  EXPECT_FALSE(t.renderer.target_exists(capture)) << "the capture outlived the change";
}

TEST(SceneChange, OverlappingCallsLeaveOneChangeAndTheLastWins) {
  {
    SceneChangeTest t;
    // Both calls come before any frame, so the second has to redirect the waiting carrier instead
    // of adding another.
    room_goto_ext("rm_garage");
    room_goto_ext("rm_shop");
    EXPECT_EQ(t.count<free_res>(), 1);
    t.step(2);
    EXPECT_EQ(t.runtime().scene_name(), "rm_shop");
    EXPECT_EQ(runtime_state().room_next_, "rm_shop");
  }
  {
    SceneChangeTest t;
    room_goto_ext("rm_garage");
    t.step();  // now in rm_free_res, its carrier waiting for its timer
    room_goto_ext("rm_select_language");
    t.step(30);
    EXPECT_EQ(t.runtime().scene_name(), "rm_select_language");
    EXPECT_EQ(t.count<free_res>(), 0);
    EXPECT_EQ(t.count<swap_room>(), 0);
  }
  {
    SceneChangeTest t;  // a new change during the fade replaces the overlay
    room_goto_ext("rm_garage");
    // Two steps make the change and two more go into the ten-frame fade, so the second call meets
    // a live overlay with touch switched off.
    t.step(4);
    room_goto_ext("rm_shop");
    t.step(30);
    EXPECT_EQ(t.runtime().scene_name(), "rm_shop");
    EXPECT_EQ(t.count<swap_room>(), 0);
    // The replaced overlay did not reach its own end, so touch has to come back through the one
    // that took its place.
    EXPECT_TRUE(t.pool.get()->enable);
  }
}

// After a release the empty scene stays a few frames, so the driver has let the old pictures go
// before the next scene loads its own.
TEST(SceneChange, ChangesIntoAndOutOfTheRaceReleaseEveryPictureOthersLeaveThatToTheRenderer) {
  // Entering or leaving terrain_room costs a release and four empty frames. A race restarted into
  // itself keeps its pictures and passes in one frame, like a change between menus.
  const struct {
    const char* from;
    const char* to;
    int releases;
    int empty_frames;  // frames shown in rm_free_res
  } cases[] = {
      {"rm_main_menu", "rm_garage", 0, 1},
      {"rm_garage", "terrain_room", 1, 4},
      {"terrain_room", "rm_main_menu", 1, 4},
      {"terrain_room", "terrain_room", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    SceneChangeTest t;
    t.runtime().start_scene(c.from);
    t.step();
    room_goto_ext(c.to);
    t.step();
    EXPECT_EQ(t.runtime().scene_name(), "rm_free_res");
    EXPECT_EQ(t.renderer.picture_releases(), c.releases);
    // Starts at 1 for the step above that entered rm_free_res. Four empty frames therefore end the
    // loop at 5, and the limit of 20 stops a change that hangs.
    int frames = 1;
    for (; frames < 20 && t.runtime().scene_name() == "rm_free_res"; ++frames) t.step();
    EXPECT_EQ(frames, c.empty_frames + 1) << "the frame that leaves it included";
    EXPECT_EQ(t.runtime().scene_name(), c.to);
  }
}

// One step reaches the target here, where the default change needs two because of rm_free_res.
TEST(SceneChange, WithoutFreeOrTransitionChangesDirectly) {
  SceneChangeTest t;
  room_goto_ext("rm_garage", kTransitionNone, false);
  EXPECT_EQ(t.count<swap_room>(), 0);
  t.step();
  EXPECT_EQ(t.runtime().scene_name(), "rm_garage");
}

TEST(RunTimeImages, LoadedOncePerSceneAgainAfterPurgeFailureStaysGear) {
  SceneChangeTest t;
  br::runtime::test::TempRoots roots;  // after the harness, which sets its own roots
  gfx::Pixels pixels;
  pixels.width = 4;
  pixels.height = 2;
  // Four by two pixels with four bytes each, 32 bytes in all.
  pixels.rgba.assign(4 * 2 * 4, 200);
  std::filesystem::create_directories(roots.data() / "sprites");
  ASSERT_TRUE(gfx::write_png((roots.data() / "sprites/bg.png").string(), pixels));

  br::test::LogCapture log;
  // loadSprite takes the file first and load_sprite the name first. Both must give the same id and
  // share one load_res entry, and the backslash path must find the file written with a forward
  // slash.
  const gfx::ImageId first = loadSprite("sprites\\bg.png", "spr_bg");
  EXPECT_EQ(load_sprite("spr_bg", "sprites\\bg.png"), first);
  EXPECT_EQ(runtime_state().load_res.size(), 1u);
  // The origin is the middle of the picture: half of 4 by 2 is 2, 1.
  EXPECT_EQ(t.renderer.images().info(first).xorigin, 2);
  EXPECT_EQ(t.renderer.images().info(first).yorigin, 1);

  const gfx::ImageId failed = loadSprite("sprites/missing.png", "spr_missing");
  EXPECT_EQ(failed, spr_gear());
  EXPECT_TRUE(log.contains("sprite load error: sprites/missing.png"));
  // A reference to the live list, so the later size check also sees prompts added after this
  // point.
  const auto& asked = t.session().stand_ins().prompts.asked();
  ASSERT_EQ(asked.size(), 1u) << "the developer is shown the message too";
  EXPECT_EQ(asked[0].kind, "message");
  EXPECT_EQ(asked[0].caption, "sprite load error: sprites/missing.png");

  room_goto_ext("rm_garage");
  t.step(2);
  // The purge drops what was loaded at run time but spares spr_gear, which stands in for failed
  // pictures and must remain valid.
  EXPECT_FALSE(t.renderer.images().exists(first));
  EXPECT_TRUE(runtime_state().load_res.empty());
  EXPECT_TRUE(t.renderer.images().exists(spr_gear()));
  EXPECT_EQ(loadSprite("sprites/missing.png", "spr_missing"), spr_gear());
  EXPECT_EQ(asked.size(), 1u) << "a failed picture is not tried again";
  // The reloaded picture gets a new id, so an id kept from before the purge must not be used
  // again.
  const gfx::ImageId again = loadSprite("sprites/bg.png", "spr_bg");
  EXPECT_NE(again, first);
  EXPECT_TRUE(t.renderer.images().exists(again));
  EXPECT_EQ(runtime_state().load_res.size(), 1u);
}

// The exit scene depends on player_entered_type_race and not on the scene: value 0 gives the
// championship menu both for terrain_room and for rm_main_menu. The analytics name of terrain_room
// depends on the race type as well.
TEST(SceneNames, AnalyticsNamesAndMenuExit) {
  br::test::Headless h;
  struct Case {
    double race_kind;
    const char* scene;
    const char* name;
    const char* exit;
  };
  const Case cases[] = {
      {0, "terrain_room", "race_championship", "rm_championship_race_menu"},
      {1, "terrain_room", "race_free", "rm_distance_race_menu"},
      {2, "rm_garage", "garage", "rm_main_menu"},
      {0, "rm_main_menu", "main_menu", "rm_championship_race_menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    runtime_state().player_entered_type_race = static_cast<int>(c.race_kind);
    EXPECT_EQ(get_room_name(c.scene), c.name);
    EXPECT_EQ(get_room_menu_exit(), c.exit);
  }
}

TEST(ExitPrompt, BackWhileShownEndsTheAppAfterTwoSecondsItIsGone) {
  SceneChangeTest t;
  EXPECT_FALSE(exit_prompt_back_key());
  t.runtime().create<exit_prompt>(0, 0, kExitPromptDepth);
  // Two seconds at 60 frames a second are 120 frames, so after 119 the prompt is still up and the
  // next step removes it.
  t.step(119);
  EXPECT_EQ(t.count<exit_prompt>(), 1);
  EXPECT_TRUE(exit_prompt_back_key());
  EXPECT_TRUE(t.quit_asked);
  // Reset so that the last check proves the back key asks for nothing once the prompt has gone.
  t.quit_asked = false;
  t.step();
  EXPECT_EQ(t.count<exit_prompt>(), 0);
  EXPECT_FALSE(exit_prompt_back_key());
  EXPECT_FALSE(t.quit_asked);
}

}  // namespace
}  // namespace br::runtime
