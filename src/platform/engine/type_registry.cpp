/*
 * Builds a table where a type's id is its index. Adding a type copies its parent's lineage and
 * variables into it, so is_a and var_index read a single record without climbing the parent chain.
 * A parent must therefore be added before its children.
 */
#include "platform/engine/type_registry.h"

#include "platform/core/log.h"

namespace br::engine {

TypeRegistry& TypeRegistry::global() {
  // Constructed on the first call, so types registered during static initialisation find it ready.
  static TypeRegistry registry;
  return registry;
}

TypeId TypeRegistry::add(std::string name, TypeId parent, std::function<std::unique_ptr<Entity>()> make,
                         std::vector<VarAccess> own_vars) {
  auto type = std::make_unique<TypeInfo>();
  type->id = static_cast<TypeId>(types_.size());
  // Checked before the new type joins types_, so it cannot match itself.
  if (find(name) != kNoType) {
    br::log::line("entity type name registered twice: " + name);
  }
  type->name = std::move(name);
  type->make = std::move(make);
  type->lineage.push_back(type->id);
  if (const TypeInfo* up = info(parent)) {
    type->parent = parent;
    // If the base is 0, its child 1 and the new type 2, the lineage becomes 2, 1, 0.
    type->lineage.insert(type->lineage.end(), up->lineage.begin(), up->lineage.end());
    type->vars = up->vars;
  }
  for (auto& var : own_vars) {
    // A subclass may re-register a parent's name to give it another meaning: the newer wins.
    bool replaced = false;
    for (auto& existing : type->vars) {
      if (existing.name == var.name) {
        // Overwritten in place, so the variable keeps the index it has in the parent.
        existing = var;
        replaced = true;
      }
    }
    if (!replaced) type->vars.push_back(std::move(var));
  }
  types_.push_back(std::move(type));
  return types_.back()->id;
}

const TypeInfo* TypeRegistry::info(TypeId id) const {
  // Also catches kNoType, which is how the base type ends up without a parent record.
  if (id < 0 || id >= size()) return nullptr;
  return types_[static_cast<size_t>(id)].get();
}

TypeId TypeRegistry::find(std::string_view name) const {
  for (const auto& type : types_) {
    if (type->name == name) return type->id;
  }
  return kNoType;
}

bool TypeRegistry::is_a(TypeId type, TypeId base) const {
  const TypeInfo* t = info(type);
  if (!t) return false;
  for (TypeId ancestor : t->lineage) {
    if (ancestor == base) return true;
  }
  return false;
}

int TypeRegistry::var_index(TypeId type, std::string_view name) const {
  const TypeInfo* t = info(type);
  if (!t) return -1;
  for (size_t i = 0; i < t->vars.size(); ++i) {
    if (t->vars[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace br::engine
