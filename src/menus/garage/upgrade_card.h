#pragma once
// The upgrade card frame_upgrade: one per part (0 power, 1 wheels, 2 suspension, 3 nitro) in
// the garage's screen layer. It shows the part, its level out of 20 and the coins of the next
// level for the car of the carousel's shown page; a tap buys that level when the coins
// suffice, or opens the free-upgrade dialog when the card carries the free offer.
#include <string>

#include "platform/anim/particle_system.h"
#include "ui/ui_elements.h"

namespace br::menus {

class frame_upgrade : public ui::castomize_button {
  BR_ENTITY_TYPE(frame_upgrade, ui::castomize_button)

  int detail_type = 0;                            ///< the part shown: 0 power, 1 wheels, 2 suspension, 3 nitro
  std::string car_name_string = "-1";             ///< the car shown ("-1" before the first refresh)
  int level = 1;                                  ///< the part's level now (1..20)
  double price_int = 0;                           ///< coins of the next level (last value kept at the top)
  std::string price_string;                       ///< the price as shown: grouped digits, "MAX" or "-"
  bool is_max_level = false;                      ///< the part is at level 20
  bool for_sale = false;                          ///< the next level has a valid price
  bool is_available_to_buy = false;               ///< for sale and the coins suffice (every frame)
  bool for_free = false;                          ///< the card carries the free-upgrade offer
  engine::Handle<ui::text_drawer> for_free_text;  ///< the offer's badge text (none otherwise)
  engine::Handle<ui::text_drawer> level_text_id;  ///< "L/20"
  engine::Handle<ui::text_drawer> price_text;     ///< the price, drawn by the card
  anim::ParticleSystem particles;                 ///< the purchase burst, drawn over the screen layer
  anim::EmitterId emitter = 0;

  /// Shows the card for car `car_id` (see the file comment); hides it while the car is locked.
  void refresh_values(const std::string& car_id);
  /// Buys the next level with coins; nothing when it is not for sale or not affordable.
  void buy_upgrade();
  /// A tap that the finger ended over the card.
  void tapped();
  /// The free upgrade of this card's part after its video: no coins, no sound; saved.
  void grant_free();

  /// The card's per-frame update and screen-layer drawing (its step and draw hooks).
  void step_card();
  void draw_card();

  void on_user_event(int n) override;
  void on_draw_gui_end() override;

 private:
  void build_texts();
  void set_shown(bool shown);
};

/// Makes a card of part `detail_type` at (x, y) of the screen layer and runs its custom event 0.
engine::Handle<frame_upgrade> create_upgrade_card(int detail_type, double x, double y);

/// Every card on screen shows car `car_id` (the carousel's page turns and unlocks).
void refresh_upgrade_cards(const std::string& car_id);

}  // namespace br::menus
