#pragma once
// gas_pedal and btn_jump: a screen-fixed gas pedal and a jump button kept in the scene layer
// by following the view (nothing creates them).
#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::race {

class gas_pedal : public ui::mtObj {
  BR_ENTITY_TYPE(gas_pedal, ui::mtObj)
  bool pressed = false;
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw() override;
  void on_mt_press() override;
  void on_mt_global_release() override;
};

class btn_jump : public ui::mtObj {
  BR_ENTITY_TYPE(btn_jump, ui::mtObj)
  void on_create() override;
  void on_end_step() override;
  void on_draw() override;
  void on_key() override;
  void on_mt_press() override;
  /// The jump: a hop when grounded, else once per flight a full turn.
  void on_user_event(int n) override;
};

}  // namespace br::race
