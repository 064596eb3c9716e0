#pragma once
// Pieces the menu windows (prize chest, profile, settings, volume) are built from: their texts,
// buttons whose label they draw themselves, the look of a button that waits for the network,
// and the ink colour of their titles.
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus::windows {

inline constexpr gfx::Colour kInk{31, 36, 64, 255};
inline constexpr gfx::Colour kFieldInk{40, 44, 64, 255};

/// How a window text looks; set before it is rendered.
struct TextLook {
  double letter_height = 20;
  double wrap_width = 500;
  double width_limit = -1;
  int halign = 1;  ///< 0 left, 1 centre, 2 right
  int valign = 1;  ///< 0 top, 1 centre, 2 bottom
  gfx::Colour colour = kInk;
  double outline = 0;  ///< outline width in kInk; 0 none
  bool underline = false;
  bool numbers = false;  ///< the number font, whatever the language
  bool upscale = true;
  bool screen_layer = false;
};

/// The text a text element is given for `text`: a blank for an empty text (an element given
/// no text would look its empty key up).
std::string shown_text(const std::string& text);

/// A text element at (x, y) showing `text`, rendered at once.
engine::Handle<ui::text_drawer> make_text(const std::string& text, double x, double y, double depth,
                                          const TextLook& look);

/// A one-touch button with its label hidden in text_id: the button draws the label after its
/// image, `label_dx` right of its centre (times the press scale), at its press scale and alpha.
engine::Handle<ui::castomize_button> make_labelled_button(double x, double y, double depth, const char* image,
                                                          const std::string& label, double label_dx,
                                                          const TextLook& look);

/// A button drawn greyed out (the shader shd_desaturateB) with the no-network icon pulsing
/// over (icon_x, icon_y) while offline, or the turning loading dots while `loading`.
void draw_waiting_button(ui::castomize_button& b, bool offline, double icon_x, double icon_y, double icon_scale,
                         double dots_scale, double pulse_amplitude);

/// The close button of a scene-layer window at (x, y): its release and the back key run `close`.
engine::Handle<ui::castomize_button> make_close_button(double x, double y, double depth, std::function<void()> close);

/// Time in milliseconds since the run started (the pulses and turning dots follow it).
double now_ms();

}  // namespace br::menus::windows
