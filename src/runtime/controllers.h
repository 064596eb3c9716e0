#pragma once
// The persistent controllers that start-up creates and whose behaviour later parts of the game
// fill in. Each lives for the whole run.
#include "platform/engine/engine.h"

namespace br::runtime {

/// Base of the controllers: persistent from creation.
class persistent_controller : public engine::Entity {
  BR_ENTITY_TYPE(persistent_controller, engine::Entity)
  void on_create() override { persistent = true; }
};

/// Store and readiness reports of the platform services.
class app_store_controller : public persistent_controller {
  BR_ENTITY_TYPE(app_store_controller, persistent_controller)
};

/// Remote configuration values.
class remote_vars : public persistent_controller {
  BR_ENTITY_TYPE(remote_vars, persistent_controller)
};

/// The touch dispatcher; `enable` false suspends touch input and the back key for buttons.
class mtPool : public persistent_controller {
  BR_ENTITY_TYPE(mtPool, persistent_controller)
  bool enable = true;
};

/// The sound registry.
class sound_manager : public persistent_controller {
  BR_ENTITY_TYPE(sound_manager, persistent_controller)
};

/// Render targets shared between screens.
class surfaces_controller : public persistent_controller {
  BR_ENTITY_TYPE(surfaces_controller, persistent_controller)
};

/// Analytics over the run and the scene flow.
class analytics : public persistent_controller {
  BR_ENTITY_TYPE(analytics, persistent_controller)
};

/// Sign-in and the cloud copy of the progress.
class User_Login_ : public persistent_controller {
  BR_ENTITY_TYPE(User_Login_, persistent_controller)
};

/// The advertising controller.
class mediation : public persistent_controller {
  BR_ENTITY_TYPE(mediation, persistent_controller)
};

/// Switches touch input on or off (through mtPool, when it exists).
void set_touch_enabled(bool enabled);

}  // namespace br::runtime
