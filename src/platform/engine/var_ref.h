#pragma once
// VarRef: one named numeric variable of one entity, resolved once. Tweens and references keep a
// VarRef and read or write it every frame without a string lookup (registered variables); an
// extra variable (a name the type does not register) costs a short scan of the entity's extras.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"

namespace br::engine {

class VarRef {
 public:
  /// Refers to nothing.
  VarRef() = default;
  /// The variable `name` of the entity behind `target` (registered by its type, else an extra
  /// variable of that entity, which a first set() makes). An empty or dead target gives a
  /// reference that reads nothing and writes nothing.
  static VarRef bind(Handle<Entity> target, std::string_view name);

  /// The value, or none when the entity is gone or lacks the variable.
  std::optional<double> get() const;
  /// Writes the value; false when the entity is gone.
  bool set(double value) const;
  /// True while the entity lives and has the variable.
  bool exists() const { return get().has_value(); }

  Handle<Entity> target() const { return target_; }
  const std::string& name() const { return name_; }

 private:
  Handle<Entity> target_;
  const VarAccess* access_ = nullptr;  // registered variable, or nullptr for an extra one
  std::string name_;
};

}  // namespace br::engine
