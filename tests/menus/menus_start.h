#pragma once
// The menus as start-up leaves them in a runtime: the persistent touch pool and text atlas
// owner, the scenes, and the UI toolkit's and the menus' hooks.
#include "menus/install.h"
#include "platform/engine/engine.h"
#include "runtime/scenes.h"
#include "ui/install.h"
#include "ui/text_atlas.h"
#include "ui/touch_pool.h"

namespace br::menus::testing {

inline void start_menus(engine::Runtime& rt) {
  if (auto* pool = rt.create<ui::touch_pool>(0, 0, 0).get()) pool->persistent = true;
  if (auto* texts = rt.create<ui::text_atlas_controller>(0, 0, 0).get()) texts->persistent = true;
  runtime::register_scenes(rt);
  ui::install();
  install();
}

}  // namespace br::menus::testing
