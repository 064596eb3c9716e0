#pragma once
// The game's own text and number prompts: a window on the screen layer with the caption, the
// text being typed (the input method's composition shown underlined after it, the caret at its
// end on the side the script ends) and OK and cancel buttons. The keyboard and the input method
// type through the platform's text input. While the window is open it owns the keyboard: Enter
// is OK, Escape cancels, Backspace deletes the last character, and no key reaches anything
// behind it (the back key's exit prompt, the developer keys). The answer comes as a dialog
// report {"id", "status": 1 entered / 0 cancelled, "result": the text or the number (the
// default when cancelled)} between frames. The message box and the blocking prompt stay with
// the platform's prompts.
#include <string>

#include "platform/sdk/prompts.h"
#include "ui/text_drawer.h"

namespace br::services {

/// Longest answer, in characters (code points).
inline constexpr std::size_t kTextPromptMaxChars = 64;
/// Longest number, in digits: every whole number of 15 digits is exact in a double.
inline constexpr std::size_t kNumberPromptMaxDigits = 15;

class game_prompts : public sdk::Prompts {
 public:
  /// `platform_prompts` answers the message box and the blocking prompt.
  explicit game_prompts(sdk::Prompts& platform_prompts) : platform_(platform_prompts) {}

  int show_message(const std::string& text) override { return platform_.show_message(text); }
  int ask_integer(const std::string& title, double default_value) override;
  int ask_text(const std::string& caption, const std::string& default_text) override;
  std::optional<std::string> ask_text_now(const std::string& caption, const std::string& default_text) override {
    return platform_.ask_text_now(caption, default_text);
  }

 private:
  sdk::Prompts& platform_;
  int next_id_ = 100001;  // apart from the platform prompts' ids
};

class text_prompt_window : public engine::Entity {
  BR_ENTITY_TYPE(text_prompt_window, engine::Entity)
  static constexpr double kDepth = -5000;
  /// Panel and button sizes, pixels of the screen layer.
  static constexpr double kPanelWidth = 620, kPanelHeight = 300;
  static constexpr double kButtonWidth = 150, kButtonHeight = 64, kButtonDx = 110, kButtonDy = 90;

  int prompt_id = 0;
  bool digits_only = false;  ///< the number prompt: only 0-9 are typed, the answer is a number
  std::string caption;
  std::string default_text;
  double default_number = 0;  ///< the number prompt's answer when cancelled
  std::string text;           ///< what the player typed so far
  std::string composition;    ///< what the input method composes now

  /// Sends the answer and closes the window.
  void finish(bool entered);
  /// Takes this frame's typing, keys and taps (run at every early update).
  void take_input();
  /// Renders the caption and the field's text again.
  void show_text();

  void on_create() override;
  void on_begin_step() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_draw_gui() override;

 private:
  engine::Handle<ui::text_drawer> caption_text_;
  engine::Handle<ui::text_drawer> field_text_;
  engine::Handle<engine::Entity> blocker_;
  bool touch_was_enabled_ = true;
  bool done_ = false;
};

/// Opens the text prompt with that id; the answer comes as its dialog report.
void open_text_prompt(int id, const std::string& caption, const std::string& default_text);
/// Opens the number prompt with that id, pre-filled with the default (a whole number from 0
/// up to kNumberPromptMaxDigits digits; anything else starts it empty).
void open_number_prompt(int id, const std::string& caption, double default_value);
/// Appends typed text, dropping control characters, up to kTextPromptMaxChars characters;
/// `digits_only`: only the digits 0-9, up to kNumberPromptMaxDigits.
void append_typed(std::string& text, const std::string& typed, bool digits_only = false);
/// Removes the last character (a whole UTF-8 sequence).
void erase_last_char(std::string& text);

}  // namespace br::services
