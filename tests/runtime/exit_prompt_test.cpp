// The exit prompt's life: one at a time at its depth, the installed view builds its elements at
// creation, and they end with it after 2 seconds or when it ends early.
#include <gtest/gtest.h>

#include "runtime/exit_prompt.h"
#include "runtime/runtime_state.h"
#include "support/headless.h"

namespace br::runtime {
namespace {

// An element of the stand-in view.
class prompt_part : public engine::Entity {
  BR_ENTITY_TYPE(prompt_part, engine::Entity)
};

class ExitPromptTest : public br::test::Headless {
 public:
  explicit ExitPromptTest(double fps = 60) : br::test::Headless(options(fps)) {
    runtime().start_scene("rm_main_menu");
    // A stand-in view: two plain elements, as the toolkit adds a blocker and a notice.
    set_exit_prompt_view([this](exit_prompt& prompt) {
      ++views_built;
      view_depth = prompt.depth;
      prompt.elements.push_back(runtime().create<prompt_part>(0, 0, prompt.depth + 5));
      prompt.elements.push_back(runtime().create<prompt_part>(0, 0, prompt.depth - 1));
    });
  }
  ~ExitPromptTest() { set_exit_prompt_view({}); }

  static br::test::HeadlessOptions options(double fps) {
    br::test::HeadlessOptions o;
    o.frame_rate = fps;
    return o;
  }
  int elements_alive(const exit_prompt& prompt) const {
    int alive = 0;
    for (const auto& e : prompt.elements) alive += e.get() != nullptr;
    return alive;
  }

  int views_built = 0;
  double view_depth = 0;
};

TEST(ExitPrompt, OneAtATimeAtItsDepthWithItsViewBuiltOnce) {
  ExitPromptTest t;
  auto first = show_exit_prompt();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->depth, kExitPromptDepth);
  EXPECT_EQ(t.view_depth, kExitPromptDepth) << "the view is built knowing the prompt's depth";
  EXPECT_EQ(t.elements_alive(*first.get()), 2);
  t.step(30);
  auto again = show_exit_prompt();
  EXPECT_EQ(again.get(), first.get());
  EXPECT_EQ(t.count<exit_prompt>(), 1);
  EXPECT_EQ(t.views_built, 1);
}

TEST(ExitPrompt, ElementsEndWithThePromptAfterTwoSecondsAtAnyFrameRate) {
  for (const double fps : {30.0, 60.0, 90.0}) {
    SCOPED_TRACE(fps);
    ExitPromptTest t(fps);
    const int frames = static_cast<int>(fps * kExitPromptSeconds);
    show_exit_prompt();
    t.step(frames - 1);
    ASSERT_EQ(t.count<exit_prompt>(), 1);
    EXPECT_EQ(t.count<prompt_part>(), 2);
    t.step();
    EXPECT_EQ(t.count<exit_prompt>(), 0);
    EXPECT_EQ(t.count<prompt_part>(), 0) << "no element outlives the prompt";
  }
}

TEST(ExitPrompt, EndedEarlyItTakesItsElementsAndAnElementGoneFirstIsSkipped) {
  ExitPromptTest t;
  auto prompt = show_exit_prompt();
  prompt->elements[0].get()->destroy();
  prompt->destroy();
  t.step();
  EXPECT_EQ(t.count<prompt_part>(), 0);
}

TEST(ExitPrompt, WithoutAViewItStillTimesOut) {
  ExitPromptTest t;
  set_exit_prompt_view({});
  auto prompt = show_exit_prompt();
  EXPECT_TRUE(prompt->elements.empty());
  t.step(120);
  EXPECT_EQ(t.count<exit_prompt>(), 0);
}

}  // namespace
}  // namespace br::runtime
