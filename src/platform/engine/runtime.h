#pragma once
// Runtime: owns the entities of the game, steps the frame phases, keeps the scenes, the report
// queue, the frame rate, the clock and the game's random generator. The frame order and the
// meaning of every handler are documented in platform/engine/engine.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/currenton.h"
#include "platform/core/report_queue.h"
#include "platform/engine/entity.h"
#include "platform/engine/random.h"

namespace br::engine {

/// What a runtime starts with.
struct RuntimeOptions {
  double frame_rate = 60;  ///< frames per second (30, 60, 90, 120)
  std::uint64_t seed = 0;  ///< seed of the game's random generator
  /// Microseconds since start; empty: a steady clock started with the runtime.
  std::function<std::int64_t()> clock_us;
};

/// The four draw phases of a frame, in order.
enum class DrawPass { draw, late_draw, screen, screen_last };

/// A scene: its name, its size in pixels and the code run when it starts.
struct Scene {
  std::string name;                           ///< registered name ("rm_main_menu")
  double width = 0;                           ///< pixels
  double height = 0;                          ///< pixels
  std::function<void(class Runtime&)> start;  ///< may be empty
};

/// The runtime current while it lives (core::Currenton): handles resolve through
/// Runtime::current(), the one constructed last that still exists.
class Runtime : public core::Currenton<Runtime> {
 public:
  explicit Runtime(RuntimeOptions options = {});
  /// Ends every entity (on_clean_up in creation order) and frees it.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // ---- entities ----
  /// Makes a T at (x, y) with that depth and runs its on_create at once.
  template <class T>
  Handle<T> create(double x, double y, double depth) {
    static_assert(std::is_same_v<typename T::entity_self, T>, "the entity type lacks BR_ENTITY_TYPE(Self, Parent)");
    return handle_cast<T>(create(T::static_type(), x, y, depth));
  }
  /// Makes an entity of a registered type; an unknown or abstract type logs one line and makes
  /// nothing. Entities made while the runtime shuts down are not made.
  Handle<Entity> create(TypeId type, double x, double y, double depth);
  /// Makes an entity of the type of that name ("race_car"); see create(TypeId, ...).
  Handle<Entity> create(std::string_view type_name, double x, double y, double depth);
  /// Ends the entity now (on_destroy, then on_clean_up); dead entities are left alone.
  void destroy(Entity& entity);
  void destroy(Handle<Entity> handle);
  /// The entity behind the handle while it lives.
  template <class T>
  T* get(Handle<T> handle) const {
    return static_cast<T*>(resolve(handle.slot(), handle.generation()));
  }
  /// Entities alive now.
  int count() const { return living_; }
  /// The living entity with that id (Entity::id()), or nullptr; a constant-time look-up, for
  /// code that names entities by id, such as the owners of physics bodies.
  Entity* find_by_id(std::uint64_t id) const;
  /// The living entity with that id when it is a T (subclasses included), else nullptr.
  template <class T>
  T* find_by_id(std::uint64_t id) const {
    Entity* e = find_by_id(id);
    return e && e->is_a(T::static_type()) ? static_cast<T*>(e) : nullptr;
  }

  // ---- walks: creation order over a snapshot that skips the dead and the newly made ----
  /// Calls fn(Entity&) for every living entity. A fn that returns bool stops the walk by
  /// returning false.
  template <class F>
  void for_each(F&& fn) {
    walk(kNoType, std::forward<F>(fn));
  }
  /// Calls fn(T&) for every living entity of type T or of a type derived from it.
  template <class T, class F>
  void for_each_of(F&& fn) {
    walk(T::static_type(), [&](Entity& e) { return invoke_walker(fn, static_cast<T&>(e)); });
  }
  /// Calls fn(Entity&) for every living entity of that type or of a type derived from it.
  template <class F>
  void for_each_of_type(TypeId type, F&& fn) {
    walk(type, std::forward<F>(fn));
  }
  /// The number of living entities of type T (subclasses included).
  template <class T>
  int count_of() const {
    return count_of_type(T::static_type());
  }
  int count_of_type(TypeId type) const;
  /// Whether a living entity of that type (subclasses included) covers the point
  /// (Entity::covers).
  bool covered_by(TypeId type, double x, double y) const;
  /// Every living entity that covers the point, in creation order.
  std::vector<Entity*> entities_at(double x, double y) const;
  /// The first made living entity of type T (subclasses included), or nullptr.
  template <class T>
  T* first_of() const {
    return static_cast<T*>(first_of_type(T::static_type()));
  }
  Entity* first_of_type(TypeId type) const;
  /// Handles to every living T, in creation order.
  template <class T>
  std::vector<Handle<T>> all_of() const {
    std::vector<Handle<T>> out;
    for (Entity* e : order_) {
      if (!e->dead_ && e->is_a(T::static_type())) out.push_back(Handle<T>::from_parts(e->slot_, e->generation_));
    }
    return out;
  }
  /// Living entities in draw order: larger depth first, equal depths in creation order.
  /// `visible_only` leaves out the invisible ones, as the draw phases do.
  std::vector<Entity*> draw_order(bool visible_only = true) const;

  // ---- frames ----
  /// One whole frame: step_logic(), draw_frame() when `draw`, then end_frame().
  void step_frame(bool draw = true);
  /// Early update, timers, key presses, per-frame update, physics, late update, animation.
  void step_logic();
  /// Draw, late draw, screen-layer draw, last screen-layer pass.
  void draw_frame();
  /// Asynchronous reports, then a pending scene change; counts the frame.
  void end_frame();
  /// Frames completed (end_frame calls) since start.
  std::uint64_t frame() const { return frame_; }
  /// step_logic calls since start.
  std::uint64_t steps() const { return steps_; }
  /// During a draw phase: the logic steps since the previous drawn frame, this frame's
  /// included; 0 outside the draw phases. Entity::draw_steps() is the form handlers use.
  int steps_since_draw() const { return drawing_ ? static_cast<int>(steps_ - steps_at_last_draw_) : 0; }

  /// Frames per second; 60 unless changed.
  double frame_rate() const { return frame_rate_; }
  /// Sets the frames per second (positive; other values are ignored with a log line).
  void set_frame_rate(double frames_per_second);
  /// Whole frames of a duration in seconds at the current frame rate.
  long long frames(double seconds) const;
  /// Microseconds since start, from the injected clock.
  std::int64_t now_us() const { return clock_(); }

  /// Called at the physics point of every frame (between update and late update); the physics
  /// glue steps the world and runs its contact handlers there.
  void set_physics_step(std::function<void()> step) { physics_step_ = std::move(step); }
  /// Called at the start of each draw phase, so the host can switch the renderer to the scene
  /// layer (draw, late draw) or the screen layer (screen-layer draw, last screen pass).
  void set_draw_pass_hook(std::function<void(DrawPass)> hook) { draw_pass_hook_ = std::move(hook); }
  /// Asked once per frame: whether a key went down this frame (and was not consumed); the key
  /// phase runs only then. Empty: no key phase.
  void set_key_check(std::function<bool()> any_key_pressed) { key_check_ = std::move(any_key_pressed); }

  /// The queue every platform service reports through; delivered at end_frame().
  br::ReportQueue& reports() { return reports_; }

  /// The game's random generator.
  Random& random() { return random_; }
  /// The seed the runtime started with (the generator may have been seeded again since).
  std::uint64_t seed() const { return seed_; }

  // ---- scenes ----
  /// Registers (or replaces) a scene.
  void add_scene(std::string name, double width, double height, std::function<void(Runtime&)> start);
  bool has_scene(std::string_view name) const { return find_scene(name) != nullptr; }
  /// Changes to that scene at the end of the frame; the last call in a frame wins. An unknown
  /// name logs one line and changes nothing.
  void goto_scene(std::string_view name);
  /// Starts the current scene again at the end of the frame.
  void restart_scene();
  /// Changes scene now; for the host's first scene and for tests, never inside a frame.
  void start_scene(std::string_view name);
  /// The current scene's name ("" before the first scene).
  const std::string& scene_name() const { return scene_.name; }
  double scene_width() const { return scene_.width; }
  double scene_height() const { return scene_.height; }
  /// The scene the end of this frame changes to, or "" when none.
  const std::string& pending_scene() const { return pending_scene_; }

 private:
  friend Entity* detail::resolve_handle(std::uint32_t, std::uint32_t);
  struct Slot {
    std::unique_ptr<Entity> entity;
    std::uint32_t generation = 0;
  };
  // Keeps freeing away while a walk runs.
  struct WalkGuard {
    explicit WalkGuard(Runtime& rt) : rt(rt) { ++rt.walk_depth_; }
    ~WalkGuard() { --rt.walk_depth_; }
    Runtime& rt;
  };

  template <class F, class E>
  static bool invoke_walker(F& fn, E& e) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, E&>, bool>) {
      return fn(e);
    } else {
      fn(e);
      return true;
    }
  }
  template <class F>
  void walk(TypeId type, F&& fn) {
    WalkGuard guard(*this);
    const size_t n = order_.size();  // entities made during the walk come after n
    for (size_t i = 0; i < n; ++i) {
      Entity* e = order_[i];
      if (e->dead_ || (type != kNoType && !e->is_a(type))) continue;
      if (!invoke_walker(fn, *e)) break;
    }
  }

  Entity* resolve(std::uint32_t slot, std::uint32_t generation) const;
  const Scene* find_scene(std::string_view name) const;
  void run_phase(void (Entity::*handler)());
  void run_draw_phase(DrawPass pass, void (Entity::*handler)());
  void run_alarms();
  void advance_animations();
  void deliver_reports();
  void change_scene(const Scene& scene);
  void end_quietly(Entity& entity);  // scene end: on_clean_up only
  void collect();                    // frees the dead when no walk runs

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_slots_;
  std::vector<Entity*> order_;                        // creation order; the dead stay until collected
  std::unordered_map<std::uint64_t, Entity*> by_id_;  // every entity not yet freed
  int living_ = 0;
  bool has_dead_ = false;
  int walk_depth_ = 0;
  bool shutting_down_ = false;
  bool in_frame_ = false;
  bool changing_scene_ = false;
  std::uint64_t next_id_ = 100001;
  std::uint64_t next_serial_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t steps_ = 0;               // step_logic calls since start
  std::uint64_t steps_at_last_draw_ = 0;  // steps_ when the previous draw_frame ran
  bool drawing_ = false;

  double frame_rate_ = 60;
  std::function<std::int64_t()> clock_;
  std::function<void()> physics_step_;
  std::function<void(DrawPass)> draw_pass_hook_;
  std::function<bool()> key_check_;
  br::ReportQueue reports_;
  std::uint64_t seed_ = 0;
  Random random_;

  std::vector<Scene> scenes_;
  Scene scene_;
  std::string pending_scene_;
};

}  // namespace br::engine
