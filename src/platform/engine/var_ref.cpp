/*
 * Looks a variable's accessor up once in bind, so that get and set go straight through it and fall
 * back to a search by name only when none was found.
 */
#include "platform/engine/var_ref.h"

namespace br::engine {

VarRef VarRef::bind(Handle<Entity> target, std::string_view name) {
  VarRef ref;
  ref.target_ = target;
  ref.name_ = std::string(name);
  if (const Entity* e = target.get()) {
    const TypeRegistry& types = TypeRegistry::global();
    const int index = types.var_index(e->type(), name);
    // The VarRef keeps this pointer, so the registry's vars must stay where they are afterwards.
    if (index >= 0) ref.access_ = &types.info(e->type())->vars[static_cast<size_t>(index)];
  }
  return ref;
}

std::optional<double> VarRef::get() const {
  const Entity* e = target_.get();
  if (!e) return std::nullopt;
  if (access_) return access_->get(*e);
  if (const double* extra = e->find_extra(name_)) return *extra;
  return std::nullopt;
}

bool VarRef::set(double value) const {
  Entity* e = target_.get();
  if (!e) return false;
  if (access_) {
    access_->set(*e, value);
    return true;
  }
  return e->set_var(name_, value, true);
}

}  // namespace br::engine
