/*
 * Moves entity variables toward their end values one update at a time and calls a function after
 * the last step. create_tween stores a shared record in the manager's map, keyed by entity and
 * variable, and on_begin_step advances those records before the delayed tasks. A task due in the
 * same update therefore sees the values just written. Time is counted in updates, using the frame
 * rate at creation, so a later rate change does not rescale a running tween.
 */
#include "runtime/tweens.h"

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

tween_manager* tween_manager::instance() {
  engine::Runtime* rt = engine::Runtime::current();
  return rt ? rt->first_of<tween_manager>() : nullptr;
}

void tween_manager::on_create() {
  persistent = true;
  tweens.clear();
  tasks.clear();
}

void tween_manager::on_begin_step() {
  advance_tweens();
  run_tasks(tasks);
}

void tween_manager::advance_tweens() {
  std::vector<std::string> keys;
  keys.reserve(tweens.size());
  for (const auto& [key, record] : tweens) keys.push_back(key);
  const bool paused = runtime_state().now_paused;

  // The walk uses a copy of the keys because an end function may add or remove tweens. Each key is
  // looked up again, and a tween added under a new key waits for the next update.
  for (size_t i = keys.size(); i-- > 0;) {
    auto found = tweens.find(keys[i]);
    if (found == tweens.end()) continue;
    // Holding the shared pointer keeps the record alive while its own end function replaces or
    // erases the map entry.
    std::shared_ptr<tween_task_constructor> tween = found->second;
    if (tween->is_paused && paused) continue;
    // A duration of 3 writes progress 1/3, 2/3 and 1 on three updates, and the fourth runs the end
    // function. A duration of 0 goes straight there, with no write and no division by zero.
    if (tween->elapsedTime < tween->duration) {
      tween->elapsedTime += 1;
      const double progress = tween->elapsedTime / tween->duration;
      const double factor = tween->animCurve ? tween->animCurve(progress) : progress;
      tween->variable.set(tween->startValue + (tween->endValue - tween->startValue) * factor);
      continue;
    }
    run_guarded(tween->endFunction);
    // An end function may have started a new tween under the same key: that one stays.
    found = tweens.find(keys[i]);
    if (found != tweens.end() && found->second == tween) tweens.erase(found);
  }
}

std::string tween_key(const engine::Entity& entity, std::string_view variable) {
  return std::to_string(entity.id()) + "_" + std::string(variable);
}

std::shared_ptr<tween_task_constructor> create_tween(engine::Handle<engine::Entity> entity, std::string_view variable,
                                                     double end_value, double seconds, CurveChannel curve,
                                                     std::function<void()> end_function,
                                                     std::optional<double> start_value) {
  engine::Entity* target = entity.get();
  if (!start_value && target) start_value = target->var(variable);
  if (!start_value) return nullptr;
  tween_manager* manager = tween_manager::instance();
  if (!manager) {
    log::line("create_tween: no tween_manager; the tween is dropped");
    return nullptr;
  }
  auto tween = std::make_shared<tween_task_constructor>();
  tween->targetObj = entity;
  tween->targetProp = std::string(variable);
  tween->endValue = end_value;
  tween->duration = duration_frames(seconds, manager->runtime().frame_rate());
  tween->animCurve = std::move(curve);
  tween->endFunction = std::move(end_function);
  tween->startValue = *start_value;
  tween->variable = engine::VarRef::bind(entity, variable);
  // An entity already gone has no identifier left; its handle names it as uniquely. The tween
  // counts on without writing and still runs its end function.
  const std::string key = target ? tween_key(*target, variable)
                                 : "gone" + std::to_string(entity.slot()) + ":" + std::to_string(entity.generation()) +
                                       "_" + std::string(variable);
  manager->tweens[key] = tween;
  return tween;
}

}  // namespace br::runtime
