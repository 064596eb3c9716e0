#pragma once
// The game's scenes, registered by name with their sizes and start code.
#include "platform/engine/engine.h"

namespace br::runtime {

/// Width and height of every scene: the design view.
inline constexpr double kSceneWidth = 1024;
inline constexpr double kSceneHeight = 575;

/// Registers rm_start, rm_free_res, terrain_room, the menu scenes and the three older scenes
/// that no scene change reaches (rm_menu, rm_parental, rm_langSel).
void register_scenes(engine::Runtime& runtime);

}  // namespace br::runtime
