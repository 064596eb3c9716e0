#pragma once
// The garage's car carousel: the controller garage_select_cars and one page garage_car per car,
// the width of the view apart. A swipe of a quarter of the view or more, or an arrow, turns
// the page; the car of the shown page becomes the selected car whenever it is unlocked, and
// the upgrade cards follow the shown page. Locked cars stand greyed with what unlocks them:
// cup score (checked at every garage opening and played as a short show) or five videos.
#include <array>
#include <string>
#include <vector>

#include "platform/anim/particle_system.h"
#include "ui/ui_elements.h"

namespace br::menus {

class garage_select_cars;

/// One page of the carousel: a car.
class garage_car : public engine::Entity {
  BR_ENTITY_TYPE(garage_car, engine::Entity)
  static void entity_vars(engine::Vars<garage_car>& vars);

  std::string car_name;  ///< the car id
  int page = 0;          ///< the page index (place in the queue)
  double rest_x = 0;     ///< where the page rests (its creation x moved by every page turn)
  double target_x = 0;   ///< where the page eases to
  double start_drag_x = 0;
  gfx::ImageId car_sprite = 0, no_active_sprite = 0, car_shadow = 0;
  bool is_unlocked = false;                 ///< shown unlocked
  bool locked_by_videos = false;            ///< shown with its five video locks
  double value_unlock = 0;                  ///< the rule's cup score or videos
  engine::Handle<ui::text_drawer> text_id;  ///< the text under a locked car
  gfx::ImageId leauge_sprite = 0;           ///< the emblem over a car locked by cup score
  bool now_animation_unlock = false;        ///< the unlock show plays
  double tent_alpha = 1;                    ///< the greyed look over the car during the show
  int move_to_n = 0;
  std::array<engine::Handle<ui::castomize_button>, 5> locks;
  anim::ParticleSystem particles;
  anim::EmitterId emitter = 0;

  /// Drops the locks and the text once the fifth video has unlocked the car.
  void unlock_now();
  void burst_unlock();

  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
  void on_scene_end() override;
};

class garage_select_cars : public ui::mtObj {
  BR_ENTITY_TYPE(garage_select_cars, ui::mtObj)

  bool md = false;  ///< a swipe is in progress
  double press_x = 0;
  int swipe_finger = -1;  ///< the finger that started the swipe; only it moves the pages
  double finger_x = 0;    ///< that finger's last x
  double scroll_threshold = 256;
  double scroll_width = 1024;
  int max_page = 7;
  int current_selected_car_n = 0;
  engine::Handle<ui::castomize_button> btn_left, btn_right;
  std::vector<engine::Handle<garage_car>> pages;

  /// Turns the carousel: 1 the previous page, -1 the next, 0 snaps back to the shown page.
  void change_car(int d);
  /// Credits one unlock video to the car waiting for it (car_reward_view).
  void watch_reward_handler();
  /// A tap on lock `k` of a page.
  void lock_tapped(garage_car& page, int k);

  void on_create() override;
  void on_step() override;
  void on_mt_global_press() override;
  void on_mt_global_release() override;
  void on_async_social(const nlohmann::json& report) override;
  void on_scene_end() override;

 private:
  void end_swipe();
  void build_page(int i);
  void schedule_unlock_show(garage_car& page);
};

/// Makes the carousel at (x, y) of the scene (the garage's bottom centre), last on the screen.
engine::Handle<garage_select_cars> create_car_carousel(double x, double y);

/// The text under a car locked by cup score on page `page` (1..5), naming `score`.
std::string unlock_by_score_text(int page, double score);

/// Offsets of the five video locks from their page, px: two above, three below.
inline constexpr std::array<std::array<double, 2>, 5> kLocksPos = {
    {{-52, -218}, {50, -219}, {-101, -126}, {0, -126}, {101, -126}}};

/// The unlock show's times from the carousel's creation, seconds.
inline constexpr double kShowTurnSeconds = 0.5, kShowFanfareSeconds = 0.6, kShowFadeSeconds = 0.8,
                        kShowFadeLengthSeconds = 1, kShowBurstSeconds = 1.2;
/// Videos that unlock a car by videos.
inline constexpr int kUnlockVideos = 5;

}  // namespace br::menus
