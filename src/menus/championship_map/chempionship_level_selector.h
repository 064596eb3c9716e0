#pragma once
// The championship map: the ladder of tournaments as a road over hills, seen through the
// championship menu's sky-shaped frame. One icon per tournament stands on the road: locked
// ahead of the player, open with the play button at the current tournament, and showing the
// place won behind. The player drags the road sideways with inertia; a tap on any icon glides
// it back to the play button; the play button starts the current tournament in the garage.
//
// The map draws everything into its own render target of the stretched frame's size, cut to
// the sky mask's shape: the still clouds, the far hills (at 0.15 of the road's speed), the
// icons, the road segments and the play button; then the frame over it. The icons and the
// play button only take touches.
#include <vector>

#include "menus/championship_map/level_states.h"
#include "menus/championship_map/map_scroll.h"
#include "platform/engine/engine.h"
#include "platform/gfx/types.h"
#include "ui/touch_pool.h"

namespace br::menus {

class chempionship_level_selector;

/// Icon places of one road segment: x from the segment's left edge, y from the base line.
inline constexpr double kIconPlaces[kIconsPerSegment][2] = {{108, -276}, {269, -153}, {397, -224},
                                                            {545, -130}, {708, -314}, {826, -202}};
/// The road's base line below the map's top on the design view, pixels.
inline constexpr double kMapBaseLinePx = 517;
/// The play button stands this far below the current icon, pixels.
inline constexpr double kPlayBelowIconPx = 65;
/// Depth of the map (its icons one step in front, the play button two).
inline constexpr double kMapDepth = -15;

/// One tournament's icon: takes touches where the map draws it.
class chempionship_level_icon : public ui::mtObj {
  BR_ENTITY_TYPE(chempionship_level_icon, ui::mtObj)
  int level = 0;  ///< tournament index from 0
  int place = kPlaceWithoutResult;
  bool is_marker = false;  ///< bobs (locked icons and the current one)
  level_icon_kind kind = level_icon_kind::locked;
  engine::Handle<chempionship_level_selector> map;

  void on_step() override;
  void on_scene_end() override;
  void on_mt_press() override;
  void on_mt_release_over() override;
};

/// The play button under the current tournament's icon.
class chempionship_level_play_button : public ui::mtObj {
  BR_ENTITY_TYPE(chempionship_level_play_button, ui::mtObj)
  engine::Handle<chempionship_level_selector> map;

  void on_step() override;
  void on_scene_end() override;
  void on_mt_press() override;
  void on_mt_release_over() override;
};

class chempionship_level_selector : public ui::mtObj {
  BR_ENTITY_TYPE(chempionship_level_selector, ui::mtObj)
  int total_levels_count = 15;
  int current_level = 0;
  /// Pitch of the road segments: the road image's width less one pixel, so neighbours overlap.
  double chempionat_levels_sprite_width = 1023;
  /// The stretched frame's size: the design frame plus the view's extra width and height.
  double frame_width = 1024;
  double frame_height = 575;
  /// The road's base line below the map's top.
  double base_line = kMapBaseLinePx;
  map_scroll scroll;

  gfx::ImageId spr_frame = 0, spr_sky = 0, spr_road = 0, spr_cloud_0 = 0, spr_cloud_1 = 0, spr_cloud_2 = 0;
  gfx::ImageId spr_block = 0, spr_open = 0, spr_place = 0, spr_play = 0;
  /// The masked picture of the map, made again whenever it has been lost.
  gfx::TargetId surface = 0;

  std::vector<engine::Handle<chempionship_level_icon>> icons;
  engine::Handle<chempionship_level_play_button> play_button;

  /// Builds the icons and the play button and scrolls to the current tournament.
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
  void on_scene_end() override;
  void on_mt_press() override;
  void on_mt_global_release() override;

  /// Ends a drag: drops the holding finger and clears left_pressed.
  void end_drag();
  /// Glides the road so that the play button comes to the middle of the (stretched) frame, where
  /// the building also centres the current icon.
  void glide_to_play_button();
  /// Whether a scene point lies in the frame's box.
  bool in_frame(double px, double py) const { return hit_test(px, py); }
  /// Moves the icons and the play button with the road; icons outside the frame are hidden.
  void place_elements();
  /// Renders the map into `surface` (made first when missing).
  void render_surface();
};

/// The championship map with its top-left corner at scene (x, y), at depth kMapDepth.
engine::Handle<chempionship_level_selector> create_chempionship_level_selector(double x, double y);

/// Starts the current tournament: its first race, the track it names, then the garage.
void start_current_tournament();

}  // namespace br::menus
