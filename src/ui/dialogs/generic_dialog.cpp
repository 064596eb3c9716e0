/*
 * Turns a dialog's name into a description of its buttons, text and pictures, then creates one
 * entity for each and places it from fixed tables. The dialog keeps handles to these parts and to
 * its touch blocker, and destroying the dialog destroys them too. A tap runs the action stored in
 * the button, which is mostly a function from the dialog actions. Label and text images are made
 * on first use and kept in session state, so dialogs share them. Depth falls from the blocker
 * through the panel and buttons to the text and pictures.
 */
#include "ui/dialogs/generic_dialog.h"

#include <array>
#include <map>

#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/state_store.h"
#include "platform/gfx/image_registry.h"
#include "platform/gfx/renderer.h"
#include "platform/text/style.h"
#include "runtime/images.h"
#include "ui/dialogs/dialog_actions.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::ui {

namespace {

constexpr const char* kPanelImage = "spr_dlg_panel";
constexpr const char* kOwnButtonImage = "spr_dlg_button";
constexpr const char* kLongButtonFile = "UI/dlg/btn_l_size.png";
constexpr const char* kLongButtonName = "spr_btn_long";
constexpr double kLabelLetterPx = 36;
constexpr double kTextLetterPx = 33;
constexpr double kTextWrapPx = 600;
constexpr double kPressedScale = 0.95;

using Pos = std::pair<double, double>;
// Slots 0 and 1 serve "rate_us", 2 "exit", 3 "no_inet" and 4 to 6 the three buttons of
// "start_lang". Reordering the table moves the buttons of every dialog whose indices shift.
constexpr std::array<Pos, 7> kButtonPositions = {
    {{294, 449.5}, {639, 449.5}, {512, 430.5}, {512, 441.5}, {241, 458.5}, {512, 458.5}, {783, 458.5}}};
constexpr std::array<Pos, 4> kTextPositions = {{{512, 152.5}, {512, 224.5}, {512, 298.5}, {512, 288.5}}};
constexpr std::array<Pos, 3> kPicturePositions = {{{512, 279.5}, {512, 175.5}, {512, 169.5}}};

template <std::size_t N>
Pos position_in(const std::array<Pos, N>& table, int index) {
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // one. With seven entries, index 6 is the last valid one and 7 gives (0, 0).
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : Pos{0, 0};
}

// What a label or text image of the dialogs says, by its index.
const std::map<int, std::string>& dialog_texts() {
  // The keys are the label and text numbers used in dialog_spec; a number used there without an
  // entry here shows the placeholder image.
  static const std::map<int, std::string> texts = {
      {6, "RATE"},
      {7, "OK"},
      {8, "No internet connection.\nCheck your network and try again!"},
      {10, "FEEDBACK"},
      {11, "Do you like the game?\nGive it five stars!"},
      {14, "Do you want to leave the game?"},
      {17, "RETRY"},
      {18, "ENGLISH"},
      {19, "OTHER"},
      {20, "The voices could not be downloaded.\nTry again or keep English voices."},
  };
  return texts;
}

// The session's rasterised dialog texts by index.
struct DialogTexts {
  // Keyed by text index, so the "OK" label, index 7, is rasterised once for both "no_inet" and
  // "exit".
  std::map<int, RasterisedText> images;
};

gfx::ImageId placeholder() {
  gfx::Renderer* r = app::renderer();
  return r ? r->images().placeholder() : 0;
}

gfx::ImageId atlas_image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->images().find(name) : 0;
}

enum class ButtonLook { own, long_button };

struct ButtonSpec {
  int index;
  ButtonLook look;
  int label;
  std::function<void()> action;
};
struct TextSpec {
  int index;
  int text;
};
struct PictureSpec {
  int index;
  const char* file;
  const char* name;
};
// dialog_spec fills this by position, so the order of the fields here and in the part specs must
// match its braces.
struct DialogSpec {
  std::vector<ButtonSpec> buttons;
  TextSpec text;
  std::vector<PictureSpec> pictures;
};

// Fills `out` for a known name; for another it returns false and leaves `out` as it was.
bool dialog_spec(std::string_view name, DialogSpec& out) {
  const auto feedback = [] {
    // The hook is looked up when the button is tapped, not when the dialog is built, so one
    // installed in between is still used.
    const auto& hook = dialog_actions_state().hooks.send_feedback;
    if (hook) {
      hook();
    } else {
      log::line("feedback: there is no feedback service on this platform");
    }
  };
  if (name == "no_inet") {
    out = {{{3, ButtonLook::long_button, 7, dialog_ok}}, {2, 8}, {{1, "UI/dlg/spr_dlg5_6.png", "no_inet"}}};
  } else if (name == "exit") {
    out = {{{2, ButtonLook::long_button, 7, yes_exit}}, {1, 14}, {}};
  } else if (name == "rate_us") {
    out = {{{0, ButtonLook::own, 6, rate_app}, {1, ButtonLook::long_button, 10, feedback}},
           {0, 11},
           {{0, "UI/dlg/spr_pic_dlg7_7.png", "spr_dlg_pic"}}};
  } else if (name == "start_lang") {
    out = {{{4, ButtonLook::own, 17, retry_download},
            {5, ButtonLook::own, 18, def_lang},
            {6, ButtonLook::own, 19, another_lang}},
           {3, 20},
           {{2, "UI/dlg/spr_dlg5_6.png", "no_inet"}}};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::pair<double, double> get_btn_pos(int index) { return position_in(kButtonPositions, index); }
std::pair<double, double> get_text_pos(int index) { return position_in(kTextPositions, index); }
std::pair<double, double> get_pic_pos(int index) { return position_in(kPicturePositions, index); }

std::string dialog_text(int index) {
  const auto& texts = dialog_texts();
  const auto it = texts.find(index);
  return it == texts.end() ? std::string() : it->second;
}

gfx::ImageId dialog_text_image(int index) {
  const std::string text = dialog_text(index);
  // These checks come before the cache is touched, so a placeholder given for want of a renderer
  // or rasteriser is not remembered, and a later call can still make the real image.
  if (text.empty() || !app::renderer() || !app::platform().rasteriser) return placeholder();
  auto& images = core::current_state<DialogTexts>().images;
  auto it = images.find(index);
  if (it == images.end()) {
    // One line of fewer than 12 bytes counts as a button label and gets the larger letters:
    // "FEEDBACK" has 8 and is drawn at 36, while the exit question has 30 and is drawn at 33.
    const bool label = text.find('\n') == std::string::npos && text.size() < 12;
    it = images
             .emplace(index,
                      _text_to_sprite(text, label ? kLabelLetterPx : kTextLetterPx, text::style_bold, kTextWrapPx))
             .first;
  }
  // An entry with image 0 stays in the map, so later calls answer the placeholder without
  // rasterising again.
  return it->second.image ? it->second.image : placeholder();
}

// ---- generic_dialog ----

void generic_dialog::on_create() {
  mt_gui = true;
  sprite_index = 0;  // the panel takes no touch of its own; the blocker behind it does
  // The blocker joins the parts, so it disappears with the dialog and cannot go on holding back
  // touches afterwards.
  if (auto blocker = create_block_touchscreen(depth + 5, true, handle())) parts.push_back(blocker);
}

// The name is resolved before anything changes, so an unknown one leaves the dialog untouched. New
// parts are appended to those already there, so a dialog is meant to be filled once.
bool get_dialog(generic_dialog& dialog, std::string_view name) {
  DialogSpec spec;
  if (!dialog_spec(name, spec)) return false;
  engine::Runtime& rt = dialog.runtime();
  // This dialog has to be answered with one of its buttons, so the back key is switched off. The
  // entity it owns is destroyed, and the screen's "obj" is set to -1 so that it names no entity.
  if (name == "start_lang") {
    dialog.track_back_key = false;
    dialog.image_xscale = dialog.image_yscale = 1;
    if (engine::Entity* owned = dialog.ist.get()) owned->destroy();
    if (engine::Entity* screen = dialog.scr.get()) screen->set_var("obj", -1, false);
  }
  for (const ButtonSpec& b : spec.buttons) {
    auto made = rt.create<generic_dialog_button>(dialog.x, dialog.y, dialog.depth - 1);
    generic_dialog_button* button = made.get();
    if (!button) continue;
    button->ind = b.index;
    button->spr = dialog_text_image(b.label);
    button->use = b.action;
    button->sprite_index = b.look == ButtonLook::long_button ? runtime::loadSprite(kLongButtonFile, kLongButtonName)
                                                             : atlas_image(kOwnButtonImage);
    // The table position replaces the dialog's own position given at creation: parts sit at
    // absolute layout coordinates and do not follow the dialog when it moves.
    std::tie(button->x, button->y) = get_btn_pos(b.index);
    dialog.parts.push_back(made);
  }
  auto made_text = rt.create<generic_dialog_text>(dialog.x, dialog.y, dialog.depth - 2);
  if (generic_dialog_text* text = made_text.get()) {
    text->ind = spec.text.index;
    text->spr_text = dialog_text_image(spec.text.text);
    text->col = kDialogTextColour;
    std::tie(text->x, text->y) = get_text_pos(spec.text.index);
    dialog.parts.push_back(made_text);
  }
  for (const PictureSpec& p : spec.pictures) {
    auto made = rt.create<generic_dialog_picture>(dialog.x, dialog.y, dialog.depth - 3);
    generic_dialog_picture* picture = made.get();
    if (!picture) continue;
    picture->ind = p.index;
    picture->sprite_index = runtime::loadSprite(p.file, p.name);
    std::tie(picture->x, picture->y) = get_pic_pos(p.index);
    dialog.parts.push_back(made);
  }
  return true;
}

void generic_dialog::on_user_event(int n) {
  if (n == 0) destroy();
}

void generic_dialog::on_alarm(int index) {
  // Raises the flag that retry_download lowered when it showed its notice.
  if (index == 2) toast = true;
}

void generic_dialog::on_destroy() {
  for (auto& part : parts) {
    // A part may already be gone, in which case its handle gives null and is skipped.
    if (engine::Entity* e = part.get()) e->destroy();
  }
  parts.clear();
}

void generic_dialog::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The panel image is looked up by name here because sprite_index is kept at 0 for the sake of
  // touch handling.
  r->draw_image_ext(atlas_image(kPanelImage), 0, x, y, image_xscale, image_yscale, 0, gfx::c_white, image_alpha);
}

// ---- parts ----

void generic_dialog_button::on_create() { mt_gui = true; }

void generic_dialog_button::on_mt_release_over() {
  if (use) use();
}

void generic_dialog_button::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  // The button shrinks only while a touch holds it and is still over it. The label's 3 pixel lift
  // shrinks as well, to 2.85, so label and button scale as one.
  const double s = mt_devId_p >= 0 && mt_over ? kPressedScale : 1;
  r->draw_image_ext(sprite_index, 0, x, y, s, s, 0, gfx::c_white, image_alpha);
  r->draw_image_ext(spr, 0, x, y - 3 * s, s, s, 0, gfx::c_white, image_alpha);
}

void generic_dialog_text::on_draw_gui() {
  if (gfx::Renderer* r = app::renderer()) r->draw_image_ext(spr_text, 0, x, y, 1, 1, 0, col, image_alpha);
}

void generic_dialog_picture::on_draw_gui() {
  if (gfx::Renderer* r = app::renderer()) r->draw_image_ext(sprite_index, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
}

}  // namespace br::ui
