#pragma once
// The table of entity types: a small integer id per type, its name, its parent type and the
// numeric variables that tweens and references reach by name. Types register themselves on
// first use (see BR_ENTITY_TYPE in entity.h); the table lives for the whole process.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace br::engine {

class Entity;

/// Small integer naming an entity type; ids are dense from 0 (0 is the base type "Entity").
using TypeId = int;

/// No type: the parent of the base type, and the answer of a failed name lookup.
inline constexpr TypeId kNoType = -1;

/// Getter and setter of one named numeric variable of an entity type. Values are doubles;
/// integer fields truncate toward zero on write and booleans read 1/0 and take "> 0.5" as true.
struct VarAccess {
  std::string name;
  std::function<double(const Entity&)> get;
  std::function<void(Entity&, double)> set;
};

/// Everything the runtime knows about one entity type.
struct TypeInfo {
  TypeId id = kNoType;
  std::string name;                               ///< e.g. "race_car"
  TypeId parent = kNoType;                        ///< kNoType only for the base type
  std::vector<TypeId> lineage;                    ///< this type, its parent, ..., the base
  std::function<std::unique_ptr<Entity>()> make;  ///< empty for types that cannot be made
  std::vector<VarAccess> vars;                    ///< the parent's variables first, then own
};

/// Process-wide table of entity types.
class TypeRegistry {
 public:
  /// The one table of the process.
  static TypeRegistry& global();

  /// Adds a type and returns its id. A second type with an existing name still gets its own id,
  /// but name lookups keep finding the first (one log line says so).
  TypeId add(std::string name, TypeId parent, std::function<std::unique_ptr<Entity>()> make,
             std::vector<VarAccess> own_vars);

  /// The type of that id, or nullptr for an unknown id.
  const TypeInfo* info(TypeId id) const;
  /// The id of the type of that name, or kNoType.
  TypeId find(std::string_view name) const;
  /// True when `type` is `base` or derives from it.
  bool is_a(TypeId type, TypeId base) const;
  /// Index of the variable of that name in the type's `vars`, or -1.
  int var_index(TypeId type, std::string_view name) const;
  /// Number of registered types.
  int size() const { return static_cast<int>(types_.size()); }

 private:
  std::vector<std::unique_ptr<TypeInfo>> types_;  // pointers stay put while the table grows
};

}  // namespace br::engine
