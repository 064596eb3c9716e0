#pragma once
// Entity: the base of every entity type, with the fields every entity has and the virtual
// handlers the runtime calls. The order in which handlers run is documented once, in
// platform/engine/engine.h.
//
// Declaring a type:
//   class race_car : public car_universal {
//     BR_ENTITY_TYPE(race_car, car_universal)   // leaves the class body in "public:"
//     static void entity_vars(br::engine::Vars<race_car>& v) { v.add("speed", &race_car::speed); }
//     double speed = 0;
//     void on_step() override;
//   };
// A type must be default-constructible to be created; `entity_vars` is optional and adds to the
// variables of the parent type.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/handle.h"
#include "platform/engine/type_registry.h"

namespace br::engine {

class Runtime;
template <class T>
class Vars;

/// Number of frame timers (alarms) of every entity.
inline constexpr int kAlarmCount = 12;
/// Custom events are numbered 0 .. kUserEventCount - 1.
inline constexpr int kUserEventCount = 16;

/// The base of every entity type: identity, the fields every entity has, and the handlers the
/// runtime calls in the frame order (see runtime.h).
class Entity {
 public:
  using entity_self = Entity;                                ///< the type itself (BR_ENTITY sets it)
  static constexpr const char* entity_type_name = "Entity";  ///< registered name of the type
  /// The id of the base type (0).
  static TypeId static_type();
  /// Position, depth, look and timers: the variables every entity has by name.
  static void entity_vars(Vars<Entity>& vars);

  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // ---- identity ----
  /// The entity's most derived registered type.
  virtual TypeId type() const { return static_type(); }
  /// The registered name of type() ("race_car").
  const std::string& type_name() const;
  /// True when the entity's type is `base` or derives from it.
  bool is_a(TypeId base) const;
  /// True when the entity is a T (or derives from it).
  template <class T>
  bool is() const {
    return is_a(T::static_type());
  }
  /// This entity as a T when it is one, else nullptr.
  template <class T>
  T* as() {
    return is<T>() ? static_cast<T*>(this) : nullptr;
  }
  /// Unique within a runtime, counted from 100001 in creation order; never reused.
  std::uint64_t id() const { return id_; }
  /// False from the moment destroy() (or the scene end) began to end the entity.
  bool alive() const { return !dead_; }
  /// A handle to this entity.
  Handle<Entity> handle() const { return Handle<Entity>::from_parts(slot_, generation_); }
  /// A typed handle; empty when the entity is not a T.
  template <class T>
  Handle<T> handle_as() const {
    return is<T>() ? Handle<T>::from_parts(slot_, generation_) : Handle<T>();
  }
  /// The runtime that made this entity.
  Runtime& runtime() const { return *runtime_; }

  // ---- actions ----
  /// Ends the entity now: marks it dead, runs on_destroy and on_clean_up; freed after the phase.
  void destroy();
  /// Runs custom event n (0..15) now; out of range or dead: nothing.
  void event_user(int n);
  /// Sets timer i to the frames of that many seconds at the runtime's frame rate.
  void set_alarm_seconds(int i, double seconds);
  /// In a draw handler: the logic steps this entity lived through since the previous drawn
  /// frame (1 while every frame is drawn, more when the host stepped frames without drawing
  /// them). Every count, timer and pulse a draw handler advances moves by this much, so it
  /// keeps the game's pace on a device that skips draws. 0 outside the draw phases.
  int draw_steps() const;

  // ---- shape ----
  /// Whether the point (of the layer the entity is drawn in) lies in its collision shape;
  /// an entity without a shape covers nothing.
  virtual bool covers(double /*px*/, double /*py*/) const { return false; }

  // ---- variables by name (string lookups: not for every frame; see VarRef) ----
  /// The registered variable of that name, else an extra variable of this entity, else none.
  std::optional<double> var(std::string_view name) const;
  /// Writes a registered variable, else an extra one (made when missing and `create` is true).
  /// Returns false when nothing was written.
  bool set_var(std::string_view name, double value, bool create = true);

  // ---- fields every entity has ----
  double x = 0;             ///< position, pixels (scene or screen layer, as the type draws)
  double y = 0;             ///< position, pixels, y down
  double xstart = 0;        ///< position at creation
  double ystart = 0;        ///< position at creation
  double depth = 0;         ///< draw order: larger depth is drawn first (further back)
  bool persistent = false;  ///< survives scene changes
  bool visible = true;      ///< invisible entities get no draw handlers
  double image_alpha = 1;   ///< opacity 0..1
  double draw_scale = 1;    ///< overall drawing scale
  double image_xscale = 1;  ///< horizontal drawing scale
  double image_yscale = 1;  ///< vertical drawing scale
  double image_angle = 0;   ///< degrees, counter-clockwise on screen
  double image_index = 0;   ///< current animation frame (fractional)
  double image_speed = 0;   ///< frames advanced per frame; 0 stands still
  double image_number = 0;  ///< frames of the current animation; 0: not animated
  /// Frame timers: a timer set to N > 0 counts down once per frame in the timers phase and
  /// runs on_alarm(i) when it reaches 0, then rests at -1. Values <= 0 are off.
  std::array<int, kAlarmCount> alarms;

  // ---- handlers (all do nothing by default), in frame order where they belong to a phase ----
  /// Once, right after creation (inside `Runtime::create`).
  virtual void on_create() {}
  /// Once, when `destroy` ends the entity (not at a scene end).
  virtual void on_destroy() {}
  /// Once, last, whenever the entity ends: destroyed, left behind by a scene or at shutdown.
  virtual void on_clean_up() {}
  /// Early update, the frame's first phase.
  virtual void on_begin_step() {}
  /// Timers phase: alarm `index` reached 0.
  virtual void on_alarm(int /*index*/) {}
  /// Key phase, on frames when a key went down (the runtime's key check).
  virtual void on_key() {}
  /// The per-frame update.
  virtual void on_step() {}
  /// Late update, after the physics step.
  virtual void on_end_step() {}
  /// Draw on the scene layer (larger depth first); only visible entities.
  virtual void on_draw() {}
  /// Late draw on the scene layer.
  virtual void on_draw_end() {}
  /// Draw on the screen layer.
  virtual void on_draw_gui() {}
  /// The last screen-layer pass.
  virtual void on_draw_gui_end() {}
  /// Custom event `n` (0 .. kUserEventCount - 1), run at once by `event_user`.
  virtual void on_user_event(int /*n*/) {}
  /// A scene started (this entity was made by it or carried over as persistent).
  virtual void on_scene_start() {}
  /// The current scene is ending.
  virtual void on_scene_end() {}
  /// An asynchronous service report (adverts, sign-in, cloud store, remote configuration,
  /// in-app update), between frames.
  virtual void on_async_social(const nlohmann::json& /*report*/) {}
  /// An asynchronous dialog report (the answer of a prompt), between frames.
  virtual void on_async_dialog(const nlohmann::json& /*report*/) {}
  /// `image_index` wrapped past either end of the animation.
  virtual void on_animation_end() {}

 private:
  friend class Runtime;
  friend class VarRef;
  const double* find_extra(std::string_view name) const;

  Runtime* runtime_ = nullptr;
  std::uint64_t id_ = 0;
  std::uint64_t serial_ = 0;        // creation order within the runtime
  std::uint64_t made_at_step_ = 0;  // the runtime's logic steps when it was made
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  bool dead_ = false;
  std::vector<std::pair<std::string, double>> extra_vars_;
};

/// Builder of a type's named variables, given to `T::entity_vars`.
template <class T>
class Vars {
 public:
  /// A numeric (or boolean) field of T or of one of its bases.
  template <class B, class M>
  requires std::is_base_of_v<B, T> && std::is_arithmetic_v<M>
  void add(std::string name, M B::*field) {
    add(
        std::move(name), [field](const T& e) { return static_cast<double>(e.*field); },
        [field](T& e, double v) {
          if constexpr (std::is_same_v<M, bool>) {
            e.*field = v > 0.5;
          } else {
            e.*field = static_cast<M>(v);
          }
        });
  }
  /// A variable computed by functions.
  void add(std::string name, std::function<double(const T&)> get, std::function<void(T&, double)> set) {
    vars_.push_back(VarAccess{std::move(name),
                              [get = std::move(get)](const Entity& e) { return get(static_cast<const T&>(e)); },
                              [set = std::move(set)](Entity& e, double v) { set(static_cast<T&>(e), v); }});
  }
  std::vector<VarAccess> take() { return std::move(vars_); }

 private:
  std::vector<VarAccess> vars_;
};

namespace detail {
template <class T>
TypeId register_entity_type() {
  static_assert(std::is_base_of_v<Entity, T>, "entity types derive from br::engine::Entity");
  static_assert(std::is_same_v<typename T::entity_self, T>, "the entity type lacks BR_ENTITY_TYPE(Self, Parent)");
  const TypeId parent = T::entity_parent::static_type();
  Vars<T> vars;
  if constexpr (requires(Vars<T> & v) { T::entity_vars(v); }) T::entity_vars(vars);
  std::function<std::unique_ptr<Entity>()> make;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    make = [] { return std::unique_ptr<Entity>(new T()); };
  }
  return TypeRegistry::global().add(T::entity_type_name, parent, std::move(make), vars.take());
}
}  // namespace detail

/// The id of type T; registers T (and its parents) on first use.
template <class T>
TypeId type_id_of() {
  static const TypeId id = detail::register_entity_type<T>();
  return id;
}

/// Registers T now, so that it can be created by name before any other use of it.
template <class T>
TypeId register_type() {
  return T::static_type();
}

/// A handle to a derived type, checked once: empty when the entity is gone or is not a T.
template <class T>
Handle<T> handle_cast(const Handle<Entity>& h) {
  Entity* e = h.get();
  return e ? e->handle_as<T>() : Handle<T>();
}

}  // namespace br::engine

/// Declares an entity type: its name (the class name), its parent type and its type id.
#define BR_ENTITY_TYPE(Self, Parent)                                                     \
 public:                                                                                 \
  using entity_self = Self;                                                              \
  using entity_parent = Parent;                                                          \
  static constexpr const char* entity_type_name = #Self;                                 \
  static ::br::engine::TypeId static_type() { return ::br::engine::type_id_of<Self>(); } \
  ::br::engine::TypeId type() const override { return static_type(); }                   \
                                                                                         \
 public:
