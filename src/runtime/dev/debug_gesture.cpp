/*
 * Counts taps that follow a set sequence of screen quarters and then leads through two prompts to
 * a new diamond balance. The begin step hands each new press to tap, which opens the password
 * prompt after the last match. Answers arrive later in on_async_dialog, which tells them apart by
 * the stored prompt ids and opens the number prompt only after a matching password.
 */
#include "runtime/dev/debug_gesture.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/input/input.h"
#include "platform/storage/password_hash.h"
#include "runtime/dev/debug_mode_settings.h"
#include "runtime/dev/prompt_answer.h"
#include "runtime/money.h"
#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

namespace {

bool touch_enabled(engine::Runtime& rt) {
  // A scene without a pool counts as having touch enabled.
  const mtPool* pool = rt.first_of<mtPool>();
  return pool == nullptr || pool->enable;
}

void send_debug_event(const char* step) { send_event("other", {"debug_mode", step}); }

}  // namespace

int screen_quarter(double x, double y, double view_width, double view_height) {
  // The right half adds 1 and the lower half adds 2: in an 800 by 600 view the point (400, 100)
  // gives 2 and (400, 300) gives 4.
  return 1 + (x >= view_width / 2 ? 1 : 0) + (y >= view_height / 2 ? 2 : 0);
}

void debug_gesture_activator::on_create() {
  persistent_controller::on_create();
  const DebugModeSettings settings = load_debug_mode_settings();
  combination = settings.combination;
  password_hash = settings.password_hash;
  combination_size = static_cast<int>(combination.size());
}

void debug_gesture_activator::on_begin_step() {
  const input::Frame* frame = app::platform().input;
  if (!frame || !touch_enabled(runtime())) return;
  for (const input::Finger& f : frame->fingers) {
    if (f.pressed) tap(f.screen.x, f.screen.y);
  }
}

void debug_gesture_activator::tap(double x, double y) {
  const RuntimeState& st = runtime_state();
  const int q = screen_quarter(x, y, st.view_width, st.view_height);
  // The length test must come first: after a full sequence the count equals the length, and the
  // index would lie past the last quarter.
  const bool matches = entered_combinations < combination_size &&
                       combination[static_cast<std::size_t>(entered_combinations)] == static_cast<char>('0' + q);
  if (!matches) {
    // A wrong tap is not tried as the start of a new attempt: with "1423..." the taps 1, 4, 1
    // leave the count at 0, not 1.
    entered_combinations = 0;
    alarms[0] = -1;
    return;
  }
  ++entered_combinations;
  alarms[0] = clear_combination_timer;
  if (entered_combinations != combination_size) return;
  if (password_hash.empty()) {
    log::line("debug mode: no password is set, so it stays closed");
    return;
  }
  sdk::Prompts* prompts = app::platform().services.prompts;
  if (!prompts) return;
  input_password_id = prompts->ask_text("Enter password", "");
  send_debug_event("combination_entered");
}

void debug_gesture_activator::on_alarm(int index) {
  if (index == 0) entered_combinations = 0;
}

void debug_gesture_activator::on_async_dialog(const nlohmann::json& report) {
  const int id = prompt_answer_id(report);
  // 0 also marks a closed prompt in both id fields, so without this return such a report would
  // match one of them.
  if (id == 0) return;
  if (id == input_password_id) {
    // Cleared before the answer is judged, so a cancel or a wrong password ends the attempt and
    // the taps must be entered again.
    input_password_id = 0;
    if (!prompt_confirmed(report)) return;
    const auto result = report.find("result");
    const bool right = result != report.end() && result->is_string() &&
                       storage::password_matches(password_hash, result->get<std::string>());
    if (!right) {
      send_debug_event("password_entered_failed");  // the typed text goes nowhere
      return;
    }
    send_debug_event("password_entered");
    if (sdk::Prompts* prompts = app::platform().services.prompts) {
      input_diamonds_id = prompts->ask_integer("Count diamonds: ", progress_number("diamonds"));
    }
  } else if (id == input_diamonds_id) {
    input_diamonds_id = 0;
    if (!prompt_confirmed(report)) return;
    auto value = report.find("value");  // a number prompt's answer; the platform's is "result"
    if (value == report.end()) value = report.find("result");
    const double v = value != report.end() && value->is_number() ? value->get<double>() : -1;
    // The -1 used for a missing or non-number answer fails the range test, and the floor test
    // refuses fractions such as 12.5.
    if (!std::isfinite(v) || v != std::floor(v) || v < 0 || v > kMaxBalance) {
      log::line("debug mode: the balance must be a whole number from 0 to " + to_text(kMaxBalance) +
                "; nothing changed");
      return;
    }
    runtime_state().gameProgress["diamonds"] = v;
    save_setting();
  }
}

}  // namespace br::runtime
