#pragma once
// The race's pedals: the brake at the bottom left and the gas at the bottom right of the screen
// layer, touch elements that any finger held on them holds, so both work at once. Each frame a
// pedal writes its flag on the player's car; while a modal window is open it is locked and
// writes false.
//
// gas_pedal and btn_jump: a screen-fixed gas pedal and a jump button kept in the scene layer
// by following the view (nothing creates them).
#include "platform/engine/engine.h"
#include "ui/ui_elements.h"

namespace br::race {

/// Which flag of the player's car a pedal drives.
enum class Pedal { brake, gas };

/// One frame of a pedal: locked while a modal blocker exists, then the car's flag from
/// whether a finger holds it.
void pedal_step(ui::castomize_button& pedal, Pedal which);

/// The brake and gas pedals at `depth`.
engine::Handle<ui::castomize_button> create_brake_pedal(double depth);
engine::Handle<ui::castomize_button> create_gas_pedal(double depth);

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
