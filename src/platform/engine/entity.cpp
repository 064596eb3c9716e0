/*
 * Registers the base entity type with its named variables, and implements the entity's actions and
 * its access to variables by name. Reads and writes by name try the type's variable table first
 * and the entity's own extra list second, so a registered name hides an extra one. Destruction,
 * alarm lengths and draw step counts go through the runtime pointer; while it is null they do
 * nothing or give 0.
 */
#include "platform/engine/entity.h"

#include <algorithm>
#include <climits>

#include "platform/engine/runtime.h"

namespace br::engine {

TypeId Entity::static_type() {
  // Registration runs once, on the first call, with no parent and no maker function.
  static const TypeId id = [] {
    Vars<Entity> vars;
    entity_vars(vars);
    return TypeRegistry::global().add(entity_type_name, kNoType, nullptr, vars.take());
  }();
  return id;
}

void Entity::entity_vars(Vars<Entity>& vars) {
  vars.add("x", &Entity::x);
  vars.add("y", &Entity::y);
  vars.add("xstart", &Entity::xstart);
  vars.add("ystart", &Entity::ystart);
  vars.add("depth", &Entity::depth);
  vars.add("persistent", &Entity::persistent);
  vars.add("visible", &Entity::visible);
  vars.add("image_alpha", &Entity::image_alpha);
  vars.add("draw_scale", &Entity::draw_scale);
  vars.add("image_xscale", &Entity::image_xscale);
  vars.add("image_yscale", &Entity::image_yscale);
  vars.add("image_angle", &Entity::image_angle);
  vars.add("image_index", &Entity::image_index);
  vars.add("image_speed", &Entity::image_speed);
  vars.add("image_number", &Entity::image_number);
}

Entity::Entity() { alarms.fill(-1); }

Entity::~Entity() = default;

const std::string& Entity::type_name() const { return TypeRegistry::global().info(type())->name; }

bool Entity::is_a(TypeId base) const { return TypeRegistry::global().is_a(type(), base); }

void Entity::destroy() {
  if (runtime_) runtime_->destroy(*this);
}

void Entity::event_user(int n) {
  if (dead_ || n < 0 || n >= kUserEventCount) return;
  on_user_event(n);
}

void Entity::set_alarm_seconds(int i, double seconds) {
  if (i < 0 || i >= kAlarmCount || !runtime_) return;
  const long long frames = runtime_->frames(seconds);
  // Clamped before narrowing: a frame count above the int range becomes INT_MAX, and one below -1
  // becomes -1, which leaves the timer off.
  alarms[static_cast<size_t>(i)] = static_cast<int>(std::clamp<long long>(frames, -1, INT_MAX));
}

int Entity::draw_steps() const {
  if (!runtime_) return 0;
  // Made during the steps since the last draw: only the steps from its making count (it was
  // made in the logic of step made_at_step_, or between frames before the next one).
  const std::uint64_t lived = runtime_->steps() - made_at_step_ + 1;
  // Made at step 10 and drawn at step 12, an entity has lived 3; with 5 steps since the last draw
  // it gets 3, while one made at step 2 gets 5.
  return static_cast<int>(std::min<std::uint64_t>(lived, static_cast<std::uint64_t>(runtime_->steps_since_draw())));
}

const double* Entity::find_extra(std::string_view name) const {
  for (const auto& [key, value] : extra_vars_) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::optional<double> Entity::var(std::string_view name) const {
  const TypeRegistry& types = TypeRegistry::global();
  const int index = types.var_index(type(), name);
  if (index >= 0) return types.info(type())->vars[static_cast<size_t>(index)].get(*this);
  if (const double* extra = find_extra(name)) return *extra;
  return std::nullopt;
}

bool Entity::set_var(std::string_view name, double value, bool create) {
  const TypeRegistry& types = TypeRegistry::global();
  const int index = types.var_index(type(), name);
  if (index >= 0) {
    // The setter converts to the field's type: 0.4 written to a bool such as visible stores false,
    // 0.6 stores true.
    types.info(type())->vars[static_cast<size_t>(index)].set(*this, value);
    return true;
  }
  if (const double* extra = find_extra(name)) {
    *const_cast<double*>(extra) = value;
    return true;
  }
  if (!create) return false;
  // Reached only after both look-ups miss, which keeps extra names unique. Growing the vector can
  // move its values, so pointers from find_extra must not be kept across this.
  extra_vars_.emplace_back(std::string(name), value);
  return true;
}

}  // namespace br::engine
