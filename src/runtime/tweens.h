#pragma once
// Tweens: move one numeric variable of one entity from a start value to an end value over some
// seconds, optionally along a curve, then run an end function. tween_manager, a persistent
// controller, owns the tweens and the delayed tasks and advances both at its early update.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "runtime/tasks.h"

namespace br::runtime {

/// A curve channel: progress 0..1 to a factor (values beyond 0..1 carry past the ends).
using CurveChannel = std::function<double(double)>;

/// One tween.
struct tween_task_constructor {
  engine::Handle<engine::Entity> targetObj;  ///< the entity whose variable moves
  std::string targetProp;                    ///< the variable's name
  double endValue = 0;                       ///< value at the end
  double duration = 0;                       ///< frames (seconds × frame rate at creation)
  double elapsedTime = 0;                    ///< frames done
  CurveChannel animCurve;                    ///< empty: linear
  std::function<void()> endFunction;         ///< run once after the last value; may be empty
  double startValue = 0;                     ///< value at progress 0
  bool is_paused = false;                    ///< stands still while now_paused is true

  /// Sets is_paused and returns the record, to chain after create_tween.
  tween_task_constructor& is_paused_tween(bool flag) {
    is_paused = flag;
    return *this;
  }

  engine::VarRef variable;  ///< the target variable, resolved once
};

class tween_manager : public engine::Entity {
  BR_ENTITY_TYPE(tween_manager, engine::Entity)
  /// Tweens by key: entity id, "_", variable name (one tween per entity and variable).
  std::map<std::string, std::shared_ptr<tween_task_constructor>> tweens;
  /// Delayed tasks in creation order.
  std::vector<task_constructor> tasks;

  /// The living tween_manager, or nullptr.
  static tween_manager* instance();

  void on_create() override;
  void on_begin_step() override;

  /// One tween pass: every key present at its start, last to first.
  void advance_tweens();
};

/// The key of a tween: the entity's id, "_", the variable.
std::string tween_key(const engine::Entity& entity, std::string_view variable);

/// Starts a tween of `variable` on `entity` to `end_value` over `seconds`. Without a start
/// value the variable's current value is used; when there is none (no such variable, entity
/// gone) nothing is made and nullptr returned. A tween of the same entity and variable is
/// replaced, and its end function never runs.
std::shared_ptr<tween_task_constructor> create_tween(engine::Handle<engine::Entity> entity, std::string_view variable,
                                                     double end_value, double seconds, CurveChannel curve = {},
                                                     std::function<void()> end_function = {},
                                                     std::optional<double> start_value = {});

}  // namespace br::runtime
