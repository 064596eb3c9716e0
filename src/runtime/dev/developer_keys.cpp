/*
 * Carries out the desktop developer shortcuts. developer_keys_step reads one frame's presses and
 * acts on the running scene, the shared RuntimeState and DeveloperKeysState. Number prompts work
 * in two halves: the step stores the id of the prompt it opens, and developer_prompt_answer later
 * matches a report against that id. The step, the poll and the draw pass return at once outside
 * the desktop flavour, while the answer handler goes by the stored ids alone.
 */
#include "runtime/dev/developer_keys.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/audio/engine.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/gfx/view.h"
#include "platform/input/input.h"
#include "runtime/debug_log.h"
#include "runtime/dev/prompt_answer.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"
#include "runtime/startup_splash.h"

namespace br::runtime {

namespace {

using input::Key;

constexpr const char* kRaceScene = "terrain_room";
constexpr double kPlaqueDepth = -2000;
constexpr double kCupPromptDefault = 100;
// Larger balances are not whole numbers a double keeps exactly.
constexpr double kMaxPromptNumber = 9007199254740991.0;

struct WindowSize {
  Key key;
  int width;
  int height;
};
constexpr WindowSize kWindowSizes[] = {{Key::page_up, 1440, 575}, {Key::page_down, 1024, 800}, {Key::home, 1024, 575}};
constexpr std::pair<Key, double> kFrameRates[] = {
    {Key::digit1, 30}, {Key::digit2, 60}, {Key::digit3, 90}, {Key::digit4, 120}};

void restart_directly(engine::Runtime& rt) { rt.restart_scene(); }

void next_language(engine::Runtime& rt) {
  RuntimeState& st = runtime_state();
  // The locale is put in both the live state and the progress map before the restart, so the scene
  // starts again with both already set.
  st.locale = next_locale(st.locals_list_support, st.locale);
  st.gameProgress["locale"] = st.locale;
  restart_directly(rt);
}

void toggle_debug() {
  RuntimeState& st = runtime_state();
  st.debug = !st.debug;
  // Two flags hold the same choice: the draw pass at the end of the screen layer reads
  // debug_overlay, not st.debug, so both must change together.
  developer_keys_state().debug_overlay = st.debug;
  log::line(std::string("debug overlay ") + (st.debug ? "shown" : "hidden"));
}

void show_saved_plaque(engine::Runtime& rt) {
  // The entity is created by name, so the name is looked up first and a build without that type
  // gets a log line instead of a create call.
  if (engine::TypeRegistry::global().find("cloud_save_notification") == engine::kNoType) {
    log::line("developer key A: no cloud_save_notification type in this build");
    return;
  }
  rt.create("cloud_save_notification", 0, 0, kPlaqueDepth);
}

// The id is taken by reference so that one function serves both prompts; without a prompt service
// it keeps its old value.
void ask_number(int& id, const char* title, double default_value) {
  sdk::Prompts* prompts = app::platform().services.prompts;
  if (!prompts) {
    log::line(std::string("developer key: no prompt service for ") + title);
    return;
  }
  id = prompts->ask_integer(title, default_value);
}

void report_resources(engine::Runtime& rt) {
  const app::Platform& p = app::platform();
  std::string line = "resources: entities " + std::to_string(rt.count());
  // Renderer and audio may be absent; their part is then left out of the line.
  if (p.renderer) line += ", draw calls " + std::to_string(p.renderer->draw_calls());
  if (p.audio)
    line += ", voices " + std::to_string(p.audio->voices_in_use()) + "/" + std::to_string(p.audio->voice_count());
  line += ", run-time images " + std::to_string(runtime_state().load_res.size());
  log::line(line);
}

void list_entities_under_pointer(engine::Runtime& rt, const input::Frame& frame) {
  // The pointer's scene position, through the camera the scene is drawn with.
  const gfx::Renderer* r = app::renderer();
  // Without a renderer there is no camera to convert through, so the screen position is used as
  // the scene position.
  const gfx::Point at = r ? gfx::screen_to_scene(r->view(), {frame.mouse_screen.x, frame.mouse_screen.y})
                          : gfx::Point{frame.mouse_screen.x, frame.mouse_screen.y};
  nlohmann::json list = nlohmann::json::array();
  for (const engine::Entity* e : rt.entities_at(at.x, at.y)) {
    // Five strings in braces form an inner array, so the whole list prints as one compact JSON
    // line after "====". With nothing under the pointer the line is "====[]".
    list.push_back({e->type_name(), "x: " + value_text(e->x), "y: " + value_text(e->y),
                    "depth: " + value_text(e->depth), "id: " + std::to_string(e->id())});
  }
  ssd(list);
}

// A prompt's number: finite and whole, within what a double holds exactly.
std::optional<double> prompt_number(const nlohmann::json& report) {
  const auto it = report.find("result");
  // An empty result is handled by the caller just like a cancel: the stored value stays.
  if (it == report.end() || !it->is_number()) return std::nullopt;
  const double v = it->get<double>();
  if (!std::isfinite(v) || v != std::floor(v) || std::abs(v) > kMaxPromptNumber) return std::nullopt;
  return v;
}

}  // namespace

DeveloperKeysState& developer_keys_state() { return core::current_state<DeveloperKeysState>(); }

bool developer_keys_enabled() { return app::platform().os == sdk::Os::desktop; }

std::string next_locale(const std::vector<std::string>& list, const std::string& current) {
  if (list.empty()) return current;
  const auto it = std::find(list.begin(), list.end(), current);
  // The end test must come first, since it + 1 is not valid on the end iterator. With the list
  // "en", "de", "fr", both "fr" and an unlisted "es" lead to "en".
  if (it == list.end() || it + 1 == list.end()) return list.front();
  return *(it + 1);
}

void developer_keys_step() {
  if (!developer_keys_enabled()) return;
  const input::Frame* frame = app::platform().input;
  engine::Runtime* rt = engine::Runtime::current();
  if (!frame || !rt) return;
  const input::Frame& f = *frame;
  DeveloperKeysState& dev = developer_keys_state();

  // R does nothing in the race scene. The language key has no such exception and restarts there
  // too.
  if (f.pressed(Key::r) && rt->scene_name() != kRaceScene) restart_directly(*rt);
  if (f.pressed(Key::a)) show_saved_plaque(*rt);
  if (f.pressed(Key::l)) next_language(*rt);
  if (f.pressed(Key::d)) toggle_debug();
  // The digits change the frame rate only together with Ctrl.
  if (f.modifiers.ctrl) {
    for (const auto& [key, rate] : kFrameRates) {
      if (f.pressed(key)) set_room_speed(rate);
    }
  }
  if (f.pressed(Key::m)) ask_number(dev.coins_prompt_id, "COINS", progress_number("coins"));
  // This prompt starts from a fixed 100, whereas the coin prompt offers the current balance.
  if (f.pressed(Key::c)) ask_number(dev.cup_prompt_id, "CUP", kCupPromptDefault);
  for (const WindowSize& w : kWindowSizes) {
    if (f.pressed(w.key) && app::platform().set_window_size) app::platform().set_window_size(w.width, w.height);
  }
  if (f.pressed(Key::f3)) report_resources(*rt);
  if (f.pressed(input::MouseButton::right) && f.modifiers.ctrl && f.modifiers.shift)
    list_entities_under_pointer(*rt, f);
}

void developer_poll_inversions() {
  if (!developer_keys_enabled()) return;
  const input::Frame* frame = app::platform().input;
  if (!frame) return;
  RuntimeState& st = runtime_state();
  // Tests held and not pressed, because this runs with the poll and not on each frame: a press
  // that falls between two polls would be missed. It has to follow the poll so that the value just
  // polled is the one inverted.
  if (frame->held(Key::digit9)) st.reward_is_loaded = !st.reward_is_loaded;
  if (frame->held(Key::digit0)) st.network_exists = !st.network_exists;
}

void developer_keys_draw_gui_end() {
  if (!developer_keys_enabled()) return;
  const input::Frame* frame = app::platform().input;
  const DeveloperKeysState& dev = developer_keys_state();
  // A hook is empty until something sets it, and calling an empty std::function throws, so each is
  // tested first.
  if (frame && frame->modifiers.shift && dev.hooks.draw_touch_areas) dev.hooks.draw_touch_areas();
  if (dev.debug_overlay && dev.hooks.draw_debug_overlay) dev.hooks.draw_debug_overlay();
}

bool developer_prompt_answer(const nlohmann::json& report) {
  DeveloperKeysState& dev = developer_keys_state();
  const int id = prompt_answer_id(report);
  // Id 0 is ruled out first because it equals the field of a prompt that is not open. False leaves
  // the report for other handlers.
  if (id == 0 || (id != dev.coins_prompt_id && id != dev.cup_prompt_id)) return false;
  RuntimeState& st = runtime_state();
  const std::optional<double> number = prompt_confirmed(report) ? prompt_number(report) : std::nullopt;
  // Worked out before the id is cleared, as the comparison would no longer hold afterwards and the
  // number would go to the cup score.
  const bool coins = id == dev.coins_prompt_id;
  (coins ? dev.coins_prompt_id : dev.cup_prompt_id) = 0;
  // A cancel keeps the value: wiping a player's cup score on a cancel would lose progress.
  if (number) st.gameProgress[coins ? "coins" : "cup_score"] = coins ? clamped_balance(*number) : *number;
  // True after a cancel or a refused number as well, since the report still belonged to one of
  // these prompts.
  return true;
}

}  // namespace br::runtime
