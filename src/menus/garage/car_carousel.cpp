/*
 * Lays the garage's cars out as pages one view width apart, turns them by swipe or arrow, and
 * opens locked cars by cup score or by watched videos. The carousel moves a page only by setting
 * its target_x; the page eases there in its own step and takes its locks and text along. Arrows,
 * swipes and the unlock show all turn pages through change_car, which also stores the selected
 * car. A tapped lock leaves its car's name in car_reward_view until a report pays or drops it. The
 * result goes into the saved progress, and the page locked by videos notices it there and opens
 * itself.
 */
#include "menus/garage/car_carousel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "locale/get_text.h"
#include "menus/garage/car_progress.h"
#include "menus/garage/garage_state.h"
#include "menus/garage/upgrade_card.h"
#include "menus/widgets/reward_video.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/gfx/renderer.h"
#include "runtime/progress_map.h"
#include "runtime/rewarded_video.h"
#include "runtime/runtime_state.h"
#include "runtime/sound_manager.h"
#include "runtime/tasks.h"
#include "runtime/tweens.h"

namespace br::menus {
namespace {

constexpr double kCarouselDepth = -20;
constexpr double kSwipeShare = 0.25;  // of the view's width turns a page
constexpr double kEaseShare = 0.2;    // of the way to its target a page moves per frame
constexpr double kArrowInset = 108, kArrowY = 314;
constexpr double kLockDepthStep = 5;
constexpr double kScoreTextDy = -50, kVideoTextDy = -35, kTextLetters = 25, kTextOutline = 5;
constexpr double kScoreTextWrap = 400, kVideoTextWrap = 350;
constexpr double kEmblemDy = -180;
constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr int kOpenLockFrame = 1, kClosedLockFrame = 0;
constexpr int kUnlockParticles = 50;
// The particles' region around the page's point, px.
constexpr anim::EmitterRegion kUnlockRegion{
    -267, -302, 261, 2, anim::EmitterShape::rectangle, anim::EmitterDistribution::gaussian};
// Half the car picture's width when no renderer gives it.
constexpr double kFallbackHalfWidth = 264;
constexpr int kRuleByScore = 0, kRuleByVideos = 1;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

gfx::ImageId image(const std::string& name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

struct league_label {
  const char* emblem;
  const char* key;
  const char* suffix;
};

// The league named under a car locked by cup score, by page (pages 1 to 5).
league_label league_of_page(int page) {
  switch (page) {
    case 1:
      return {"spr_order_bronze", "bronze_CAPS", " I"};
    case 2:
      return {"spr_order_bronze", "bronze_CAPS", " II"};
    case 3:
      return {"spr_order_silver", "silver_CAPS", ""};
    case 4:
      return {"spr_order_gold", "gold_CAPS", ""};
    // Takes page 5 and also any number outside 1 to 5.
    default:
      return {"spr_order_platinum", "platina_CAPS", ""};
  }
}

void replace_first(std::string& text, std::string_view what, const std::string& with) {
  // Only the first match is replaced, and a text without the marker stays unchanged.
  if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

engine::Handle<ui::text_drawer> page_text(garage_car& page, double dy, const std::string& text, double wrap) {
  auto handle = page.runtime().create<ui::text_drawer>(page.x, page.y + dy, page.depth - 2);
  if (ui::text_drawer* t = handle.get()) {
    t->static_text = text;
    t->symbol_height = kTextLetters;
    t->max_width = wrap;
    t->color_outline = kInk;
    t->outline_width = kTextOutline;
    // init_text runs after the text, size and wrap width are set, and only when there is a
    // renderer.
    if (app::renderer()) t->init_text();
  }
  return handle;
}

double half_width(gfx::ImageId id) {
  gfx::Renderer* r = app::renderer();
  if (!r || !id) return kFallbackHalfWidth;
  return r->images().info(id).width / 2;
}

// Whether a press at the scene point lands on a configurable button, each tested in its layer.
bool press_on_a_button(engine::Runtime& rt, double scene_x, double scene_y) {
  // Plain copies: clang 14 cannot capture structured bindings in a lambda.
  const auto gui = ui::standard_coords_to_GUI(scene_x, scene_y);
  const double gui_x = gui.first, gui_y = gui.second;
  bool hit = false;
  rt.for_each_of<ui::castomize_button>([&](ui::castomize_button& b) {
    // Hidden and disabled buttons are passed over, so a swipe may start on top of them.
    if (!b.visible || !b.mt_enable) return true;
    hit = b.mt_gui ? b.hit_test(gui_x, gui_y) : b.hit_test(scene_x, scene_y);
    // Returning false ends the walk at the first button hit, which keeps a later button from
    // overwriting `hit`.
    return !hit;
  });
  return hit;
}

}  // namespace

std::string unlock_by_score_text(int page, double score) {
  const league_label league = league_of_page(page);
  std::string text = locale::get_text("score_and_unlock");
  // For page 2 and a score of 300, "%" becomes 300 and "_$" the bronze league's name followed by "
  // II".
  replace_first(text, "%", br::to_text(score));
  replace_first(text, "_$", locale::get_text(league.key) + league.suffix);
  return text;
}

// ---- page ----

void garage_car::entity_vars(engine::Vars<garage_car>& vars) { vars.add("tent_alpha", &garage_car::tent_alpha); }

// Changes the page alone and does not touch the saved progress. The handles are emptied so that
// on_step and on_draw find no locks or text any more.
void garage_car::unlock_now() {
  for (auto& lock : locks) {
    if (ui::castomize_button* b = lock.get()) b->destroy();
    lock = {};
  }
  if (ui::text_drawer* t = text_id.get()) t->destroy();
  text_id = {};
  locked_by_videos = false;
  is_unlocked = true;
}

void garage_car::burst_unlock() {
  if (!particles.has_emitter(emitter)) return;
  particles.burst(emitter, std::make_shared<const anim::ParticleType>(rs().pt_new_car_unlock), kUnlockParticles);
}

void garage_car::on_step() {
  // A page 100 px from its target moves 20 px in this frame, 16 in the next and so on, slowing as
  // it arrives.
  x += (target_x - x) * kEaseShare;
  const double half = half_width(car_sprite);
  // A page is visible while any part of its car's width reaches into the view, so both neighbours
  // appear during a swipe.
  visible = x + half > rs().view_delta_w && x - half < rs().view_right;
  particles.set_position(x, y);
  particles.step();
  if (ui::text_drawer* t = text_id.get()) t->x = x;
  // watch_reward_handler writes only to the progress, so the page looks here each frame to learn
  // that its last video was paid.
  if (locked_by_videos && car_unlocked(car_name)) unlock_now();
  const int viewed = viewed_rewards(car_name);
  for (std::size_t k = 0; k < locks.size(); ++k) {
    ui::castomize_button* b = locks[k].get();
    if (!b) continue;
    b->x = x + kLocksPos[k][0];
    b->y = y + kLocksPos[k][1];
    // Locks open from the first slot on: with one video viewed, lock 0 is open and the others are
    // closed, whichever of them was tapped.
    b->image_index = static_cast<int>(k) < viewed ? kOpenLockFrame : kClosedLockFrame;
    b->visible = visible;
  }
}

void garage_car::on_draw() {
  gfx::Renderer* r = app::renderer();
  if (!r) return;
  r->draw_image_ext(car_shadow, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
  if (is_unlocked) {
    r->draw_image_ext(car_sprite, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
    // During the unlock show the locked picture lies over the real one, and the tween on
    // tent_alpha fades it out to reveal the car.
    if (now_animation_unlock) r->draw_image_ext(no_active_sprite, 0, x, y, 1, 1, 0, gfx::c_white, tent_alpha);
  } else {
    r->draw_image_ext(no_active_sprite, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
    if (!locked_by_videos && leauge_sprite) r->draw_image(leauge_sprite, 0, x, y + kEmblemDy);
    for (const auto& lock : locks) {
      ui::castomize_button* b = lock.get();
      if (!b) continue;
      const bool closed = static_cast<int>(b->image_index) == kClosedLockFrame;
      // While no video is loaded a closed lock is drawn without colour and with a status on top.
      // The plain shader has to return right after the lock, or everything drawn next would lose
      // its colour too.
      if (closed && !rs().reward_is_loaded) {
        r->set_shader(r->shader("shd_desaturateB"));
        b->standard_draw();
        r->set_shader(gfx::plain_shader);
        draw_video_status(*r, b->x, b->y, b->draw_scale * b->scale, kLockStatusScale, b->image_alpha);
      } else {
        b->standard_draw();
      }
    }
  }
  // Drawn last, so the burst appears in front of the car and its locks.
  particles.draw(*r);
}

void garage_car::on_destroy() {
  // Locks and text are entities of their own and would outlive the page without this.
  for (auto& lock : locks) {
    if (ui::castomize_button* b = lock.get()) b->destroy();
  }
  if (ui::text_drawer* t = text_id.get()) t->destroy();
}

// Pages leave with the scene by themselves; the carousel does not destroy them.
void garage_car::on_scene_end() { destroy(); }

// ---- carousel ----

void garage_select_cars::on_create() {
  mt_global = true;
  // A car still waiting from an earlier visit waits for a video nobody can pay any more.
  rs().car_reward_view = nullptr;
  const auto& queue = garage_cars_queue();
  garage_state().cars_queue = queue;
  // In a view 960 px wide, a swipe of 240 px or more turns the page.
  scroll_threshold = kSwipeShare * rs().view_width;
  scroll_width = rs().view_width;
  max_page = static_cast<int>(queue.size()) - 1;
  const std::string selected = selected_car();
  const auto at = std::find(queue.begin(), queue.end(), selected);
  // A selected car that is not in the queue falls back to page 0. The queue must hold at least one
  // car, as its entry is read on the next line.
  current_selected_car_n = at == queue.end() ? 0 : static_cast<int>(at - queue.begin());
  refresh_upgrade_cards(queue[static_cast<std::size_t>(current_selected_car_n)]);
  // Pages are placed relative to current_selected_car_n, so it must be set before they are built.
  for (int i = 0; i <= max_page; ++i) build_page(i);

  const double left_x = rs().view_delta_w + kArrowInset, right_x = rs().view_delta_w + rs().view_width - kArrowInset;
  // `side` is also the step given to change_car: 1 goes to the car before, -1 to the car after.
  for (const int side : {1, -1}) {
    auto handle = runtime().create<ui::castomize_button>(side == 1 ? left_x : right_x, kArrowY, depth - 2);
    ui::castomize_button* b = handle.get();
    if (!b) continue;
    b->sprite_index = image("spr_garage_arrow");
    ui::mt_one_touch_init(*b);
    // One picture pointing right; the left arrow is its mirror image.
    b->draw_handler = [mirror = side == 1 ? -1.0 : 1.0](ui::castomize_button& me) {
      if (gfx::Renderer* r = app::renderer()) {
        const double s = me.draw_scale * me.scale;
        r->draw_image_ext(me.sprite_index, 0, me.x, me.y, mirror * s, s, 0, me.image_blend, me.image_alpha);
      }
    };
    // The handler holds a handle and looks the carousel up on each release, so it does nothing
    // once the carousel is gone.
    b->left_released_handler = [self = handle_as<garage_select_cars>(), side](ui::castomize_button&) {
      if (garage_select_cars* c = self.get()) c->change_car(side);
    };
    (side == 1 ? btn_left : btn_right) = handle;
  }
  if (ui::castomize_button* b = btn_left.get()) b->visible = current_selected_car_n > 0;
  if (ui::castomize_button* b = btn_right.get()) b->visible = current_selected_car_n < max_page;
}

void garage_select_cars::build_page(int i) {
  const std::string& id = garage_cars_queue()[static_cast<std::size_t>(i)];
  // The selected page stands in the middle of the view. With a view 960 px wide, the page after it
  // is centred 960 px further right and the one before it 960 px further left.
  const double px = rs().view_delta_w + 0.5 * rs().view_width + rs().view_width * (i - current_selected_car_n);
  auto handle = runtime().create<garage_car>(px, y, depth - 1);
  garage_car* page = handle.get();
  if (!page) return;
  // Added before the early returns below, so that unlocked pages and those without a rule turn
  // with the rest.
  pages.push_back(handle);
  page->car_name = id;
  page->page = i;
  page->rest_x = page->target_x = page->start_drag_x = px;
  page->car_sprite = image("spr_car_garage_" + id);
  page->no_active_sprite = image("spr_car_no_active_garage_" + id);
  page->car_shadow = image("spr_car_garage_shadow_" + id);
  page->particles = anim::ParticleSystem(page->id());
  // The page steps and draws its particles in its own events; left on, these two would do the same
  // work a second time.
  page->particles.draws_itself = page->particles.steps_itself = false;
  page->particles.use_random(&runtime().random());
  page->particles.set_position(px, y);
  page->emitter = page->particles.add_emitter(kUnlockRegion);
  page->is_unlocked = car_unlocked(id);
  if (page->is_unlocked) return;

  const auto& rules = rs().car_unlock_rules_map;
  const auto rule = rules.find(id);
  if (rule == rules.end()) {
    // The page stays in the carousel as a locked car, with neither locks nor text.
    br::log::line("garage: car " + id + " is locked and has no unlock rule");
    return;
  }
  page->value_unlock = rule->second.value_unlock;
  if (rule->second.type_unlock == kRuleByScore) {
    // A cup score equal to the required value is enough.
    if (rule->second.value_unlock <= runtime::progress_number("cup_score")) {
      // Unlocked now; the show's page turn selects the car and saves.
      if (nlohmann::json* entry = car_entry(id)) (*entry)["is_unlocked"] = true;
      page->is_unlocked = true;
      page->now_animation_unlock = true;
      // schedule_unlock_show reads move_to_n, so it has to be set before that call.
      page->move_to_n = i;
      schedule_unlock_show(*page);
      return;
    }
    page->leauge_sprite = image(league_of_page(i).emblem);
    page->text_id = page_text(*page, kScoreTextDy, unlock_by_score_text(i, rule->second.value_unlock), kScoreTextWrap);
    return;
  }
  // A rule of another type leaves the car locked with nothing to tap.
  if (rule->second.type_unlock != kRuleByVideos) return;
  page->locked_by_videos = true;
  const int viewed = viewed_rewards(id);
  for (std::size_t k = 0; k < page->locks.size(); ++k) {
    auto lock =
        runtime().create<ui::castomize_button>(px + kLocksPos[k][0], y + kLocksPos[k][1], page->depth - kLockDepthStep);
    ui::castomize_button* b = lock.get();
    if (!b) continue;
    b->sprite_index = image("spr_car_lock");
    b->image_index = static_cast<int>(k) < viewed ? kOpenLockFrame : kClosedLockFrame;
    b->draw_handler = [](ui::castomize_button&) {};  // the page draws its locks
    b->left_released_handler = [self = handle_as<garage_select_cars>(), page_handle = handle,
                                k](ui::castomize_button&) {
      // Both handles are looked up at the tap, because either the carousel or the page may have
      // been destroyed since.
      garage_select_cars* c = self.get();
      garage_car* p = page_handle.get();
      if (c && p) c->lock_tapped(*p, static_cast<int>(k));
    };
    page->locks[k] = lock;
  }
  page->text_id = page_text(*page, kVideoTextDy, locale::get_text("open_for_video_view"), kVideoTextWrap);
}

// Queues the turn to the page, the fanfare, the fade and the burst as separate timed tasks.
// Leaving the garage does not cancel them here, so those that touch the carousel or the page hold
// handles and do nothing once it is gone.
void garage_select_cars::schedule_unlock_show(garage_car& page) {
  const auto self = handle_as<garage_select_cars>();
  const auto page_handle = page.handle_as<garage_car>();
  const int to = page.move_to_n;
  runtime::create_task(kShowTurnSeconds, [self, to] {
    // Turns a page number into a step, using the page shown when the task runs. From page 1 to
    // page 4 the step is 1 - 4 = -3, and change_car then computes 1 + 3 = 4, even if the player
    // has swiped in the meantime.
    if (garage_select_cars* c = self.get()) c->change_car(c->current_selected_car_n - to);
  });
  runtime::create_task(kShowFanfareSeconds, [] { runtime::sm().play("snd_open_car_fanfare"); });
  runtime::create_task(kShowFadeSeconds, [page_handle] {
    if (!page_handle.get()) return;
    // The tween finds the field by the name registered in entity_vars, so the two names must
    // match.
    runtime::create_tween(
        page_handle, "tent_alpha", 0, kShowFadeLengthSeconds, {},
        [page_handle] {
          // Once the fade has ended the overlay is switched off and on_draw paints the car alone.
          if (garage_car* p = page_handle.get()) p->now_animation_unlock = false;
        },
        1.0);
  });
  runtime::create_task(kShowBurstSeconds, [page_handle] {
    if (garage_car* p = page_handle.get()) p->burst_unlock();
  });
}

void garage_select_cars::change_car(int d) {
  const int before = current_selected_car_n;
  // A positive step goes toward the first car. At either end the clamp leaves the page as it was,
  // so the shift is 0 and the pages slide back to rest.
  const int page = std::clamp(before - d, 0, max_page);
  const std::string& car = garage_cars_queue()[static_cast<std::size_t>(page)];
  // A locked car can be looked at, but it never replaces the stored selection.
  if (car_unlocked(car)) {
    rs().gameProgress["select_player_car"] = car;
    runtime::save_setting();
  }
  refresh_upgrade_cards(car);
  const double shift = scroll_width * (before - page);
  current_selected_car_n = page;
  if (ui::castomize_button* b = btn_left.get()) b->visible = page > 0;
  if (ui::castomize_button* b = btn_right.get()) b->visible = page < max_page;
  for (const auto& handle : pages) {
    if (garage_car* p = handle.get()) {
      // The shift is added to the rest place and not to the dragged position, so pages stay whole
      // view widths apart after any number of swipes. Going from page 2 to 3 in a view 960 px wide
      // moves each rest place by -960.
      p->rest_x += shift;
      p->target_x = p->rest_x;
    }
  }
}

void garage_select_cars::lock_tapped(garage_car& page, int k) {
  // An opened lock ignores taps. A closed one asks for a video for the car as a whole, since
  // progress is a count and not a mark on this lock.
  if (k < viewed_rewards(page.car_name)) return;
  const nlohmann::json before = rs().car_reward_view;
  // The name is stored before the call so that the handler finds it even if it runs at once. When
  // the tap is refused the earlier value is put back, so a car already waiting is not lost.
  rs().car_reward_view = page.car_name;
  if (!runtime::tap_rewarded_video(handle(), show_rewarded_video, [this] { watch_reward_handler(); }))
    rs().car_reward_view = before;
}

void garage_select_cars::watch_reward_handler() {
  const nlohmann::json waiting = rs().car_reward_view;
  // Cleared before anything is credited, so a second call for the same video finds no name and
  // pays nothing.
  rs().car_reward_view = nullptr;
  runtime::finish_rewarded_video(handle());
  if (!waiting.is_string()) return;
  const std::string car = waiting.get<std::string>();
  nlohmann::json* entry = car_entry(car);
  if (!entry) return;
  const int viewed = viewed_rewards(car) + 1;
  (*entry)["viewed_rewards_num"] = viewed;
  if (viewed >= kUnlockVideos) {
    (*entry)["is_unlocked"] = true;
    // Only the credited car, and only while it is the one shown, becomes the selected car.
    const std::string& shown = garage_cars_queue()[static_cast<std::size_t>(current_selected_car_n)];
    if (shown == car) rs().gameProgress["select_player_car"] = car;
    // The cards are refreshed for the car on screen, which need not be the one just opened.
    refresh_upgrade_cards(shown);
  }
  // Also saved while videos are still missing, so a partly opened car keeps its count.
  runtime::save_setting();
}

void garage_select_cars::on_async_social(const nlohmann::json& report) {
  // With no car waiting, the report does not concern the carousel and is left alone.
  if (rs().car_reward_view.is_null()) return;
  switch (runtime::hear_reward_report(report, handle())) {
    case runtime::reward_outcome::pay:
      watch_reward_handler();
      break;
    case runtime::reward_outcome::closed:
    case runtime::reward_outcome::failed:
      // Closed or failed without its reward: the car waits no more, so no later video pays it.
      rs().car_reward_view = nullptr;
      break;
    // The car keeps waiting, because this report did not settle its video.
    case runtime::reward_outcome::ignore:
      break;
  }
}

void garage_select_cars::on_mt_global_press() {
  if (md) {
    // Another finger went down mid-swipe: the pages keep following the finger that started it.
    if (mt_devId_p != swipe_finger) {
      mt_devId_p = swipe_finger;
      mt_mouse_x = finger_x;
    }
    return;
  }
  // No swipe starts under a modal window or on a button; a press there belongs to the button.
  if (ui::modal_window_open() || press_on_a_button(runtime(), mt_mouse_x, mt_mouse_y)) return;
  md = true;
  swipe_finger = mt_devId_p;
  press_x = finger_x = mt_mouse_x;
  for (const auto& handle : pages) {
    // Taken from the page's present place and not its rest, so a page caught while still gliding
    // does not jump.
    if (garage_car* p = handle.get()) p->start_drag_x = p->x;
  }
}

void garage_select_cars::on_mt_global_release() {
  // Only the finger that began the swipe can end it.
  if (!md || mt_devId_r != swipe_finger) return;
  finger_x = mt_mouse_x;
  end_swipe();
}

void garage_select_cars::end_swipe() {
  md = false;
  swipe_finger = -1;
  const double dx = finger_x - press_x;
  if (std::abs(dx) >= scroll_threshold) {
    // A drag to the right uncovers the car before, hence the positive step.
    change_car(dx > 0 ? 1 : -1);
  } else {
    // A step of 0 keeps the page and sets every target back to its rest place, which undoes the
    // drag.
    change_car(0);
  }
}

void garage_select_cars::on_step() {
  if (!md) return;
  if (ui::modal_window_open()) {
    // A window opening during a swipe ends it as if the finger had lifted at its last known place,
    // so the page still turns if the drag was long enough.
    end_swipe();
    return;
  }
  // The touch position is taken only while it belongs to the swiping finger; otherwise the last
  // known place holds.
  if (mt_devId_p == swipe_finger) finger_x = mt_mouse_x;
  for (const auto& handle : pages) {
    // Only the target follows the finger directly; the page eases after it in its own step.
    if (garage_car* p = handle.get()) p->target_x = p->start_drag_x + (finger_x - press_x);
  }
}

void garage_select_cars::on_scene_end() { destroy(); }

engine::Handle<garage_select_cars> create_car_carousel(double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  return rt->create<garage_select_cars>(x, y, kCarouselDepth);
}

}  // namespace br::menus
