/*
 * Keeps entities in slots and drives them through frames. Creating one enters it in a slot, the
 * creation-order list and the id map; ending it only marks it dead, and collect() frees it once no
 * walk is running, so a handler can destroy entities, its own included, in the middle of a phase.
 * A frame runs the logic phases, optionally the draw passes, and then end_frame, which delivers
 * reports and applies a pending scene change. Scene changes requested inside a frame are stored by
 * name until that point.
 */
#include "platform/engine/runtime.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace br::engine {

namespace {
// Generations are unique in the process: a handle from one runtime never matches another's.
std::uint32_t g_next_generation = 1;

std::function<std::int64_t()> steady_clock_from_now() {
  const auto start = std::chrono::steady_clock::now();
  return [start] {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
  };
}
}  // namespace

Entity* detail::resolve_handle(std::uint32_t slot, std::uint32_t generation) {
  const Runtime* current = Runtime::current();
  return current ? current->resolve(slot, generation) : nullptr;
}

// A frame rate that is zero, negative or NaN fails the test and becomes 60.
Runtime::Runtime(RuntimeOptions options)
    : frame_rate_(options.frame_rate > 0 ? options.frame_rate : 60),
      clock_(options.clock_us ? std::move(options.clock_us) : steady_clock_from_now()),
      seed_(options.seed),
      random_(options.seed) {}

Runtime::~Runtime() {
  // From here create() returns an empty handle, so on_clean_up code cannot add entities to the
  // list being walked.
  shutting_down_ = true;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (!order_[i]->dead_) end_quietly(*order_[i]);
  }
  order_.clear();
  by_id_.clear();
  slots_.clear();
}

Entity* Runtime::resolve(std::uint32_t slot, std::uint32_t generation) const {
  if (slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  // A dead entity stays in its slot until collect(), so the flag must be tested as well as the
  // generation. A freed slot keeps its old generation but holds no entity.
  if (s.generation != generation || !s.entity || s.entity->dead_) return nullptr;
  return s.entity.get();
}

// ---- entities ----

Handle<Entity> Runtime::create(TypeId type, double x, double y, double depth) {
  if (shutting_down_) return {};
  const TypeInfo* info = TypeRegistry::global().info(type);
  if (!info || !info->make) {
    br::log::line("cannot create an entity of type " + (info ? info->name : std::to_string(type)));
    return {};
  }
  std::unique_ptr<Entity> made = info->make();
  Entity* e = made.get();
  std::uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[slot].entity = std::move(made);
  // A reused slot gets a new generation: if slot 4 held generation 9 and is filled again with 15,
  // a handle (4, 9) no longer matches.
  slots_[slot].generation = g_next_generation++;
  e->runtime_ = this;
  e->slot_ = slot;
  e->generation_ = slots_[slot].generation;
  e->id_ = next_id_++;
  e->serial_ = next_serial_++;
  e->made_at_step_ = steps_;
  e->x = e->xstart = x;
  e->y = e->ystart = y;
  e->depth = depth;
  order_.push_back(e);
  by_id_[e->id_] = e;
  ++living_;
  // The tables are complete before on_create runs, so that handler can already find its own
  // entity. The handle is taken first because on_create may destroy the entity; the caller then
  // receives a handle that resolves to nullptr.
  const Handle<Entity> handle = e->handle();
  e->on_create();
  return handle;
}

Handle<Entity> Runtime::create(std::string_view type_name, double x, double y, double depth) {
  const TypeId type = TypeRegistry::global().find(type_name);
  if (type == kNoType) {
    br::log::line("cannot create an entity of unknown type " + std::string(type_name));
    return {};
  }
  return create(type, x, y, depth);
}

void Runtime::destroy(Entity& entity) {
  if (entity.dead_ || entity.runtime_ != this) return;
  // Marked before the handlers run, so a nested destroy() of the same entity returns at once and
  // its handles already give nullptr. The object itself stays allocated until collect().
  entity.dead_ = true;
  --living_;
  has_dead_ = true;
  entity.on_destroy();
  entity.on_clean_up();
}

void Runtime::destroy(Handle<Entity> handle) {
  if (Entity* e = get(handle)) destroy(*e);
}

// Unlike destroy(), this skips on_destroy, so leaving a scene or shutting down does not trigger
// what an entity does when it is destroyed in play.
void Runtime::end_quietly(Entity& entity) {
  if (entity.dead_) return;
  entity.dead_ = true;
  --living_;
  has_dead_ = true;
  entity.on_clean_up();
}

void Runtime::collect() {
  // Walks index into order_, and erasing would shift the entries under them. When a walk blocks
  // the call, has_dead_ stays true and a later collect() does the work.
  if (!has_dead_ || walk_depth_ > 0) return;
  has_dead_ = false;
  // Holds ownership until the function returns, after order_, by_id_ and the slots have been
  // updated.
  std::vector<std::unique_ptr<Entity>> freed;
  std::erase_if(order_, [&](Entity* e) {
    if (!e->dead_) return false;
    by_id_.erase(e->id_);
    freed.push_back(std::move(slots_[e->slot_].entity));
    free_slots_.push_back(e->slot_);
    return true;
  });
  // Destructors run last, when the tables no longer name the entities.
}

Entity* Runtime::find_by_id(std::uint64_t id) const {
  const auto it = by_id_.find(id);
  // by_id_ still lists dead entities that have not been collected, hence the check.
  return it != by_id_.end() && !it->second->dead_ ? it->second : nullptr;
}

int Runtime::count_of_type(TypeId type) const {
  int n = 0;
  for (const Entity* e : order_) {
    if (!e->dead_ && e->is_a(type)) ++n;
  }
  return n;
}

Entity* Runtime::first_of_type(TypeId type) const {
  for (Entity* e : order_) {
    if (!e->dead_ && e->is_a(type)) return e;
  }
  return nullptr;
}

std::vector<Entity*> Runtime::draw_order(bool visible_only) const {
  std::vector<Entity*> list;
  list.reserve(order_.size());
  for (Entity* e : order_) {
    if (!e->dead_ && (!visible_only || e->visible)) list.push_back(e);
  }
  // The sort must be stable to keep creation order at equal depth: A(5), B(0), C(5) becomes A, C,
  // B.
  std::stable_sort(list.begin(), list.end(), [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
  return list;
}

// ---- frames ----

void Runtime::run_phase(void (Entity::*handler)()) {
  walk(kNoType, [handler](Entity& e) { (e.*handler)(); });
  collect();
}

void Runtime::run_draw_phase(DrawPass pass, void (Entity::*handler)()) {
  if (draw_pass_hook_) draw_pass_hook_(pass);
  {
    // The guard keeps the listed pointers valid while handlers destroy entities. Its scope must
    // close before collect() below, which does nothing while walk_depth_ is above 0.
    WalkGuard guard(*this);
    for (Entity* e : draw_order(true)) {
      // Tested again because an earlier handler in this pass may have destroyed or hidden the
      // entity since the list was built.
      if (!e->dead_ && e->visible) (e->*handler)();
    }
  }
  collect();
}

void Runtime::run_alarms() {
  walk(kNoType, [](Entity& e) {
    for (int i = 0; i < kAlarmCount && !e.dead_; ++i) {
      int& alarm = e.alarms[static_cast<size_t>(i)];
      if (alarm <= 0) continue;
      // An alarm set to 3 fires on the third pass; 0 and negative values are idle. It is set to -1
      // before on_alarm so that the handler can arm it again. If the handler arms a
      // higher-numbered alarm, that one is already counted down in this pass.
      if (--alarm == 0) {
        alarm = -1;
        e.on_alarm(i);
      }
    }
  });
  collect();
}

void Runtime::advance_animations() {
  walk(kNoType, [](Entity& e) {
    if (e.image_number <= 0 || e.image_speed == 0) return;
    e.image_index += e.image_speed;
    bool ended = false;
    if (e.image_index >= e.image_number) {
      // Subtracting the length keeps the fraction: with 4 images, 3.5 plus speed 1 gives 4.5 and
      // wraps to 0.5. Playing backwards, -0.5 becomes 3.5.
      e.image_index -= e.image_number;
      ended = true;
    } else if (e.image_index < 0) {
      e.image_index += e.image_number;
      ended = true;
    }
    if (ended) e.on_animation_end();
  });
  collect();
}

void Runtime::step_logic() {
  in_frame_ = true;
  // Counted before the phases, so entities made during this step record its number in
  // made_at_step_.
  ++steps_;
  run_phase(&Entity::on_begin_step);
  run_alarms();
  if (key_check_ && key_check_()) run_phase(&Entity::on_key);
  run_phase(&Entity::on_step);
  if (physics_step_) {
    physics_step_();
    // The physics callback is not run through run_phase, so entities ended in it are collected
    // here, before the late update.
    collect();
  }
  run_phase(&Entity::on_end_step);
  advance_animations();
}

void Runtime::draw_frame() {
  in_frame_ = true;
  drawing_ = true;
  run_draw_phase(DrawPass::draw, &Entity::on_draw);
  run_draw_phase(DrawPass::late_draw, &Entity::on_draw_end);
  run_draw_phase(DrawPass::screen, &Entity::on_draw_gui);
  run_draw_phase(DrawPass::screen_last, &Entity::on_draw_gui_end);
  drawing_ = false;
  // Updated only after all four passes, so steps_since_draw() gives the same answer in each. If
  // two logic steps ran and only the second is drawn, it gives 2.
  steps_at_last_draw_ = steps_;
}

bool Runtime::covered_by(TypeId type, double x, double y) const {
  for (const Entity* e : order_) {
    if (!e->dead_ && e->is_a(type) && e->covers(x, y)) return true;
  }
  return false;
}

std::vector<Entity*> Runtime::entities_at(double x, double y) const {
  std::vector<Entity*> out;
  for (Entity* e : order_) {
    if (!e->dead_ && e->covers(x, y)) out.push_back(e);
  }
  return out;
}

void Runtime::end_frame() {
  deliver_reports();
  if (!pending_scene_.empty()) {
    const Scene* next = find_scene(pending_scene_);
    // Cleared before the change, so a goto_scene() made by the new scene's start code survives and
    // takes effect at the end of the next frame.
    pending_scene_.clear();
    if (next) change_scene(*next);
  }
  in_frame_ = false;
  ++frame_;
}

void Runtime::step_frame(bool draw) {
  step_logic();
  if (draw) draw_frame();
  end_frame();
}

void Runtime::deliver_reports() {
  for (const Report& report : reports_.take_all()) {
    if (report.kind == ReportKind::social) {
      walk(kNoType, [&](Entity& e) { e.on_async_social(report.data); });
    } else {
      // Every kind other than social arrives here, so a newly added ReportKind would too unless it
      // gets its own branch.
      walk(kNoType, [&](Entity& e) { e.on_async_dialog(report.data); });
    }
    collect();
  }
}

void Runtime::set_frame_rate(double frames_per_second) {
  // Written as a negated test so that NaN is refused too.
  if (!(frames_per_second > 0)) {
    br::log::line("frame rate must be positive, kept " + br::to_text(frame_rate_));
    return;
  }
  frame_rate_ = frames_per_second;
}

long long Runtime::frames(double seconds) const { return br::seconds_to_frames(seconds, frame_rate_); }

// ---- scenes ----

const Scene* Runtime::find_scene(std::string_view name) const {
  for (const Scene& s : scenes_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void Runtime::add_scene(std::string name, double width, double height, std::function<void(Runtime&)> start) {
  for (Scene& s : scenes_) {
    if (s.name == name) {
      // scene_ is a separate copy, so replacing the running scene's entry shows only when that
      // scene is next entered, for example by restart_scene().
      s = Scene{std::move(name), width, height, std::move(start)};
      return;
    }
  }
  scenes_.push_back(Scene{std::move(name), width, height, std::move(start)});
}

void Runtime::goto_scene(std::string_view name) {
  if (!find_scene(name)) {
    br::log::line("no scene named " + std::string(name));
    return;
  }
  // Stored as a name, not a pointer, because add_scene() may reallocate scenes_ before the frame
  // ends.
  pending_scene_ = std::string(name);
}

void Runtime::restart_scene() {
  if (scene_.name.empty()) return;
  pending_scene_ = scene_.name;
}

void Runtime::start_scene(std::string_view name) {
  const Scene* next = find_scene(name);
  if (!next) {
    br::log::line("no scene named " + std::string(name));
    return;
  }
  if (in_frame_ || changing_scene_) {
    // Inside a frame an immediate change would free entities under running handlers.
    pending_scene_ = next->name;
    return;
  }
  pending_scene_.clear();
  change_scene(*next);
}

void Runtime::change_scene(const Scene& next) {
  const Scene scene = next;  // the start code may replace the registered scene
  changing_scene_ = true;
  // Runs while scene_ still describes the old scene, and persistent entities receive it too.
  run_phase(&Entity::on_scene_end);
  // The size is read on each pass, so non-persistent entities made by an on_clean_up handler are
  // ended here as well.
  for (size_t i = 0; i < order_.size(); ++i) {
    Entity* e = order_[i];
    if (!e->dead_ && !e->persistent) end_quietly(*e);
  }
  collect();
  // Set before the start code, which can then read the new name and size. on_scene_start follows
  // once that code has made its entities, and reaches them and the persistent ones.
  scene_ = scene;
  if (scene_.start) scene_.start(*this);
  collect();
  run_phase(&Entity::on_scene_start);
  changing_scene_ = false;
}

}  // namespace br::engine
