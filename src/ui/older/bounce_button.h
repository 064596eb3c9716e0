#pragma once
// Two older press-animated buttons. A press shrinks the button to 95% and back over ten
// steps of 0.1; on the ninth frame after the press, back at full size, it runs its custom
// event 15 (its action). `bounce_button` clicks and blocks every other bounce_button from the
// press to the action; `bounce_text_button` does neither and lines itself up at scene start.
#include "ui/touch_pool.h"

namespace br::ui {

/// The custom event a bounce button's action runs in.
inline constexpr int kBounceActionEvent = 15;

class bounce_button : public mtObj {
  BR_ENTITY_TYPE(bounce_button, mtObj)
  double btn_pos = 0;          ///< 0 idle; 0.1 .. 1 during the press animation
  double btn_delta_pos = 0.1;  ///< step of btn_pos per frame
  double btn_start_scale = 0;  ///< the scale when pressed
  double btn_end_scale = 0;    ///< 95% of it
  bool btn_frozen = false;     ///< presses are ignored
  bool btn_auto_align = true;  ///< (text buttons) line up at scene start
  int btn_align_type = 0;

  void on_mt_press() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui() override;

 protected:
  /// The press look and its start; `lock` clicks, freezes and switches the others off.
  void start_press(bool lock);
  void advance(bool unlock);

 private:
  std::uint64_t press_frame_ = 0;
};

class bounce_text_button : public bounce_button {
  BR_ENTITY_TYPE(bounce_text_button, bounce_button)
  void on_mt_press() override;
  void on_step() override;
  void on_destroy() override {}
  void on_scene_start() override;
};

/// Moves `entity` by the older view offset (type 0 only): points right of the view's centre
/// move left by view_x, others right by it (and the same for y).
void align_ui(engine::Entity& entity, int type);

/// An element that follows the finger that holds it, keeping its offset.
class draggable : public mtObj {
  BR_ENTITY_TYPE(draggable, mtObj)
  bool md = false;  ///< held
  double md_x = 0;  ///< offset from the finger to the element
  double md_y = 0;
  void on_mt_press() override;
  void on_step() override;
  void on_mt_global_release() override;
  void on_draw() override;
  void on_draw_gui() override;
};

}  // namespace br::ui
