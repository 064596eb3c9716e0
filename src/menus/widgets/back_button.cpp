/*
 * Builds a menu button whose one action is stored twice, as its release hook and as its back-key
 * handler, so both inputs do the same thing.
 */
#include "menus/widgets/back_button.h"

#include "menus/widgets/menu_button.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

// From the view's right and top edges, scene pixels.
constexpr double kFromRight = 81;
constexpr double kFromTop = 72;

}  // namespace

engine::Handle<ui::castomize_button> create_back_button(std::function<void()> action) {
  // Filled in before either copy is taken: calling an empty std::function would throw, and the
  // back-key handler calls its copy without a test.
  if (!action) action = [] { runtime::room_goto_ext("rm_main_menu"); };
  const runtime::RuntimeState& view = runtime::runtime_state();
  auto handle = create_menu_button(view.view_right - kFromRight, view.view_delta_h + kFromTop, kBackButtonDepth,
                                   "spr_back_btn", action);
  if (ui::castomize_button* b = handle.get()) b->back_key_handler = [action](ui::castomize_button&) { action(); };
  return handle;
}

}  // namespace br::menus
