#pragma once
// sp_hanging_bridge: planks welded in a chain from the bridge's own anchor to a far anchor at
// `end_pos`, sagging and swinging under a car; the bridge draws the ropes and the planks.
// A bridge shorter than two planks is refused when it initialises (one log line, no bodies).
#include <vector>

#include "platform/engine/handle.h"
#include "platform/physics/handles.h"
#include "race/world/map_object.h"

namespace br::race {

/// One plank of a hanging bridge; its body moves under physics and its position follows it.
class hanging_bridge_planks : public engine::Entity {
  BR_ENTITY_TYPE(hanging_bridge_planks, engine::Entity)
  /// 0..2: which of the plank pictures it shows.
  int plank_image = 0;
  phys::BodyId body;
  /// Takes position and angle from the body.
  void on_end_step() override;
  void on_clean_up() override;
};

/// Height of a plank, px (0 without the pictures): the deck's top lies this far above the
/// bridge's anchors.
double hanging_bridge_plank_height();

/// The far anchor of a hanging bridge.
class hanging_bridge_end : public engine::Entity {
  BR_ENTITY_TYPE(hanging_bridge_end, engine::Entity)
  phys::BodyId body;
  void on_clean_up() override;
};

class sp_hanging_bridge : public map_object {
  BR_ENTITY_TYPE(sp_hanging_bridge, map_object)
  /// Far anchor offset from the bridge (the entry's `end_pos`), px.
  double end_x = 0, end_y = 0;
  /// The planks, left to right, and the far anchor.
  std::vector<engine::Handle<hanging_bridge_planks>> planks_arr;
  engine::Handle<hanging_bridge_end> bridge_end_id;
  /// Height of the ropes above the planks' middle line, px.
  double rope_offset = 0;
  /// Half the rope picture's height, px.
  double rope_half_height = 6;
  phys::BodyId body;
  /// The weld joints: bridge–plank, plank–plank and plank–anchor.
  std::vector<phys::JointId> joints;

  void init() override;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
  void on_scene_end() override { destroy(); }
};

}  // namespace br::race
