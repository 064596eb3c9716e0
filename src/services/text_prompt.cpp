/*
 * Runs the game's own text and number prompts as a window drawn over the scene. Asking takes a
 * fresh id, opens the window and returns at once; the answer comes later as a dialog report
 * carrying that id. Each begin step the window takes typed text, keys and taps, and finish turns
 * OK, cancel or a scene change into the report and destroys it. While it lives, game touch is off
 * and the keyboard is its own; on_destroy gives touch back as it was found. Default and typed text
 * both pass through append_typed, which keeps the field within its limits.
 */
#include "services/text_prompt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/app/platform.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "platform/input/input.h"
#include "platform/text/bidi_runs.h"
#include "platform/text/utf8.h"
#include "runtime/controllers.h"
#include "runtime/runtime_state.h"
#include "ui/ui_elements.h"

namespace br::services {

namespace {

constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr gfx::Colour kPanel{77, 163, 232, 255};
constexpr gfx::Colour kField{255, 255, 255, 255};
constexpr gfx::Colour kOk{91, 194, 54, 255};
constexpr gfx::Colour kCancel{240, 71, 60, 255};
constexpr double kCaptionDy = -90, kCaptionLetters = 30, kFieldDy = -10, kFieldLetters = 32;
constexpr double kFieldWidth = 520, kFieldHeight = 64, kBorder = 4, kCaretBlinkFrames = 30, kCaretGap = 4;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts code points, not bytes: "é" stored as C3 A9 counts as one.
std::size_t char_count(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += !is_continuation(c);
  return n;
}

// Right-to-left text (its first strong letter is of a right-to-left script) ends on the left.
bool ends_on_the_left(const std::string& text) {
  return text::analyse_paragraph(text::decode_utf8(text)).right_to_left;
}

// The box is given by its centre and full size, and its edges count as inside.
bool inside(double px, double py, double cx, double cy, double w, double h) {
  return std::abs(px - cx) <= w / 2 && std::abs(py - cy) <= h / 2;
}

// The ink shape, 4 larger on each side, goes first and the fill covers its middle; what stays
// visible is the outline. The larger radius keeps the corners parallel.
void outlined_box(gfx::Renderer& r, double cx, double cy, double w, double h, double radius, gfx::Colour fill) {
  r.draw_round_rectangle(cx - w / 2 - kBorder, cy - h / 2 - kBorder, cx + w / 2 + kBorder, cy + h / 2 + kBorder,
                         radius + kBorder, kInk, 1);
  r.draw_round_rectangle(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, radius, fill, 1);
}

}  // namespace

// Works in whole characters, so a limit never cuts one in half. Unwanted characters are skipped
// and the rest still enter: with digits_only, "12a3" adds "123". Once the limit is reached,
// further characters are dropped.
void append_typed(std::string& text, const std::string& typed, bool digits_only) {
  const std::size_t limit = digits_only ? kNumberPromptMaxDigits : kTextPromptMaxChars;
  std::size_t count = char_count(text);
  for (std::size_t i = 0; i < typed.size();) {
    const auto lead = static_cast<unsigned char>(typed[i]);
    // The first byte tells the length of the sequence; a stray continuation byte is stepped over
    // as one.
    std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off at the end of the input is left out, so the read stays within typed.
    if (i + len > typed.size()) break;
    const bool control = lead < 0x20 || lead == 0x7F;
    const bool wanted = digits_only ? lead >= '0' && lead <= '9' : !control;
    if (wanted && count < limit) {
      text.append(typed, i, len);
      ++count;
    }
    i += len;
  }
}

void erase_last_char(std::string& text) {
  while (!text.empty() && is_continuation(static_cast<unsigned char>(text.back()))) text.pop_back();
  // The loop has removed the continuation bytes, and this removes the first byte: for "aé", A9
  // goes in the loop and C3 here, leaving "a".
  if (!text.empty()) text.pop_back();
}

int game_prompts::ask_text(const std::string& caption, const std::string& default_text) {
  // The id is taken before the window opens, and it is what the caller matches against "id" in the
  // dialog report.
  const int id = next_id_++;
  open_text_prompt(id, caption, default_text);
  return id;
}

int game_prompts::ask_integer(const std::string& title, double default_value) {
  const int id = next_id_++;
  open_number_prompt(id, title, default_value);
  return id;
}

namespace {

// Gives null when there is no runtime or the window could not be made. The caption and mode are
// set after creation, so callers must fill in the text and then call show_text.
text_prompt_window* open_prompt_window(int id, const std::string& caption, bool digits_only) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return nullptr;
  const runtime::RuntimeState& view = runtime::runtime_state();
  auto window = rt->create<text_prompt_window>(view.view_width / 2, view.view_height / 2, text_prompt_window::kDepth);
  text_prompt_window* w = window.get();
  if (!w) return nullptr;
  w->prompt_id = id;
  w->caption = caption;
  w->digits_only = digits_only;
  return w;
}

}  // namespace

void open_text_prompt(int id, const std::string& caption, const std::string& default_text) {
  text_prompt_window* w = open_prompt_window(id, caption, false);
  if (!w) return;
  // Kept as given, because cancel answers with it; the field gets a filtered and limited copy.
  w->default_text = default_text;
  w->text.clear();
  append_typed(w->text, default_text);
  w->show_text();
}

void open_number_prompt(int id, const std::string& caption, double default_value) {
  text_prompt_window* w = open_prompt_window(id, caption, true);
  if (!w) return;
  w->default_number = default_value;
  // Only a whole, non-negative number can be written with the digits the field accepts. For -5 or
  // 2.5 the field starts empty, while cancel still answers with the original default_number. Below
  // 1e15 a double holds every whole number exactly.
  const bool fits = std::isfinite(default_value) && default_value >= 0 && default_value == std::floor(default_value) &&
                    default_value < 1e15;
  w->default_text = fits ? br::to_text(default_value) : "";
  w->text.clear();
  append_typed(w->text, w->default_text, true);
  w->show_text();
}

void text_prompt_window::on_create() {
  blocker_ = ui::create_block_touchscreen(depth + 5, true, handle());
  // The window takes its own taps and keys: the buttons behind it hear neither.
  if (const runtime::mtPool* pool = runtime().first_of<runtime::mtPool>()) touch_was_enabled_ = pool->enable;
  // The previous state has to be read before this call, or on_destroy would restore "off" and
  // leave the game without touch.
  runtime::set_touch_enabled(false);
  const auto make = [&](double dy, double letters) {
    auto h = runtime().create<ui::text_drawer>(x, y + dy, depth - 1);
    if (ui::text_drawer* t = h.get()) {
      t->draw_in_gui = true;
      t->symbol_height = letters;
      t->max_width = kFieldWidth;
      t->max_width_value = kFieldWidth;
      t->visible = false;  // drawn by the window, over its panel
    }
    return h;
  };
  caption_text_ = make(kCaptionDy, kCaptionLetters);
  field_text_ = make(kFieldDy, kFieldLetters);
  if (app::Platform& p = app::platform(); p.set_text_input) {
    // The platform wants window pixels while the prompt is laid out in view units: a view 960 wide
    // in a window 1920 wide gives a factor of 2, and the field's 520 becomes 1040.
    const double sx = p.window.width / runtime::runtime_state().view_width;
    const double sy = p.window.height / runtime::runtime_state().view_height;
    p.set_text_input(true, static_cast<int>((x - kFieldWidth / 2) * sx), static_cast<int>((y + kFieldDy) * sy),
                     static_cast<int>(kFieldWidth * sx), static_cast<int>(kFieldHeight * sy));
  }
}

void text_prompt_window::show_text() {
  if (ui::text_drawer* t = caption_text_.get()) {
    t->color_text = gfx::c_white;
    t->color_outline = kInk;
    t->outline_width = 4;
    ui::refresh_text(*t, caption.empty() ? " " : caption);
  }
  if (ui::text_drawer* t = field_text_.get()) {
    t->color_text = kInk;
    // The composition is shown but not stored in text, so unfinished input never reaches the
    // answer. An empty field is passed on as one space.
    const std::string shown = text + composition;
    ui::refresh_text(*t, shown.empty() ? " " : shown);
  }
}

void text_prompt_window::on_begin_step() { take_input(); }

void text_prompt_window::take_input() {
  input::Frame* in = app::platform().input;
  if (!in || done_) return;
  bool changed = false;
  if (!in->text_typed.empty()) {
    append_typed(text, in->text_typed, digits_only);
    changed = true;
  }
  // A number prompt ignores compositions, so only finished digits show in it.
  const std::string composing = digits_only ? "" : in->text_composition;
  if (composing != composition) {
    composition = composing;
    changed = true;
  }
  // During a composition, backspace belongs to the input method, so the finished text before it is
  // left alone.
  if (in->pressed(input::Key::backspace) && composition.empty() && !text.empty()) {
    erase_last_char(text);
    changed = true;
  }
  // Both keys are read before take_keyboard hides them from everything else, this window included.
  const bool ok = in->pressed(input::Key::enter);
  const bool cancel = in->pressed(input::Key::escape);
  // The window owns the keyboard: the exit prompt, the screen builder and the developer keys
  // behind it hear none of this frame's keys.
  in->take_keyboard();
  if (changed) show_text();
  // The text typed in this frame is already in, so Enter sends it too. OK wins if both keys arrive
  // together.
  if (ok) return finish(true);
  if (cancel) return finish(false);
  for (const input::Finger& f : in->fingers) {
    // A button acts when the finger lifts, and only where it lifts.
    if (!f.released) continue;
    if (inside(f.screen.x, f.screen.y, x + kButtonDx, y + kButtonDy, kButtonWidth, kButtonHeight)) return finish(true);
    if (inside(f.screen.x, f.screen.y, x - kButtonDx, y + kButtonDy, kButtonWidth, kButtonHeight)) return finish(false);
  }
}

void text_prompt_window::finish(bool entered) {
  // Stops a second answer, for instance when the scene ends after OK was pressed but before the
  // window is gone.
  if (done_) return;
  // A number prompt's OK needs a number.
  if (entered && digits_only && text.empty()) return;
  done_ = true;
  // A number prompt with id 7 and "42" entered answers id 7, status 1, result 42 as a number.
  // Cancel gives status 0 and the default, so the result has the same type either way.
  nlohmann::json answer = {{"id", prompt_id}, {"status", entered ? 1 : 0}};
  if (digits_only)
    answer["result"] = entered ? std::strtod(text.c_str(), nullptr) : default_number;
  else
    answer["result"] = entered ? text : default_text;
  // Delivered between frames, like every platform answer.
  runtime().reports().push(ReportKind::dialog, std::move(answer));
  destroy();
}

void text_prompt_window::on_destroy() {
  if (app::Platform& p = app::platform(); p.set_text_input) p.set_text_input(false, 0, 0, 0, 0);
  runtime::set_touch_enabled(touch_was_enabled_);
  // The window made these three entities and has to remove them; a handle whose entity is already
  // gone gives null and is skipped.
  for (engine::Handle<engine::Entity> h :
       {engine::Handle<engine::Entity>(caption_text_), engine::Handle<engine::Entity>(field_text_), blocker_}) {
    if (engine::Entity* e = h.get()) e->destroy();
  }
}

// Leaving the scene counts as cancel, so the caller still gets an answer to its id.
void text_prompt_window::on_scene_end() { finish(false); }

void text_prompt_window::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  outlined_box(*r, x, y, kPanelWidth, kPanelHeight, 30, kPanel);
  outlined_box(*r, x, y + kFieldDy, kFieldWidth, kFieldHeight, 16, kField);
  if (ui::text_drawer* t = caption_text_.get()) t->draw_generated_text();
  // The text stands centred in the field: the caret blinks at its end (the left end for a
  // right-to-left script) and the composition, its last characters, is underlined.
  const std::string shown = text + composition;
  double width = 0;
  if (ui::text_drawer* t = field_text_.get()) {
    t->draw_generated_text();
    if (!shown.empty()) width = t->drawn_text_width() * t->scale;
  }
  // The text is centred, so its end lies half a width from x: to the right normally, to the left
  // for right-to-left scripts.
  const double side = ends_on_the_left(shown) ? -1 : 1;
  const double text_end = x + side * width / 2;
  if (!composition.empty()) {
    // The underline takes the composition's share of characters as its share of the width: 2 of 4
    // characters in a text 80 wide underline the last 40. With letters of unequal width this is an
    // approximation.
    const double share = static_cast<double>(char_count(composition)) / char_count(shown);
    const double under = y + kFieldDy + kFieldLetters / 2 + 2;
    r->draw_line(text_end - side * width * share, under, text_end, under, 3, kInk, 1);
  }
  // The caret shows for frames 0 to 29, hides for 30 to 59, and so on.
  if (static_cast<long long>(runtime().frame() / kCaretBlinkFrames) % 2 == 0) {
    const double caret_x = text_end + side * kCaretGap;
    r->draw_line(caret_x, y + kFieldDy - kFieldLetters / 2, caret_x, y + kFieldDy + kFieldLetters / 2, 3, kInk, 1);
  }
  // Cancel stands on the left and OK on the right, at the offsets take_input tests taps against;
  // moving a button means changing both places.
  outlined_box(*r, x - kButtonDx, y + kButtonDy, kButtonWidth, kButtonHeight, kButtonHeight / 2, kCancel);
  outlined_box(*r, x + kButtonDx, y + kButtonDy, kButtonWidth, kButtonHeight, kButtonHeight / 2, kOk);
  // A cross on cancel and a tick on OK: no words to read.
  const double cx = x - kButtonDx, cy = y + kButtonDy, s = 14;
  r->draw_line(cx - s, cy - s, cx + s, cy + s, 8, gfx::c_white, 1);
  r->draw_line(cx + s, cy - s, cx - s, cy + s, 8, gfx::c_white, 1);
  const double ox = x + kButtonDx, oy = y + kButtonDy;
  r->draw_line(ox - 18, oy, ox - 5, oy + 14, 8, gfx::c_white, 1);
  r->draw_line(ox - 5, oy + 14, ox + 20, oy - 14, 8, gfx::c_white, 1);
}

}  // namespace br::services
