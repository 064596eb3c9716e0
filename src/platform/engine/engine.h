#pragma once
// The entity runtime of the game. Include this header for all of it.
//
// ENTITIES
//   An entity type is a class derived from br::engine::Entity (or from another entity type)
//   declaring BR_ENTITY_TYPE(Self, Parent). Each type has a small integer TypeId (a plain int,
//   dense from 0; 0 is the base "Entity"), a name (the class name) and a table of numeric
//   variables reachable by name (x, y, depth, image_alpha, draw_scale, ...; subclasses add their
//   own in a static `entity_vars`). "Every entity of type T" (for_each_of<T>, count_of<T>, ...)
//   includes the types derived from T. A type registers itself on first use (static_type(),
//   create<T>, a walk over T); register_type<T>() registers it up front, which types created
//   by name (objects read from track files) need. TypeRegistry::global() answers ancestry
//   (is_a, lineage) for modules that key tables on type ids, such as contact handlers.
//
//   Runtime::create<T>(x, y, depth) (or by TypeId or type name, for objects read from files)
//   makes the entity, sets x/xstart, y/ystart and depth, and runs on_create at once, before
//   create returns; callers then set fields and hooks. Handles (Handle<T>: slot + generation)
//   are how anything outside the runtime refers to an entity: a handle to a destroyed entity
//   resolves to nullptr, never to freed memory.
//
//   destroy() marks the entity dead at once, then runs on_destroy and on_clean_up. From that
//   moment its handles resolve to nothing, walks skip it and destroy() again does nothing; its
//   memory is freed after the current phase (raw pointers held within one handler stay valid).
//
// A FRAME (Runtime::step_frame), in this order. Within each phase every living entity runs in
// creation order (the draw phases: larger depth first, equal depths in creation order, visible
// entities only). Each phase walks a snapshot taken at its start: entities made during the
// phase wait for the next phase, entities destroyed during it are skipped from then on.
//   step_logic():
//     1. early update          on_begin_step
//     2. timers                every alarms[i] > 0 counts down by one; reaching 0 it rests at -1
//                              and on_alarm(i) runs (i = 0..11 in order). A timer set to N in
//                              one frame after its timers phase runs N frames later; set during
//                              the early update it runs N - 1 frames later.
//     3. key presses           on_key, only in frames where a key went down (Runtime::set_key_check;
//                              the entity reads which key from the input module)
//     4. per-frame update      on_step
//     5. physics               the callback of Runtime::set_physics_step: the world steps and its
//                              contact handlers run
//     6. late update           on_end_step
//     7. animation             entities with image_number > 0 advance image_index by image_speed;
//                              wrapping past either end runs on_animation_end (others, such as
//                              skeletal players, call on_animation_end themselves)
//   draw_frame() (the host may skip it in logic tests):
//     8. draw                  on_draw
//     9. late draw             on_draw_end
//    10. screen-layer draw     on_draw_gui
//    11. last screen pass      on_draw_gui_end
//   end_frame():
//    12. asynchronous reports  every report queued on Runtime::reports() before this point, in
//                              order: a social report goes to on_async_social of every living
//                              entity, a dialog report to on_async_dialog; reports pushed while
//                              they are delivered wait for the next frame
//    13. scene change          the pending one, if any (see below)
//
// DRAWN FRAMES AND STEPS
//   The host steps the logic at the game's frame rate but may draw only the last of a few
//   steps when drawing is slow (step_frame(false), then step_frame(true)). A draw handler that
//   advances a count, a timer or a pulse therefore moves it by Entity::draw_steps(), the
//   steps the entity lived through since the previous drawn frame (1 while every frame is
//   drawn), never by one per call: the picture is the draw's, the pace is the steps'.
//
// CUSTOM EVENTS
//   entity.event_user(n) runs on_user_event(n) at once for n in 0..15.
//
// SCENES
//   Registered by name with a size and start code. goto_scene(name) and restart_scene() take
//   effect at the end of the frame; one change is pending at a time and the last call wins.
//   A change runs: on_scene_end for every entity; then every non-persistent entity ends with
//   on_clean_up only (on_destroy is for explicit destroy(); entities that want it destroy
//   themselves in on_scene_end); the dead are freed; the new scene's start code runs (its
//   entities run on_create as they are made); then on_scene_start for every living entity,
//   persistent ones included, in creation order.
//
// TIME AND CHANCE
//   Timers count frames; Runtime::frames(seconds) turns seconds into frames at the current
//   frame rate (60 unless set_frame_rate changes it). Runtime::now_us() reads the injected clock
//   (microseconds since start). Runtime::random() is the game's seeded generator; code that
//   needs its own sequence constructs a br::engine::Random.
//
// SHUTDOWN
//   Destroying the Runtime ends every living entity with on_clean_up, in creation order.
#include "platform/engine/entity.h"
#include "platform/engine/handle.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/type_registry.h"
#include "platform/engine/var_ref.h"
