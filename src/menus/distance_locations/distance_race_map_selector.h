#pragma once
// The carousel of the distance-race menu: one location at a time, its preview framed with its
// name below, a progress bar of the player's best distance with four rank marks above, two
// arrows that step round the three locations, and in the middle the play button, or the lock
// with the price while the location is locked. The play button enters the garage with the
// location's endless-track template as the race's track; the lock buys the location when the
// balance allows, and never starts a race.
#include <array>

#include "menus/distance_locations/location_rules.h"
#include "platform/engine/engine.h"
#include "ui/text_drawer.h"
#include "ui/touch_pool.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Depth of the carousel and its arrows; its texts and badge stand one step in front.
inline constexpr double kLocationCarouselDepth = -15;

class distance_race_map_selector : public ui::mtObj {
  BR_ENTITY_TYPE(distance_race_map_selector, ui::mtObj)

  /// The entry shown (an index of kDistanceLocations).
  int map_index = 0;
  /// The shown location is locked.
  bool draw_lock = false;
  /// The best distance over every location as a part of the full bar, 0 to 1.
  double progress_distance = 0;
  /// The "new" badge at the button's top right; shown while the shown location is marked new.
  engine::Handle<ui::simple_decoration> new_track_sign;
  /// Per entry: its name below the preview (visible only for the entry shown) and its price
  /// (hidden; the carousel draws it while the lock shows).
  std::array<engine::Handle<ui::text_drawer>, kDistanceLocationCount> name_texts;
  std::array<engine::Handle<ui::text_drawer>, kDistanceLocationCount> price_texts;
  /// "openFor", hidden; the carousel draws it while the lock shows.
  engine::Handle<ui::text_drawer> buy_map_text;
  engine::Handle<ui::castomize_button> left_arrow;
  engine::Handle<ui::castomize_button> right_arrow;

  /// The entry shown.
  const distance_location& shown() const { return kDistanceLocations[static_cast<size_t>(map_index)]; }

  /// Steps to the next (forward) or previous location, wrapping; saves the choice.
  void change_map(bool forward);
  /// A release over the button: buys the shown location while it is locked, else enters it.
  void buy_or_enter();

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_mt_press() override;
  void on_mt_release_over() override;
  void on_scene_end() override;
  void on_destroy() override;

 private:
  void show_entry();
  void enter();
};

/// Makes the carousel with its button point at (x, y) of the scene.
engine::Handle<distance_race_map_selector> create_location_carousel(double x, double y);

}  // namespace br::menus
